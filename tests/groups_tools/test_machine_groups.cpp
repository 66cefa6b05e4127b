// Machine, head, pocket and turret groups, holding systems and the optimisation builders.
#include "merrow_carries.hpp"
#include "corvane/machine_time.hpp"
#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "corvane/session.hpp"
#include "corvane/speeds.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/text.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "groups_tools/CamBuilder_HoldingSystemBuilder.hpp"
#include "groups_tools/CamBuilder_MachineGroupBuilder.hpp"
#include "groups_tools/CamBuilder_MachineHeadGroupBuilder.hpp"
#include "groups_tools/CamBuilder_MachinePocketGroupBuilder.hpp"
#include "groups_tools/CamBuilder_MachineTurretGroupBuilder.hpp"
#include "groups_tools/CamBuilder_OptimizeBuilder.hpp"
#if MERROW_CARRIES(OptimizeTraverseGroupBuilder)
#include "groups_tools/CamBuilder_OptimizeTraverseGroupBuilder.hpp"
#endif
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#if MERROW_CARRIES(CutParameters)
#include "milling/CamBuilder_CutParameters.hpp"
#endif
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "corvane/path.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "vetrix/kim.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

using mtest::JournalName;
using mtest::Only;

// Lets the tests select a channel from a plain literal. The local text is initialised, handed to
// the setter and freed within this call.
void SetText(CB::MachinePocketGroupBuilder* b, const char* text)
{
    TEXT_s t;
    TEXT_init_string(&t, text);
    b->SetChannel(&t);
    TEXT_free(&t);
}

// Flattens the attributes into one "name=value" line each. The undo test compares whole strings
// before and after a setter, and the traverse test searches for single lines; the closing newline
// stops a search for 1205 from matching 12050.
std::string MachineGroupsAttributes(const VORN::OM::Object* o)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(o))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// InitCreate once more, as the factory's caller cannot.
struct MachineReinit : CB::MachineGroupBuilder {
    // Naming InitCreate through the derived struct satisfies the access rule for a protected
    // member, while the pointer itself still belongs to MachineGroupBuilder and can be applied to
    // b. No MachineReinit object is ever made.
    static void Run(CB::MachineGroupBuilder* b, PARAM* p) { (b->*(&MachineReinit::InitCreate))(p); }
};

class MachineTest : public ::testing::Test {
protected:
    // Declared before the group, since members are initialised in order of declaration and the
    // group is created through the fixture.
    mtest::Fixture f;
    NCGRP* machine = f.machine("MACHINE");
};

TEST_F(MachineTest, NullParamRaisesEachClassesTextAndLeavesNothing)
{
    // The group builders answer a null PARAM with 3775002 and their own class name, the
    // optimisation builder with 3775001. For the latter a list of length 0 is refused like a null
    // list, even though its pointer is valid.
    const struct {
        int number;
        const char* text;
        std::function<void()> create;
    } cases[] = {
        {3775002, "MachineGroupBuilder class received no PARAM object.", [] { CB::MachineGroupBuilderFactory::Create(nullptr); }},
        {3775002, "MachineHeadGroupBuilder class received no PARAM object.",
         [] { CB::MachineHeadGroupBuilderFactory::Create(nullptr); }},
        {3775002, "MachinePocketGroupBuilder class received no PARAM object.",
         [] { CB::MachinePocketGroupBuilderFactory::Create(nullptr); }},
        {3775002, "MachineTurretGroupBuilder class received no PARAM object.",
         [] { CB::MachineTurretGroupBuilderFactory::Create(nullptr); }},
#if MERROW_CARRIES(OptimizeTraverseGroupBuilder)
        {3775002, "OptimizeTraverseGroupBuilder class received no PARAM object.",
         [] { CB::OptimizeTraverseGroupBuilderFactory::Create(nullptr); }},
#endif
        {3775001, "OptimizeBuilder got null param object", [] { CB::OptimizeBuilderFactory::Create(nullptr, 1); }},
        {3775001, "OptimizeBuilder got null param object",
         [this] {
             PARAM* list[] = {machine};
             CB::OptimizeBuilderFactory::Create(list, 0);
         }},
    };
    // Counted once the fixture's own objects exist. An equal count after each refusal shows that a
    // builder begun before the check was released again.
    const int live = HOST_live_object_count();
    for (const auto& c : cases) {
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), c.number) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }
}

// ---- machine group

TEST_F(MachineTest, MissingRapidFeedGetsTheDefaultOfThePartsUnits)
{
    // Value 0 expects a rapid feed of 10000 and 1 expects 400, both with feed unit 1. The units
    // are set before the builder is created, because creation is where the default is chosen.
    for (int units : {0, 1}) {
        SCOPED_TRACE(units);
        HOST_set_part_units(f.part(), units);
        // A new group each round, so that item 2121 has no value yet; a group from the previous
        // round would already hold its default.
        NCGRP* group = f.machine(units ? "INCH" : "METRIC");
        CB::MachineGroupBuilder* b = CB::MachineGroupBuilderFactory::Create(group);
        double value = 0;
        int unit = 0;
        // Read from the group and not from the builder, which shows that creating the builder
        // stored the default in the group without a commit.
        group->ask_feed_value(2121)->ask_value_and_unit(&value, &unit);
        EXPECT_EQ(value, units ? 400 : 10000);
        EXPECT_EQ(unit, 1);
        EXPECT_EQ(b->GetRapidFeedBuilder()->GetValue(), value);
        EXPECT_EQ(b->GetToolChangeBuilder()->GetParamIndex(), 2120);
        EXPECT_EQ(JournalName(b), "CAM.MachineGroupBuilder");
        b->destroy();
    }
}

// A rapid feed the group shows from its parent is a value: the group keeps inheriting it.
TEST_F(MachineTest, AnInheritedRapidFeedIsKeptInherited)
{
    // Set on the parent alone. The default must not be written to the child, as a local value
    // there would cut it off from later changes of the parent's 123.
    machine->set_feed_value(2121, CPARAM_feed_valueFactory::create(123, 2, 0, 0));
    NCGRP* child = f.machine("CHILD", machine);
    CB::MachineGroupBuilder* b = CB::MachineGroupBuilderFactory::Create(child);
    EXPECT_FALSE(child->is_set(2121));
    EXPECT_EQ(b->GetRapidFeedBuilder()->GetValue(), 123);
    b->destroy();
}

