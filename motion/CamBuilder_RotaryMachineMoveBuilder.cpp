/*
 * Edits a move that holds three axis values and an intent, items 7018 to 7020 and 7014. Creation
 * loads them from the move's data, or zeroes them for a new move. The commit makes a move of kind
 * 813 if there is none, runs the base's commit, then writes the four items. InitProcessor works
 * from the builder's current values, so it needs no commit first.
 */
#include "motion/CamBuilder_RotaryMachineMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/move_proc.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr int kRotaryMachineMoveKind = 813;
enum RotaryMachineItem : int { kMachineA = 7018, kMachineB = 7019, kMachineC = 7020, kMachineIntent = 7014 };

// Beyond the zero tolerance; a NaN is not.
bool RotaryMachineMoves(double value) { return merrow::bounds::Over(std::fabs(value), manualmove::kZero); }
} // namespace

void RotaryMachineMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    if (Cam::MoveData* data = manualmove::DataOf(move)) {
        SetAAxis(data->GetLength(kMachineA));
        SetBAxis(data->GetLength(kMachineB));
        SetCAxis(data->GetLength(kMachineC));
        SetIntent(data->ask_int(kMachineIntent));
    } else if (!move) {
        // Reached only for a null move; a move that has no data leaves the four fields as they
        // are.
        SetAAxis(0);
        SetBAxis(0);
        SetCAxis(0);
        SetIntent(0);
    }
}

char* RotaryMachineMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RotaryMachineMoveBuilder"); }

int RotaryMachineMoveBuilder::validate_nothrow()
{
    // Only intent 1 asks for motion. The magnitude counts, so A 0, B 0, C -90 passes, while three
    // zeros or three NaNs are refused.
    if (GetIntent() == 1 && !RotaryMachineMoves(GetAAxis()) && !RotaryMachineMoves(GetBAxis()) &&
        !RotaryMachineMoves(GetCAxis()))
        return 3775907;
    return MoveBuilder::validate_nothrow();
}

tag_t RotaryMachineMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // Comes before the base's commit and the reads below, because the return line needs a PARAM to
    // ask for its tag.
    MakeMoveIfNone(kRotaryMachineMoveKind, false);
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->SetLength(kMachineA, GetAAxis());
        data->SetLength(kMachineB, GetBAxis());
        data->SetLength(kMachineC, GetCAxis());
        data->set_int(kMachineIntent, GetIntent());
    }
    return param->ask_tag();
}

Cam::INCMove* RotaryMachineMoveBuilder::InitProcessor() const
{
    return Cam::ManualMoveProcFactory::MakeMoveRotaryMachine(
        GetAAxis(), GetBAxis(), GetCAxis(), const_cast<RotaryMachineMoveBuilder*>(this)->GetMotionType(), nullptr);
}

} // namespace VORN::CamBuilder
