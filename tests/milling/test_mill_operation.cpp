// Milling operations: the milling cut parameters they create, item 278, the shared cut-parameter items
// they read, check and write, and the order of their writes. What the older form does alike is tested for both
// libraries in test_operation_bases.cpp.
#include "corvane/milling.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "lurrin/plane.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_LowerLimit.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "milling/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Checks how a milling operation's builder and its cut parameters turn stored items into values
// and back: what creation reads, which edits are refused first, and what a commit writes. The
// usual path is to set items on the operation or its group, make the builder, edit it, then
// validate or commit and compare the journal and the items. Items are set before the builder is
// made or initialised again, because that is when they are read. The operation's fixture extends
// that of the cut parameters, and a probe subclass makes chosen validations fail.
extern int ProbeMillOperationBuilderClassId;

// A milling operation that can be initialised again, as a subclass's InitCreate does, and whose validations fail
// from a given one on.
class ProbeMillOperationBuilder : public MillOperationBuilder {
    MERROW_OM_CLASS(ProbeMillOperationBuilder);

public:
    // Opens the protected InitCreate, so that a test can run it a second time on a live builder.
    void Reinit(PARAM* param) { InitCreate(param); }
    int validate_nothrow() override
    {
        ++validations;
        // With failingFrom at 2, the first call gets the real answer and the second and later ones
        // get 3775254. The call is counted before the comparison, so the numbering starts at 1.
        return failingFrom && validations >= failingFrom ? 3775254 : MillOperationBuilder::validate_nothrow();
    }
    int validations = 0;
    // 0 turns the forced failure off, and the probe then validates as its base does.
    int failingFrom = 0;

protected:
    ProbeMillOperationBuilder(int a, void* b) : MillOperationBuilder(a, b) {}
    void InitCreate(PARAM* param) { MillOperationBuilder::InitCreate(param); }
};

class ProbeMillOperationBuilderFactory {
public:
    static ProbeMillOperationBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeMillOperationBuilder);
MERROW_FACTORY(ProbeMillOperationBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeMillOperationBuilder, "VORN::CamBuilder::MillOperationBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

constexpr auto kPercentTool = CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool;

// The journal class name, freed.
using mtest::JournalName;

// Members are initialised in the order declared: the group needs the fixture and the operation
// needs the group, so this order has to stay.
struct MillCut : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);
};

TEST_F(MillCut, SmallOffsetsAndStepsReadAsTheirDefaults)
{
    // The two items treat small values differently. For 376 a negative offset reads as 0, so -0.3
    // becomes 0.0; for 283 a step of 0 reads as 0.1, while 0.05 is small but kept.
    struct Case {
        int item;
        double stored;
        double read;
    } cases[] = {{376, -0.3, 0.0}, {376, 0.0, 0.0}, {376, 0.2, 0.2}, {283, 0.0, 0.1}, {283, 0.05, 0.05}};
    for (const Case& c : cases) {
        op->set_length(c.item, c.stored);
        CB::MillCutParameters* cut = CB::MillCutParametersFactory::Create(op);
        // The two getters return different pointer types; the cast gives both branches a common
        // one, so that a single check serves both items.
        CB::InheritableDoubleBuilder* value =
            c.item == 376 ? cut->GetPartStockOffset() : static_cast<CB::InheritableDoubleBuilder*>(cut->GetMaxCutStep());
        EXPECT_DOUBLE_EQ(value->GetValue(), c.read) << c.item << " = " << c.stored;
        cut->cascade_destroy();
    }
}

TEST_F(MillCut, AnglesReadInDegreesWhereTheirItemsApply)
{
    // The items hold radians and the builder answers in degrees: pi / 2 becomes 90, and -pi / 4
    // becomes -45, so the sign survives.
    op->set_real(7132, std::numbers::pi / 2);
    op->set_real(7363, std::numbers::pi);
    op->set_real(7364, -std::numbers::pi / 4);
    CB::MillCutParameters* cut = CB::MillCutParametersFactory::Create(op);
    EXPECT_NEAR(cut->GetTlaxisBladeRollAngle(), 90.0, 1e-9);
    EXPECT_NEAR(cut->GetRotaryMaxAngleLimit(), 180.0, 1e-9);
    EXPECT_NEAR(cut->GetRotaryMinAngleLimit(), -45.0, 1e-9);
    cut->cascade_destroy();

    // The items keep their radians and are only marked as not applying. The new builder must
    // therefore answer 0 because of that mark, not because the values are gone.
    f.not_applicable(op, {7132, 7363, 7364});
    cut = CB::MillCutParametersFactory::Create(op);
    EXPECT_EQ(cut->GetTlaxisBladeRollAngle(), 0.0);
    EXPECT_EQ(cut->GetRotaryMaxAngleLimit(), 0.0);
    EXPECT_EQ(cut->GetRotaryMinAngleLimit(), 0.0);
}

