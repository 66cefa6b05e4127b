/*
 * Builds and hands out the sub-builders that make up the cut parameters of a thread operation.
 * InitCreate binds them all to one PARAM, after the base has been set up with it. The getters
 * return bare pointers, while the setters store through the attribute id of the member.
 */
#include "turning/CamBuilder_ThreadCutParameters.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "turning/CamBuilder_PitchSetting.hpp"
#include "turning/CamBuilder_ThreadTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTcpToleranceItem = 3335;
} // namespace

void ThreadCutParameters::InitCreate(PARAM* param)
{
    // Tested before the base call, since the steps below pass param on without another test.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Cutting Parameters Builder class requires PARAM object.");
    CutParameters::InitCreate(param);
    // An existing stepover is kept as the same object, so a pointer taken from the getter is not
    // replaced by this step.
    if (StepoverBuilder* stepover = GetThreadStepoverBuilder())
        stepover->UpdateData();
    else
        SetThreadStepoverBuilder(ThreadTurningStepoverBuilderFactory::Create(param));
    if (InheritableDoubleBuilder* tolerance = GetToleranceBuilder())
        tolerance->UpdateData();
    else
        SetToleranceBuilder(InheritableDoubleBuilderFactory::Create(param, kTcpToleranceItem));
    // This replaces the held setting on a repeated call. Its option, variance and output unit are
    // filled afterwards by ThreadTurningBuilder::CutParamsInit.
    SetPitchSetting(PitchSettingFactory::Create(param));
    SetTurnThreadFinishPassesBuilder(TurnThreadFinishPassesBuilderFactory::Create(param));
}

char* ThreadCutParameters::ask_journal_class_name() { return SM_string_copy("CAM.ThreadCutParameters"); }

StepoverBuilder* ThreadCutParameters::GetThreadStepoverBuilder() const { return m_threadStepoverBuilder.get(); }
void ThreadCutParameters::SetThreadStepoverBuilder(StepoverBuilder* builder)
{
    OM::SetReferencedObject(this, m_threadStepoverBuilderAttId, builder);
}
InheritableDoubleBuilder* ThreadCutParameters::GetToleranceBuilder() const { return m_toleranceBuilder.get(); }
void ThreadCutParameters::SetToleranceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_toleranceBuilderAttId, builder);
}
PitchSetting* ThreadCutParameters::GetPitchSetting() const { return m_pitchSetting.get(); }
void ThreadCutParameters::SetPitchSetting(PitchSetting* setting)
{
    OM::SetReferencedObject(this, m_pitchSettingAttId, setting);
}
TurnThreadFinishPassesBuilder* ThreadCutParameters::GetTurnThreadFinishPassesBuilder() const
{
    return m_finishPassesBuilder.get();
}
void ThreadCutParameters::SetTurnThreadFinishPassesBuilder(TurnThreadFinishPassesBuilder* builder)
{
    OM::SetReferencedObject(this, m_finishPassesBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
