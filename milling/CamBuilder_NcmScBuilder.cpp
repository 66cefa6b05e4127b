/*
 * Loads the non-cutting moves of a surface-contouring operation into a tree of component builders,
 * checks them and writes them back. InitFrom takes five sets of moves from the operation and makes
 * the components over them; CommitToImpl commits those components and then writes the few values
 * this class holds itself. Both validation and commit ask AskCommitRefusal's question before
 * anything is written, so its list has to keep step with the commit. If a set of moves is missing
 * no component is made, which is why later steps test the components for null.
 */
#include "milling/CamBuilder_NcmScBuilder.hpp"
#include "corvane/ncm.hpp"
#include "corvane/operations.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "milling/CamBuilder_NcmScEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"

#include <iterator>

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace ncm::sc_subop {
// The items live on different objects: 6115, 6123 and 5550 on sets of moves, 6121 and 6124 on the
// traverse data of the default moves, and 2401 on the operation itself.
constexpr int kMaxToolAxisChangeItem = 6115;
constexpr int kSmoothingItem = 6121;
constexpr int kRegionDistanceItem = 6123;
constexpr int kSmoothingRadiusItem = 6124;
constexpr int kCollisionCheckItem = 5550;
constexpr int kOutputContactDataItem = 2401;
// Sizes the array in InitFrom and has to equal the number of names bound to it there.
constexpr int kKinds = 5;

// Null for a null param and for an object of another class; a subclass of SCOPR passes. InitFrom,
// the commit and the refusal check all use this test, so they agree on which operations are left
// alone.
SCOPR* AsScopr(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) ? static_cast<SCOPR*>(param) : nullptr;
}

} // namespace ncm::sc_subop

char* NcmScBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmScBuilder"); }

void NcmScBuilder::InitCreate(PARAM* operation)
{
    // The base goes first because InitFrom takes the operation from GetParamObject(), not from
    // this argument.
    NcmSubopBuilder::InitCreate(operation);
    InitFrom();
}