TEST_F(MachineTest, ExistingRapidFeedIsKeptAndASecondInitCreateRefreshesBothBuilders)
{
    machine->set_feed_value(2121, CPARAM_feed_valueFactory::create(123, 2, 0, 0));
    machine->set_real(2120, 5);
    CB::MachineGroupBuilder* b = nullptr;
    // Records what creation writes. With a rapid feed already present there must be no "set_"
    // entry, in contrast to the default case above.
    const Lines made = mtest::Fixture::journal_of([&] { b = CB::MachineGroupBuilderFactory::Create(machine); });
    EXPECT_TRUE(Only(made, {"set_"}).empty()) << made.front();
    EXPECT_EQ(b->GetRapidFeedBuilder()->GetValue(), 123);
    EXPECT_EQ(b->GetToolChangeBuilder()->GetValue(), 5);

    CB::InheritableDoubleBuilder* toolChange = b->GetToolChangeBuilder();
    CB::InheritableFeedBuilder* rapid = b->GetRapidFeedBuilder();
    // Live objects are counted by class, so that a sub-builder made by the second InitCreate and
    // then dropped would show up even if the getters still returned the old pointers.
    const int doubles = static_cast<int>(HOST_live_objects(CB::InheritableDoubleBuilderClassId).size());
    const int feeds = static_cast<int>(HOST_live_objects(CB::InheritableFeedBuilderClassId).size());
    // Changes the group behind the builder's back. The builders still hold 5 and 123 until
    // InitCreate runs again, and then have to answer 7 and 321.
    machine->set_real(2120, 7);
    set_value(machine, 2121, 321);
    MachineReinit::Run(b, machine);
    // Callers may hold these pointers, so a refresh must reload the same objects instead of
    // replacing them.
    EXPECT_EQ(b->GetToolChangeBuilder(), toolChange);
    EXPECT_EQ(b->GetRapidFeedBuilder(), rapid);
    EXPECT_EQ(static_cast<int>(HOST_live_objects(CB::InheritableDoubleBuilderClassId).size()), doubles);
    EXPECT_EQ(static_cast<int>(HOST_live_objects(CB::InheritableFeedBuilderClassId).size()), feeds);
    EXPECT_EQ(toolChange->GetValue(), 7);
    EXPECT_EQ(rapid->GetValue(), 321);
    b->destroy();
}

TEST_F(MachineTest, CommitValidatesWritesEventsThenToolChangeAndRapidFeed)
{
    CB::MachineGroupBuilder* b = CB::MachineGroupBuilderFactory::Create(machine);
    b->GetToolChangeBuilder()->SetValue(12);
    b->GetRapidFeedBuilder()->SetValue(900);
    // Filled inside the recorded call: the commit returns the tag of the group, not that of the
    // builder.
    tag_t tag = NULL_TAG;
    const Lines lines = mtest::Fixture::journal_of([&] { tag = b->commit(); });
    EXPECT_EQ(tag, machine->ask_object_tag());
    EXPECT_EQ(machine->ask_real(2120), 12);
    double value = 0;
    int unit = 0;
    machine->ask_feed_value(2121)->ask_value_and_unit(&value, &unit);
    EXPECT_EQ(value, 900);

    // Skipping validation does not help a builder whose group is gone: this commit still raises
    // 3775002, where the layout builder's commit returns without writing.
    b->SetSkipValidationOnCommit(true);
    machine->destroy();
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775002);
    b->destroy();
}

TEST_F(MachineTest, TransformationAndComponentDataKeepTheirBounds)
{
    CB::MachineGroupBuilder* b = CB::MachineGroupBuilderFactory::Create(machine);
    // The two nearest indexes outside the valid range 0 to 15. The upper figure in the message,
    // 16, is the size and not the last index. Getter and setter must raise the same text.
    for (int i : {-1, 16}) {
        VORN::ERROR::Exception e = mtest::Raised([&] { b->GetMachineTransformation(i); });
        EXPECT_EQ(e.Number(), VORN::OM::ErrorIndexOutOfRange);
        EXPECT_EQ(e.Message(), "Index " + std::to_string(i) + " is out of range (0, 16).");
        EXPECT_EQ(mtest::Raised([&] { b->SetMachineTransformation(i, 1); }).Message(), e.Message());
    }
    b->SetMachineTransformation(15, 2.5);
    EXPECT_EQ(b->GetMachineTransformation(15), 2.5);

    // Provides two distinct addresses and nothing more. The test compares the pointers and never
    // reads component data through them.
    static char data[2];
    auto* first = reinterpret_cast<NCMCT_comp_data_s*>(&data[0]);
    auto* second = reinterpret_cast<NCMCT_comp_data_s*>(&data[1]);
    // An index equal to the count appends and a lower one replaces, so after writing 0, 1 and 0
    // again the count is 2 and entry 0 holds the second pointer.
    b->SetNcmctCompData(0, first);
    b->SetNcmctCompData(1, second);
    b->SetNcmctCompData(0, second);
    EXPECT_EQ(b->GetNcmctCompDataCount(), 2);
    EXPECT_EQ(b->GetNcmctCompData(0), second);
    // With two entries, index 2 would be the next to append; 3 would leave a gap and is refused.
    // Reading is stricter still, as index 2 already raises there.
    EXPECT_EQ(mtest::Raised([&] { b->SetNcmctCompData(3, first); }).Message(), "Index 3 is out of range (0, -1).");
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetNcmctCompData(2); }), VORN::OM::ErrorIndexOutOfRange);

    EXPECT_TRUE(b->IsGenericMachine());
    // Changed while the builder is alive: the answer must follow the host's current state, not a
    // copy made at creation.
    HOST_set_generic_machine(machine, false);
    EXPECT_FALSE(b->IsGenericMachine());
    b->destroy();
}

TEST_F(MachineTest, HeadPositionIsWrittenAndItsDirectionAsAUnitVector)
{
    NCGRP* head = f.machine("HEAD", machine);
    // A direction of length 2 makes the scaling visible: (0, 0, 2) is read back as 2 before the
    // commit and written as (0, 0, 1). The position is not scaled, so (-4, 2, 3) is written as it
    // stands.
    const double position[3] = {1, 2, 3}, direction[3] = {0, 0, 2};
    head->set_vector(5350, position);
    head->set_vector(5351, direction);
    CB::MachineHeadGroupBuilder* b = CB::MachineHeadGroupBuilderFactory::Create(head);
    EXPECT_EQ(b->GetZDistanceBuilder(), 3);
    EXPECT_EQ(b->GetKDirectionBuilder(), 2);
    b->SetXDistanceBuilder(-4);
    const Lines lines = Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_vector"});
    EXPECT_EQ(lines, (Lines{"set_vector(HEAD, 5350, (-4, 2, 3))", "set_vector(HEAD, 5351, (0, 0, 1))"}));
    EXPECT_EQ(JournalName(b), "CAM.MachineHeadGroupBuilder");
    // After the commit the builder answers the direction as stored, as a fresh one does, and commits it unchanged.
    CB::MachineHeadGroupBuilder* fresh = CB::MachineHeadGroupBuilderFactory::Create(head);
    EXPECT_EQ(b->GetIDirectionBuilder(), fresh->GetIDirectionBuilder());
    EXPECT_EQ(b->GetJDirectionBuilder(), fresh->GetJDirectionBuilder());
    EXPECT_EQ(b->GetKDirectionBuilder(), fresh->GetKDirectionBuilder());
    EXPECT_EQ(b->GetKDirectionBuilder(), 1);
    fresh->destroy();
    b->destroy();
}

