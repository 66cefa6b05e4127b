#include "turning/CamBuilder_TurningOperationBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace TurningOperationBuilderLocal {
constexpr int kTobUseMachine = 2694;
} // namespace TurningOperationBuilderLocal

using namespace TurningOperationBuilderLocal;

void TurningOperationBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurningOperationBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    if (AskParamStatus(kTobUseMachine) != PARAM_STATUS_NOT_APPLICABLE)
        SetMachUseMachine(param->ask_int(kTobUseMachine) != 0);
}

int TurningOperationBuilder::validate_nothrow()
{
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t TurningOperationBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    OperationBuilder::commit();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // gone under the builder, and validation skipped: nothing to write
    if (AskParamStatus(kTobUseMachine) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kTobUseMachine, m_machUseMachine ? 1 : 0);
    return param->ask_object_tag();
}

void TurningOperationBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
