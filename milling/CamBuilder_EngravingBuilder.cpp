/*
 * Adds to planar milling a fixed commit order and a second target for the depth per cut of the
 * machining data. The remaining work is left to PlanarMillingBuilder, which each override here
 * calls, apart from the class name and ResetData, which reruns InitCreate.
 */
#include "milling/CamBuilder_EngravingBuilder.hpp"
#include "corvane/machining_data.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

void EngravingBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "EngravingBuilder class received no PARAM object.");
    PlanarMillingBuilder::InitCreate(param);
}

int EngravingBuilder::validate_nothrow()
{
    if (int code = PlanarMillingBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t EngravingBuilder::CommitImpl()
{
    // Validation precedes the feeds commit, so a raised error leaves the feeds unwritten.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    CommitIfAny(GetFeedsBuilder());
    return PlanarMillingBuilder::CommitImpl();
}

void EngravingBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    PlanarMillingBuilder::SetMachiningData(data);
    // The base has already been given the null; this guards the read below.
    if (!data)
        return;
    if (InheritableDoubleBuilder* depth = GetCutlevDepthPerCutBuilder())
        depth->SetValue(data->depthPerCut);
}

char* EngravingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.EngravingBuilder"); }

void EngravingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