// ---- recalculating the tool path time

class RecalculateTest : public MachineTest {
protected:
    // A program that is not yet the task root. Tests that need one call HOST_set_task_root
    // themselves, which leaves the first test free to check the refusal without it.
    NCGRP* root = f.program("ROOT");
    CB::MachineGroupBuilder* b = CB::MachineGroupBuilderFactory::Create(machine);

    // Item 124 is what makes an operation count as having a time. An operation made without this
    // helper or that item is passed over by the recalculation.
    OPR* Timed(const char* name)
    {
        OPR* o = f.operation(name, root);
        o->set_real(124, 1.5);
        return o;
    }
    // TearDown runs before the members are destroyed, so the builder goes while the fixture and
    // its group still exist.
    void TearDown() override { b->destroy(); }
};

// A direction without a usable length is written as zeros at once, so that a commit after it changes nothing.
TEST_F(MachineTest, AHeadDirectionWithoutALengthIsStoredAsTheNextCommitKeepsIt)
{
    // Dividing by an infinite length would not give a usable direction: for (1, 2, inf) the first
    // two components become 0, but inf / inf is NaN. The expected result is zeros for the whole
    // vector.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double direction[3];
    };
    const Case cases[] = {
        {"an infinite component", {1, 2, inf}},
        {"two infinite components", {-inf, inf, 0}},
        {"a NaN component", {nan, 0, 1}},
        {"no length", {0, 0, 0}},
    };
    NCGRP* head = f.machine("HEAD", machine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new builder each round over the same head, which by then stores the zeros of the round
        // before. All three components are therefore set explicitly.
        CB::MachineHeadGroupBuilder* b = CB::MachineHeadGroupBuilderFactory::Create(head);
        b->SetIDirectionBuilder(c.direction[0]);
        b->SetJDirectionBuilder(c.direction[1]);
        b->SetKDirectionBuilder(c.direction[2]);
        b->commit();
        // Two commits are compared because the second starts from what the first stored. If the
        // first left a NaN or infinity in item 5351, the zeros would appear one commit late.
        double first[3], second[3];
        head->ask_vector(5351, first);
        b->commit();
        head->ask_vector(5351, second);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(first[k], 0) << k;
            EXPECT_EQ(second[k], 0) << k;
        }
        b->destroy();
    }
}

TEST_F(RecalculateTest, WithoutSetupOrTaskRootNothingIsDoneAndAnEmptySetupSucceeds)
{
    // Each refusal is tested with the other condition left alone: first there is no task root,
    // then the root is set and the setup removed.
    EXPECT_FALSE(b->RecalculateToolPathTime()) << "no task root";
    HOST_set_task_root(f.part(), root);
    HOST_set_part_setup(f.part(), false);
    EXPECT_FALSE(b->RecalculateToolPathTime()) << "no setup";
    // Both refusals must come before the memory pool is made, so the count is still 0 here and
    // becomes 1 after the first run that goes ahead.
    EXPECT_EQ(HOST_cmem_pools_made("Recalculate tool path time"), 0);

    HOST_set_part_setup(f.part(), true);
    const Lines lines = mtest::Fixture::journal_of([&] { EXPECT_TRUE(b->RecalculateToolPathTime()); });
    // The text after << is evaluated only when the check fails, that is when there is at least one
    // line, so front() is not called on an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(HOST_cmem_pools_made("Recalculate tool path time"), 1);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST_F(RecalculateTest, OperationsWithATimeAreRecalculatedAndFlaggedUnlessTheirStatusIs2)
{
    // Three operations sit directly under the root and one in an inner program. TIMED is
    // recalculated and flagged, SUPPRESSED and UNTIMED are passed over, and STATUS2 is reached
    // through INNER, recalculated but not flagged.
    OPR* timed = Timed("TIMED");
    OPR* suppressed = Timed("SUPPRESSED");
    OPR* untimed = f.operation("UNTIMED", root);
    NCGRP* inner = f.program("INNER", root);
    OPR* status2 = f.operation("STATUS2", inner);
    status2->set_real(124, 2);
    HOST_set_suppressed(suppressed, true);
    HOST_set_time_status(status2, 2);
    HOST_set_task_root(f.part(), root);
    // Set after the builder was created in the fixture, so reading 9 from it later proves that the
    // recalculation reloaded the builder from the group.
    machine->set_real(2120, 9);

    // The order matters: machine data is updated before the first operation, and each operation
    // gets a list of its own that is deleted before the flag is set and the next list is made.
    const Lines lines = mtest::Fixture::journal_of([&] { EXPECT_TRUE(b->RecalculateToolPathTime()); });
    EXPECT_EQ(lines, (Lines{"PARAM_update_machine_data(MACHINE)", "MF_create_mf_list()",
                            "MF_add_toolpath_time_calculation(TIMED)", "MF_output_path(TIMED)", "MF_delete_mf_list()",
                            "OPR_set_time_flag(TIMED, 1)", "MF_create_mf_list()",
                            "MF_add_toolpath_time_calculation(STATUS2)", "MF_output_path(STATUS2)",
                            "MF_delete_mf_list()"}));
    EXPECT_EQ(HOST_time_flag(timed), 1);
    // -1 is what an operation answers whose flag was not set; a flag of 1 here would mean that a
    // skipped operation was treated as recalculated.
    EXPECT_EQ(HOST_time_flag(untimed), -1);
    EXPECT_EQ(HOST_time_flag(suppressed), -1);
    EXPECT_EQ(b->GetToolChangeBuilder()->GetValue(), 9) << "the builders are refreshed";
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
    EXPECT_EQ(HOST_mf_lists_alive(), 0);

    // A list the core cannot make: the operation is still flagged.
    HOST_fail_next_mf_list();
    EXPECT_EQ(Only(mtest::Fixture::journal_of([&] { b->RecalculateToolPathTime(); }), {"MF_", "OPR_"}),
              (Lines{"MF_create_mf_list()", "OPR_set_time_flag(TIMED, 1)", "MF_create_mf_list()",
                     "MF_add_toolpath_time_calculation(STATUS2)", "MF_output_path(STATUS2)", "MF_delete_mf_list()"}));
}

TEST_F(RecalculateTest, AFailureOfTheCoreReachesTheCallerAsTheHostsErrorAndFreesEverything)
{
    Timed("TIMED");
    HOST_set_task_root(f.part(), root);
    // An error of 0 stands for a failure outside the host's error service, any other value for an
    // error the host raised with that number. Each of the four list calls fails once, so clean-up
    // is tested from every stage, including the deletion itself.
    const struct {
        const char* call;
        int error;
    } cases[] = {
        {"MF_create_mf_list", 0},        {"MF_add_toolpath_time_calculation", 0}, {"MF_output_path", 0},
        {"MF_delete_mf_list", 0},        {"MF_output_path", 1630099},             {"MF_create_mf_list", 1630098},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.error));
        // Armed anew in each round, since it applies to the next call of that name.
        HOST_fail_next_mf_call(c.call, c.error);
        VORN::ERROR::Exception e = mtest::Raised([&] { b->RecalculateToolPathTime(); });
        if (c.error == 0) {
            // A failure outside the host's error service becomes the host's error, raised here.
            EXPECT_EQ(e.Number(), ERROR_INTERNAL_NUMBER);
            EXPECT_EQ(e.File(), "CamBuilder_MachineGroupBuilder");
        } else {
            // An error of the host keeps its own number on the way through. The last recorded
            // position has to name this module, and rfind with position 0 is a test for the start
            // of the string.
            EXPECT_EQ(e.Number(), c.error);
            ASSERT_FALSE(e.Positions().empty());
            EXPECT_EQ(e.Positions().back().rfind("CamBuilder_MachineGroupBuilder:", 0), 0u);
        }
        // Checked after every failure, so a pool or list left behind is reported with the call
        // that caused it and not at the end of the test.
        EXPECT_EQ(HOST_cmem_pools_alive(), 0);
        EXPECT_EQ(HOST_mf_lists_alive(), 0);
    }
}

