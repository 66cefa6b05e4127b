#pragma once
#include "legacy/NCFeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NCFeatureUdfGeomBuilderClassId;

// The NC-feature geometry group of user-defined features.
class MERROW_API NCFeatureUdfGeomBuilder : public NCFeatureGeomBuilder {
    MERROW_OM_CLASS(NCFeatureUdfGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // The NC-feature group's code; 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates, then the NC-feature group's commit, which validates again; returns the tag.
    tag_t CommitImpl() override;

protected:
    NCFeatureUdfGeomBuilder(int a, void* b) : NCFeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002 with this class's text.
    void InitCreate(PARAM* param);
};

class MERROW_API NCFeatureUdfGeomBuilderFactory {
public:
    static NCFeatureUdfGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
