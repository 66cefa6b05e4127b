#pragma once
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmOpenGeomBuilderClassId;

// An open wire geometry: the common values with its lead-out point.
class MERROW_API WedmOpenGeomBuilder : public WedmBasedGeomBuilder {
    MERROW_OM_CLASS(WedmOpenGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t commit() override;
    tag_t GetLeadOutPoint() const { return m_leadOutPoint; }
    void SetLeadOutPoint(tag_t point) { merrow::glue::Store(this, m_leadOutPoint, point); }

protected:
    WedmOpenGeomBuilder(int a, void* b) : WedmBasedGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    // Not an attribute: the lead-out point as the core held it at creation.
    tag_t m_createdLeadOutPoint = NULL_TAG;

#define WedmOpenGeomBuilder_ATTRIBUTES(A)                                                                            \
    A(tag_t, leadOutPoint)
    MERROW_ATTRIBUTES(WedmOpenGeomBuilder_ATTRIBUTES);
};

class MERROW_API WedmOpenGeomBuilderFactory {
public:
    static WedmOpenGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