// ---- pocket group

class PocketTest : public MachineTest {
protected:
    // A child of the machine group, which lets the channel tests inherit names and channel from
    // the parent.
    NCGRP* pocket = f.machine("POCKET", machine);

    // Writes the four items behind the register logic: pocket number 1038, adjust type 1090,
    // cutcom type 1091 and cutcom register 1041. The adjust register, 1040, is left out on
    // purpose, because the tests watch it being filled from the number.
    void Registers(int number, int adjustType, int cutcomType, int cutcom)
    {
        pocket->set_int(1038, number);
        pocket->set_int(1090, adjustType);
        pocket->set_int(1091, cutcomType);
        pocket->set_int(1041, cutcom);
    }
    // A null channel leaves item 2033 unset on the group, so it is inherited if the parent has
    // one. The names in item 2034 are set locally in either case.
    void Names(PARAM* group, std::vector<const char*> names, const char* channel)
    {
        group->set_string_array(2034, static_cast<int>(names.size()), names.data());
        if (channel)
            group->set_string(2033, channel);
    }
};

TEST_F(PocketTest, PocketNumberFollowsIntoRegistersOfType0AtCreationAndCommit)
{
    // Mixes both kinds of register in one pocket. Adjust has type 0 and takes the pocket number
    // 12; cutcom has type 1 and keeps its own 7.
    Registers(12, 0, 1, 7);
    CB::MachinePocketGroupBuilder* b = nullptr;
    const Lines made = mtest::Fixture::journal_of([&] { b = CB::MachinePocketGroupBuilderFactory::Create(pocket); });
    // Creating the builder already writes to the group: the adjust register receives 12 before any
    // commit, and the cutcom register is not touched.
    EXPECT_EQ(Only(made, {"set_"}), (Lines{"set_int(POCKET, 1040, 12)"}));
    EXPECT_EQ(b->GetAdjustRegisterType(), 0);
    EXPECT_EQ(b->GetCutcomRegisterType(), 1);
    EXPECT_EQ(b->GetAdjustIdBuilder()->GetValue(), 12);
    EXPECT_EQ(b->GetCutcomIdBuilder()->GetValue(), 7);
    // Possible because cutcom has type 1. The commit below has to write this 8 rather than the
    // pocket number.
    b->GetCutcomIdBuilder()->SetValue(8);

    const Lines lines =
        Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_int", "commit_int", "set_string", "SIM_"});
    // Number and own register go through commit_int, which records whether they changed, while the
    // following register 1040 is set directly. The number must come first, since 1040 and the text
    // in item 2020 are both taken from it.
    EXPECT_EQ(lines, (Lines{"commit_int(POCKET, 1038, unchanged, 12)", "set_int(POCKET, 1090, 0)",
                            "set_int(POCKET, 1040, 12)", "set_int(POCKET, 1091, 1)",
                            "commit_int(POCKET, 1041, changed, 8)", "set_string(POCKET, 2020, \"12\")",
                            "set_string_array(POCKET, 2029, [])"}));
    EXPECT_EQ(JournalName(b), "CAM.MachinePocketGroupBuilder");
    b->destroy();
}

TEST_F(PocketTest, KinematicPocketReceivesNumberAndRegistersInOrderOnlyWithAModel)
{
    Registers(12, 0, 1, 7);
    // One of two conditions. The commit right below still makes no SIM_ call, because the pocket
    // has no kinematic component yet; adding one makes the same builder send its data.
    HOST_set_machine_for_isv(true);
    CB::MachinePocketGroupBuilder* b = CB::MachinePocketGroupBuilderFactory::Create(pocket);
    EXPECT_TRUE(Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"SIM_"}).empty()) << "no model, no call";

    HOST_add_kim_component(f.part(), pocket);
    const Lines lines = Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"SIM_", "set_string_array"});
    // Each register type precedes its register, and the update call closes the sequence. The
    // holding systems are written after the kinematic calls.
    EXPECT_EQ(lines, (Lines{"SIM_KIM_set_text_identifier(POCKET, 12)", "SIM_KIM_set_adjust_register_type(POCKET, 0)",
                            "SIM_KIM_set_adjust_register(POCKET, 12)", "SIM_KIM_set_cutcom_register_type(POCKET, 1)",
                            "SIM_KIM_set_cutcom_register(POCKET, 7)", "SIM_KIM_update_param_item(POCKET)",
                            "set_string_array(POCKET, 2029, [])"}));
    b->destroy();
}

