#pragma once
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmFeatureGeomBuilderClassId;

// A wire geometry made from a feature: the common values only.
class MERROW_API WedmFeatureGeomBuilder : public WedmBasedGeomBuilder {
    MERROW_OM_CLASS(WedmFeatureGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t commit() override;

protected:
    WedmFeatureGeomBuilder(int a, void* b) : WedmBasedGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API WedmFeatureGeomBuilderFactory {
public:
    static WedmFeatureGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