TEST_F(MillCut, BlankOverhangTracesAtAToolWhereTheItemHasNoValue)
{
    // The item keeps a stored 3.0 although its status says it has no value. That lets the cases
    // tell the two outcomes apart: 100 with intent 1 while tracing is on, the stored 3.0 with
    // intent 0 while it is off.
    op->set_length(267, 3.0);
    HOST_set_item_status(op, 267, PARAM_STATUS_NO_VALUE);
    struct Case {
        bool tracing;
        double value;
        int intent;
    } cases[] = {{true, 100.0, 1}, {false, 3.0, 0}};
    for (const Case& c : cases) {
        HOST_set_apply_blank_overhang_to_tracing(c.tracing);
        CB::MillCutParameters* cut = CB::MillCutParametersFactory::Create(op);
        EXPECT_DOUBLE_EQ(cut->GetBlankOverhang()->GetValue(), c.value) << c.tracing;
        EXPECT_EQ(cut->GetBlankOverhang()->GetIntent(), c.intent) << c.tracing;
        cut->cascade_destroy();
    }
    // With a value of its own the item is read as it is.
    HOST_set_item_status(op, 267, -1);
    // Tracing is on again, so the 3.0 read below shows that the status decides too: the switch
    // alone does not bring in the 100.
    HOST_set_apply_blank_overhang_to_tracing(true);
    EXPECT_DOUBLE_EQ(CB::MillCutParametersFactory::Create(op)->GetBlankOverhang()->GetValue(), 3.0);
}

TEST_F(MillCut, CreatesItsSubBuildersInOrderAndWritesNothing)
{
    // The trace puts reads into the same journal as writes, so one list can show both the order of
    // the reads and that nothing was written.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    CB::MillCutParameters* cut = CB::MillCutParametersFactory::Create(op);
    std::vector<std::string> reads = Fixture::journal_lines();
    // Turned off before the next journal is started, since that one is expected to be empty and
    // traced reads would fill it.
    HOST_read_trace_enable(false);
    // The first item each step reads: the switches and the base's items, cut direction (279), cut angle (316),
    // steep containment (366), finish passes (931), the stocks, text depth, across voids (348), lower limit
    // (226), maximum cut traverse (398), minimum material thickness, small area (5768), wall stock, stepover
    // (270), tool-axis tilt (280), part stock offset, maximum cut step, up/down cutting (402), tool-axis change
    // (284), leading and trailing edge, roll angle, extend at edges (5701), corner control (24), valley overlap,
    // blank overhang, trochoidal settings (391), cut-area extension, merge distance, level to level (384),
    // multi-depth cut (414), stepover limit, Z-axis smoothing (5791), run-on and run-off, single pass offset and
    // the rotary limits.
    milltest::ExpectItemsInOrder(reads, {375,  5550, 109,  265,  42,   374,  7425, 7426, 279,  316,  366,  931,  266,  318,  264,
                          331,  330,  7084, 7085, 7086, 7083, 3031, 348,  226,  398,  355,  5768, 3018, 270,  280,
                          376,  283,  402,  284,  7105, 7106, 7132, 5701, 24,   367,  267,  391,  395,  417,  384,
                          414,  453,  5791, 7411, 7412, 7413, 7414, 7363, 7364});
    // Lines are accepted by prefix, so a set_ line, or a call of another kind, fails here and is
    // printed.
    for (const std::string& line : reads)
        EXPECT_EQ(line.rfind("ask_", 0) == 0 || line.rfind("can_", 0) == 0 || line.rfind("has_", 0) == 0 ||
                      line.rfind("is_", 0) == 0,
                  true)
            << line;

    // The group has no commit and no validation of its own.
    Fixture::start_journal();
    cut->CommitTo();
    EXPECT_TRUE(Fixture::journal_lines().empty());
    // The group answers 0 for a depth of -5, although the operation's validation refuses -0.5 with
    // 3775715. The check belongs to the operation, so validating the group alone proves nothing
    // about its values.
    cut->GetTextDepth()->SetValue(-5.0);
    EXPECT_EQ(cut->validate_nothrow(), 0);
    EXPECT_EQ(JournalName(cut), "CAM.MillCutParameters");
}

