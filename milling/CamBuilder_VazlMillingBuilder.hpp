#pragma once
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"

class CUTTER;
class PARAM;
struct PARAM_set_machining_data_s;

namespace VORN::CamBuilder {

extern MERROW_API int VazlMillingBuilderClassId;

// Variable-axis Z-level milling: Z-level cuts with the tool axis tilted against the walls. Its PARAM must be a
// planar-type operation, and its tool a shape the tilted cuts can follow.
class MERROW_API VazlMillingBuilder : public PlanarOperationBuilder {
    MERROW_OM_CLASS(VazlMillingBuilder);

public:
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    // Reads rolling the tool over edges (item 400 holds it off).
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    void SetReferenceTool(CUTTER* tool) override;
    // The planar stepovers, then the global depth per cut of the cut levels.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    // Tilted cuts are output as lines and arcs only.
    bool AllowOutputNurbs() override { return false; }
    bool AllowOutputSplines() override { return false; }
    char* ask_journal_class_name() override;

protected:
    VazlMillingBuilder(int a, void* b) : PlanarOperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // The planar one's, then the tool-axis tilt's it commits after the operation's items.
    int AskCommitRefusal(bool raise) override;
};

class MERROW_API VazlMillingBuilderFactory {
public:
    static VazlMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
