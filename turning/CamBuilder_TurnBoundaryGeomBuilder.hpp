#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnBoundaryGeomBuilderClassId;

// The turning boundary group; on a turning boundary its geometry page holds the part and blank spun outlines.
// Validates on every commit, skip flag or not.
class MERROW_API TurnBoundaryGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(TurnBoundaryGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t CommitImpl() override;

protected:
    TurnBoundaryGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API TurnBoundaryGeomBuilderFactory {
public:
    static TurnBoundaryGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
