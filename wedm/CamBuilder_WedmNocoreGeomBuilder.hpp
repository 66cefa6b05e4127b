#pragma once
#if MERROW_OLDER_BUILD
#include "framework/CamBuilder_ParamBuilder.hpp"
#else
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#endif

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmNocoreGeomBuilderClassId;

#if MERROW_OLDER_BUILD
// A no-core wire geometry of the older release: a parameter set with no wire values of its own; the common
// builder keeps the no-core stock.
class MERROW_API WedmNocoreGeomBuilder : public ParamBuilder {
    using WedmNocoreGeomBase = ParamBuilder;
#else
// A no-core wire geometry: the common values with the no-core stock.
class MERROW_API WedmNocoreGeomBuilder : public WedmBasedGeomBuilder {
    using WedmNocoreGeomBase = WedmBasedGeomBuilder;
#endif
    MERROW_OM_CLASS(WedmNocoreGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    double GetNocoreStock() const { return m_nocoreStock; }
    void SetNocoreStock(double v) { merrow::glue::StoreValue(this, m_nocoreStock, v); }
#endif

protected:
    WedmNocoreGeomBuilder(int a, void* b) : WedmNocoreGeomBase(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

#if !MERROW_OLDER_BUILD
private:
#define WedmNocoreGeomBuilder_ATTRIBUTES(A)                                                                          \
    A(double, nocoreStock)
    MERROW_ATTRIBUTES(WedmNocoreGeomBuilder_ATTRIBUTES);
#endif
};

class MERROW_API WedmNocoreGeomBuilderFactory {
public:
    static WedmNocoreGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
