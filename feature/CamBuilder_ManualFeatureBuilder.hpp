#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

#include <vector>

class PART_part;
class SC_collector;

namespace VORN::CamBuilder {

extern MERROW_API int ManualFeatureBuilderClassId;

// The inputs of one hand-made feature for the dialog: a name and the floor and wall faces. Its commit makes
// nothing; the caller reads the values. It owns the collectors it is given.
class MERROW_API ManualFeatureBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(ManualFeatureBuilder);

public:
    int validate_nothrow() override { return 0; }
    tag_t CommitImpl() override { return NULL_TAG; }
    char* ask_journal_class_name() override;
    // The collectors go, with an update.
    void cascade_destroy() override;
    virtual const char* GetSid() const { return "CAM.ManualFeatureBuilder"; }
    virtual PART_part* ask_sid_context() const { return ask_owning_part(); }

    // "" when unset.
    const char* GetName() const { return merrow::glue::Text(m_edtFeatureName); }
    void SetName(const char* name) { merrow::glue::StoreText(this, m_edtFeatureName, name); }
    SC_collector* GetFloorFaces() const;
    void SetFloorFaces(SC_collector* faces);
    SC_collector* GetWallFaces() const;
    void SetWallFaces(SC_collector* faces);

protected:
    ManualFeatureBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(PART_part* part) { init_object(part); }

private:
#define ManualFeatureBuilder_ATTRIBUTES(A)                                                                             \
    A(char*, edtFeatureName)                                                                                           \
    A(OM::Ref<SC_collector>, selFloorFaces, MERROW_ALLOWED("VORN::SC_collector"))                                      \
    A(OM::Ref<SC_collector>, selWallFaces, MERROW_ALLOWED("VORN::SC_collector"))
    MERROW_ATTRIBUTES(ManualFeatureBuilder_ATTRIBUTES);
#define ManualFeatureBuilder_KEPT(K) K(taken, takenCollectors)
    MERROW_KEPT(ManualFeatureBuilder_KEPT);

    // Not an attribute: every collector it was given; a copy owns copies of its own.
    std::vector<tag_t> m_takenCollectors;
};

class MERROW_API ManualFeatureBuilderFactory {
public:
    static ManualFeatureBuilder* Create(PART_part* part);
};

} // namespace VORN::CamBuilder