TEST_F(MillCut, NullParamRaises)
{
    auto e = mtest::Raised([] { CB::MillCutParametersFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Cutting Parameters Builder class requires PARAM object.");
}

struct MillOp : MillCut {
    CB::MillOperationBuilder* Make() { return CB::MillOperationBuilderFactory::Create(op); }
    static CB::MillCutParameters* Cut(CB::MillOperationBuilder* b)
    {
        // The getter is declared with the general cut-parameter type, and static_cast does not
        // check. It holds because a milling operation creates milling cut parameters; a builder
        // with another group must not be passed here.
        return static_cast<CB::MillCutParameters*>(b->GetCutParameters());
    }
};

TEST_F(MillOp, CutWallCleanupStatusSwapsOneAndTwo)
{
    // The swap is made on reading and undone on writing: item 1 reads as 2 and is written back as
    // 1. Values outside 0 to 3, here 5 and -1, read as 0 and are written as 0, so the stored
    // number is lost on commit.
    struct Case {
        int item;
        int read;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {5, 0}, {-1, 0}};
    for (const Case& c : cases) {
        op->set_int(278, c.item);
        CB::MillOperationBuilder* b = Make();
        EXPECT_EQ(b->GetCutWallCleanupStatus(), c.read) << c.item;
        Fixture::start_journal();
        b->commit();
        EXPECT_EQ(milltest::WritesOf(Fixture::journal_lines(), {278}),
                  std::vector<std::string>{"set_int(O, 278, " + std::to_string(c.item == 5 || c.item == -1 ? 0 : c.item) + ")"})
            << c.item;
        b->destroy();
    }
}

TEST_F(MillOp, ReadsTheSharedItemsOfTheCutParameters)
{
    // The values are chosen to tell numbers from switches. 377 and 351 come back as the numbers
    // stored; 337 holds 7 and reads as plain true; 5700 gives both, the type 3 and a status that
    // is on.
    op->set_int(377, 4);
    op->set_int(337, 7);
    op->set_int(5700, 3);
    op->set_int(351, 2);
    CB::MillOperationBuilder* b = Make();
    CB::MillCutParameters* cut = Cut(b);
    EXPECT_EQ(cut->GetUsePrevious2DIpw(), 4);
    EXPECT_TRUE(cut->IsBoundaryApproximation());
    EXPECT_EQ(cut->GetExtendAtEdges()->GetType(), 3);
    EXPECT_TRUE(cut->GetExtendAtEdges()->GetStatus());
    EXPECT_EQ(cut->GetIpwType(), 2);
    b->destroy();

    // Items that do not apply: 377 reads 0, the others keep what the builder holds.
    f.not_applicable(op, {377, 337, 5700});
    b = Make();
    cut = Cut(b);
    EXPECT_EQ(cut->GetUsePrevious2DIpw(), 0);
    EXPECT_FALSE(cut->IsBoundaryApproximation());
    EXPECT_EQ(cut->GetExtendAtEdges()->GetType(), 0);
    EXPECT_FALSE(cut->GetExtendAtEdges()->GetStatus());
}

TEST_F(MillOp, WritesExtendAtEdgesAsASwitchAndBoundaryApproximationOnlyWhenItDiffers)
{
    // The 3 shows the loss of detail on commit: the extension is on, so 5700 is written as 1 and
    // the stored 3 is replaced. 337 starts at 1, equal to what the builder holds, so it is not
    // written.
    op->set_int(5700, 3);
    op->set_int(337, 1);
    CB::MillOperationBuilder* b = Make();
    CB::MillCutParameters* cut = Cut(b);
    cut->GetExtendAtEdges()->GetDistance()->SetValue(2.0);
    Fixture::start_journal();
    b->commit();
    std::vector<std::string> lines = Fixture::journal_lines();
    EXPECT_EQ(milltest::WritesOf(lines, {5700}), std::vector<std::string>{"set_int(O, 5700, 1)"});
    EXPECT_FALSE(milltest::WritesOf(lines, {5701}).empty());
    EXPECT_TRUE(milltest::WritesOf(lines, {337}).empty());

    cut->SetBoundaryApproximation(false);
    cut->GetExtendAtEdges()->SetStatus(false);
    cut->GetExtendAtEdges()->GetDistance()->SetValue(4.0);
    Fixture::start_journal();
    b->commit();
    lines = Fixture::journal_lines();
    EXPECT_EQ(milltest::WritesOf(lines, {337}), std::vector<std::string>{"set_int(O, 337, 0)"});
    EXPECT_EQ(milltest::WritesOf(lines, {5700}), std::vector<std::string>{"set_int(O, 5700, 0)"});
    EXPECT_TRUE(milltest::WritesOf(lines, {5701}).empty()); // an extension switched off keeps its distance
    // The builder holds 4.0, but the operation still has the 2.0 of the first commit, because the
    // distance is written only while the extension is on.
    EXPECT_DOUBLE_EQ(op->ask_real(5701), 2.0);
}

// One row of the validation table. The first function prepares the group, whose values the
// operation inherits; the second edits the finished builder; a code of 0 means that the result is
// valid.
struct MillOperationValidationCase {
    const char* name;
    std::function<void(NCGRP*)> inherited; // before the builder is made
    std::function<void(CB::MillOperationBuilder*, CB::MillCutParameters*)> edit;
    int code;
};

// Extend at edges switched on at a distance.
void Extend(CB::MillCutParameters* cut, double distance, bool relative)
{
    cut->GetExtendAtEdges()->SetStatus(true);
    cut->GetExtendAtEdges()->GetDistance()->SetValue(distance);
    // The intent decides whether there is an upper bound. As a percentage of the tool 1000 passes
    // and 1000.001 gives 3775717, while an absolute 5000 passes.
    cut->GetExtendAtEdges()->GetDistance()->SetIntent(
        relative ? kPercentTool : CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
}

TEST_F(MillOp, ValidatesInOrder)
{
    auto none = [](NCGRP*) {};
    using B = CB::MillOperationBuilder;
    using C = CB::MillCutParameters;
    // Rows named "before" plant two faults and expect the number of the one checked first, so the
    // rows together form a chain that pins the order. The "inherited" rows put the fault on the
    // group instead: a minimum cut length or merge distance that is merely inherited passes, but
    // an inherited text depth of -0.5 is refused. A text depth exactly at minus the length
    // tolerance still passes.
    const MillOperationValidationCase cases[] = {
        {"valid", none, [](B*, C*) {}, 0},
        {"retract distance before the minimum cut length", none,
         [](B* b, C*) {
             b->GetRetDistanceBuilder()->SetValue(-1.0);
             b->GetMinCutLengthBuilder()->SetValue(-0.5);
         },
         3775108},
        {"minimum cut length before the cut parameters", none,
         [](B* b, C* c) {
             b->GetMinCutLengthBuilder()->SetValue(-0.5);
             c->GetTextDepth()->SetValue(-0.5);
         },
         3775704},
        {"inherited minimum cut length", [](NCGRP* g) { g->set_length(344, -0.5); }, [](B*, C*) {}, 0},
        {"inherited text depth before check stock", [](NCGRP* g) { g->set_length(3031, -0.5); },
         [](B*, C* c) { c->GetCheckStock()->SetValue(-0.5); }, 3775715},
        {"text depth at the tolerance", none,
         [](B*, C* c) { c->GetTextDepth()->SetValue(-EQ_ask_length_tolerance()); }, 0},
        {"check stock before extend at edges", none,
         [](B*, C* c) {
             c->GetCheckStock()->SetValue(-0.5);
             Extend(c, 0.0, false);
         },
         3775027},
        {"extend at edges at 0", none, [](B*, C* c) { Extend(c, 0.0, true); }, 3775716},
        {"extend at edges at 1000 % of the tool", none, [](B*, C* c) { Extend(c, 1000.0, true); }, 0},
        {"extend at edges above 1000 % of the tool", none, [](B*, C* c) { Extend(c, 1000.001, true); }, 3775717},
        {"absolute extension without bound", none, [](B*, C* c) { Extend(c, 5000.0, false); }, 0},
        {"extension switched off", none,
         [](B*, C* c) {
             // A distance of 0 percent gives 3775716 while the extension is on. Switching it off
             // afterwards leaves the distance in place but takes it out of the check.
             Extend(c, 0.0, true);
             c->GetExtendAtEdges()->SetStatus(false);
         },
         0},
        {"corner control before the merge distance", none,
         [](B*, C* c) {
             // The corner control answers 3775030 for this slowdown of -1 percent and so hides the
             // 3775242 of the merge distance, which the row "merge distance before the holder"
             // brings out.
             c->GetCornerControlBuilder()->SetCornerSlowdownLengthMethod(
                 CB::JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_percent_of_tool);
             c->GetCornerControlBuilder()->GetCornerTlDiamPercentBuilder()->SetValue(-1.0);
             c->GetMergeDistanceBuilder()->SetValue(-0.5);
         },
         3775030},
        {"inherited merge distance", [](NCGRP* g) { g->set_length(417, -0.5); }, [](B*, C*) {}, 0},
        {"merge distance before the holder", none,
         [](B*, C* c) {
             c->GetMergeDistanceBuilder()->SetValue(-0.5);
             c->GetHolderClearance()->SetValue(-1.0);
         },
         3775242},
        {"holder before shank", none,
         [](B*, C* c) {
             c->GetHolderClearance()->SetValue(-1.0);
             c->GetShankClearance()->SetValue(-1.0);
         },
         3776406},
        {"shank before neck", none,
         [](B*, C* c) {
             c->GetShankClearance()->SetValue(-1.0);
             c->GetNeckClearance()->SetValue(-1.0);
         },
         3776408},
        {"neck", none, [](B*, C* c) { c->GetNeckClearance()->SetValue(-1.0); }, 3776409},
    };
    for (const MillOperationValidationCase& c : cases) {
        // Every row gets its own group and operation, because some rows put invalid values on the
        // group and these must not reach the next one. The fixture's own op is not used in this
        // test.
        Fixture each;
        NCGRP* group = each.group("G");
        OPR* o = each.operation("O", group);
        c.inherited(group);
        CB::MillOperationBuilder* b = CB::MillOperationBuilderFactory::Create(o);
        c.edit(b, Cut(b));
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        if (c.code != 0) {
            // Nothing is written before the check fails.
            Fixture::start_journal();
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.code) << c.name;
            EXPECT_TRUE(Fixture::journal_lines().empty()) << c.name;
        }
        // The builder goes before the host is reset, while the operation it was made on still
        // exists.
        b->destroy();
        HOST_reset();
    }
}

TEST_F(MillOp, CommitsFeedsThenTheFrameworkThenItsOwnItems)
{
    // The boundary approximation is written only where it differs from the item, so 337 starts at
    // 0 and is set to true below. Starting at 1 would leave 337 out of the expected order.
    op->set_int(337, 0);
    CB::MillOperationBuilder* b = Make();
    CB::MillCutParameters* cut = Cut(b);
    b->GetMinCutLengthBuilder()->SetValue(0.5);
    cut->GetTextDepth()->SetValue(0.25);
    cut->GetCheckStock()->SetValue(0.125);
    cut->GetHolderClearance()->SetValue(1.0);
    cut->GetShankClearance()->SetValue(2.0);
    cut->GetNeckClearance()->SetValue(3.0);
    cut->SetBoundaryApproximation(true);
    // The extension has to be on, or 5701 would not be written and the order below could not be
    // met.
    Extend(cut, 5.0, false);
    cut->GetMergeDistanceBuilder()->SetValue(0.75);
    Fixture::start_journal();
    EXPECT_EQ(b->commit(), op->GetObjectTag());
    std::vector<std::string> lines = Fixture::journal_lines();
    // Feeds (cut feed 17), the framework items (5500 first, geometry page 1786, tool change 1159), 278, the
    // minimum cut length, then the shared cut-parameter items: 5550, 375, lower limit (229), text depth, check
    // stock, holder, shank, neck, 377, 337, 5700, 5701, corner control (202), merge distance.
    milltest::ExpectItemsInOrder(lines, {17,  5500, 1786, 1159, 278, 344, 5550, 375,  229,  3031, 330,
                          42,  7425, 7426, 377,  337, 5700, 5701, 202, 417});
}

TEST_F(MillOp, SkippingValidationWritesInvalidValuesAndTellsTheCornerControlFirst)
{
    CB::MillOperationBuilder* b = Make();
    CB::MillCutParameters* cut = Cut(b);
    cut->GetTextDepth()->SetValue(-0.5);
    cut->GetMergeDistanceBuilder()->SetValue(-0.5);
    CB::CornerControlBuilder* corner = cut->GetCornerControlBuilder();
    corner->SetCornerSlowdownLengthMethod(CB::JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_percent_of_tool);
    corner->GetCornerTlDiamPercentBuilder()->SetValue(-1.0);
    // Guards the test: if the corner control found its values valid, the write checked at the end
    // would say nothing about skipping.
    ASSERT_NE(corner->validate_nothrow(), 0);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // Only the operation's flag was set, so finding it on the corner control shows that the commit
    // passed it down. It has to arrive before the corner control commits, or its own validation
    // would refuse the -1 percent.
    EXPECT_TRUE(corner->CanSkipValidationOnCommit());
    EXPECT_DOUBLE_EQ(op->ask_real(3031), -0.5);
    EXPECT_DOUBLE_EQ(op->ask_real(417), -0.5);
    EXPECT_EQ(op->ask_int(207), 1); // the corner control's invalid slowdown is written too

    // The flag goes back with the operation's.
    b->SetSkipValidationOnCommit(false);
    EXPECT_NE(mtest::ErrorNumber([&] { b->commit(); }), 0);
}

TEST_F(MillOp, SecondInitialisationKeepsTheGroupAndFeedsAndRebindsTheMinimumCutLength)
{
    auto* b = CB::ProbeMillOperationBuilderFactory::Create(op);
    CB::CutParameters* cut = b->GetCutParameters();
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    CB::InheritableToolDepBuilder* length = b->GetMinCutLengthBuilder();
    // Counted after the getters have been called and before the second run, so an object made
    // again and not released shows up as a difference.
    int live = HOST_live_object_count();
    // Changed on the operation behind the builder's back. Only a second read can bring these
    // values in, so 1.25 in the same length object shows that it was bound again, not replaced.
    op->set_length(344, 1.25);
    op->set_int(278, 2);
    op->set_int(5700, 2);
    b->Reinit(op);
    EXPECT_EQ(b->GetCutParameters(), cut);
    EXPECT_EQ(b->GetFeedsBuilder(), feeds);
    EXPECT_EQ(b->GetMinCutLengthBuilder(), length);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_DOUBLE_EQ(length->GetValue(), 1.25);
    // The item holds 2, which reads as 1 because the status swaps the two.
    EXPECT_EQ(b->GetCutWallCleanupStatus(), 1);
    EXPECT_TRUE(MillOp::Cut(b)->GetExtendAtEdges()->GetStatus()); // CutParamsInit runs again
}

// The commit's first validation decides it. The base commit validates once more after the feeds are written; what
// only those writes changed is not raised halfway.
TEST_F(MillOp, ACommitRaisesWhatItsFirstValidationAnswersNotWhatItsOwnWritesChange)
{
    // The order of the rounds matters, as they share one operation. The round that fails at once
    // expects item 344 still at 0.0; the next one commits and leaves 2.5 there.
    for (int failingFrom : {1, 2}) {
        SCOPED_TRACE(failingFrom);
        auto* b = CB::ProbeMillOperationBuilderFactory::Create(op);
        b->GetMinCutLengthBuilder()->SetValue(2.5);
        b->failingFrom = failingFrom;
        const auto lines = Fixture::journal_of(
            [&] { EXPECT_EQ(ErrorNumber([&] { b->commit(); }), failingFrom == 1 ? 3775254 : 0); });
        EXPECT_EQ(lines.empty(), failingFrom == 1);
        // The second round counts two validations, the last of which answered 3775254, and still
        // raises nothing: the later answer is dropped.
        EXPECT_EQ(b->validations, failingFrom == 1 ? 1 : 2);
        EXPECT_DOUBLE_EQ(op->ask_length(344), failingFrom == 1 ? 0.0 : 2.5);
        b->destroy();
    }
}

TEST_F(MillOp, UndoTakesBackEverySetter)
{
    CB::MillOperationBuilder* b = Make();
    CB::MillCutParameters* cut = Cut(b);
    // Both snapshots are taken before the mark, and the mark before the first setter, so undoing
    // to it has to lead back to exactly these states.
    auto before = milltest::Snapshot(cut);
    auto builderBefore = milltest::Snapshot(b);
    UNDO_PYX_mark_t mark = f.mark();
// The member list calls this macro with a kind for each entry, and pasting the kind onto the name
// picks the matching macro below. Sub-builders are set to null and values to 3; protected and
// private ones expand to nothing, as their setters cannot be called from here. A new kind in the
// list needs a macro of its own here.
#define MERROW_TEST_SET(kind, Type, name, Getter, Setter) MERROW_TEST_SET_##kind(Type, Setter)
#define MERROW_TEST_SET_SUB(Type, Setter) cut->Setter(nullptr);
#define MERROW_TEST_SET_SUB_PROTECTED(Type, Setter)
#define MERROW_TEST_SET_SUB_PRIVATE(Type, Setter)
#define MERROW_TEST_SET_VALUE(Type, Setter) cut->Setter(static_cast<Type>(3));
    MERROW_MILL_CUT_PARAMETERS(MERROW_TEST_SET)
#undef MERROW_TEST_SET
#undef MERROW_TEST_SET_SUB
#undef MERROW_TEST_SET_SUB_PROTECTED
#undef MERROW_TEST_SET_SUB_PRIVATE
#undef MERROW_TEST_SET_VALUE
    b->SetCutWallCleanupStatus(3);
    // Without a visible change the comparison after the undo would pass even if the setters did
    // nothing.
    ASSERT_NE(milltest::Snapshot(cut), before);
    f.undo_to(mark);
    EXPECT_EQ(milltest::Snapshot(cut), before);
    EXPECT_EQ(milltest::Snapshot(b), builderBefore);
}

// The lower limit is written after the operation's first writes. Its plane, pointed at an item of another type,
// is refused by the lower limit's and the operation's validation, and the operation's commit raises that before
// it writes anything, whatever the skip flag says.
TEST_F(MillOp, ALowerLimitPlaneItemOfAnotherTypeIsRefusedBeforeTheFirstWrite)
{
    constexpr int kPlaneItem = 1201, kIntItem = 226;
    // The plane is put on the group, so the operation starts with an inherited one and gets its
    // own only when a commit writes it.
    g->set_tag_value(kPlaneItem, HOST_create_plane({0, 0, -5}, {0, 0, 1}));
    struct Case {
        const char* name;
        int index;
        bool skip;
        int refusal;
    };
    const Case cases[] = {
        {"an int item", kIntItem, false, PARAM_ERROR_WRONG_TYPE},
        {"an int item, validation skipped", kIntItem, true, PARAM_ERROR_WRONG_TYPE},
        {"its own item", kPlaneItem, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CB::MillOperationBuilder* b = Make();
        CB::LowerLimit* limit = Cut(b)->GetLowerLimit();
        ASSERT_NE(limit, nullptr);
        CB::SmartPlaneCompBuilder* smart = nullptr;
        // The plane's builder is looked up among the live objects by the item it is bound to. The
        // last match wins, so the builder of the previous round must be gone by now, which the
        // destroy at the end of the loop sees to.
        for (VORN::OM::Object* o : HOST_live_objects(CB::SmartPlaneCompBuilderClassId))
            if (auto* s = static_cast<CB::SmartPlaneCompBuilder*>(o); s->GetObjectIndex() == kPlaneItem)
                smart = s;
        ASSERT_NE(smart, nullptr);
        // Only the binding changes here: the mode and plane set below are the same in the three
        // cases, so the item index alone decides between refusal and success.
        smart->SetObjectIndex(c.index);
        const tag_t plane = HOST_create_plane({0, 0, -7}, {0, 0, 1});
        limit->SetMode(2);
        limit->SetPlane(plane);
        EXPECT_EQ(limit->validate_nothrow(), c.refusal);
        EXPECT_EQ(b->validate_nothrow(), c.refusal);
        b->SetSkipValidationOnCommit(c.skip);
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.refusal);
        const std::vector<std::string> lines = Fixture::journal_lines();
        EXPECT_EQ(lines.empty(), c.refusal != 0);
        if (!c.refusal) {
            // With the item left at 1201 the commit goes through, and the operation holds the new
            // plane instead of the one inherited from the group.
            EXPECT_EQ(op->ask_tag_value(kPlaneItem), plane);
        }
        b->destroy();
    }
}

} // namespace
