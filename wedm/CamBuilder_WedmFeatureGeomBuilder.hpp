#pragma once
#if MERROW_OLDER_BUILD
#include "framework/CamBuilder_ParamBuilder.hpp"
#else
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#endif

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmFeatureGeomBuilderClassId;

#if MERROW_OLDER_BUILD
// A wire geometry made from a feature, in the older release: a parameter set with no wire values of its own.
class MERROW_API WedmFeatureGeomBuilder : public ParamBuilder {
    using WedmFeatureGeomBase = ParamBuilder;
#else
// A wire geometry made from a feature: the common values only.
class MERROW_API WedmFeatureGeomBuilder : public WedmBasedGeomBuilder {
    using WedmFeatureGeomBase = WedmBasedGeomBuilder;
#endif
    MERROW_OM_CLASS(WedmFeatureGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;

protected:
    WedmFeatureGeomBuilder(int a, void* b) : WedmFeatureGeomBase(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API WedmFeatureGeomBuilderFactory {
public:
    static WedmFeatureGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