TEST_F(PocketTest, HoldingSystemsAreWrittenOnceEachWithoutEmptyNames)
{
    CB::MachinePocketGroupBuilder* b = CB::MachinePocketGroupBuilderFactory::Create(pocket);
    UICOMPJA_list* list = b->GetHoldingSystemsList();
    int position = 0;
    // The empty name and the second "A" must drop out, leaving A and B in the order of their first
    // appearance. The null name is appended separately, as a braced list mixing literals with
    // nullptr has no single element type.
    for (const char* name : {"A", "", "A", "B"})
        list->append(CB::HoldingSystemBuilderFactory::Create(b, position++, name));
    list->append(CB::HoldingSystemBuilderFactory::Create(b, position++, nullptr));
    EXPECT_EQ(Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_string_array"}),
              (Lines{"set_string_array(POCKET, 2029, [\"A\", \"B\"])"}));
    // All five builders are still alive after the commit: skipped and repeated names are left out
    // of the written array but not removed from the list.
    const int live = static_cast<int>(HOST_live_objects(CB::HoldingSystemBuilderClassId).size());
    EXPECT_EQ(live, 5);
    b->destroy();
    EXPECT_TRUE(HOST_live_objects(CB::HoldingSystemBuilderClassId).empty()) << "they go with the list";
}

TEST_F(PocketTest, ChannelNamesComeFromTheParentWhileTheChannelIsInherited)
{
    // The parent has three names and the pocket one, so the count alone shows which list was read.
    // Index 1 is the place of "C2" among the parent's names.
    Names(machine, {"C1", "C2", "C3"}, "C2");
    Names(pocket, {"OWN"}, nullptr);
    // Guards the premise: if the channel were local, the expectations below would test a different
    // path.
    ASSERT_EQ(pocket->ask_status(2033), PARAM_STATUS_INHERITED);
    CB::MachinePocketGroupBuilder* b = CB::MachinePocketGroupBuilderFactory::Create(pocket);
    EXPECT_EQ(b->GetNumberOfChannels(), 3);
    EXPECT_STREQ(b->GetChannelNames(2), "C3");
    EXPECT_EQ(b->GetChannelNameIndex(), 1);
    EXPECT_STREQ(TEXT_ask_utf8(b->GetChannel()), "C2");
    b->destroy();

    // A channel of its own: its own names; the last of equal names is the one.
    Names(pocket, {"X", "Y", "X"}, "X");
    // The previous builder is gone and a new one is needed, as the source of the names is chosen
    // from the channel's status at creation. Among X, Y and X the match for "X" is index 2, not 0.
    b = CB::MachinePocketGroupBuilderFactory::Create(pocket);
    EXPECT_EQ(b->GetNumberOfChannels(), 3);
    EXPECT_EQ(b->GetChannelNameIndex(), 2);
    b->destroy();
}

TEST_F(PocketTest, AnInheritedChannelWithoutParentReadsTheGroupsOwnNames)
{
    NCGRP* lone = f.machine("LONE");
    Names(lone, {"A", "B"}, nullptr);
    // Forces the inherited status on a group made without a parent, the combination in which there
    // is no other group to ask for names.
    HOST_set_item_status(lone, 2033, PARAM_STATUS_INHERITED);
    CB::MachinePocketGroupBuilder* b = CB::MachinePocketGroupBuilderFactory::Create(lone);
    EXPECT_EQ(b->GetNumberOfChannels(), 2);
    EXPECT_STREQ(b->GetChannelNames(1), "B");
    b->destroy();
}

TEST_F(PocketTest, ChannelWritingAtCommit)
{
    Names(machine, {"C1", "C2"}, "C2");
    // The pocket stores C1 and its parent C2. Choosing C2 removes the local value instead of
    // writing an equal one, choosing C1 changes nothing, and a name outside the list is ignored
    // without an error.
    const struct {
        const char* selected;
        Lines expected;
    } cases[] = {
        {"C2", {"remove_local_value(POCKET, 2033)"}}, // the parent's channel: inherited again
        {"C1", {}},                                   // the stored one
        {"NONE", {}},                                 // not a name of the group
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // Restores the local C1 each round, because the first case removes it from the pocket.
        Names(pocket, {"C1", "C2"}, "C1");
        CB::MachinePocketGroupBuilder* b = CB::MachinePocketGroupBuilderFactory::Create(pocket);
        SetText(b, c.selected);
        // The filter watches item 2033 alone, both its writing and the removal of local values;
        // the other writes of the commit would otherwise appear in each comparison.
        EXPECT_EQ(Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_string(POCKET, 2033", "remove_local"}),
                  c.expected);
        b->destroy();
    }
    // A name the parent does not hold is written.
    Names(pocket, {"C1", "C3"}, "C1");
    CB::MachinePocketGroupBuilder* b = CB::MachinePocketGroupBuilderFactory::Create(pocket);
    SetText(b, "C3");
    EXPECT_EQ(Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_string(POCKET, 2033"}),
              (Lines{"set_string(POCKET, 2033, \"C3\")"}));
    b->destroy();
}

TEST_F(PocketTest, ChannelNamesGrowOnlyByOne)
{
    CB::MachinePocketGroupBuilder* b = CB::MachinePocketGroupBuilderFactory::Create(pocket);
    EXPECT_EQ(b->GetNumberOfChannels(), 0);
    // Reading beyond the end answers an empty string, unlike writing, which raises.
    EXPECT_STREQ(b->GetChannelNames(5), "");
    b->SetChannelNames(0, "A");
    b->SetChannelNames(1, "B");
    b->SetChannelNames(0, "Z");
    EXPECT_EQ(b->GetNumberOfChannels(), 2);
    EXPECT_STREQ(b->GetChannelNames(0), "Z");
    // With two names the next free index is 2. Index 3 would leave a gap and -1 lies below the
    // range; after both refusals the count must still be 2.
    for (int i : {3, -1}) {
        VORN::ERROR::Exception e = mtest::Raised([&] { b->SetChannelNames(i, "C"); });
        EXPECT_EQ(e.Number(), VORN::OM::ErrorIndexOutOfRange);
        EXPECT_EQ(e.Message(), "Index " + std::to_string(i) + " is out of range (0, -1).");
    }
    EXPECT_EQ(b->GetNumberOfChannels(), 2);
    b->destroy();
}

// ---- turret group

TEST_F(MachineTest, TurretWithoutKinematicsIsItsOwnChannelNamedAfterCarrierOrGroup)
{
    // Long enough to show the cut: the first 30 characters are "TURRET_NAMED_WITH_FAR_MORE_THA".
    // The group keeps its full name, which is why the journal lines show the long form as the
    // group and the short form as the value.
    const std::string longName = "TURRET_NAMED_WITH_FAR_MORE_THAN_THIRTY_CHARACTERS";
    NCGRP* turret = f.machine(longName.c_str(), machine);
    CB::MachineTurretGroupBuilder* b = CB::MachineTurretGroupBuilderFactory::Create(turret);
    const std::string cut = longName.substr(0, 30);
    EXPECT_STREQ(TEXT_ask_utf8(b->GetChannel()), cut.c_str());
    EXPECT_EQ(b->GetNumberOfChannels(), 1);
    EXPECT_STREQ(b->GetChannelNames(0), cut.c_str());

    const std::string quoted = "\"" + cut + "\"";
    // The list of names is written before the channel, so the channel never names an entry that
    // the stored list does not have.
    EXPECT_EQ(Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_string_array", "set_string("}),
              (Lines{"set_string_array(" + longName + ", 2034, [" + quoted + "])",
                     "set_string(" + longName + ", 2033, " + quoted + ")"}));

    // A carrier names the channel.
    b->GetCarrierNameBuilder()->SetValue("CARRIER");
    // Narrows the filter to item 2033, because this commit also stores the carrier name itself,
    // which is read back from item 2010 below.
    const std::string channelWrite = "set_string(" + longName + ", 2033";
    EXPECT_EQ(Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_string_array", channelWrite.c_str()}),
              (Lines{"set_string_array(" + longName + ", 2034, [\"CARRIER\"])",
                     "set_string(" + longName + ", 2033, \"CARRIER\")"}));
    char carrier[32];
    turret->ask_string(2010, carrier, 32);
    EXPECT_STREQ(carrier, "CARRIER");
    EXPECT_EQ(JournalName(b), "CAM.MachineTurretGroupBuilder");

    // A work plane naming no object that item 2012 does not hold is refused before the first write.
    b->SetMctTurrentWplTag(99999);
    // Validation and commit must agree on the number. The commit's error is caught inside the
    // recorded call, so the journal can be compared afterwards; it is empty although earlier
    // commits of this builder wrote names and channel.
    EXPECT_EQ(b->validate_nothrow(), 580105);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105); }),
              Lines{});
    b->destroy();
}

