#include "motion/CamBuilder_RotaryPolarMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kRotaryPolarMoveKind = 811;
enum RotaryPolarItem : int { kPolarPoint = 7009, kPolarLockAxis = 7025, kPolarLockPos = 7026, kPolarLockPlane = 7027 };

bool RotaryPolarModeIsValid(int value) { return value >= 0 && value <= 2; }

// 580105 for a point naming no object that the move's data item does not already hold.
int RotaryPolarPointRefusal(PARAM* param, tag_t point, bool raise)
{
    const Cam::MoveData* data = manualmove::DataOf(param);
    return DeadTagRefusal(raise, data ? DeadTagToStore(data, kPolarPoint, point) : GoneTag(point));
}
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void RotaryPolarMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void RotaryPolarMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kRotaryPolarMoveKind);
#endif
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    SetOffsetDataBuilder(OffsetDataBuilderFactory::Create(move));
    OffsetDataBuilder* offset = GetOffsetDataBuilder();
    if (Cam::MoveData* data = manualmove::DataOf(move)) {
        SetPoint(data->ask_tag_value(kPolarPoint));
        if (offset)
            offset->SetPoint(GetPoint());
        SetLockAxis(static_cast<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction>(data->ask_int(kPolarLockAxis)));
        SetLockPos(data->GetDouble(kPolarLockPos));
        SetLockPlane(static_cast<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type>(data->ask_int(kPolarLockPlane)));
    } else if (!move) {
        SetPoint(NULL_TAG);
        SetLockAxis(static_cast<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction>(1));
        SetLockPos(0);
        SetLockPlane(static_cast<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type>(0));
        if (offset)
            offset->SetPoint(NULL_TAG);
    }
}

JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction RotaryPolarMoveBuilder::GetLockAxis()
{
    return static_cast<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction>(m_lockAxis == 0 || m_lockAxis == 2 ? m_lockAxis
                                                                                                              : 1);
}

void RotaryPolarMoveBuilder::SetLockAxis(JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction axis)
{
    if (RotaryPolarModeIsValid(axis))
        merrow::glue::StoreValue(this, m_lockAxis, axis);
}

JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type RotaryPolarMoveBuilder::GetLockPlane()
{
    return static_cast<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type>(m_lockPlane == 1 || m_lockPlane == 2 ? m_lockPlane
                                                                                                            : 0);
}

void RotaryPolarMoveBuilder::SetLockPlane(JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type plane)
{
    if (RotaryPolarModeIsValid(plane))
        merrow::glue::StoreValue(this, m_lockPlane, plane);
}

OffsetDataBuilder* RotaryPolarMoveBuilder::GetOffsetDataBuilder() const { return m_offsetDataBuilder.get(); }

void RotaryPolarMoveBuilder::SetOffsetDataBuilder(OffsetDataBuilder* builder)
{
    OM::SetReferencedObject(this, m_offsetDataBuilderAttId, builder);
}

RoundPointBuilder* RotaryPolarMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void RotaryPolarMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* RotaryPolarMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RotaryPolarMoveBuilder"); }

int RotaryPolarMoveBuilder::validate_nothrow()
{
    if (GetPoint() == NULL_TAG)
        return 3775903;
    // A NaN position fails too.
    if (merrow::bounds::Below(GetLockPos(), 0))
        return 3775911;
    if (int code = MoveBuilder::validate_nothrow())
        return code;
    if (int code = RotaryPolarPointRefusal(GetParamObject(), GetPoint(), false))
        return code;
    return SelfCheckedRefusalOf(false, GetOffsetDataBuilder());
}

tag_t RotaryPolarMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    RotaryPolarPointRefusal(GetParamObject(), GetPoint(), true);
    // The offset commits after the move's own writes: what it would refuse goes first.
    SelfCheckedRefusalOf(true, GetOffsetDataBuilder());
    if (Cam::ManualMove* made = MakeMoveIfNone(kRotaryPolarMoveKind, true)) {
        if (OffsetDataBuilder* offset = GetOffsetDataBuilder())
            offset->SetParamObject(made);
        if (RoundPointBuilder* round = GetRoundPointBuilder())
            round->SetParamObject(made);
    }
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_tag_value(kPolarPoint, GetPoint());
        data->set_int(kPolarLockAxis, GetLockAxis());
        data->SetDouble(kPolarLockPos, GetLockPos());
        data->set_int(kPolarLockPlane, GetLockPlane());
    }
    CommitIfAny(GetOffsetDataBuilder());
    CommitIfAny(GetRoundPointBuilder());
    return param->ask_tag();
}

Cam::INCMove* RotaryPolarMoveBuilder::InitProcessor() const
{
    auto* self = const_cast<RotaryPolarMoveBuilder*>(this);
    OffsetDataBuilder* offset = GetOffsetDataBuilder();
    RoundPointBuilder* round = GetRoundPointBuilder();
    return Cam::ManualMoveProcFactory::MakeMoveRotaryPolar(
        GetPoint(), self->GetLockAxis(), GetLockPos(), self->GetLockPlane(),
        offset ? offset->GetOffsetVector() : NULL_TAG, offset ? offset->GetOffsetDistance() : 0.0,
        round ? round->GetRounding() : 0, round ? round->GetDecimals() : 0, self->GetMotionType(), nullptr);
}

#if !MERROW_OLDER_BUILD
void RotaryPolarMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 3);
    GetCustomParameterItems(items);
}
#endif

} // namespace VORN::CamBuilder
