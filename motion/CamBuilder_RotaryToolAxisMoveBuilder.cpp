/*
 * Builds a rotary move from one angle, which InitCreate loads from the move's data, CommitImpl
 * writes back to the same item and InitProcessor hands to the processor factory.
 */
#include "motion/CamBuilder_RotaryToolAxisMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kRotaryToolAxisMoveKind = 812;
constexpr int kRotaryToolAxisAngle = 7021;
} // namespace

void RotaryToolAxisMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    // A move that has no data leaves the angle untouched; only a missing move sets it to 0.
    if (Cam::MoveData* data = manualmove::DataOf(move))
        SetAngle(data->GetLength(kRotaryToolAxisAngle));
    else if (!move)
        SetAngle(0);
}

char* RotaryToolAxisMoveBuilder::ask_journal_class_name() { return SM_string_copy("Cam.RotaryToolAxisMoveBuilder"); }

tag_t RotaryToolAxisMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // Comes before the base commit and the write below, which need a move to work on.
    MakeMoveIfNone(kRotaryToolAxisMoveKind, false);
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param))
        data->SetLength(kRotaryToolAxisAngle, GetAngle());
    return param->ask_tag();
}

Cam::INCMove* RotaryToolAxisMoveBuilder::InitProcessor() const
{
    return Cam::ManualMoveProcFactory::MakeMoveRotaryToolAxis(GetAngle());
}

} // namespace VORN::CamBuilder
