// The owners of an event set that only the current release carries, or that commit it only there: what the set
// would refuse halfway stops them before their first write.
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/lathe_control.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/milling.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InPathEventSetData.hpp"
#include "milling/CamBuilder_MillMachineControlBuilder.hpp"
#include "milling/CamBuilder_NcmScBuilder.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#include "support/event_set_refusals.hpp"
#include "turning/CamBuilder_LatheMachineControlBuilder.hpp"
#include "wedm/CamBuilder_WedmLeadInOutBuilder.hpp"
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"
#include "wedm/CamBuilder_WedmOperationBuilder.hpp"

#include <gtest/gtest.h>

namespace {

namespace CB = VORN::CamBuilder;

// Runs the shared refusal check over machine control pages, event moves, surface contouring and
// wire builders. Each case prepares an operation or a move, makes the builder over it and returns
// the builder, the set it commits and the object that must stay untouched. The first test takes
// sets reached directly from their owner, the second sets nested deeper or a single event in place
// of a set. Most cases change the hole axis type first, so that the owner has an item of its own
// waiting to be written.
TEST(EventSetOwnerRefusals, MachineControlAndEventMovesStopBeforeTheirFirstWrite)
{
    const std::vector<mtest::EventSetOwnerCase> cases = {
        {"mill machine control: the operation's items would be written first",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             MMCOP* op = f.make_operation<MMCOP>("M", f.group("G"));
             CB::MillMachineControlBuilder* b = CB::MillMachineControlBuilderFactory::Create(op);
             // Stored value plus one, so that it differs from the operation's whatever that holds.
             // If the commit wrote its items before asking the set, this change would reach the
             // operation.
             b->SetHoleAxisType(op->ask_int(5217) + 1);
             return {b, b->GetUdeSet(), op};
         }},
        {"lathe machine control",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             LMCOP* op = f.make_operation<LMCOP>("L", f.group("G"));
             CB::LatheMachineControlBuilder* b = CB::LatheMachineControlBuilderFactory::Create(op);
             b->SetHoleAxisType(op->ask_int(5217) + 1);
             return {b, b->GetUdeSet(), op};
         }},
        {"wire machine control",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             OPR* op = f.operation("O", f.group("G"));
             CB::WedmMachineControlBuilder* b = CB::WedmMachineControlBuilderFactory::Create(op);
             b->SetHoleAxisType(op->ask_int(5217) + 1);
             return {b, b->GetUdeSet(), op};
         }},
        {"event move: the move would be made first",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             OPR* op = f.operation("O", f.group("G"));
             // Created without a move, so there is no stored data to compare afterwards and the
             // third value returned is null.
             CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr, op);
             b->SetUdes(op->GetObjectTag());
             return {b, b->GetUdeSet(), nullptr};
         }},
        {"event move over a stored move",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             OPR* op = f.operation("O", f.group("G"));
             // Here the move exists before the builder does, so its data is returned as the object
             // that the refused commit must leave alone.
             Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 901);
             CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(move, op);
             b->SetUdes(op->GetObjectTag());
             return {b, b->GetUdeSet(), move->GetManualMoveData()};
         }},
    };
    mtest::CheckEventSetOwnerRefusals(cases);
}

// Sets committed after the owner's own items: a transfer's, below the operation's non-cutting moves, and a wire
// operation's pass events, last of all; and the cycle event of a page that writes only item 5500 before it.
TEST(EventSetOwnerRefusals, SetsCommittedLastStopTheOwnerBeforeItsFirstWrite)
{
    const std::vector<mtest::EventSetOwnerCase> cases = {
        {"surface contouring: a transfer's departure events, after the operation's items",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             SCOPR* op = f.make_operation<SCOPR>("S", f.group("G"));
             CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(op);
             b->SetHoleAxisType(op->ask_int(5217) + 1);
             // The set lies two builders down: the operation's non-cutting builder, then its
             // transfer builder. The cast gives null if the non-cutting builder is of another
             // class, and the null is passed on as the set instead of being dereferenced.
             auto* moves = dynamic_cast<CB::NcmScBuilder*>(b->GetNonCuttingBuilder());
             CB::NcmTransferBuilder* ends = moves ? moves->GetTransferInitialFinalBuilder() : nullptr;
             return {b, ends ? ends->GetDepUdeSet() : nullptr, op};
         }},
        {"wire operation: the first pass's events, after the operation's items",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             WEOP* op = f.make_operation<WEOP>("W", f.geometry("WG"));
             op->set_int(930, 1);
             HOST_set_wire_field(op, HOST_WIRE_CORNER_CONTROL_MODE, 1);
             CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(op);
             b->SetHoleAxisType(op->ask_int(5217) + 1);
             // Asks for the data of pass 1. If there is none, a null set goes to the check, which
             // keeps this function from dereferencing it.
             CB::InPathEventSetData* pass = b->GetInPathEventSetData(1, 1);
             return {b, pass ? pass->GetUdeSetBuilder() : nullptr, op};
         }},
        {"wire lead-in and lead-out page: its cycle event, after item 5500",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             OPR* op = f.operation("O", f.group("G"));
             // The operation gets its cycle event before the page is made over it, so that the
             // page has one to hand out below.
             mtest::GiveCycleEvent(f, op);
             CB::WedmLeadInOutBuilder* b = CB::WedmLeadInOutBuilderFactory::Create(op);
             // This owner commits a single event and no set, so the set is null and the event goes
             // in as a fourth value, which the other cases leave out.
             return {b, nullptr, op, b->GetCycleEvent()};
         }},
    };
    mtest::CheckEventSetOwnerRefusals(cases);
}

} // namespace
