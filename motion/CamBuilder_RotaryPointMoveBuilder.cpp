#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_ToolPositioningBuilder.hpp"
#endif
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kRotaryPointMoveKind = 810;
constexpr int kRotaryPointMovePoint = 7009;
constexpr int kRotaryPointMoveVector = 6104;
} // namespace

#if MERROW_OLDER_BUILD
// The older release's rotary point move is not customizable, sets no operation and has no tool positioning.
void RotaryPointMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void RotaryPointMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    SetOperation(dynamic_cast<OPR*>(operation));
    InitCreateWithCustomization(move, operation, kRotaryPointMoveKind);
#endif
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    SetOffsetDataBuilder(OffsetDataBuilderFactory::Create(move));
#if !MERROW_OLDER_BUILD
    SetToolPositioningBuilder(ToolPositioningBuilderFactory::Create(move, operation));
#endif
    Cam::MoveData* data = manualmove::DataOf(move);
    if (data || !move) {
        const tag_t point = data ? data->ask_tag_value(kRotaryPointMovePoint) : NULL_TAG;
        SetPoint(point);
        if (OffsetDataBuilder* offset = GetOffsetDataBuilder())
            offset->SetPoint(point);
#if MERROW_OLDER_BUILD
        // The older release holds the vector's tag.
        SetVector(data ? data->ask_tag_value(kRotaryPointMoveVector) : NULL_TAG);
#else
        if (ToolPositioningBuilder* positioning = GetToolPositioningBuilder())
            positioning->SetPoint(point);
#endif
    }
#if !MERROW_OLDER_BUILD
    SetVectorBuilder(SmartVectorCompBuilderFactory::Create(data, kRotaryPointMoveVector));
#endif
}

#if !MERROW_OLDER_BUILD
tag_t RotaryPointMoveBuilder::GetVector() const { return manualmove::VectorOf(GetVectorBuilder()); }

void RotaryPointMoveBuilder::SetVector(tag_t vector) { manualmove::SetVectorOf(GetVectorBuilder(), vector); }

SmartVectorCompBuilder* RotaryPointMoveBuilder::GetVectorBuilder() const { return m_vectorBuilder.get(); }

void RotaryPointMoveBuilder::SetVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_vectorBuilderAttId, builder);
}
#endif

OffsetDataBuilder* RotaryPointMoveBuilder::GetOffsetDataBuilder() const { return m_offsetDataBuilder.get(); }

void RotaryPointMoveBuilder::SetOffsetDataBuilder(OffsetDataBuilder* builder)
{
    OM::SetReferencedObject(this, m_offsetDataBuilderAttId, builder);
}

#if !MERROW_OLDER_BUILD
ToolPositioningBuilder* RotaryPointMoveBuilder::GetToolPositioningBuilder() const
{
    return m_toolPositioningBuilder.get();
}

void RotaryPointMoveBuilder::SetToolPositioningBuilder(ToolPositioningBuilder* builder)
{
    OM::SetReferencedObject(this, m_toolPositioningBuilderAttId, builder);
}
#endif

RoundPointBuilder* RotaryPointMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void RotaryPointMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* RotaryPointMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RotaryPointMoveBuilder"); }

int RotaryPointMoveBuilder::validate_nothrow()
{
    if (GetPoint() == NULL_TAG)
        return 3775903;
    if (GetVector() == NULL_TAG)
        return 3775905;
    if (int code = MoveBuilder::validate_nothrow())
        return code;
    return SelfCheckedRefusalOf(false, GetOffsetDataBuilder());
}

tag_t RotaryPointMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // The offset commits after the move's own writes: what it would refuse goes first.
    SelfCheckedRefusalOf(true, GetOffsetDataBuilder());
    if (Cam::ManualMove* made = MakeMoveIfNone(kRotaryPointMoveKind, true)) {
        if (OffsetDataBuilder* offset = GetOffsetDataBuilder())
            offset->SetParamObject(made);
#if !MERROW_OLDER_BUILD
        if (ToolPositioningBuilder* positioning = GetToolPositioningBuilder())
            positioning->SetParamObject(made);
#endif
        if (RoundPointBuilder* round = GetRoundPointBuilder())
            round->SetParamObject(made);
#if !MERROW_OLDER_BUILD
        if (SmartVectorCompBuilder* vector = GetVectorBuilder())
            vector->SetParamObject(made->GetManualMoveData());
#endif
    }
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_tag_value(kRotaryPointMovePoint, GetPoint());
#if MERROW_OLDER_BUILD
        data->set_tag_value(kRotaryPointMoveVector, GetVector());
#else
        CommitIfAny(GetVectorBuilder());
#endif
    }
    CommitIfAny(GetOffsetDataBuilder());
#if !MERROW_OLDER_BUILD
    CommitIfAny(GetToolPositioningBuilder());
#endif
    CommitIfAny(GetRoundPointBuilder());
    return param->ask_tag();
}

Cam::INCMove* RotaryPointMoveBuilder::InitProcessor() const
{
    OffsetDataBuilder* offset = GetOffsetDataBuilder();
    RoundPointBuilder* round = GetRoundPointBuilder();
#if MERROW_OLDER_BUILD
    // The older preview has no operation and no tool positioning.
    return Cam::ManualMoveProcFactory::MakeMoveRotaryPoint(
        GetPoint(), GetVector(), offset ? offset->GetOffsetVector() : NULL_TAG,
        offset ? offset->GetOffsetDistance() : 0.0, round ? round->GetRounding() : 0,
        round ? round->GetDecimals() : 0, const_cast<RotaryPointMoveBuilder*>(this)->GetMotionType(), nullptr);
#else
    ToolPositioningBuilder* positioning = GetToolPositioningBuilder();
    return Cam::ManualMoveProcFactory::MakeMoveRotaryPoint(
        GetOperation(), GetPoint(), GetVector(), offset ? offset->GetOffsetVector() : NULL_TAG,
        offset ? offset->GetOffsetDistance() : 0.0, positioning ? positioning->GetParamToolPositioning() : 0,
        round ? round->GetRounding() : 0, round ? round->GetDecimals() : 0,
        const_cast<RotaryPointMoveBuilder*>(this)->GetMotionType(), nullptr);
#endif
}

#if !MERROW_OLDER_BUILD
void RotaryPointMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 3);
    GetCustomParameterItems(items);
}

void RotaryPointMoveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        MoveBuilder::cascade_destroy();
    });
}
#endif

} // namespace VORN::CamBuilder