void NcmScBuilder::InitFrom()
{
    using namespace ncm::sc_subop;
    NcmSubopBuilder::InitFrom();
    SCOPR* operation = AsScopr(GetParamObject());
    if (!operation)
        return;
    // Default, against check, within regions, initial, final.
    Cam::Ncm* kinds[kKinds] = {operation->ask_ncm(0), operation->ask_ncm(3), operation->ask_ncm(4),
                               operation->ask_ncm(1), operation->ask_ncm(2)};
    // All or nothing: the components below dereference these pointers, and one missing set leaves
    // the builder without any of them.
    for (Cam::Ncm* kind : kinds)
        if (!kind)
            return;
    // The names follow the order of the array, not the kind numbers: check is kind 3 and initial
    // is kind 1. As the elements share one type, a swapped pair would compile and read the wrong
    // moves.
    auto [moves, check, within, initial, final] = kinds;

    // Engage and retract of one set of moves become separate components. The initial set gives
    // only its engage and the final set only its retract.
    OM::SetReferencedObject(this, m_engageOpenAreaBuilderAttId, NcmScEngRetBuilderFactory::Create(moves->GetEngage()));
    OM::SetReferencedObject(this, m_engageAgainstCheckBuilderAttId,
                            NcmScEngRetBuilderFactory::Create(check->GetEngage()));
    OM::SetReferencedObject(this, m_engageInitialBuilderAttId, NcmScEngRetBuilderFactory::Create(initial->GetEngage()));
    OM::SetReferencedObject(this, m_retractOpenAreaBuilderAttId,
                            NcmScEngRetBuilderFactory::Create(moves->GetRetract()));
    OM::SetReferencedObject(this, m_retractAgainstCheckBuilderAttId,
                            NcmScEngRetBuilderFactory::Create(check->GetRetract()));
    OM::SetReferencedObject(this, m_retractFinalBuilderAttId, NcmScEngRetBuilderFactory::Create(final->GetRetract()));

    OM::SetReferencedObject(this, m_transferRegionDistanceBuilderAttId,
                            InheritableToolDepBuilderFactory::Create(moves, kRegionDistanceItem));
    // Made before the transfers because all three are given this same pointer; a clearance of
    // their own would let them drift apart.
    NcmClearanceBuilder* clearance = NcmClearanceBuilderFactory::Create(moves);
    OM::SetReferencedObject(this, m_transferCommonClearanceBuilderAttId, clearance);

    // Has to be known before the transfers are made, as they take it as an argument.
    SetAllowToolAxis(!SCOPR_is_fixed_taxis(operation));
    const bool allowToolAxis = m_allowToolAxis;
    OM::SetReferencedObject(this, m_transferBetweenRegionsBuilderAttId,
                            NcmTransferBuilderFactory::Create(moves, false, allowToolAxis, clearance));
    OM::SetReferencedObject(this, m_transferWithinRegionsBuilderAttId,
                            NcmTransferBuilderFactory::Create(within, true, allowToolAxis, clearance));
    // One component covers two sets of moves, the initial and the final one, unlike the two
    // transfers above.
    OM::SetReferencedObject(this, m_transferInitialFinalBuilderAttId,
                            NcmTransferBuilderFactory::Create(initial, final, nullptr, true, allowToolAxis, clearance));

    SetMaxToolAxisChange(within->ask_real(kMaxToolAxisChangeItem));
    // Without traverse data the option reads as on, since the test for 0 needs an object to ask.
    // Any value of item 6121 other than 0 reads as on too.
    PARAM* traverse = moves->GetTraverse();
    // Read once, at creation: nothing to undo.
    m_smoothingOption = traverse && traverse->ask_int(kSmoothingItem) == 0 ? JA_NCM_SC_BUILDER_smoothing_options_off
                                                                           : JA_NCM_SC_BUILDER_smoothing_options_on;
    OM::SetReferencedObject(this, m_smoothingRadiusBuilderAttId,
                            InheritableToolDepBuilderFactory::Create(traverse, kSmoothingRadiusItem));

    // Same order as ncm::kAvoidancePoints and AvoidancePoint(): the index k pairs an attribute
    // with its items, so a change of order has to be made in all three.
    const OM::AttributeId* points[] = {&m_transferAvoidanceFromBuilderAttId, &m_transferAvoidanceStartBuilderAttId,
                                       &m_transferAvoidanceReturnBuilderAttId,
                                       &m_transferAvoidanceGohomeBuilderAttId};
    for (std::size_t k = 0; k < std::size(points); ++k) {
        const ncm::AvoidancePointItems& items = ncm::kAvoidancePoints[k];
        OM::SetReferencedObject(this, *points[k],
                                NcmAvoidancePointBuilderFactory::Create(operation, items.point, items.status,
                                                                        items.toolAxis, items.toolAxisUsage));
    }
    SetCollisionCheck(moves->ask_logical(kCollisionCheckItem));
    // Any value but 0 turns the output on, and the commit writes 2 for on: an operation that held
    // 1 holds 2 afterwards.
    SetOutputContactData(operation->ask_int(kOutputContactDataItem) != 0);
}

