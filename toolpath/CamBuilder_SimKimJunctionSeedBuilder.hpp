#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "vetrix/kim.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int SimKimJunctionSeedBuilderClassId;

// One junction of a component of the machine's kinematic model: its name, classification and coordinate system.
// Makes the default coordinate systems of a new junction from the work coordinate system and the part's tool
// attributes. The component editor commits it and attaches the junction.
class MERROW_API SimKimJunctionSeedBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(SimKimJunctionSeedBuilder);

public:
    // The edited junction, or a new one (then the edited one for later commits), with the builder's name, system
    // and class; returns its tag.
    tag_t CommitImpl() override;
    int validate_nothrow() override;
    char* ask_journal_class_name() override;

    // A system at the WCS origin for a new junction; the adapter orientation for classification 3, which
    // makes none (*csys 0) without tool attributes in the part; the WCS orientation otherwise.
    virtual void CreateDefaultCsys(unsigned int* csys);
    // For classification 4 with tool attributes in the part: a system at the tool tip with the adapter
    // orientation; otherwise none (*csys 0).
    virtual void CreateToolTipCsys(unsigned int* csys);
    virtual const char* GetJunctionName();
    virtual void SetJunctionName(const char* name);
    // 0 none, 1 to 6 the kinds of junction the model knows.
    virtual int GetJunctionClassification();
    // Stored without undo logging.
    virtual void SetJunctionClassification(int classification);

    // Whether the work part has tool attributes.
    bool FoundToolOffsetsFromPartAttributes();
    SV_KIM_junction* GetJunction() const { return m_junction.get(); }
    void SetJunction(SV_KIM_junction* junction);
    SV_KIM_component* GetParent() const { return m_parent.get(); }
    void SetParent(SV_KIM_component* parent);
    tag_t GetJunctionCsys() const { return m_junctionCsys; }
    void SetJunctionCsys(tag_t csys) { merrow::glue::Store(this, m_junctionCsys, csys); }
    int GetPosition() const { return m_position; }
    void SetPosition(int position) { merrow::glue::Store(this, m_position, position); }

protected:
    SimKimJunctionSeedBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(SV_KIM_component* parent, SV_KIM_junction* junction);

private:
#define SimKimJunctionSeedBuilder_ATTRIBUTES(A)                                                                      \
    A(char*, junctionName)                                                                                           \
    A(int, junctionClassification)                                                                                   \
    A(tag_t, junctionCsys)                                                                                           \
    A(OM::Ref<SV_KIM_junction>, junction, MERROW_ALLOWED("VORN::SV_KIM_junction"))                                   \
    A(OM::Ref<SV_KIM_component>, parent, MERROW_ALLOWED("VORN::SV_KIM_component"))                                   \
    A(int, position)
    MERROW_ATTRIBUTES(SimKimJunctionSeedBuilder_ATTRIBUTES);
};

class MERROW_API SimKimJunctionSeedBuilderFactory {
public:
    static SimKimJunctionSeedBuilder* Create(SV_KIM_component* parent, SV_KIM_junction* junction);
};

} // namespace VORN::CamBuilder
