/*
 * Binds one tool-dependent distance to item 425. Creation attaches the value builder and may give
 * it a starting value, validation needs a live PARAM, and commit hands the writing to the value
 * builder.
 */
#include "milling/CamBuilder_StepUpBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kSuDistanceItem = 425;
constexpr double kSuStartingDistance = 25.0; // % of the tool
} // namespace

void StepUpBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "StepUpBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    InheritableToolDepBuilder* distance = InheritableToolDepBuilderFactory::Create(param, kSuDistanceItem);
    SetStepUpDistanceBuilder(distance);
    // Any other status leaves the distance as the factory made it, so a value already there is not
    // replaced by 25.
    if (param->ask_status(kSuDistanceItem) == PARAM_STATUS_NO_VALUE) {
        distance->SetValue(kSuStartingDistance);
        // The intent makes 25 a percentage of the tool rather than a length.
        distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    }
}

char* StepUpBuilder::ask_journal_class_name() { return SM_string_copy("CAM.StepUpBuilder"); }

InheritableToolDepBuilder* StepUpBuilder::GetStepUpDistanceBuilder() const { return m_stepUpDistance.get(); }

void StepUpBuilder::SetStepUpDistanceBuilder(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_stepUpDistanceAttId, builder);
}

int StepUpBuilder::validate_nothrow()
{
    // A base error wins over 3775002.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void StepUpBuilder::CommitToImpl()
{
    if (!GetParamObject())
        return;
    if (InheritableToolDepBuilder* distance = GetStepUpDistanceBuilder())
        distance->CommitTo();
}

} // namespace VORN::CamBuilder
