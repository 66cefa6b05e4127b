#pragma once
#include "legacy/NCFeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NCFeatureUdaGeomBuilderClassId;

// The NC-feature geometry group of user-defined attributes.
class MERROW_API NCFeatureUdaGeomBuilder : public NCFeatureGeomBuilder {
    MERROW_OM_CLASS(NCFeatureUdaGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // The NC-feature group's code; 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates, then the NC-feature group's commit, which validates again; returns the tag.
    tag_t CommitImpl() override;

protected:
    NCFeatureUdaGeomBuilder(int a, void* b) : NCFeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002 with this class's text.
    void InitCreate(PARAM* param);
};

class MERROW_API NCFeatureUdaGeomBuilderFactory {
public:
    static NCFeatureUdaGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
