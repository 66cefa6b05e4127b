#pragma once
#include "groups_tools/CamBuilder_SolidTrackingBuilder.hpp"

class CSO;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeTrackingBuilderClassId;

// A tracking point of a probe: a solid tracking point with the stylus axis and the stem top. The commit takes the
// tip diameter from the location's geometry.
class MERROW_API ProbeTrackingBuilder : public SolidTrackingBuilder {
    MERROW_OM_CLASS(ProbeTrackingBuilder);

public:
    char* ask_journal_class_name() override;
    // 1 without a location.
    int validate_nothrow() override { return GetTPLocationTag() == NULL_TAG ? 1 : 0; }
    // A builder without a probe point makes one and adds it to the tool's list, once.
    tag_t CommitImpl() override;

    tag_t GetTPAxisTag() const { return m_tpAxisTag; }
    void SetTPAxisTag(unsigned axis) { merrow::glue::StoreValue(this, m_tpAxisTag, axis); }
    tag_t GetTPStemTopTag() const { return m_tpStemTopTag; }
    void SetTPStemTopTag(unsigned stemTop) { merrow::glue::StoreValue(this, m_tpStemTopTag, stemTop); }

protected:
    ProbeTrackingBuilder(int a, void* b) : SolidTrackingBuilder(a, b) {}
    // A tracking point that is no probe point is not edited: the commit makes a new one.
    void InitCreate(CSO* object, unsigned cutter);

private:
#define ProbeTrackingBuilder_ATTRIBUTES(A)                                                                           \
    A(tag_t, tpAxisTag)                                                                                              \
    A(tag_t, tpStemTopTag)
    MERROW_ATTRIBUTES(ProbeTrackingBuilder_ATTRIBUTES);
};

class MERROW_API ProbeTrackingBuilderFactory {
public:
    static ProbeTrackingBuilder* Create(CSO* object, unsigned cutter);
};

} // namespace VORN::CamBuilder