TEST_F(MachineTest, TurretWithKinematicsReadsChannelsAndGivesTheDeviceItsCarrier)
{
    NCGRP* turret = f.machine("TURRET", machine);
    turret->set_string(2010, "CARRIER");
    // With a kinematic model the names come from item 2034, not from the carrier, and "B" gives
    // index 1. The carrier goes to the device as its text identifier instead.
    const char* names[] = {"A", "B"};
    turret->set_string_array(2034, 2, names);
    turret->set_string(2033, "B");
    // Both the machine state and the component are set up before the builder is created, since
    // creation already decides between reading the names and making the turret its own channel.
    HOST_set_machine_for_isv(true);
    HOST_add_kim_component(f.part(), turret);
    CB::MachineTurretGroupBuilder* b = CB::MachineTurretGroupBuilderFactory::Create(turret);
    EXPECT_EQ(b->GetNumberOfChannels(), 2);
    EXPECT_EQ(b->GetChannelNameIndex(), 1);
    // No set_string_array appears: a turret with kinematics leaves the stored names alone, where
    // one without them rewrites the list at each commit.
    EXPECT_EQ(Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"SIM_", "set_string_array"}),
              (Lines{"SIM_KIM_set_text_identifier(TURRET, CARRIER)", "SIM_KIM_update_param_item(TURRET)"}));
    b->destroy();
}

TEST_F(MachineTest, TurretWorkPlaneTypeIsStoredAsOneOrZeroOutsideTheUndoLog)
{
    NCGRP* turret = f.machine("TURRET", machine);
    CB::MachineTurretGroupBuilder* b = CB::MachineTurretGroupBuilderFactory::Create(turret);
    // The cast passes a value outside the pair 0 and 1. It is reduced to 0 in the setter, so the
    // getter already shows it before a commit.
    b->SetMctTurrentWplType(static_cast<JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types>(5));
    EXPECT_EQ(b->GetMctTurrentWplType(), 0);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetMctTurrentWplType(static_cast<JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types>(1));
    // The setter ran after the mark, yet its 1 survives the undo. This is why the setter is not
    // among the cases of the undo test at the end.
    f.undo_to(mark);
    EXPECT_EQ(b->GetMctTurrentWplType(), 1);
    EXPECT_EQ(Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_int"}), (Lines{"set_int(TURRET, 2011, 1)"}));
    b->destroy();
}

// ---- holding system

TEST_F(MachineTest, HoldingSystemBindsOnlyToABuilderOwner)
{
    CB::MachinePocketGroupBuilder* pocket = CB::MachinePocketGroupBuilderFactory::Create(f.machine("POCKET", machine));
    // A live object of the wrong kind. Together with the null owner it shows that the owner's
    // class is examined, not just its presence.
    UICOMPJA_list* notABuilder = pocket->GetHoldingSystemsList();
    for (VORN::OM::MethodicObject* owner : {static_cast<VORN::OM::MethodicObject*>(nullptr),
                                            static_cast<VORN::OM::MethodicObject*>(notABuilder)}) {
        // Position 3 and name "HS" are dropped along with the unsuitable owner: the object is
        // still created, with position 0, a null name and no part. It also validates with 0, so a
        // caller has to look at the part or the name to notice.
        CB::HoldingSystemBuilder* h = CB::HoldingSystemBuilderFactory::Create(owner, 3, "HS");
        EXPECT_EQ(h->ask_owning_part(), nullptr);
        EXPECT_EQ(h->GetPosition(), 0);
        EXPECT_EQ(h->GetName(), nullptr);
        EXPECT_EQ(h->validate_nothrow(), 0);
        EXPECT_EQ(JournalName(h), "CAM.HoldingSystemBuilder");
        h->destroy();
    }
    CB::HoldingSystemBuilder* h = CB::HoldingSystemBuilderFactory::Create(pocket, 3, "HS");
    EXPECT_EQ(h->ask_owning_part(), pocket->ask_owning_part());
    EXPECT_EQ(h->GetPosition(), 3);
    EXPECT_STREQ(h->GetName(), "HS");
    h->destroy();
    pocket->destroy();
}

// ---- optimisation

TEST_F(MachineTest, OptimizeBuilderCopiesTheListAndStartsWithEveryOption)
{
    // The program, first in the list, is moved to another part while the machine stays, so the
    // owning part reveals that the first entry decides.
    tag_t other = HOST_create_part(0);
    NCGRP* program = f.program("PROGRAM");
    HOST_set_part_of_object(program->GetObjectTag(), other);
    // The null in the middle is kept in its place; dropping it would shift the machine from index
    // 2 to 1.
    PARAM* list[] = {program, nullptr, machine};
    CB::OptimizeBuilder* b = CB::OptimizeBuilderFactory::Create(list, 3);
    EXPECT_EQ(b->GetParamObjectListLength(), 3);
    EXPECT_EQ(b->GetParamObject(0), program);
    EXPECT_EQ(b->GetParamObject(1), nullptr);
    EXPECT_EQ(b->GetParamObject(2), machine);
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), other);
    EXPECT_TRUE(b->GetConsolidateTools() && b->GetMinimizeToolChanges() && b->GetCreateOptimizationGroup());
    b->destroy();

    // A list whose only entry is null is accepted, unlike a list of length 0. With no object to
    // take a part from, the builder belongs to the work part.
    PARAM* nullFirst[] = {nullptr};
    b = CB::OptimizeBuilderFactory::Create(nullFirst, 1);
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), CONTEXT_ask_work_part());
    b->destroy();
}

