#pragma once
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmIntGeomBuilderClassId;

// An internal wire geometry: the common values with the backburn flag and distance (the older release keeps those
// with the common values).
class MERROW_API WedmIntGeomBuilder : public WedmBasedGeomBuilder {
    MERROW_OM_CLASS(WedmIntGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    int GetBackburnFlag() const { return m_backburnFlag; }
    void SetBackburnFlag(int v) { merrow::glue::StoreValue(this, m_backburnFlag, v); }
    double GetBackburnDistance() const { return m_backburnDistance; }
    void SetBackburnDistance(double v) { merrow::glue::StoreValue(this, m_backburnDistance, v); }
#endif

protected:
    WedmIntGeomBuilder(int a, void* b) : WedmBasedGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

#if !MERROW_OLDER_BUILD
private:
#define WedmIntGeomBuilder_ATTRIBUTES(A)                                                                             \
    A(int, backburnFlag)                                                                                             \
    A(double, backburnDistance)
    MERROW_ATTRIBUTES(WedmIntGeomBuilder_ATTRIBUTES);
#endif
};

class MERROW_API WedmIntGeomBuilderFactory {
public:
    static WedmIntGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
