/*
 * Edits a move normal to the tool axis in the older release: a distance and an angle, with the
 * direction taken from a vector (type 0) or a point (type 1). InitCreate loads these from the
 * move's data and creates a round point builder beside them. commit makes a move of kind 112 if
 * none is bound, writes the shared items through the base, then its own, and has the round point
 * builder commit last.
 */
#include "motion/CamBuilder_NormalToToolAxisMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kOlderNormalMoveKind = 112;
enum OlderNormalMoveItem : int {
    kOnmDistance = 6101,
    kOnmVector = 6104,
    kOnmAngle = 6107,
    kOnmPoint = 7009,
    kOnmType = 7014,
};
} // namespace

void NormalToToolAxisMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    // Made for a null move as well; commit binds it to the real move later.
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    if (!move) {
        merrow::glue::StoreValue(this, m_moveType, 0);
        SetPoint(NULL_TAG);
        SetAngle(0);
        SetDistance(0);
        SetVector(NULL_TAG);
    } else if (Cam::MoveData* data = manualmove::DataOf(move)) {
        // The setter ignores anything but 0 and 1, so an odd stored type leaves the attribute
        // unchanged.
        SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(data->ask_int(kOnmType)));
        SetPoint(data->ask_tag_value(kOnmPoint));
        SetAngle(data->GetDouble(kOnmAngle));
        SetDistance(data->GetLength(kOnmDistance));
        SetVector(data->ask_tag_value(kOnmVector));
    }
}

JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation NormalToToolAxisMoveBuilder::GetMoveType()
{
    return static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(m_moveType == 1 ? 1 : 0);
}

void NormalToToolAxisMoveBuilder::SetMoveType(JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation type)
{
    if (type == 0 || type == 1)
        merrow::glue::StoreValue(this, m_moveType, type);
}

RoundPointBuilder* NormalToToolAxisMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void NormalToToolAxisMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* NormalToToolAxisMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.NormalToToolAxisMoveBuilder");
}

int NormalToToolAxisMoveBuilder::validate_nothrow()
{
    // Both types need a distance. After that type 1 needs only the point and type 0 only the
    // vector, so the unused one may be null.
    if (manualmove::IsZero(GetDistance()))
        return 3775904;
    if (GetMoveType() == 1) {
        if (GetPoint() == NULL_TAG)
            return 3775903;
    } else if (GetVector() == NULL_TAG) {
        return 3775905;
    }
    return MoveBuilder::validate_nothrow();
}

tag_t NormalToToolAxisMoveBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        validate();
    if (!GetParamObject())
        if (Cam::ManualMove* made = manualmove::MakeMove(kOlderNormalMoveKind, nullptr, 0)) {
            SetParamObject(made);
            // This builder was created with a null move, so it has to be given the new one before
            // CommitTo runs below.
            if (RoundPointBuilder* round = GetRoundPointBuilder())
                round->SetParamObject(made);
        }
    // Comes after the move is made, since the base raises 3775002 without a PARAM.
    MoveBuilder::commit();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_int(kOnmType, GetMoveType());
        // The item of the other type is removed: switching from vector to point deletes 6104 and
        // writes 7009.
        if (GetMoveType() == 1) {
            data->RemoveValue(kOnmVector);
            data->set_tag_value(kOnmPoint, GetPoint());
        } else {
            data->set_tag_value(kOnmVector, GetVector());
            data->RemoveValue(kOnmPoint);
        }
        data->SetDouble(kOnmAngle, GetAngle());
        data->SetLength(kOnmDistance, GetDistance());
    }
    // Outside the data check, so it also runs for a PARAM that has no move data.
    if (RoundPointBuilder* round = GetRoundPointBuilder())
        round->CommitTo();
    return param->ask_tag();
}

Cam::INCMove* NormalToToolAxisMoveBuilder::InitProcessor() const
{
    auto* self = const_cast<NormalToToolAxisMoveBuilder*>(this);
    RoundPointBuilder* round = GetRoundPointBuilder();
    // Without a round point builder, rounding and decimals are both passed as 0. The angle is held
    // in degrees and converted here.
    return Cam::ManualMoveProcFactory::MakeMovePerpToToolAxis(
        self->GetMoveType(), GetVector(), GetPoint(), GetAngle() * manualmove::kDegreesToRadians, GetDistance(),
        round ? round->GetRounding() : 0, round ? round->GetDecimals() : 0, self->GetMotionType(), nullptr);
}

} // namespace VORN::CamBuilder