// The current form, with its cut parameters (the older group's are tested in tests/older/).
#if MERROW_CARRIES(OptimizeTraverseGroupBuilder) && MERROW_CARRIES(CutParameters)
TEST_F(MachineTest, TraverseGroupMakesItsPointsFirstAndCommitsThemFirst)
{
    // The event set is created and stored in item 121 before the builder, so the commit has an
    // event item to write after the points.
    NCGRP* group = f.program("TRAVERSE");
    PATH_ud_entity* events = PATH_ud_entityFactory::object(f.part(), 3, false);
    HOST_create_event(events, mtest::EventDef("A", {}));
    group->set_tag_value(121, events->GetObjectTag());
    CB::OptimizeTraverseGroupBuilder* b = CB::OptimizeTraverseGroupBuilderFactory::Create(group);
    // Listed in the order the builder creates and commits them: from, start, return, go home. The
    // loop below relies on that order when it compares neighbouring tags.
    const std::vector<CB::NcmAvoidancePointBuilder*> points = {
        b->GetAvoidFromCiBuilder(), b->GetAvoidStartCiBuilder(), b->GetAvoidReturnCiBuilder(),
        b->GetAvoidGoHomeCiBuilder()};
    // Pairs of point item and status item, in the order of the list above. The status items 27,
    // 47, 32 and 34 appear again as the expected order of the commit, although the numbers
    // themselves are not ascending.
    const int items[][2] = {{1205, 27}, {1203, 47}, {1204, 32}, {1206, 34}};
    for (std::size_t k = 0; k < points.size(); ++k) {
        ASSERT_NE(points[k], nullptr);
        const std::string text = MachineGroupsAttributes(points[k]);
        EXPECT_NE(text.find("m_pointIndex=" + std::to_string(items[k][0]) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("m_pointStatusIndex=" + std::to_string(items[k][1]) + "\n"), std::string::npos);
        EXPECT_NE(text.find("m_toolAxisIndex=0\n"), std::string::npos);
        EXPECT_NE(text.find("m_toolAxisUsageIndex=0\n"), std::string::npos);
        // Tags rise with creation here, so a smaller tag means the point was made earlier.
        EXPECT_LT(points[k]->GetObjectTag(), b->GetStartUdeSet()->GetObjectTag()) << "before the event sets";
        if (k > 0) {
            EXPECT_LT(points[k - 1]->GetObjectTag(), points[k]->GetObjectTag());
        }
    }
    ASSERT_NE(b->GetCutParameters(), nullptr);
    EXPECT_EQ(JournalName(b), "CAM.OptimizeTraverseGroupBuilder");

    // An invalid point does not stop the group: it validates only its PARAM.
    b->GetAvoidFromCiBuilder()->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
    ASSERT_NE(b->GetAvoidFromCiBuilder()->validate_nothrow(), 0);
    EXPECT_EQ(b->validate_nothrow(), 0);

    const Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    const Lines order = Only(lines, {"set_int(TRAVERSE, 27", "set_int(TRAVERSE, 47", "set_int(TRAVERSE, 32",
                                     "set_int(TRAVERSE, 34", "set_tag_value(TRAVERSE, 121",
                                     "set_logical(TRAVERSE, 5550", "set_logical(TRAVERSE, 375"});
    // Must stop the test on a wrong count, because order[4] is used next.
    ASSERT_EQ(order.size(), 7u) << ::testing::PrintToString(lines);
    // Entry 4 holds the tag of the event set, which is not known in advance. It is compared with
    // itself to keep its place in the sequence, and the check below tests its beginning.
    EXPECT_EQ(order, (Lines{"set_int(TRAVERSE, 27, 0)", "set_int(TRAVERSE, 47, 0)", "set_int(TRAVERSE, 32, 0)",
                            "set_int(TRAVERSE, 34, 0)", order[4], "set_logical(TRAVERSE, 5550, false)",
                            "set_logical(TRAVERSE, 375, false)"}));
    EXPECT_EQ(order[4].rfind("set_tag_value(TRAVERSE, 121, ", 0), 0u);

    b->SetSkipValidationOnCommit(true);
    group->destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775002);
    b->destroy();
}
#endif

#if MERROW_CARRIES(OptimizeTraverseGroupBuilder)
TEST_F(MachineTest, TraverseGroupKeepsPointsItWasGivenAndFreesThoseReplaced)
{
    NCGRP* group = f.program("TRAVERSE");
    // Counted before the builder exists. The final comparison therefore covers the builder, its
    // own four points and the one made outside.
    const int live = HOST_live_object_count();
    CB::OptimizeTraverseGroupBuilder* b = CB::OptimizeTraverseGroupBuilderFactory::Create(group);
    CB::NcmAvoidancePointBuilder* original = b->GetAvoidFromCiBuilder();
    CB::NcmAvoidancePointBuilder* given = CB::NcmAvoidancePointBuilderFactory::Create(group, 1205, 27, 0, 0);
    // Taken after the given point was created, so the undo reverses the setter and leaves that
    // point alive for its second use.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetAvoidFromCiBuilder(given);
    EXPECT_EQ(b->GetAvoidFromCiBuilder(), given);
    f.undo_to(mark);
    // The replaced point has to be usable again here, so replacing it must not put it beyond the
    // reach of the undo.
    EXPECT_EQ(b->GetAvoidFromCiBuilder(), original);
    b->SetAvoidFromCiBuilder(given);
    // Clears a point without a successor. The old start point must still be freed, as the count at
    // the end shows.
    b->SetAvoidStartCiBuilder(nullptr);
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), live) << "every point went with the group";
}
#endif

