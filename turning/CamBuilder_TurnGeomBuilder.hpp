#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnGeomBuilderClassId;

// The general turning geometry group. Unlike its base it validates on every commit, skip flag or not.
class MERROW_API TurnGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(TurnGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t CommitImpl() override;

protected:
    TurnGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API TurnGeomBuilderFactory {
public:
    static TurnGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
