/*
 * Builds a move along a vector that ends either after a distance or at a point. The end type
 * decides which of the two is validated and stored, and the commit removes the other from the
 * move's data. Commit makes the move when there is none, gives it to the rounding sub-builder, and
 * writes the base's values, then its own items, then the rounding. InitProcessor passes on both
 * distance and point together with the end type.
 */
#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kOlderVectorDistanceKind = 110;
enum OlderVectorDistanceItem : int { kOvdDistance = 6101, kOvdVector = 6104, kOvdPoint = 7009, kOvdEnd = 7014 };
} // namespace

void VectorDistanceMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    // Defaults are set only without a move. A PARAM that yields no data leaves the values as they
    // are.
    if (!move) {
        SetDistance(0);
        merrow::glue::StoreValue(this, m_moveEnd, 0);
        SetEndPoint(NULL_TAG);
        SetVector(NULL_TAG);
    } else if (Cam::MoveData* data = manualmove::DataOf(move)) {
        SetDistance(data->GetLength(kOvdDistance));
        // SetMoveEnd ignores values other than 0 and 1, so a stored 5 leaves the end type as it
        // was.
        SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(data->ask_int(kOvdEnd)));
        SetEndPoint(data->ask_tag_value(kOvdPoint));
        SetVector(data->ask_tag_value(kOvdVector));
    }
}

JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type VectorDistanceMoveBuilder::GetMoveEnd()
{
    // Normalises on reading too: a member value other than 1 counts as 0, the distance end.
    return static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(m_moveEnd == 1 ? 1 : 0);
}

void VectorDistanceMoveBuilder::SetMoveEnd(JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type end)
{
    if (end == 0 || end == 1)
        merrow::glue::StoreValue(this, m_moveEnd, end);
}

RoundPointBuilder* VectorDistanceMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void VectorDistanceMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* VectorDistanceMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.VectorDistanceMoveBuilder"); }

int VectorDistanceMoveBuilder::validate_nothrow()
{
    // End type 1 asks for a point and ignores the distance. Type 0 asks for a distance that is not
    // zero and ignores the point.
    if (GetMoveEnd() == 1) {
        if (GetEndPoint() == NULL_TAG)
            return 3775903;
    } else if (manualmove::IsZero(GetDistance())) {
        return 3775904;
    }
    if (GetVector() == NULL_TAG)
        return 3775905;
    return MoveBuilder::validate_nothrow();
}

tag_t VectorDistanceMoveBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        validate();
    if (!GetParamObject())
        if (Cam::ManualMove* made = manualmove::MakeMove(kOlderVectorDistanceKind, nullptr, 0)) {
            // The rounding builder was made before this move existed, so it is given the move
            // here, ahead of its own commit at the end.
            SetParamObject(made);
            if (RoundPointBuilder* round = GetRoundPointBuilder())
                round->SetParamObject(made);
        }
    MoveBuilder::commit();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_int(kOvdEnd, GetMoveEnd());
        data->set_tag_value(kOvdVector, GetVector());
        // Only the item in use stays in the data. With end type 1 item 7009 is written and 6101
        // removed, and with type 0 it is the reverse, so an end from an earlier commit does not
        // linger.
        if (GetMoveEnd() == 1) {
            data->set_tag_value(kOvdPoint, GetEndPoint());
            data->RemoveValue(kOvdDistance);
        } else {
            // Written with SetLength because InitCreate reads it with GetLength. The two calls
            // have to stay a pair.
            data->SetLength(kOvdDistance, GetDistance());
            data->RemoveValue(kOvdPoint);
        }
    }
    if (RoundPointBuilder* round = GetRoundPointBuilder())
        round->CommitTo();
    return param->ask_tag();
}

Cam::INCMove* VectorDistanceMoveBuilder::InitProcessor() const
{
    auto* self = const_cast<VectorDistanceMoveBuilder*>(this);
    RoundPointBuilder* round = GetRoundPointBuilder();
    // The values come from the builder, so changes not yet committed count. Without a rounding
    // builder, rounding and decimals are 0.
    return Cam::ManualMoveProcFactory::MakeMoveAlongVector(self->GetMoveEnd(), GetVector(), GetEndPoint(), GetDistance(),
                                                           round ? round->GetRounding() : 0,
                                                           round ? round->GetDecimals() : 0, self->GetMotionType(),
                                                           nullptr);
}

} // namespace VORN::CamBuilder
