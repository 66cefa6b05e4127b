#include "motion/CamBuilder_AlongMcsAxisMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMcsMoveKind = 114;
constexpr int kMcsMovePoint[3] = {7011, 7012, 7013};
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void AlongMcsAxisMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void AlongMcsAxisMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    (void)operation;
    MoveBuilder::InitCreate(move);
#endif
    if (!move) {
        SetXAxis(0);
        SetYAxis(0);
        SetZAxis(0);
    } else if (Cam::MoveData* data = manualmove::DataOf(move)) {
        double absolute[3], machine[3];
        for (int k = 0; k < 3; ++k)
            absolute[k] = data->GetLength(kMcsMovePoint[k]);
        manualmove::AbsolutePointToMcs(absolute, machine);
        SetXAxis(machine[0]);
        SetYAxis(machine[1]);
        SetZAxis(machine[2]);
    }
}

char* AlongMcsAxisMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.AlongMcsAxisMoveBuilder"); }

void AlongMcsAxisMoveBuilder::AbsolutePoint(double absolute[3]) const
{
    const double machine[3] = {GetXAxis(), GetYAxis(), GetZAxis()};
    manualmove::McsPointToAbsolute(machine, absolute);
}

tag_t AlongMcsAxisMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    MakeMoveIfNone(kMcsMoveKind, false);
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        double absolute[3];
        AbsolutePoint(absolute);
        for (int k = 0; k < 3; ++k)
            data->SetLength(kMcsMovePoint[k], absolute[k]);
    }
    return param->ask_tag();
}

Cam::INCMove* AlongMcsAxisMoveBuilder::InitProcessor() const
{
    double absolute[3];
    AbsolutePoint(absolute);
    return Cam::ManualMoveProcFactory::MakeMcsMove(absolute[0], absolute[1], absolute[2],
                                                   const_cast<AlongMcsAxisMoveBuilder*>(this)->GetMotionType(),
                                                   nullptr);
}

} // namespace VORN::CamBuilder
