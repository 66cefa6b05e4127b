#include "turning/CamBuilder_TurningOperationBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "zarric/name.hpp"

namespace VORN::CamBuilder {

namespace TurningOperationBuilderLocal {
constexpr int kTobAAxis = 2760;
constexpr int kTobAAxisSecond = 2761;
constexpr int kTobUseMachine = 2694;
constexpr int kTobAdditional = 2695;
constexpr int kTobMotion = 2680;
constexpr int kTobCycleSubroutine = 2696;
constexpr int kTobUpdateIpwMode = 2833;
constexpr int kTobUseBAxis = 2762;
constexpr int kTobHolderAngle = 2763;
constexpr int kTobRotateTrackingPoint = 2998;
// The operation's name stands in for an empty cycle subroutine name, cut to fit the core's name buffer.
constexpr int kTobNameBytes = 134;
constexpr int kTobNameLength = (kTobNameBytes - 1) / 4;

// The turning operation the holder angle's converters work on; raises for any other PARAM.
TOPR* TobTurningOperation(void* operationBuilder)
{
    auto* builder = static_cast<TurningOperationBuilder*>(operationBuilder);
    auto* operation = dynamic_cast<TOPR*>(builder ? builder->GetParamObject() : nullptr);
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurningOperationBuilder class,PARAM object can't cast to topr.");
    return operation;
}
} // namespace TurningOperationBuilderLocal

char* TurningOperationBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurningOperationBuilder"); }

double TurningOperationBuilder::HolderAngleFromItem(double radians, void*, void* operationBuilder)
{
    using namespace TurningOperationBuilderLocal;
    TOPR* operation = TobTurningOperation(operationBuilder);
    CUTTER* tool = operation->ask_cutter();
    MTX3_s matrix;
    double degrees = 0;
    // Without an angle of its own the operation shows its tool's, in the tool's frame.
    if (operation->has_local_value(kTobHolderAngle) || !tool) {
        degrees = Utility::ToDegrees(radians, nullptr, nullptr);
        TURN_ask_spindleCS_matrix(operation, &matrix);
    } else {
        degrees = CUTTER__get_turn_holder_angle_parameter_value(tool);
        CUTTER_ask_tool_workspace(tool, &matrix);
    }
    return TURN_map_angle_s_w(&matrix, degrees);
}

double TurningOperationBuilder::HolderAngleToItem(double degrees, void*, void* operationBuilder)
{
    using namespace TurningOperationBuilderLocal;
    TOPR* operation = TobTurningOperation(operationBuilder);
    MTX3_s matrix;
    TURN_ask_spindleCS_matrix(operation, &matrix);
    return Utility::ToRadians(TURN_map_angle_w_s(&matrix, degrees), nullptr, nullptr);
}

void TurningOperationBuilder::InitCreate(PARAM* param)
{
    using namespace TurningOperationBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurningOperationBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    TOPR__derive_spun_outlines(param);
    m_retired.Replace(this, m_feedsTurnBuilderAttId, FeedsTurnBuilderFactory::Create(param));

    if (Applies(kTobAAxis) && Applies(kTobAAxisSecond)) {
        const bool first = param->ask_int(kTobAAxis) != 0;
        const bool second = param->ask_int(kTobAAxisSecond) != 0;
        SetMachAAxis(first && second);
    }
    if (Applies(kTobUseMachine))
        SetMachUseMachine(param->ask_int(kTobUseMachine) != 0);
    SetMachAdditional("");
    if (Applies(kTobAdditional)) {
        char text[PARAM_STRING_BUFSIZE];
        param->ask_string(kTobAdditional, text);
        SetMachAdditional(text);
    }
    if (Applies(kTobMotion)) {
        SetMachMotion(static_cast<JA_TURNING_OPERATION_BUILDER_motion_output_options>(param->ask_int(kTobMotion)));
        SetMachCycleSubroutineName("");
        if (Applies(kTobCycleSubroutine)) {
            char text[PARAM_STRING_BUFSIZE];
            param->ask_string(kTobCycleSubroutine, text);
            if (text[0] == '\0') {
                char name[kTobNameBytes];
                TemporaryNameString(param->ask_name(), name, kTobNameLength);
                SetMachCycleSubroutineName(name);
            } else {
                SetMachCycleSubroutineName(text);
            }
        }
    }
    if (Applies(kTobUpdateIpwMode))
        SetUpdateIpwMode(param->ask_int(kTobUpdateIpwMode));
    m_retired.Replace(this, m_layoutCiBuilderAttId, LayoutCiBuilderFactory::Create(param));
    if (Applies(kTobUseBAxis))
        SetTurnMachUseBAxis(param->ask_int(kTobUseBAxis));
    if (Applies(kTobHolderAngle))
        m_retired.Replace(this, m_turnMachTlHolderAngleBuilderAttId,
                          InheritableDoubleBuilderFactory::Create(param, kTobHolderAngle, HolderAngleFromItem,
                                                                  HolderAngleToItem, this));
    if (Applies(kTobRotateTrackingPoint))
        SetRotateTrackingPoint(param->ask_int(kTobRotateTrackingPoint));
}

int TurningOperationBuilder::validate_nothrow()
{
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t TurningOperationBuilder::CommitImpl()
{
    using namespace TurningOperationBuilderLocal;
    const bool skip = CanSkipValidationOnCommit();
    PARAM* param = StartCommit([this] {
        if (FeedsTurnBuilder* feeds = GetFeedsTurnBuilder())
            feeds->CommitTo();
        OperationBuilder::CommitImpl();
    });
    if (!param)
        return NULL_TAG;

    if (Applies(kTobAAxis) && Applies(kTobAAxisSecond)) {
        param->set_int(kTobAAxis, m_machAAxis ? 1 : 0);
        param->set_int(kTobAAxisSecond, m_machAAxis ? 1 : 0);
    }
    if (Applies(kTobUseMachine))
        param->set_int(kTobUseMachine, m_machUseMachine ? 1 : 0);
    if (Applies(kTobAdditional))
        param->set_string(kTobAdditional, GetMachAdditional());
    if (Applies(kTobMotion)) {
        param->set_int(kTobMotion, m_machMotion);
        if (Applies(kTobCycleSubroutine))
            param->set_string(kTobCycleSubroutine, GetMachCycleSubroutineName());
    }
    if (Applies(kTobUpdateIpwMode))
        param->set_int(kTobUpdateIpwMode, m_updateIpwMode);
    if (Applies(kTobUseBAxis))
        param->set_int(kTobUseBAxis, m_turnMachUseBAxis);
    if (Applies(kTobHolderAngle)) {
        if (m_turnMachUseBAxis == 0) {
            param->remove_local_value(kTobHolderAngle);
        } else if (InheritableDoubleBuilder* holder = GetTurnMachTlHolderAngleBuilder()) {
            holder->SetSkipValidationOnCommit(skip);
            holder->CommitTo();
        }
    }
    if (Applies(kTobRotateTrackingPoint))
        param->set_int(kTobRotateTrackingPoint, m_turnRotateTrackingPoint);
    return param->ask_object_tag();
}

FeedsBaseBuilder* TurningOperationBuilder::GetActualFeedsBuilder() { return GetFeedsTurnBuilder(); }

void TurningOperationBuilder::GetValidMotionOutputTypes(std::vector<int>&) {}

void TurningOperationBuilder::ResetData() { InitCreate(GetParamObject()); }

void TurningOperationBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        OperationBuilder::cascade_destroy();
    });
}

InheritableDoubleBuilder* TurningOperationBuilder::GetTurnMachTlHolderAngleBuilder() const
{
    return m_turnMachTlHolderAngleBuilder.get();
}
FeedsTurnBuilder* TurningOperationBuilder::GetFeedsTurnBuilder() const { return m_feedsTurnBuilder.get(); }
LayoutCiBuilder* TurningOperationBuilder::GetLayoutCiBuilder() const { return m_layoutCiBuilder.get(); }

} // namespace VORN::CamBuilder
