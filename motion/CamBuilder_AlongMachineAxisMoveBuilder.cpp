#include "motion/CamBuilder_AlongMachineAxisMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMachineAxisMoveKind = 115;
} // namespace

const AlongMachineAxisMoveBuilder::Axis AlongMachineAxisMoveBuilder::kAxes[6] = {
    {7030, 7036, &AlongMachineAxisMoveBuilder::m_xOutput, &AlongMachineAxisMoveBuilder::m_xAxis},
    {7031, 7037, &AlongMachineAxisMoveBuilder::m_yOutput, &AlongMachineAxisMoveBuilder::m_yAxis},
    {7032, 7038, &AlongMachineAxisMoveBuilder::m_zOutput, &AlongMachineAxisMoveBuilder::m_zAxis},
    {7033, 7039, &AlongMachineAxisMoveBuilder::m_aOutput, &AlongMachineAxisMoveBuilder::m_aAxis},
    {7034, 7040, &AlongMachineAxisMoveBuilder::m_bOutput, &AlongMachineAxisMoveBuilder::m_bAxis},
    {7035, 7041, &AlongMachineAxisMoveBuilder::m_cOutput, &AlongMachineAxisMoveBuilder::m_cAxis},
};

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void AlongMachineAxisMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void AlongMachineAxisMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    // The customized initialisation runs the base one again.
    MoveBuilder::InitCreate(move);
    InitCreateWithCustomization(move, operation, kMachineAxisMoveKind);
#endif
    if (!move) {
        SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(1));
        for (const Axis& axis : kAxes) {
            merrow::glue::StoreValue(this, this->*axis.output, 0);
            merrow::glue::StoreValue(this, this->*axis.value, 0.0);
        }
    } else if (Cam::MoveData* data = manualmove::DataOf(move)) {
        for (const Axis& axis : kAxes) {
            merrow::glue::StoreValue(this, this->*axis.output, data->ask_int(axis.outputItem));
            merrow::glue::StoreValue(this, this->*axis.value, data->GetDouble(axis.valueItem));
        }
    }
}

char* AlongMachineAxisMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.AlongMachineAxisMoveBuilder");
}

int AlongMachineAxisMoveBuilder::validate_nothrow()
{
    for (const Axis& axis : kAxes)
        if (this->*axis.output > 0)
            return MoveBuilder::validate_nothrow();
    return 3775913;
}

tag_t AlongMachineAxisMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    MakeMoveIfNone(kMachineAxisMoveKind, true);
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param))
        for (const Axis& axis : kAxes) {
            data->set_int(axis.outputItem, this->*axis.output);
            data->SetDouble(axis.valueItem, this->*axis.value);
        }
    return param->ask_tag();
}

Cam::INCMove* AlongMachineAxisMoveBuilder::InitProcessor() const
{
    return Cam::ManualMoveProcFactory::MakeMoveAlongMachineAxis(
        m_xOutput, m_xAxis, m_yOutput, m_yAxis, m_zOutput, m_zAxis, m_aOutput, m_aAxis, m_bOutput, m_bAxis, m_cOutput,
        m_cAxis, const_cast<AlongMachineAxisMoveBuilder*>(this)->GetMotionType(), nullptr);
}

#if !MERROW_OLDER_BUILD
void AlongMachineAxisMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 1);
    GetCustomParameterItems(items);
}
#endif

} // namespace VORN::CamBuilder
