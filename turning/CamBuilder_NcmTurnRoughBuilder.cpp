/*
 * Loads, checks and commits the nine engage and retract builders and the second local return that
 * roughing adds to its base class. InitFrom() reads the cut strategy once, lets the base fill its
 * part, then walks three parallel tables to create the moves. CommitToImpl() brackets the writing
 * with ShareItems(), because several builders write the same item, and finishes by having them
 * read that item again. Without a parameter object, loading and committing do nothing, while
 * validation reports a code.
 */
#include "turning/CamBuilder_NcmTurnRoughBuilder.hpp"
#include "dostrel/memory.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace NcmTurnRoughBuilderLocal {

// One row of the table below: the direction and context number that Create() needs besides the
// operation and its strategy.
struct RoughMove {
    bool isEngage;
    int context;
};
// In the order of Moves(); there is no retract of the level-safe context.
constexpr RoughMove kRoughMoves[NcmTurnRoughBuilder::kMoveCount] = {
    {true, 1}, {true, 2}, {true, 3}, {true, 4}, {true, 5}, {false, 1}, {false, 2}, {false, 4}, {false, 5},
};

// Both ends are included: 4 and 7 give true, 3 and 8 give false. The result is used for creating
// the rough local return.
bool IsPlungeStrategy(int strategy) { return strategy >= 4 && strategy <= 7; }
} // namespace NcmTurnRoughBuilderLocal

char* NcmTurnRoughBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmTurnRoughBuilder"); }

// Index k must mean the same move here, in MoveSlots() and in kRoughMoves; otherwise a builder
// made for one context lands in the slot of another. Index 7, for example, is the plunge retract
// in all three, with the row {false, 4}. The pointers are borrowed, and an entry can be null.
std::array<TurnEngageRetractBuilder*, NcmTurnRoughBuilder::kMoveCount> NcmTurnRoughBuilder::Moves() const
{
    return {m_engageLevelBlankBuilder.get(),  m_engageLevelPartBuilder.get(),  m_engageLevelSafeBuilder.get(),
            m_engagePlungeBuilder.get(),      m_engageFirstPlungeBuilder.get(), m_retractLevelBlankBuilder.get(),
            m_retractLevelPartBuilder.get(),  m_retractPlungeBuilder.get(),     m_retractFirstPlungeBuilder.get()};
}

std::array<const OM::AttributeId*, NcmTurnRoughBuilder::kMoveCount> NcmTurnRoughBuilder::MoveSlots() const
{
    return {&m_engageLevelBlankBuilderAttId,  &m_engageLevelPartBuilderAttId,  &m_engageLevelSafeBuilderAttId,
            &m_engagePlungeBuilderAttId,      &m_engageFirstPlungeBuilderAttId, &m_retractLevelBlankBuilderAttId,
            &m_retractLevelPartBuilderAttId,  &m_retractPlungeBuilderAttId,     &m_retractFirstPlungeBuilderAttId};
}

TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngageLevelBlankBuilder() const
{
    return m_engageLevelBlankBuilder.get();
}
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngageLevelPartBuilder() const
{
    return m_engageLevelPartBuilder.get();
}
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngageLevelSafeBuilder() const
{
    return m_engageLevelSafeBuilder.get();
}
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngagePlungeBuilder() const { return m_engagePlungeBuilder.get(); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngageFirstPlungeBuilder() const
{
    return m_engageFirstPlungeBuilder.get();
}
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetRetractLevelBlankBuilder() const
{
    return m_retractLevelBlankBuilder.get();
}
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetRetractLevelPartBuilder() const
{
    return m_retractLevelPartBuilder.get();
}
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetRetractPlungeBuilder() const { return m_retractPlungeBuilder.get(); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetRetractFirstPlungeBuilder() const
{
    return m_retractFirstPlungeBuilder.get();
}
TurnRoughFinishLocalReturnBuilder* NcmTurnRoughBuilder::GetRoughLocalReturnBuilder() const
{
    return m_roughLocalReturnBuilder.get();
}

void NcmTurnRoughBuilder::InitFrom()
{
    using namespace NcmTurnRoughBuilderLocal;
    // Passes over the direct base's InitFrom(), whose remaining work is the InitRoughFinish() call
    // below, so one read of the strategy serves both classes.
    NcmTurningBuilder::InitFrom();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int strategy = param->ask_int(kCutStrategyItem);
    InitRoughFinish(param, strategy);
    // A snapshot from before the creation; it does not follow later changes to the slots. That is
    // enough, since step k looks at entry k alone.
    const std::array<TurnEngageRetractBuilder*, kMoveCount> moves = Moves();
    const std::array<const OM::AttributeId*, kMoveCount> slots = MoveSlots();
    for (int k = 0; k < kMoveCount; ++k)
        MakeIfMissing(moves[k], *slots[k], [&] {
            return TurnEngageRetractBuilderFactory::Create(param, strategy, kRoughMoves[k].context,
                                                           kRoughMoves[k].isEngage);
        });
    MakeIfMissing(m_roughLocalReturnBuilder.get(), m_roughLocalReturnBuilderAttId, [&] {
        return TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(param, IsPlungeStrategy(strategy));
    });
}

int NcmTurnRoughBuilder::validate_nothrow()
{
    if (int code = NcmTurnRoughFinishBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    for (TurnEngageRetractBuilder* move : Moves())
        if (int code = ValidateIfAny(move))
            return code;
    return ValidateIfAny(GetRoughLocalReturnBuilder());
}

// Works in two passes, since no builder can be told to leave the item until it is known whether
// another of its group changed it. If only the plunge engage was changed, it alone writes and the
// other moves leave the item. If none was changed, none is told to leave it. The two local returns
// form a separate group with its own result.
void NcmTurnRoughBuilder::ShareItems(bool decide)
{
    const std::array<TurnEngageRetractBuilder*, kMoveCount> moves = Moves();
    TurnRoughFinishLocalReturnBuilder* const returns[] = {GetLocalReturnBuilder(), GetRoughLocalReturnBuilder()};
    bool moveChanged = false, returnChanged = false;
    if (decide) {
        for (TurnEngageRetractBuilder* move : moves)
            moveChanged = moveChanged || (move && move->SharedItemChanged());
        for (TurnRoughFinishLocalReturnBuilder* r : returns)
            returnChanged = returnChanged || (r && r->SharedItemChanged());
    }
    // Also runs when decide is false: both results are then still false, so this clears every flag
    // set earlier.
    for (TurnEngageRetractBuilder* move : moves)
        if (move)
            move->SetLeaveSharedItem(moveChanged && !move->SharedItemChanged());
    for (TurnRoughFinishLocalReturnBuilder* r : returns)
        if (r)
            r->SetLeaveSharedItem(returnChanged && !r->SharedItemChanged());
}

void NcmTurnRoughBuilder::ReadSharedItems()
{
    for (TurnEngageRetractBuilder* move : Moves())
        if (move)
            move->ReadSharedItem();
    for (TurnRoughFinishLocalReturnBuilder* r : {GetLocalReturnBuilder(), GetRoughLocalReturnBuilder()})
        if (r)
            r->ReadSharedItem();
}

int NcmTurnRoughBuilder::AskCommitRefusal(bool raise)
{
    if (int code = NcmTurnRoughFinishBuilder::AskCommitRefusal(raise))
        return code;
    // The nine move builders are not asked for a refusal, only the two local returns.
    if (!GetParamObject())
        return 0;
    return OwnerCheckedRefusalOf(raise, CanSkipValidationOnCommit(), GetRoughLocalReturnBuilder());
}

void NcmTurnRoughBuilder::CommitToImpl()
{
    if (!GetParamObject())
        return;
    // Decided before anything is written, and undone however the commit ends.
    struct Sharing {
        NcmTurnRoughBuilder& owner;
        explicit Sharing(NcmTurnRoughBuilder& o) : owner(o) { owner.ShareItems(true); }
        ~Sharing() { owner.ShareItems(false); }
        Sharing(const Sharing&) = delete;
        Sharing& operator=(const Sharing&) = delete;
    } sharing(*this);
    // This already commits the base's local return, one of the sharing group, so the leave flags
    // must be set before it.
    NcmTurnRoughFinishBuilder::CommitToImpl();
    const bool skip = CanSkipValidationOnCommit();
    for (TurnEngageRetractBuilder* move : Moves())
        CommitIfAny(move, skip);
    CommitIfAny(GetRoughLocalReturnBuilder(), skip);
    // A builder that left its item still holds the value from before the commit. It must take the
    // new one now, or a later commit could write the old value back.
    ReadSharedItems();
}

} // namespace VORN::CamBuilder
