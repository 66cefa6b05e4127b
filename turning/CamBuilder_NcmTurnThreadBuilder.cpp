/*
 * Loads the thread turning settings from the operation, presents the local return as one combined
 * value and writes everything back on commit. The return is held as a switch and a move number,
 * which GetReturnMove() and SetReturnMove() join and split. The return point is an object tag that
 * may have died since it was set, so both validation and commit go through the refusal check
 * before it can be written.
 */
#include "turning/CamBuilder_NcmTurnThreadBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace NcmTurnThreadBuilderLocal {
// Each item is read in InitFrom() and written in CommitToImpl(); the last of them is handled by
// the clearance builder created for it.
constexpr int kReturnOnItem = 2701;
constexpr int kReturnMoveItem = 525;
constexpr int kReturnPointItem = 519;
constexpr int kPassesBetweenStopsItem = 523;
constexpr int kMinClearanceItem = 2950;
// The highest move number; the combined value runs one higher because 0 is taken by "off".
constexpr int kLastMove = 9;
} // namespace NcmTurnThreadBuilderLocal

char* NcmTurnThreadBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmTurnThreadBuilder"); }

InheritableDoubleBuilder* NcmTurnThreadBuilder::GetMinimumClearanceBuilder() const
{
    return m_minClearanceBuilder.get();
}
TurnThreadEngageRetractBuilder* NcmTurnThreadBuilder::GetTurnThreadEngageBuilder() const
{
    return m_engageBuilder.get();
}
TurnThreadEngageRetractBuilder* NcmTurnThreadBuilder::GetTurnThreadRetractBuilder() const
{
    return m_retractBuilder.get();
}

void NcmTurnThreadBuilder::InitFrom()
{
    using namespace NcmTurnThreadBuilderLocal;
    NcmTurningBuilder::InitFrom();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    SetLocalLocalRetPt(param->ask_int(kReturnOnItem));
    SetLocalReturnMove(param->ask_int(kReturnMoveItem));
    SetLocalReturnPoint(param->ask_tag(kReturnPointItem));
    SetNopstops(param->ask_int(kPassesBetweenStopsItem));
    // An existing clearance builder is kept and told to update its data, so pointers to it handed
    // out earlier stay usable; a new one is created only when the slot is empty.
    if (InheritableDoubleBuilder* clearance = GetMinimumClearanceBuilder())
        clearance->UpdateData();
    else
        OM::SetReferencedObject(this, m_minClearanceBuilderAttId,
                                InheritableDoubleBuilderFactory::Create(param, kMinClearanceItem));
    MakeIfMissing(m_engageBuilder.get(), m_engageBuilderAttId,
                  [&] { return TurnThreadEngageRetractBuilderFactory::Engage(param); });
    MakeIfMissing(m_retractBuilder.get(), m_retractBuilderAttId,
                  [&] { return TurnThreadEngageRetractBuilderFactory::Retract(param); });
}

// With the switch on, a stored move of 3 gives 4. A stored move of 12 gives 0, the same answer as
// "off", so 0 does not prove that the switch is off.
JA_NCM_TURN_THREAD_BUILDER_local_return_types NcmTurnThreadBuilder::GetReturnMove()
{
    using namespace NcmTurnThreadBuilderLocal;
    if (m_localLocalRetPt == 0 || m_locRtnMv < 0 || m_locRtnMv > kLastMove)
        return JA_NCM_TURN_THREAD_BUILDER_local_return_types(0);
    return JA_NCM_TURN_THREAD_BUILDER_local_return_types(m_locRtnMv + 1);
}

void NcmTurnThreadBuilder::SetReturnMove(JA_NCM_TURN_THREAD_BUILDER_local_return_types value)
{
    using namespace NcmTurnThreadBuilderLocal;
    // The stored move is left alone, so it is still there if the switch is turned on again.
    if (value == 0) {
        SetLocalLocalRetPt(0);
        return;
    }
    // The value 4 stores move 3 and 10 stores move 9. The value 11 skips this step, and the
    // earlier move stays in force.
    if (value >= 1 && value <= kLastMove + 1)
        SetLocalReturnMove(value - 1);
    SetLocalLocalRetPt(1);
}

int NcmTurnThreadBuilder::validate_nothrow()
{
    if (int code = NcmTurningBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (int code = ValidateIfAny(GetTurnThreadEngageBuilder()))
        return code;
    if (int code = ValidateIfAny(GetTurnThreadRetractBuilder()))
        return code;
    // Comes last, so a dead return point is reported only when the base and both move builders
    // gave no code.
    return CommitRefusal();
}

int NcmTurnThreadBuilder::AskCommitRefusal(bool raise)
{
    using namespace NcmTurnThreadBuilderLocal;
    if (int code = NcmTurningBuilder::AskCommitRefusal(raise))
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 0; // the commit writes nothing
    // The tag is compared with what the item holds now, so param must still be in its state from
    // before the commit.
    return DeadTagRefusal(raise, DeadTagToStore(param, kReturnPointItem, m_localRtnPt));
}

void NcmTurnThreadBuilder::CommitToImpl()
{
    using namespace NcmTurnThreadBuilderLocal;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Whatever the skip flag says: a return point naming no object is refused before the first write.
    RefuseCommit();
    // The base's settings go first, then the four plain values, then the child builders.
    NcmTurningBuilder::CommitToImpl();
    param->set_int(kReturnOnItem, m_localLocalRetPt);
    param->set_int(kReturnMoveItem, m_locRtnMv);
    param->set_tag(kReturnPointItem, m_localRtnPt);
    param->set_int(kPassesBetweenStopsItem, m_nopstops);
    const bool skip = CanSkipValidationOnCommit();
    CommitIfAny(GetMinimumClearanceBuilder(), skip);
    CommitIfAny(GetTurnThreadEngageBuilder(), skip);
    CommitIfAny(GetTurnThreadRetractBuilder(), skip);
}

} // namespace VORN::CamBuilder