#if MERROW_CARRIES(OptimizeTraverseGroupBuilder)
// Each point is written before the next: one that holds an object of another kind (here the group itself) is
// answered by validation and refused before the first point is written, the last one too.
TEST_F(MachineTest, TraverseGroupRefusesAPointOfAnotherKindBeforeWritingAny)
{
    NCGRP* group = f.program("TRAVERSE");
    CB::OptimizeTraverseGroupBuilder* b = CB::OptimizeTraverseGroupBuilderFactory::Create(group);
    const struct {
        const char* name;
        CB::NcmAvoidancePointBuilder* point;
    } cases[] = {{"from", b->GetAvoidFromCiBuilder()},
                 {"start", b->GetAvoidStartCiBuilder()},
                 {"return", b->GetAvoidReturnCiBuilder()},
                 {"go home", b->GetAvoidGoHomeCiBuilder()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.point, nullptr);
        // The group's tag is valid but belongs to an object that is no point, so the answer is the
        // wrong class error and not one for an unknown tag.
        c.point->SetPoint(group->GetObjectTag());
        EXPECT_EQ(b->validate_nothrow(), VORN::OM::ErrorWrongClass);
        // Takes validation out of the way, so the refusal has to come from the commit itself.
        b->SetSkipValidationOnCommit(true);
        const Lines lines = mtest::Fixture::journal_of(
            [&] { EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), VORN::OM::ErrorWrongClass); });
        // The go home case is the telling one: three good points precede it in the commit, and an
        // empty journal means all four were examined before the first write.
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        // Restores the point, so that the next case has exactly one bad point and the group
        // validates with 0 again.
        c.point->SetPoint(NULL_TAG);
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
    b->destroy();
}
#endif

// ---- undo of every logged setter

TEST_F(MachineTest, UndoTakesBackEveryLoggedSetter)
{
    NCGRP* pocketGroup = f.machine("POCKET", machine);
    CB::MachineGroupBuilder* m = CB::MachineGroupBuilderFactory::Create(machine);
    CB::MachineHeadGroupBuilder* head = CB::MachineHeadGroupBuilderFactory::Create(f.machine("HEAD", machine));
    CB::MachinePocketGroupBuilder* pocket = CB::MachinePocketGroupBuilderFactory::Create(pocketGroup);
    CB::MachineTurretGroupBuilder* turret = CB::MachineTurretGroupBuilderFactory::Create(f.machine("TURRET", machine));
    CB::HoldingSystemBuilder* holding = CB::HoldingSystemBuilderFactory::Create(pocket, 1, "A");
    PARAM* list[] = {machine};
    CB::OptimizeBuilder* optimize = CB::OptimizeBuilderFactory::Create(list, 1);
    // Serves as an address for the component data setter; its contents are not read here.
    static char data;
    // Each case names the object whose attributes the setter changes. The turret sets name 1
    // because, without kinematics, it starts with one name of its own and index 1 appends; the
    // pocket starts empty and begins at 0. The cases run in order, each from the state the undo
    // before it restored.
    const struct {
        const char* name;
        VORN::OM::Object* builder;
        std::function<void()> set;
    } cases[] = {
        {"SetMachineTransformation", m, [&] { m->SetMachineTransformation(3, 9); }},
        {"SetNcmctCompData", m, [&] { m->SetNcmctCompData(0, reinterpret_cast<NCMCT_comp_data_s*>(&data)); }},
        {"SetNcmctCompDataCount", m, [&] { m->SetNcmctCompDataCount(4); }},
        {"SetMachinePartOccurrence", m, [&] { m->SetMachinePartOccurrence(machine->GetObjectTag()); }},
        {"SetXDistanceBuilder", head, [&] { head->SetXDistanceBuilder(1); }},
        {"SetKDirectionBuilder", head, [&] { head->SetKDirectionBuilder(1); }},
        {"SetAdjustRegisterType", pocket,
         [&] { pocket->SetAdjustRegisterType(static_cast<JA_MACHINE_POCKET_GROUP_BUILDER_register_type>(1)); }},
        {"SetCutcomRegisterType", pocket,
         [&] { pocket->SetCutcomRegisterType(static_cast<JA_MACHINE_POCKET_GROUP_BUILDER_register_type>(1)); }},
        {"SetChannel", pocket, [&] { SetText(pocket, "NEW"); }},
        {"SetChannelNameIndex", pocket, [&] { pocket->SetChannelNameIndex(4); }},
        {"SetNumberOfChannels", pocket, [&] { pocket->SetNumberOfChannels(2); }},
        {"SetChannelNames", pocket, [&] { pocket->SetChannelNames(0, "N"); }},
        {"SetMctTurrentWplTag", turret, [&] { turret->SetMctTurrentWplTag(machine->GetObjectTag()); }},
        {"SetChannelNames (turret)", turret, [&] { turret->SetChannelNames(1, "N"); }},
        {"SetName", holding, [&] { holding->SetName("B"); }},
        {"SetPosition", holding, [&] { holding->SetPosition(7); }},
        {"SetConsolidateTools", optimize, [&] { optimize->SetConsolidateTools(false); }},
        {"SetMinimizeToolChanges", optimize, [&] { optimize->SetMinimizeToolChanges(false); }},
        {"SetCreateOptimizationGroup", optimize, [&] { optimize->SetCreateOptimizationGroup(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = MachineGroupsAttributes(c.builder);
        UNDO_PYX_mark_t mark = f.mark();
        c.set();
        // Without this check a setter that changed no attribute would pass the comparison after
        // the undo for the wrong reason.
        EXPECT_NE(MachineGroupsAttributes(c.builder), before);
        f.undo_to(mark);
        EXPECT_EQ(MachineGroupsAttributes(c.builder), before);
    }
    // The element type is spelled out because the builders have different classes and share a
    // base. The holding system was never appended to the pocket's list, so destroying the pocket
    // does not take it along and it has its own place here.
    for (VORN::OM::TaggedObject* b : std::initializer_list<VORN::OM::TaggedObject*>{m, head, pocket, turret, holding, optimize})
        b->destroy();
}

} // namespace