void NcmScBuilder::CommitToImpl()
{
    using namespace ncm::sc_subop;
    SCOPR* operation = AsScopr(GetParamObject());
    if (!operation)
        return;
    // Stands before the base commit, which may already write; a refusal found later would leave
    // the operation half changed.
    RefuseCommit();
    NcmSubopBuilder::CommitToImpl();
    // The list names its element type because the components are of several classes, and missing
    // ones come through as null. The shared clearance is committed ahead of the transfers that use
    // it.
    for (CamBaseBuilder* component : std::initializer_list<CamBaseBuilder*>{
             GetEngageOpenAreaBuilder(), GetEngageAgainstCheckBuilder(), GetEngageInitialBuilder(),
             GetRetractOpenAreaBuilder(), GetRetractAgainstCheckBuilder(), GetRetractFinalBuilder(),
             GetTransferRegionDistanceBuilder(), GetTransferCommonClearanceBuilder(), GetTransferWithinRegionsBuilder(),
             GetTransferBetweenRegionsBuilder(), GetTransferInitialFinalBuilder()})
        CommitIfAny(component);
    if (Cam::Ncm* moves = operation->ask_ncm(0)) {
        moves->set_real(kMaxToolAxisChangeItem, m_maxToolAxisChange);
        // Fetched again instead of kept from InitFrom. Without traverse data the smoothing option
        // has nowhere to go and is skipped.
        if (PARAM* traverse = moves->GetTraverse())
            traverse->set_int(kSmoothingItem, m_smoothingOption == JA_NCM_SC_BUILDER_smoothing_options_on ? 1 : 0);
        moves->set_logical(kCollisionCheckItem, GetCollisionCheck());
    }
    // Committed whichever smoothing option is set, although validation looks at the radius only
    // while smoothing is on.
    CommitIfAny(GetSmoothingRadiusBuilder());
    for (int k = 0; k < static_cast<int>(std::size(ncm::kAvoidancePoints)); ++k)
        CommitIfAny(AvoidancePoint(k));
    operation->set_int(kOutputContactDataItem, m_outputContactData ? 2 : 0);
}

// Stops at the first failure and returns its code, so the order of the blocks decides which of
// several faults a caller hears about.
int NcmScBuilder::validate_nothrow()
{
    using namespace ncm::sc_subop;
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    // Engages and retracts share one class, which cannot tell its own role; the owner picks the
    // matching check.
    for (NcmScEngRetBuilder* engage : {GetEngageOpenAreaBuilder(), GetEngageAgainstCheckBuilder(),
                                       GetEngageInitialBuilder()})
        if (int code = engage ? engage->ValidateEngage() : 0)
            return code;
    for (NcmScEngRetBuilder* retract : {GetRetractOpenAreaBuilder(), GetRetractAgainstCheckBuilder(),
                                        GetRetractFinalBuilder()})
        if (int code = retract ? retract->ValidateRetract() : 0)
            return code;
    // The component's own code is dropped for one that names the region distance.
    if (InheritableToolDepBuilder* distance = GetTransferRegionDistanceBuilder();
        distance && distance->ValidatePositive())
        return 3875274;
    if (NcmClearanceBuilder* clearance = GetTransferCommonClearanceBuilder())
        if (int code = clearance->validate_nothrow())
            return code;
    for (NcmTransferBuilder* transfer : {GetTransferWithinRegionsBuilder(), GetTransferBetweenRegionsBuilder(),
                                         GetTransferInitialFinalBuilder()})
        if (int code = transfer ? transfer->validate_nothrow() : 0)
            return code;
    // An off option skips the radius, so a radius that is not positive does not block a builder
    // that has no use for it. A value that is neither on nor off gets a code of its own.
    if (m_smoothingOption == JA_NCM_SC_BUILDER_smoothing_options_on) {
        if (InheritableToolDepBuilder* radius = GetSmoothingRadiusBuilder(); radius && radius->ValidatePositive())
            return 3875252;
    } else if (m_smoothingOption != JA_NCM_SC_BUILDER_smoothing_options_off) {
        return 3875251;
    }
    // The four points share one class and its codes; k tells AvoidancePointCode which point
    // failed.
    for (int k = 0; k < static_cast<int>(std::size(ncm::kAvoidancePointFailures)); ++k)
        if (NcmAvoidancePointBuilder* point = AvoidancePoint(k))
            if (int code = point->validate_nothrow())
                return ncm::AvoidancePointCode(code, k);
    // Last, so that a plain input fault is reported before a refusal to commit.
    return CommitRefusal();
}

