/*
 * Builds a rotary point move from a point, a vector, an offset and a rounding setting. InitCreate
 * makes the offset and rounding sub-builders before it reads the point and vector from the move's
 * data. Commit validates, makes a move if there is none yet, shares it with both sub-builders, and
 * then writes the base's values, its own two items and the sub-builders' values in that order.
 * InitProcessor works from the builder's current values and not from the move's data.
 */
#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kOlderRotaryPointKind = 810;
constexpr int kOlderRotaryPointPoint = 7009;
constexpr int kOlderRotaryPointVector = 6104;
} // namespace

// The older release's rotary point move sets no operation and has no tool positioning.
void RotaryPointMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    // Both sub-builders are made before the early return below, so they exist even when the move
    // gives no data.
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    SetOffsetDataBuilder(OffsetDataBuilderFactory::Create(move));
    Cam::MoveData* data = manualmove::DataOf(move);
    // A PARAM that is no manual move, or a move without data, gives no values.
    if (!data && move)
        return;
    // Data can be null here only when there is no move at all, since the other case has returned.
    // Point and vector then start as NULL_TAG.
    const tag_t point = data ? data->ask_tag_value(kOlderRotaryPointPoint) : NULL_TAG;
    SetPoint(point);
    // The offset builder gets the same point at the start. SetPoint on this builder is a separate
    // call, so the two are matched here explicitly.
    if (OffsetDataBuilder* offset = GetOffsetDataBuilder())
        offset->SetPoint(point);
    SetVector(data ? data->ask_tag_value(kOlderRotaryPointVector) : NULL_TAG);
}

OffsetDataBuilder* RotaryPointMoveBuilder::GetOffsetDataBuilder() const { return m_offsetDataBuilder.get(); }

void RotaryPointMoveBuilder::SetOffsetDataBuilder(OffsetDataBuilder* builder)
{
    OM::SetReferencedObject(this, m_offsetDataBuilderAttId, builder);
}

RoundPointBuilder* RotaryPointMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void RotaryPointMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* RotaryPointMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RotaryPointMoveBuilder"); }

int RotaryPointMoveBuilder::validate_nothrow()
{
    // A missing point is reported before a missing vector, and both before anything the base class
    // checks.
    if (GetPoint() == NULL_TAG)
        return 3775903;
    if (GetVector() == NULL_TAG)
        return 3775905;
    return MoveBuilder::validate_nothrow();
}

tag_t RotaryPointMoveBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        validate();
    if (!GetParamObject())
        if (Cam::ManualMove* made = manualmove::MakeMove(kOlderRotaryPointKind, nullptr, 0)) {
            // Sub-builders started without a move have no PARAM to write to. They have to receive
            // the new one before they are committed below.
            SetParamObject(made);
            if (OffsetDataBuilder* offset = GetOffsetDataBuilder())
                offset->SetParamObject(made);
            if (RoundPointBuilder* round = GetRoundPointBuilder())
                round->SetParamObject(made);
        }
    MoveBuilder::commit();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_tag_value(kOlderRotaryPointPoint, GetPoint());
        data->set_tag_value(kOlderRotaryPointVector, GetVector());
    }
    CommitIfAny(GetOffsetDataBuilder());
    CommitIfAny(GetRoundPointBuilder());
    return param->ask_tag();
}

Cam::INCMove* RotaryPointMoveBuilder::InitProcessor() const
{
    // A sub-builder that is not there counts as no offset vector, distance 0, rounding 0 and 0
    // decimals.
    OffsetDataBuilder* offset = GetOffsetDataBuilder();
    RoundPointBuilder* round = GetRoundPointBuilder();
    return Cam::ManualMoveProcFactory::MakeMoveRotaryPoint(
        GetPoint(), GetVector(), offset ? offset->GetOffsetVector() : NULL_TAG,
        offset ? offset->GetOffsetDistance() : 0.0, round ? round->GetRounding() : 0,
        round ? round->GetDecimals() : 0, const_cast<RotaryPointMoveBuilder*>(this)->GetMotionType(), nullptr);
}

} // namespace VORN::CamBuilder
