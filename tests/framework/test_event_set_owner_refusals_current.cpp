// The owners of an event set that only the current release carries, or that commit it only there: what the set
// would refuse halfway stops them before their first write.
#include "corvane/lathe_control.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/milling.hpp"
#include "corvane/operations.hpp"
#include "milling/CamBuilder_MillMachineControlBuilder.hpp"
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#include "support/event_set_refusals.hpp"
#include "turning/CamBuilder_LatheMachineControlBuilder.hpp"
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"

#include <gtest/gtest.h>

namespace {

namespace CB = VORN::CamBuilder;

TEST(EventSetOwnerRefusals, MachineControlAndEventMovesStopBeforeTheirFirstWrite)
{
    const std::vector<mtest::EventSetOwnerCase> cases = {
        {"mill machine control: the operation's items would be written first",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             MMCOP* op = f.make_operation<MMCOP>("M", f.group("G"));
             CB::MillMachineControlBuilder* b = CB::MillMachineControlBuilderFactory::Create(op);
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
             CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr, op);
             b->SetUdes(op->GetObjectTag());
             return {b, b->GetUdeSet(), nullptr};
         }},
        {"event move over a stored move",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             OPR* op = f.operation("O", f.group("G"));
             Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 901);
             CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(move, op);
             b->SetUdes(op->GetObjectTag());
             return {b, b->GetUdeSet(), move->GetManualMoveData()};
         }},
    };
    mtest::CheckEventSetOwnerRefusals(cases);
}

} // namespace