// The components that refuse what they cannot write whole, in the order the commit reaches them.
int NcmScBuilder::AskCommitRefusal(bool raise)
{
    // Matches the early return of the commit: where nothing would be written there is nothing to
    // refuse.
    if (!ncm::sc_subop::AsScopr(GetParamObject()))
        return 0;
    // A new component that can refuse belongs in this list as well as in the commit, or its
    // refusal would come after the first write.
    return CommitRefusalOf(raise, GetEngageOpenAreaBuilder(), GetEngageAgainstCheckBuilder(), GetEngageInitialBuilder(),
                           GetRetractOpenAreaBuilder(), GetRetractAgainstCheckBuilder(), GetRetractFinalBuilder(),
                           GetTransferWithinRegionsBuilder(), GetTransferBetweenRegionsBuilder(),
                           GetTransferInitialFinalBuilder(), AvoidancePoint(0), AvoidancePoint(1), AvoidancePoint(2),
                           AvoidancePoint(3));
}

// ---- components

NcmScEngRetBuilder* NcmScBuilder::GetEngageOpenAreaBuilder() const { return m_engageOpenAreaBuilder.get(); }
// Like the other component getters, returns null when InitFrom made no components, and the builder
// keeps the ownership.
NcmScEngRetBuilder* NcmScBuilder::GetEngageAgainstCheckBuilder() const { return m_engageAgainstCheckBuilder.get(); }
NcmScEngRetBuilder* NcmScBuilder::GetEngageInitialBuilder() const { return m_engageInitialBuilder.get(); }
NcmScEngRetBuilder* NcmScBuilder::GetRetractOpenAreaBuilder() const { return m_retractOpenAreaBuilder.get(); }
NcmScEngRetBuilder* NcmScBuilder::GetRetractAgainstCheckBuilder() const { return m_retractAgainstCheckBuilder.get(); }
NcmScEngRetBuilder* NcmScBuilder::GetRetractFinalBuilder() const { return m_retractFinalBuilder.get(); }
InheritableToolDepBuilder* NcmScBuilder::GetTransferRegionDistanceBuilder() const
{
    return m_transferRegionDistanceBuilder.get();
}
NcmClearanceBuilder* NcmScBuilder::GetTransferCommonClearanceBuilder() const
{
    return m_transferCommonClearanceBuilder.get();
}
NcmTransferBuilder* NcmScBuilder::GetTransferWithinRegionsBuilder() const
{
    return m_transferWithinRegionsBuilder.get();
}
NcmTransferBuilder* NcmScBuilder::GetTransferBetweenRegionsBuilder() const
{
    return m_transferBetweenRegionsBuilder.get();
}
NcmTransferBuilder* NcmScBuilder::GetTransferInitialFinalBuilder() const
{
    return m_transferInitialFinalBuilder.get();
}
InheritableToolDepBuilder* NcmScBuilder::GetSmoothingRadiusBuilder() const { return m_smoothingRadiusBuilder.get(); }
NcmAvoidancePointBuilder* NcmScBuilder::GetTransferAvoidanceFromBuilder() const
{
    return m_transferAvoidanceFromBuilder.get();
}
NcmAvoidancePointBuilder* NcmScBuilder::GetTransferAvoidanceStartBuilder() const
{
    return m_transferAvoidanceStartBuilder.get();
}
NcmAvoidancePointBuilder* NcmScBuilder::GetTransferAvoidanceReturnBuilder() const
{
    return m_transferAvoidanceReturnBuilder.get();
}
NcmAvoidancePointBuilder* NcmScBuilder::GetTransferAvoidanceGohomeBuilder() const
{
    return m_transferAvoidanceGohomeBuilder.get();
}

// From, start, return, go-home.
NcmAvoidancePointBuilder* NcmScBuilder::AvoidancePoint(int k) const
{
    // The default branch takes 3, and would also answer for any index beyond it with the go-home
    // point.
    switch (k) {
    case 0: return GetTransferAvoidanceFromBuilder();
    case 1: return GetTransferAvoidanceStartBuilder();
    case 2: return GetTransferAvoidanceReturnBuilder();
    default: return GetTransferAvoidanceGohomeBuilder();
    }
}

} // namespace VORN::CamBuilder
