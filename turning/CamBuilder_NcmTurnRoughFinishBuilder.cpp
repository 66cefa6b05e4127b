/*
 * Moves the settings shared by rough and finish turning between the operation's parameter items
 * and this builder. InitRoughFinish() creates the profile engage, the profile retract and the
 * local return and copies five plain values into members; CommitToImpl() writes the same five back
 * and commits the child builders. AskCommitRefusal() lets the local return object before the
 * writing starts, as it is committed last.
 */
#include "turning/CamBuilder_NcmTurnRoughFinishBuilder.hpp"
#include "corvane/operations.hpp"
#include "dostrel/memory.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace NcmTurnRoughFinishBuilderLocal {
// InitRoughFinish() reads these items and CommitToImpl() writes them back, so both sides must keep
// using the same number with the same type: int for the three checks, real for the diameter and
// face.
constexpr int kCheckEngageItem = 2995;
constexpr int kCheckRetractItem = 2996;
constexpr int kCheckClearanceItem = 2997;
constexpr int kFromDiaItem = 2622;
constexpr int kFromFaceItem = 2623;
// Sets the profile pass apart from the rough moves, which use contexts 1 to 5.
constexpr int kProfileContext = 0;
} // namespace NcmTurnRoughFinishBuilderLocal

char* NcmTurnRoughFinishBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmTurnRoughFinishBuilder"); }

void NcmTurnRoughFinishBuilder::InitFrom()
{
    NcmTurningBuilder::InitFrom();
    if (PARAM* param = GetParamObject())
        InitRoughFinish(param, param->ask_int(kCutStrategyItem));
}

// Kept apart from InitFrom() so that a derived class can call it with a strategy it has already
// read. The base's InitFrom() must have run first, and param must not be null.
void NcmTurnRoughFinishBuilder::InitRoughFinish(PARAM* param, int strategy)
{
    using namespace NcmTurnRoughFinishBuilderLocal;
    MakeIfMissing(m_engageProfileBuilder.get(), m_engageProfileBuilderAttId,
                  [&] { return TurnEngageRetractBuilderFactory::Engage(param, strategy, kProfileContext); });
    MakeIfMissing(m_retractProfileBuilder.get(), m_retractProfileBuilderAttId,
                  [&] { return TurnEngageRetractBuilderFactory::Retract(param, strategy, kProfileContext); });
    // The five values are stored on every call, so loading again replaces values set on the
    // builder but not yet committed.
    SetAvoidanceAdditionalCheckingForAutomaticEngage(param->ask_int(kCheckEngageItem));
    SetAvoidanceAdditionalCheckingForAutomaticRetract(param->ask_int(kCheckRetractItem));
    SetAvoidanceAdditionalCheckingForMinimumClearance(param->ask_int(kCheckClearanceItem));
    SetFromDia(param->ask_real_value(kFromDiaItem));
    SetFromFace(param->ask_real_value(kFromFaceItem));
    // The rough-turning class itself, not a kind of it.
    MakeIfMissing(m_localReturnBuilder.get(), m_localReturnBuilderAttId, [&] {
        return TurnRoughFinishLocalReturnBuilderFactory::FinishCreate(param, param->GetClassId() == TROPR::ClassId);
    });
}

TurnEngageRetractBuilder* NcmTurnRoughFinishBuilder::GetEngageProfileBuilder() const
{
    return m_engageProfileBuilder.get();
}
TurnEngageRetractBuilder* NcmTurnRoughFinishBuilder::GetRetractProfileBuilder() const
{
    return m_retractProfileBuilder.get();
}
TurnRoughFinishLocalReturnBuilder* NcmTurnRoughFinishBuilder::GetLocalReturnBuilder() const
{
    return m_localReturnBuilder.get();
}

// The first code other than 0 ends the check, so the later builders are not looked at.
int NcmTurnRoughFinishBuilder::validate_nothrow()
{
    if (int code = NcmTurningBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (int code = ValidateIfAny(GetEngageProfileBuilder()))
        return code;
    if (int code = ValidateIfAny(GetRetractProfileBuilder()))
        return code;
    return ValidateIfAny(GetLocalReturnBuilder());
}

int NcmTurnRoughFinishBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0; // the commit writes nothing
    // The local return is asked ahead of the base class, so its code is the one reported when both
    // would refuse.
    if (int code = OwnerCheckedRefusalOf(raise, CanSkipValidationOnCommit(), GetLocalReturnBuilder()))
        return code;
    return NcmTurningBuilder::AskCommitRefusal(raise);
}

void NcmTurnRoughFinishBuilder::CommitToImpl()
{
    using namespace NcmTurnRoughFinishBuilderLocal;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The local returns are written last; what they would refuse is raised before anything is written.
    if (CanSkipValidationOnCommit())
        RefuseCommit();
    // When validation is not skipped, this call starts with JAX_BASE_BUILDER::validate(), ahead of
    // its own writes.
    NcmTurningBuilder::CommitToImpl();
    const bool skip = CanSkipValidationOnCommit();
    CommitIfAny(GetEngageProfileBuilder(), skip);
    CommitIfAny(GetRetractProfileBuilder(), skip);
    // The plain values come straight from the members, without a child builder between.
    param->set_int(kCheckEngageItem, m_avoidanceAdditionalCheckingForAutomaticEngage);
    param->set_int(kCheckRetractItem, m_avoidanceAdditionalCheckingForAutomaticRetract);
    param->set_int(kCheckClearanceItem, m_avoidanceAdditionalCheckingForMinimumClearance);
    param->set_real_value(kFromDiaItem, m_fromDia);
    param->set_real_value(kFromFaceItem, m_fromFace);
    CommitIfAny(GetLocalReturnBuilder(), skip);
}

} // namespace VORN::CamBuilder
