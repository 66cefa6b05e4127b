#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NCFeatureGeomBuilderClassId;

// An NC-feature geometry group: the geometry group with a required PARAM and a commit that always validates.
class MERROW_API NCFeatureGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(NCFeatureGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // The base's code; 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says, commits the geometry group and returns its tag.
    tag_t CommitImpl() override;

protected:
    NCFeatureGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API NCFeatureGeomBuilderFactory {
public:
    static NCFeatureGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
