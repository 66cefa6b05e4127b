/*
 * Adds cut levels, level-to-level moves and edge rolling to the planar operation builder. Each
 * step runs the planar version and puts its own part around it: InitCreate loads, the CutParams
 * methods move values between the PARAM and the cut parameters, and CommitImpl writes the cut
 * levels and geometry last.
 */
#include "milling/CamBuilder_ZLevelMillingBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

namespace ZLevelMillingLocal {
enum Item : int { kZlmTraverseLevelToLevel = 350, kZlmNoRollOverEdges = 400 };
} // namespace ZLevelMillingLocal

using ZLevelMillingLocal::kZlmNoRollOverEdges;
using ZLevelMillingLocal::kZlmTraverseLevelToLevel;

void ZLevelMillingBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ZLevelMillingBuilder class received no PARAM object.");
    PlanarOperationBuilder::InitCreate(param);
    InitCutLevel(param);
    AppendGeometryTypes({3000, 3002, 3008});
}

tag_t ZLevelMillingBuilder::CommitImpl()
{
    // Runs before the base commit, so that a refused builder has written nothing yet.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PlanarOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    CommitUnderOwnFlag(GetCutLevel());
    CommitGeometry();
    return param->ask_tag();
}

int ZLevelMillingBuilder::validate_nothrow()
{
    if (int code = PlanarOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // Reached only when the planar checks pass and a PARAM exists; a builder without cut levels is
    // valid.
    if (CutLevel* levels = GetCutLevel())
        return levels->validate_nothrow();
    return 0;
}

void ZLevelMillingBuilder::CutParamsInit()
{
    PlanarOperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    if (LevelToLevel* levelToLevel = cut->GetLevelToLevel())
        levelToLevel->SetTraverseLevelToLevel(param->ask_int(kZlmTraverseLevelToLevel));
    // Item 400 holds the opposite of the setting: a stored 1 gives 0 here, and CutParamsCommit
    // turns that 0 back into 1.
    cut->SetRollToolOverEdges(param->ask_int(kZlmNoRollOverEdges) != 0 ? 0 : 1);
}

void ZLevelMillingBuilder::CutParamsCommit()
{
    PlanarOperationBuilder::CutParamsCommit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    // The planar part is already written here; without cut parameters or a PARAM only the Z-level
    // part is left out.
    if (!cut || !param)
        return;
    CommitUnderOwnFlag(cut->GetStepover());
    param->set_int(kZlmNoRollOverEdges, cut->GetRollToolOverEdges() == 0 ? 1 : 0);
    if (LevelToLevel* levelToLevel = cut->GetLevelToLevel()) {
        param->set_int(kZlmTraverseLevelToLevel, levelToLevel->GetTraverseLevelToLevel());
        CommitIfAny(levelToLevel->GetRampAngle());
    }
}

int ZLevelMillingBuilder::CutParamsValidateNoThrow()
{
    // The stepover goes first, so its code is returned even where the planar checks would fail
    // too.
    if (MillCutParameters* cut = GetMillCutParameters())
        if (MillingStepoverBuilder* stepover = cut->GetStepover())
            if (int code = stepover->validate_nothrow())
                return code;
    return PlanarOperationBuilder::CutParamsValidateNoThrow();
}

void ZLevelMillingBuilder::SetReferenceTool(CUTTER* tool) { SetOperationReferenceTool(tool); }

void ZLevelMillingBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    PlanarOperationBuilder::SetMachiningData(data);
    SetCutLevelDepthPerCut(data);
}

char* ZLevelMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ZLevelMillingBuilder"); }

// Reloads from the PARAM and drops uncommitted values that InitCreate reads again; without a PARAM
// it raises 3775002.
void ZLevelMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
