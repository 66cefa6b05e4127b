#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kToPointMoveKind = 131;
constexpr int kToPointMovePoint = 7009;
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void MoveToPointBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void MoveToPointBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kToPointMoveKind);
#endif
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    SetOffsetDataBuilder(OffsetDataBuilderFactory::Create(move));
    tag_t point = NULL_TAG;
    if (move) {
        Cam::MoveData* data = manualmove::DataOf(move);
        if (!data)
            return;
        point = data->ask_tag_value(kToPointMovePoint);
    }
    SetPoint(point);
    if (OffsetDataBuilder* offset = GetOffsetDataBuilder())
        offset->SetPoint(point);
}

OffsetDataBuilder* MoveToPointBuilder::GetOffsetDataBuilder() const { return m_offsetDataBuilder.get(); }

void MoveToPointBuilder::SetOffsetDataBuilder(OffsetDataBuilder* builder)
{
    OM::SetReferencedObject(this, m_offsetDataBuilderAttId, builder);
}

RoundPointBuilder* MoveToPointBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void MoveToPointBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* MoveToPointBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MoveToPointBuilder"); }

namespace {
// 580105 for a point naming no object that the move's data item does not already hold.
int MtpPointRefusal(PARAM* param, tag_t point, bool raise)
{
    const Cam::MoveData* data = manualmove::DataOf(param);
    const tag_t dead = data ? DeadTagToStore(data, kToPointMovePoint, point)
                            : (point != NULL_TAG && !TAG_ask_pointer_of_tag(point) ? point : NULL_TAG);
    return DeadTagRefusal(raise, dead);
}
} // namespace

int MoveToPointBuilder::validate_nothrow()
{
    if (GetPoint() == NULL_TAG)
        return 3775903;
    if (int code = MoveBuilder::validate_nothrow())
        return code;
    if (int code = MtpPointRefusal(GetParamObject(), GetPoint(), false))
        return code;
    return SelfCheckedRefusalOf(false, GetOffsetDataBuilder());
}

tag_t MoveToPointBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    MtpPointRefusal(GetParamObject(), GetPoint(), true);
    // The offset commits after the move's own writes: what it would refuse goes first.
    SelfCheckedRefusalOf(true, GetOffsetDataBuilder());
    if (Cam::ManualMove* made = MakeMoveIfNone(kToPointMoveKind, true)) {
        if (RoundPointBuilder* round = GetRoundPointBuilder())
            round->SetParamObject(made);
        if (OffsetDataBuilder* offset = GetOffsetDataBuilder())
            offset->SetParamObject(made);
    }
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param))
        data->set_tag_value(kToPointMovePoint, GetPoint());
    if (OffsetDataBuilder* offset = GetOffsetDataBuilder())
        offset->CommitTo();
    if (RoundPointBuilder* round = GetRoundPointBuilder())
        round->CommitTo();
    return param->ask_tag();
}

Cam::INCMove* MoveToPointBuilder::InitProcessor() const
{
    OffsetDataBuilder* offset = GetOffsetDataBuilder();
    RoundPointBuilder* round = GetRoundPointBuilder();
    return Cam::ManualMoveProcFactory::MakeMoveToPoint(
        GetPoint(), offset ? offset->GetOffsetVector() : NULL_TAG, offset ? offset->GetOffsetDistance() : 0.0,
        round ? round->GetRounding() : 0, round ? round->GetDecimals() : 0,
        const_cast<MoveToPointBuilder*>(this)->GetMotionType(), nullptr);
}

#if !MERROW_OLDER_BUILD
void MoveToPointBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 3);
    GetCustomParameterItems(items);
}
#endif

} // namespace VORN::CamBuilder
