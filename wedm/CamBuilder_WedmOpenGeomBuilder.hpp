#pragma once
#if MERROW_OLDER_BUILD
#include "framework/CamBuilder_ParamBuilder.hpp"
#else
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#endif

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmOpenGeomBuilderClassId;

#if MERROW_OLDER_BUILD
// An open wire geometry of the older release: a parameter set with no wire values of its own; the common builder
// keeps the lead-out point.
class MERROW_API WedmOpenGeomBuilder : public ParamBuilder {
    using WedmOpenGeomBase = ParamBuilder;
#else
// An open wire geometry: the common values with its lead-out point.
class MERROW_API WedmOpenGeomBuilder : public WedmBasedGeomBuilder {
    using WedmOpenGeomBase = WedmBasedGeomBuilder;
#endif
    MERROW_OM_CLASS(WedmOpenGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    tag_t GetLeadOutPoint() const { return m_leadOutPoint; }
    void SetLeadOutPoint(tag_t point) { merrow::glue::Store(this, m_leadOutPoint, point); }
#endif

protected:
    WedmOpenGeomBuilder(int a, void* b) : WedmOpenGeomBase(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

#if !MERROW_OLDER_BUILD
private:
#define WedmOpenGeomBuilder_KEPT(K) K(read, leadOutPointRead, ReadLeadOutPoint)
    MERROW_KEPT(WedmOpenGeomBuilder_KEPT);
    // Not an attribute: the lead-out point as the core holds it, read at creation and after each commit, so that
    // only an edit since then is written.
    tag_t m_leadOutPointRead = NULL_TAG;
    tag_t ReadLeadOutPoint() const;

#define WedmOpenGeomBuilder_ATTRIBUTES(A)                                                                            \
    A(tag_t, leadOutPoint)
    MERROW_ATTRIBUTES(WedmOpenGeomBuilder_ATTRIBUTES);
#endif
};

class MERROW_API WedmOpenGeomBuilderFactory {
public:
    static WedmOpenGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
