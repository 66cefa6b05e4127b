/*
 * Extends the planar operation with cut levels, a cut-area extension distance and its own geometry
 * types. Creation, commit, validation and machining data run the planar part first and the
 * cavity's additions after it. The check of the cut parameters goes the other way and tests the
 * extension before the planar values.
 */
#include "milling/CamBuilder_CavityMillingBuilder.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

void CavityMillingBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CavityMillingBuilder class received no PARAM object.");
    PlanarOperationBuilder::InitCreate(param);
    InitCutLevel(param);
    AppendGeometryTypes({3000, 3001, 3002, 3008});
}

tag_t CavityMillingBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // The PARAM is fetched after the planar commit, and without one the stepover, cut levels and
    // geometry are not committed.
    PlanarOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    CommitUnderOwnFlag(GetBndStepoverBuilder());
    CommitUnderOwnFlag(GetCutLevel());
    CommitGeometry();
    return param->ask_tag();
}

int CavityMillingBuilder::validate_nothrow()
{
    // The first nonzero code wins, in the order planar part, PARAM, stepover, cut levels. A child
    // builder that is absent counts as valid.
    if (int code = PlanarOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (MillingStepoverBuilder* stepover = GetBndStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    if (CutLevel* levels = GetCutLevel())
        return levels->validate_nothrow();
    return 0;
}

void CavityMillingBuilder::CutParamsInit() { PlanarOperationBuilder::CutParamsInit(); }

void CavityMillingBuilder::CutParamsCommit()
{
    PlanarOperationBuilder::CutParamsCommit();
    if (MillCutParameters* cut = GetMillCutParameters())
        CommitIfAny(cut->GetCutAreaExtensionDistance());
}

int CavityMillingBuilder::CutParamsValidateNoThrow()
{
    MillCutParameters* cut = GetMillCutParameters();
    InheritableToolDepBuilder* extension = cut ? cut->GetCutAreaExtensionDistance() : nullptr;
    // An inherited extension is not checked. The negated comparison also refuses NaN. With a
    // tolerance of 0.001, -0.0005 passes and -0.002 returns 3775236.
    if (extension && !extension->IsInherited() && !(extension->GetValue() >= -EQ_ask_length_tolerance()))
        return 3775236;
    return PlanarOperationBuilder::CutParamsValidateNoThrow();
}

void CavityMillingBuilder::SetReferenceTool(CUTTER* tool) { SetOperationReferenceTool(tool); }

void CavityMillingBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    PlanarOperationBuilder::SetMachiningData(data);
    SetCutLevelDepthPerCut(data);
}

void CavityMillingBuilder::NotifyGeometryChange(ICamGeometry* adapter)
{
    PARAM* param = adapter ? adapter->GetParamObject() : nullptr;
    // The class test must precede the cast, since the adapter's PARAM need not be a PMOP. A null
    // adapter, or one without a PARAM, is ignored.
    if (param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId))
        PMOP_notify_geom_change_of_type(static_cast<PMOP*>(param), adapter->GetParamIndex());
}

char* CavityMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CavityMillingBuilder"); }

// Runs the creation steps again on the current PARAM, so it raises 3775002 when there is none.
void CavityMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
