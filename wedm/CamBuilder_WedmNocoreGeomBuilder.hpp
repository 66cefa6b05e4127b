#pragma once
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmNocoreGeomBuilderClassId;

// A no-core wire geometry: the common values with the no-core stock.
class MERROW_API WedmNocoreGeomBuilder : public WedmBasedGeomBuilder {
    MERROW_OM_CLASS(WedmNocoreGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t commit() override;
    double GetNocoreStock() const { return m_nocoreStock; }
    void SetNocoreStock(double v) { merrow::glue::StoreValue(this, m_nocoreStock, v); }

protected:
    WedmNocoreGeomBuilder(int a, void* b) : WedmBasedGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define WedmNocoreGeomBuilder_ATTRIBUTES(A)                                                                          \
    A(double, nocoreStock)
    MERROW_ATTRIBUTES(WedmNocoreGeomBuilder_ATTRIBUTES);
};

class MERROW_API WedmNocoreGeomBuilderFactory {
public:
    static WedmNocoreGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
