#pragma once
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"

class CUTTER;
class PARAM;
struct PARAM_set_machining_data_s;

namespace VORN::CamBuilder {

extern MERROW_API int ZLevelMillingBuilderClassId;

// Z-level milling: cuts the part's walls level by level, in ranges of depth, over part, check and cut-area
// geometry.
class MERROW_API ZLevelMillingBuilder : public PlanarOperationBuilder {
    MERROW_OM_CLASS(ZLevelMillingBuilder);

public:
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    // Reads the level-to-level traverse (item 350) and rolling the tool over edges (item 400 holds it off).
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    void SetReferenceTool(CUTTER* tool) override;
    // The planar stepovers, then the global depth per cut of the cut levels.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    char* ask_journal_class_name() override;

protected:
    ZLevelMillingBuilder(int a, void* b) : PlanarOperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API ZLevelMillingBuilderFactory {
public:
    static ZLevelMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
