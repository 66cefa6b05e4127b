// Rows of the random program (tests/framework/test_random_program.cpp) for the machine, head, pocket and turret
// groups, holding systems and the optimisation builders.
#include "merrow_carries.hpp"
#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "corvane/session.hpp"
#include "dostrel/text.hpp"
#include "groups_tools/CamBuilder_HoldingSystemBuilder.hpp"
#include "groups_tools/CamBuilder_MachineGroupBuilder.hpp"
#include "groups_tools/CamBuilder_MachineHeadGroupBuilder.hpp"
#include "groups_tools/CamBuilder_MachinePocketGroupBuilder.hpp"
#include "groups_tools/CamBuilder_MachineTurretGroupBuilder.hpp"
#include "groups_tools/CamBuilder_OptimizeBuilder.hpp"
#if MERROW_CARRIES(OptimizeTraverseGroupBuilder)
#include "groups_tools/CamBuilder_OptimizeTraverseGroupBuilder.hpp"
#endif
#if MERROW_CARRIES(CheckCollisionCiBuilder)
#include "legacy/CamBuilder_CheckCollisionCiBuilder.hpp"
#endif
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "support/random_program.hpp"
#include "vetrix/kim.hpp"

#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Call;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// Hands out component data by address alone: null about half the time, else one of two addresses
// in a char array. No real structure lies behind the pointer, so a receiver may store it, compare
// it and give it back, but must not read through it.
NCMCT_comp_data_s* CompData(Program& p)
{
    // Static, because the builder may hold the address long after this call has returned. Pick(2)
    // gives 0 or 1, so the same two addresses keep coming back and a later call can pass one that
    // is already set.
    static char data[2];
    return p.Bool() ? nullptr : reinterpret_cast<NCMCT_comp_data_s*>(data + p.Pick(2));
}

// Sometimes a kinematic machine, sometimes a component for the group, so that commits take either way.
PARAM* MachineParam(Program& p)
{
    // May be null. The steps below check for that, and the null is still returned, so the pocket
    // and turret factories meet it too.
    PARAM* param = p.Param(NCGRP::ClassId);
    // Set to true or false on each call, so an answer left by an earlier param does not linger in
    // the host.
    HOST_set_machine_for_isv(p.Chance(30));
    if (param && p.Chance(30)) {
        // The component goes in first and the model is asked for afterwards, so that what the
        // program takes over is the model the part has once the component is there.
        HOST_add_kim_component(CONTEXT_ask_work_part(), param);
        p.TakeOver(HOST_kim_model(CONTEXT_ask_work_part())); // the model is an object of the part
    }
    return param;
}

// Channel calls of pocket and turret groups.
template <class G>
std::vector<Call> ChannelCalls()
{
    // A template because the pocket and turret builders have these members under the same names
    // but are different types. On<G> ties each call to the type it expects, and the list is built
    // afresh for each G.
    return {
        On<G>("SetChannel", [](Program& p, G* b) {
            // The text lives for this one call: filled from the program, lent by address, then
            // freed. A builder that kept the pointer instead of its own text would be left holding
            // freed memory, so the free has to stay after SetChannel.
            TEXT_s text;
            TEXT_init_string(&text, p.Text());
            b->SetChannel(&text);
            TEXT_free(&text);
        }),
        On<G>("SetChannelNameIndex", [](Program& p, G* b) { b->SetChannelNameIndex(p.Int()); }),
        On<G>("SetNumberOfChannels", [](Program& p, G* b) { b->SetNumberOfChannels(p.Length()); }),
        On<G>("SetChannelNames", [](Program& p, G* b) {
            // The bound is asked from the builder on each call, since an earlier
            // SetNumberOfChannels may have moved it.
            b->SetChannelNames(p.Index(b->GetNumberOfChannels()), p.Text());
        }),
        On<G>("ChannelGetters", [](Program& p, G* b) {
            // The results are dropped on purpose; running the getters in whatever state the
            // earlier calls left is the point. The comma operator keeps them in order, left to
            // right.
            b->GetChannel(), b->GetChannelNameIndex(), b->GetChannelNames(p.Index(b->GetNumberOfChannels()));
        }),
    };
}

