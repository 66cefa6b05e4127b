#include "motion/CamBuilder_DeltaMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kDeltaMoveKind = 113;
constexpr int kDeltaMoveVector[3] = {7011, 7012, 7013};
constexpr int kDeltaMoveIntent = 7014;
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void DeltaMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void DeltaMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kDeltaMoveKind);
#endif
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    if (!move) {
        SetDeltaX(0);
        SetDeltaY(0);
        SetDeltaZ(0);
        merrow::glue::StoreValue(this, m_intent, 0);
        return;
    }
    Cam::MoveData* data = manualmove::DataOf(move);
    if (!data)
        return;
    double absolute[3], delta[3];
    for (int k = 0; k < 3; ++k)
        absolute[k] = data->GetLength(kDeltaMoveVector[k]);
    int intent = data->ask_int(kDeltaMoveIntent);
    if (intent != 0)
        manualmove::AbsoluteVectorToMcs(absolute, delta);
    else
        manualmove::AbsoluteVectorToWcs(absolute, delta);
    SetDeltaX(delta[0]);
    SetDeltaY(delta[1]);
    SetDeltaZ(delta[2]);
    SetIntent(static_cast<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(intent));
}

JA_CAM_DELTA_MOVE_BUILDER_intent_type DeltaMoveBuilder::GetIntent()
{
    return static_cast<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(m_intent == 1 ? 1 : 0);
}

void DeltaMoveBuilder::SetIntent(JA_CAM_DELTA_MOVE_BUILDER_intent_type intent)
{
    if (intent == 0 || intent == 1)
        merrow::glue::StoreValue(this, m_intent, intent);
}

RoundPointBuilder* DeltaMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void DeltaMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* DeltaMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DeltaMoveBuilder"); }

int DeltaMoveBuilder::validate_nothrow()
{
    bool none = manualmove::IsZero(GetDeltaX()) && manualmove::IsZero(GetDeltaY()) && manualmove::IsZero(GetDeltaZ());
    return none ? 3775907 : MoveBuilder::validate_nothrow();
}

void DeltaMoveBuilder::AbsoluteDelta(double absolute[3]) const
{
    const double delta[3] = {GetDeltaX(), GetDeltaY(), GetDeltaZ()};
    if (const_cast<DeltaMoveBuilder*>(this)->GetIntent() == 1)
        manualmove::McsVectorToAbsolute(delta, absolute);
    else
        manualmove::WcsVectorToAbsolute(delta, absolute);
}

tag_t DeltaMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    if (Cam::ManualMove* made = MakeMoveIfNone(kDeltaMoveKind, true)) {
        if (RoundPointBuilder* round = GetRoundPointBuilder())
            round->SetParamObject(made);
    }
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        double absolute[3];
        AbsoluteDelta(absolute);
        for (int k = 0; k < 3; ++k)
            data->SetLength(kDeltaMoveVector[k], absolute[k]);
        data->set_int(kDeltaMoveIntent, GetIntent());
    }
    if (RoundPointBuilder* round = GetRoundPointBuilder())
        round->CommitTo();
    return param->ask_tag();
}

Cam::INCMove* DeltaMoveBuilder::InitProcessor() const
{
    double absolute[3];
    AbsoluteDelta(absolute);
    RoundPointBuilder* round = GetRoundPointBuilder();
    return Cam::ManualMoveProcFactory::MakeDeltaMove(absolute[0], absolute[1], absolute[2],
                                                     round ? round->GetRounding() : 0,
                                                     round ? round->GetDecimals() : 0,
                                                     const_cast<DeltaMoveBuilder*>(this)->GetMotionType(), nullptr);
}

#if !MERROW_OLDER_BUILD
void DeltaMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 3);
    GetCustomParameterItems(items);
}
#endif

} // namespace VORN::CamBuilder
