/*
 * Carries the finish pass count and stepover between a PARAM and the builder. InitCreate loads
 * both, so it has to run before the other methods have anything to check or write. Validation
 * returns the first failing code, or 0, and CommitToImpl writes the count itself but leaves the
 * stepover to its own builder.
 */
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kFpPassesItem = 931;
constexpr int kFpStepoverItem = 5767;
constexpr double kFpStartingStepover = 5.0; // % of the tool
} // namespace

void FinishPassesBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "FinishPassesBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetNumberOfFinishPasses(param->ask_int(kFpPassesItem));
    InheritableToolDepBuilder* stepover = InheritableToolDepBuilderFactory::Create(param, kFpStepoverItem);
    SetFinishStepoverBuilder(stepover);
    // The 5 percent start value applies just when the PARAM reports no value for the stepover;
    // value and intent are set together, since 5.0 means a percentage only with the percent-tool
    // intent.
    if (param->ask_status(kFpStepoverItem) == PARAM_STATUS_NO_VALUE) {
        stepover->SetValue(kFpStartingStepover);
        stepover->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    }
}

char* FinishPassesBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FinishPassesBuilder"); }

InheritableToolDepBuilder* FinishPassesBuilder::GetFinishStepoverBuilder() const { return m_finishStepover.get(); }

void FinishPassesBuilder::SetFinishStepoverBuilder(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_finishStepoverAttId, builder);
}

int FinishPassesBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (m_numberOfFinishPasses < 0)
        return 3775057;
    InheritableToolDepBuilder* stepover = GetFinishStepoverBuilder();
    // With 0 passes the stepover is not checked at all. The limit sits a hair below zero, so a
    // stepover of 0 passes and -0.1 gives 3775058.
    if (m_numberOfFinishPasses > 0 && stepover && merrow::bounds::Below(stepover->GetValue(), -1e-10))
        return 3775058;
    return 0;
}

void FinishPassesBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    param->set_int(kFpPassesItem, m_numberOfFinishPasses);
    if (InheritableToolDepBuilder* stepover = GetFinishStepoverBuilder())
        stepover->CommitTo();
}

} // namespace VORN::CamBuilder