// Joins the shared channel calls with a group's own. G cannot be deduced from the argument, so
// callers must name it, and it has to be the builder type that the passed calls expect.
template <class G>
std::vector<Call> With(std::vector<Call> calls)
{
    std::vector<Call> all = ChannelCalls<G>();
    // The shared calls stay in front and the group's own follow. For the pocket group that makes 5
    // + 3 = 8 calls.
    all.insert(all.end(), calls.begin(), calls.end());
    return all;
}

#if MERROW_CARRIES(OptimizeTraverseGroupBuilder)
// Makes a point for one of the four avoidance setters of the traverse group. It sits under the
// same condition as that row, its one user, so that builds without the row have no unused
// function.
CB::NcmAvoidancePointBuilder* RandomMachinePoint(Program& p)
{
    // Null goes to the setter as well, so a point set earlier can be replaced by none.
    if (p.Chance(30))
        return nullptr;
    // The two items are drawn separately and may turn out the same.
    return CB::NcmAvoidancePointBuilderFactory::Create(p.Param(), p.Item(), p.Item(), 0, 0);
}
#endif

using RegisterType = JA_MACHINE_POCKET_GROUP_BUILDER_register_type;
using WplType = JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types;

// The rows are registered as a side effect of initialising this constant. A row holds a name, the
// address of a class id, a maker that may be handed null or unfitting params, and the calls to
// choose from. The turret row also adds a list with a member name.
const bool g_machine = mtest::random::Register({
    {"MachineGroupBuilder", &CB::MachineGroupBuilderClassId,
     [](Program& p) -> Object* { return CB::MachineGroupBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::MachineGroupBuilder>("SetMachineTransformation", [](Program& p, CB::MachineGroupBuilder* b) {
             // The getter call below uses the same bound of 16, so the two have to change
             // together.
             b->SetMachineTransformation(p.Index(16), p.Double());
         }),
         On<CB::MachineGroupBuilder>("SetNcmctCompData", [](Program& p, CB::MachineGroupBuilder* b) {
             // The count is read at the moment of the call, because SetNcmctCompDataCount can run
             // at any point before it. The data may be null.
             b->SetNcmctCompData(p.Index(b->GetNcmctCompDataCount()), CompData(p));
         }),
         On<CB::MachineGroupBuilder>("SetNcmctCompDataCount", [](Program& p, CB::MachineGroupBuilder* b) {
             b->SetNcmctCompDataCount(p.Length());
         }),
         On<CB::MachineGroupBuilder>("SetMachinePartOccurrence", [](Program& p, CB::MachineGroupBuilder* b) {
             b->SetMachinePartOccurrence(p.Tag());
         }),
         On<CB::MachineGroupBuilder>("IsGenericMachine", [](Program&, CB::MachineGroupBuilder* b) {
             b->IsGenericMachine();
         }),
         On<CB::MachineGroupBuilder>("RecalculateToolPathTime", [](Program& p, CB::MachineGroupBuilder* b) {
             // Half the time the work part gets a new task root first, so the time is recalculated
             // both for a fresh root and for whatever an earlier call left. The root must be set
             // before the recalculation to count for it.
             if (p.Bool())
                 HOST_set_task_root(CONTEXT_ask_work_part(), p.Param());
             b->RecalculateToolPathTime();
         }),
         On<CB::MachineGroupBuilder>("Getters", [](Program& p, CB::MachineGroupBuilder* b) {
             b->GetToolChangeBuilder(), b->GetRapidFeedBuilder(), b->GetMachinePartOccurrence(),
                 b->GetMachineTransformation(p.Index(16)), b->GetNcmctCompData(p.Index(b->GetNcmctCompDataCount()));
         }),
     }},
    {"MachineHeadGroupBuilder", &CB::MachineHeadGroupBuilderClassId,
     [](Program& p) -> Object* { return CB::MachineHeadGroupBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::MachineHeadGroupBuilder>("SetPosition", [](Program& p, CB::MachineHeadGroupBuilder* b) {
             // Despite their names these setters take plain numbers, not builders. The commas fix
             // the order of the three draws, so one seed gives X, Y and Z the same values each
             // time.
             b->SetXDistanceBuilder(p.Double()), b->SetYDistanceBuilder(p.Double()), b->SetZDistanceBuilder(p.Double());
         }),
         On<CB::MachineHeadGroupBuilder>("SetDirection", [](Program& p, CB::MachineHeadGroupBuilder* b) {
             // The three parts are drawn independently, so nothing here makes them a unit vector.
             b->SetIDirectionBuilder(p.Double()), b->SetJDirectionBuilder(p.Double()), b->SetKDirectionBuilder(p.Double());
         }),
     }},
    {"MachinePocketGroupBuilder", &CB::MachinePocketGroupBuilderClassId,
     [](Program& p) -> Object* { return CB::MachinePocketGroupBuilderFactory::Create(MachineParam(p)); },
     With<CB::MachinePocketGroupBuilder>({
         On<CB::MachinePocketGroupBuilder>("SetRegisterTypes", [](Program& p, CB::MachinePocketGroupBuilder* b) {
             // Both registers share one enum type but are drawn separately, so they can agree or
             // differ.
             b->SetAdjustRegisterType(p.Enum<RegisterType>(2));
             b->SetCutcomRegisterType(p.Enum<RegisterType>(2));
         }),
         On<CB::MachinePocketGroupBuilder>("AddHoldingSystem", [](Program& p, CB::MachinePocketGroupBuilder* b) {
             // The list may be null, and then nothing is made. Otherwise the new system gets the
             // current count as its position, which is the end of the list: with two entries
             // already there it gets 2. The count is read before append changes it.
             if (UICOMPJA_list* list = b->GetHoldingSystemsList())
                 list->append(CB::HoldingSystemBuilderFactory::Create(b, list->count(), p.Text()));
         }),
         On<CB::MachinePocketGroupBuilder>("Getters", [](Program&, CB::MachinePocketGroupBuilder* b) {
             b->GetPocketIdBuilder(), b->GetAdjustIdBuilder(), b->GetCutcomIdBuilder(), b->GetAdjustRegisterType(),
                 b->GetCutcomRegisterType();
         }),
     })},
    {"MachineTurretGroupBuilder", &CB::MachineTurretGroupBuilderClassId,
     [](Program& p) -> Object* { return CB::MachineTurretGroupBuilderFactory::Create(MachineParam(p)); },
     With<CB::MachineTurretGroupBuilder>({
         On<CB::MachineTurretGroupBuilder>("SetMctTurrentWplType", [](Program& p, CB::MachineTurretGroupBuilder* b) {
             // The type and the tag have calls of their own, so a tag can remain from before the
             // type was changed.
             b->SetMctTurrentWplType(p.Enum<WplType>(2));
         }),
         On<CB::MachineTurretGroupBuilder>("SetMctTurrentWplTag", [](Program& p, CB::MachineTurretGroupBuilder* b) {
             b->SetMctTurrentWplTag(p.Tag());
         }),
         On<CB::MachineTurretGroupBuilder>("Getters", [](Program&, CB::MachineTurretGroupBuilder* b) {
             b->GetCarrierNameBuilder(), b->GetMctTurrentWplTag(), b->GetMctTurrentWplType();
         }),
     }),
     {"m_mctTurrentWplType"}},
    {"HoldingSystemBuilder", &CB::HoldingSystemBuilderClassId,
     [](Program& p) -> Object* {
         // Mostly a live pocket group builder, the owner that AddHoldingSystem uses too. Otherwise
         // Live is asked without a class id, so the owner can be of another class. Live can also
         // find nothing, and then the owner is null.
         Object* owner = p.Chance(60) ? p.Live(CB::MachinePocketGroupBuilderClassId) : p.Live(0);
         // Here the position is any integer and the new system is not appended to the owner's
         // list, unlike in AddHoldingSystem.
         return CB::HoldingSystemBuilderFactory::Create(owner, p.Int(), p.Text());
     },
     {
         On<CB::HoldingSystemBuilder>("SetName", [](Program& p, CB::HoldingSystemBuilder* b) { b->SetName(p.Text()); }),
         On<CB::HoldingSystemBuilder>("SetPosition", [](Program& p, CB::HoldingSystemBuilder* b) {
             b->SetPosition(p.Int());
         }),
         On<CB::HoldingSystemBuilder>("Getters", [](Program&, CB::HoldingSystemBuilder* b) {
             // Validation runs together with the getters, so it sees names and positions just as
             // the setters left them.
             b->GetName(), b->GetPosition(), b->validate_nothrow();
         }),
     }},
    {"OptimizeBuilder", &CB::OptimizeBuilderClassId,
     [](Program& p) -> Object* {
         // Pick(4) gives 0 to 3, so an empty list is one of the cases.
         std::vector<PARAM*> list(static_cast<std::size_t>(p.Pick(4)));
         for (PARAM*& param : list)
             param = p.Param();
         // The length is passed even when the array is replaced by null, so Create can see null
         // with a length of 3, say. The vector ends with this lambda, so the array is good only
         // while Create runs.
         return CB::OptimizeBuilderFactory::Create(p.Chance(10) ? nullptr : list.data(), static_cast<int>(list.size()));
     },
     {
         On<CB::OptimizeBuilder>("SetOptions", [](Program& p, CB::OptimizeBuilder* b) {
             b->SetConsolidateTools(p.Bool()), b->SetMinimizeToolChanges(p.Bool()),
                 b->SetCreateOptimizationGroup(p.Bool());
         }),
         On<CB::OptimizeBuilder>("Getters", [](Program& p, CB::OptimizeBuilder* b) {
             // The index is bounded by the length the builder itself reports, as the vector it was
             // made from is gone by now.
             b->GetParamObject(p.Index(b->GetParamObjectListLength())), b->GetConsolidateTools(),
                 b->GetMinimizeToolChanges(), b->GetCreateOptimizationGroup();
         }),
     }},
#if MERROW_CARRIES(OptimizeTraverseGroupBuilder)
    {"OptimizeTraverseGroupBuilder", &CB::OptimizeTraverseGroupBuilderClassId,
     [](Program& p) -> Object* { return CB::OptimizeTraverseGroupBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::OptimizeTraverseGroupBuilder>("SetPoints", [](Program& p, CB::OptimizeTraverseGroupBuilder* b) {
             // One call sets one of the four points. Pick(4) gives 0 to 3, so 3 lands in the
             // default case and each point has the same chance.
             switch (p.Pick(4)) {
             case 0: b->SetAvoidFromCiBuilder(RandomMachinePoint(p)); break;
             case 1: b->SetAvoidStartCiBuilder(RandomMachinePoint(p)); break;
             case 2: b->SetAvoidReturnCiBuilder(RandomMachinePoint(p)); break;
             default: b->SetAvoidGoHomeCiBuilder(RandomMachinePoint(p)); break;
             }
         }),
#if MERROW_CARRIES(CheckCollisionCiBuilder)
         On<CB::OptimizeTraverseGroupBuilder>("SetCheckCollisionCiBuilder",
                                              [](Program& p, CB::OptimizeTraverseGroupBuilder* b) {
                                                  // Takes a collision builder that is already live
                                                  // instead of making one, so the setter gets null
                                                  // while there is none.
                                                  b->SetCheckCollisionCiBuilder(p.Live<CB::CheckCollisionCiBuilder>(
                                                      CB::CheckCollisionCiBuilderClassId));
                                              }),
#endif
         On<CB::OptimizeTraverseGroupBuilder>("Getters", [](Program&, CB::OptimizeTraverseGroupBuilder* b) {
             b->GetAvoidFromCiBuilder(), b->GetAvoidStartCiBuilder(), b->GetAvoidReturnCiBuilder(),
                 b->GetAvoidGoHomeCiBuilder();
#if MERROW_OLDER_BUILD
             // Older builds read the collision builder here, and the others validate the cut
             // parameters instead. This choice hangs on a different macro from the setter above,
             // so a build may have one without the other.
             b->GetCheckCollisionCiBuilder();
#else
             b->CutParamsValidateNoThrow();
#endif
         }),
     }},
#endif
});

} // namespace
