#include "motion/CamBuilder_AlongToolAxisMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kToolAxisMoveKind = 111;
constexpr int kToolAxisMoveDistance = 6101;
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void AlongToolAxisMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void AlongToolAxisMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kToolAxisMoveKind);
#endif
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    if (!move)
        SetDistance(0);
    else if (Cam::MoveData* data = manualmove::DataOf(move))
        SetDistance(data->GetLength(kToolAxisMoveDistance));
}

RoundPointBuilder* AlongToolAxisMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void AlongToolAxisMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* AlongToolAxisMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.AlongToolAxisMoveBuilder"); }

int AlongToolAxisMoveBuilder::validate_nothrow() { return manualmove::IsZero(GetDistance()) ? 3775904 : MoveBuilder::validate_nothrow(); }

tag_t AlongToolAxisMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    if (Cam::ManualMove* made = MakeMoveIfNone(kToolAxisMoveKind, true)) {
        if (RoundPointBuilder* round = GetRoundPointBuilder())
            round->SetParamObject(made);
    }
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param))
        data->SetLength(kToolAxisMoveDistance, GetDistance());
    if (RoundPointBuilder* round = GetRoundPointBuilder())
        round->CommitTo();
    return param->ask_tag();
}

Cam::INCMove* AlongToolAxisMoveBuilder::InitProcessor() const
{
    RoundPointBuilder* round = GetRoundPointBuilder();
    return Cam::ManualMoveProcFactory::MakeToolAxisMove(GetDistance(), round ? round->GetRounding() : 0,
                                                        round ? round->GetDecimals() : 0,
                                                        const_cast<AlongToolAxisMoveBuilder*>(this)->GetMotionType(),
                                                        nullptr);
}

#if !MERROW_OLDER_BUILD
void AlongToolAxisMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 3);
    GetCustomParameterItems(items);
}
#endif

} // namespace VORN::CamBuilder
