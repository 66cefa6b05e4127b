// Cut depths: the planar cut levels of a planar-type operation, and the global depth per cut with
// its computation from a scallop height, its change test and its backup.
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "hambry/cmem.hpp"
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

// A user-defined cut level with its top off and five different depths is the starting state of
// each test in this group.
struct CutLevels : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    PMOP* op = f.make_operation<PMOP>("P", g);

    void SetUp() override
    {
        op->set_int(236, 0);
        op->set_int(315, 1);
        // Items 310 to 314 receive 1.0 to 5.0 in turn. Because the values differ, a getter tied to
        // the wrong item returns a visibly wrong number.
        const int items[] = {310, 311, 312, 313, 314};
        for (int k = 0; k < 5; ++k)
            op->set_length(items[k], 1.0 + k);
    }
};

TEST_F(CutLevels, ReadsTheDepthsOfAPlanarOperationAndWritesThemInOrder)
{
    CB::CutLevelPlanar* c = CB::CutLevelPlanarFactory::Create(op);
    EXPECT_EQ(c->GetCutLevelType(), CB::JA_CUT_LEVEL_PLANAR_types_user_defined);
    EXPECT_TRUE(c->IsTopOff());
    EXPECT_DOUBLE_EQ(c->GetDistFromTop()->GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(c->GetDistFromFloor()->GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(c->GetCommonDepth()->GetValue(), 3.0);
    EXPECT_DOUBLE_EQ(c->GetMinimumDepth()->GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(c->GetIncSideStock()->GetValue(), 5.0);

    // The fixed depth type also lets the commit below pass: its common depth of 2.5 lies under the
    // minimum of 4.0, which a user-defined type would refuse.
    c->SetCutLevelType(CB::JA_CUT_LEVEL_PLANAR_types_fixed_depth);
    c->SetTopOff(false);
    c->GetCommonDepth()->SetValue(2.5);
    // The common and minimum depths go first, then top, floor and side stock, and the type in item
    // 236 comes last. All five depths are committed, changed or not.
    EXPECT_EQ(Fixture::journal_of([&] { c->CommitTo(); }),
              (Lines{"commit_real(P, 312, changed, 2.5)", "commit_real(P, 313, unchanged, 4)",
                     "commit_real(P, 310, unchanged, 1)", "commit_real(P, 311, unchanged, 2)",
                     "commit_real(P, 314, unchanged, 5)", "set_int(P, 315, 0)", "set_int(P, 236, 4)"}));

    // A refresh reads the items into the same builders.
    op->set_length(312, 6.0);
    op->set_int(236, 2);
    // The pointer is taken before the refresh to show that UpdateData fills the existing builders,
    // so code holding one of them sees the new value through it.
    CB::InheritableDoubleBuilder* common = c->GetCommonDepth();
    c->UpdateData();
    EXPECT_EQ(c->GetCommonDepth(), common);
    EXPECT_DOUBLE_EQ(common->GetValue(), 6.0);
    EXPECT_EQ(c->GetCutLevelType(), 2);

    EXPECT_EQ(mtest::Raised([&] { CB::CutLevelPlanarFactory::Create(nullptr); }).Message(),
              "CamBuilder::CutLevelPlanar class received no PARAM object.");
}

TEST_F(CutLevels, TypeAndTopOffThatDoNotApplyAreNotRead)
{
    op->set_int(236, 4);
    // SetUp gave item 315 a 1 and the line above gave 236 a 4. Neither reaches the builder once
    // the items are not applicable, so the type and flag stay at 0 and false.
    Fixture::not_applicable(op, {236, 315});
    CB::CutLevelPlanar* c = CB::CutLevelPlanarFactory::Create(op);
    EXPECT_EQ(c->GetCutLevelType(), 0);
    EXPECT_FALSE(c->IsTopOff());
}

TEST_F(CutLevels, ChecksDependOnTheDepthType)
{
    CB::CutLevelPlanar* c = CB::CutLevelPlanarFactory::Create(op);
    // Type 0 checks all four depths, type 4 only the sign of the common depth, and type 2 none. A
    // shortfall of 0.0005 is within tolerance, so 2.9995 passes against 3.0. A common depth of
    // -0.5 with a minimum of 0 breaks two rules and reports the sign, which is therefore checked
    // first.
    struct Case {
        const char* what;
        int type;
        double common, minimum, top, floor;
        int code;
    } const cases[] = {
        {"valid", 0, 3, 2, 1, 1, 0},
        {"common below minimum", 0, 2.0, 3.0, 1, 1, 3776531},
        {"common below minimum within tolerance", 0, 2.9995, 3.0, 1, 1, 0},
        {"negative common", 0, -0.5, 0, 1, 1, 3776530},
        {"negative minimum", 0, 3, -0.5, 1, 1, 3776532},
        {"negative top", 0, 3, 2, -0.5, 1, 3776533},
        {"negative floor", 0, 3, 2, 1, -0.5, 3776534},
        {"negative within tolerance", 0, 3, 2, -0.0005, -0.0005, 0},
        {"fixed depth, negative common", 4, -0.5, 0, 1, 1, 3776530},
        {"fixed depth, negative minimum", 4, 3, -0.5, -1, -1, 0},
        {"other type", 2, -5, -5, -5, -5, 0},
    };
    // One builder serves all rows, so each row sets the type and all four depths and nothing is
    // carried over from the row before.
    for (const Case& k : cases) {
        c->SetCutLevelType(static_cast<CB::JA_CUT_LEVEL_PLANAR_types>(k.type));
        c->GetCommonDepth()->SetValue(k.common);
        c->GetMinimumDepth()->SetValue(k.minimum);
        c->GetDistFromTop()->SetValue(k.top);
        c->GetDistFromFloor()->SetValue(k.floor);
        EXPECT_EQ(c->validate_nothrow(), k.code) << k.what;
    }
    // Validation comes before any write.
    c->SetCutLevelType(CB::JA_CUT_LEVEL_PLANAR_types_user_defined);
    // The last row left the four depths at -5, which type 2 accepted. Under type 0 the common
    // depth is the first to fail, and the journal, started just before the commit, must still be
    // empty afterwards.
    Fixture::start_journal();
    EXPECT_EQ(mtest::Raised([&] { c->CommitTo(); }).Number(), 3776530);
    EXPECT_TRUE(Fixture::journal_lines().empty());
}

TEST_F(CutLevels, AnotherKindOfOperationHasNoDepthsAndWritesNothing)
{
    // A plain OPR gets no depth builders at all, so callers have to expect null from the depth
    // getters. Its item 236 is not read, although it holds 4.
    OPR* other = f.operation("O", g);
    other->set_int(236, 4);
    CB::CutLevelPlanar* c = CB::CutLevelPlanarFactory::Create(other);
    EXPECT_EQ(c->GetCommonDepth(), nullptr);
    EXPECT_EQ(c->GetCutLevelType(), 0);
    EXPECT_EQ(c->validate_nothrow(), 0);
    // Even an explicit change to the builder leads to no write for this kind of operation.
    c->SetTopOff(true);
    EXPECT_TRUE(Fixture::journal_of([&] { c->CommitTo(); }).empty());
}

TEST_F(CutLevels, SettersAreUndoneAndTheDepthsGoWithTheirOwner)
{
    // The count is taken before the builder exists, so the comparison at the end covers the
    // builder and the depth builders it owns.
    int live = HOST_live_object_count();
    CB::CutLevelPlanar* c = CB::CutLevelPlanarFactory::Create(op);
    UNDO_PYX_mark_t m = f.mark();
    c->SetCutLevelType(CB::JA_CUT_LEVEL_PLANAR_types_fixed_depth);
    c->SetTopOff(false);
    c->GetCommonDepth()->SetValue(9);
    c->CommitTo();
    // The commit lies after the mark, so this one undo has to restore both the builder's fields
    // and the items it wrote on the operation.
    f.undo_to(m);
    EXPECT_EQ(c->GetCutLevelType(), 0);
    EXPECT_TRUE(c->IsTopOff());
    EXPECT_DOUBLE_EQ(c->GetCommonDepth()->GetValue(), 3.0);
    EXPECT_EQ(op->ask_int(236), 0);
    EXPECT_DOUBLE_EQ(op->ask_length(312), 3.0);
    c->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

// ---- global depth per cut

struct Depth : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T1");
    OPR* op = f.operation("O", g, {.tool = tool});

    void SetUp() override
    {
        // The reference length is what a percentage depth is taken of. With 10.0, a depth of 50
        // percent comes to 5.0.
        HOST_set_tool_reference_length(tool, 10.0);
        op->set_length(342, 3.0);
        op->set_length(5405, 0.05);
    }
    // With no argument the fixture's own operation is used; tests pass another one to try an
    // operation without a tool or without values of its own.
    CB::DepthPerCut* Create(OPR* o = nullptr) { return CB::DepthPerCutFactory::Create(o ? o : op); }
};

TEST_F(Depth, OptionOneIsScallopAndAnyOtherConstant)
{
    // Option 1 maps to type 2, and the other options tried, including -1, map to type 1. The item
    // and the type thus use different numbers for the same choice.
    struct Case {
        int option;
        int type;
    } const cases[] = {{1, 2}, {0, 1}, {2, 1}, {-1, 1}};
    for (const Case& c : cases) {
        op->set_int(5403, c.option);
        CB::DepthPerCut* d = Create();
        EXPECT_EQ(d->GetStepoverType(), c.type) << c.option;
        EXPECT_EQ(d->GetStepoverTypeParamIndex(), 5403);
        // Both kinds of value are ready whatever the type.
        ASSERT_NE(d->GetDistanceBuilder(), nullptr);
        EXPECT_EQ(d->GetDistanceBuilder()->GetParamIndex(), 342);
        ASSERT_NE(d->GetScallopBuilder(), nullptr);
        EXPECT_EQ(d->GetScallopBuilder()->GetParamIndex(), 5405);
        // The distance builder and this legacy view both stand for item 342. They hold separate
        // values until a commit, which has to settle which of them the item keeps.
        EXPECT_EQ(d->GetCutlevGlobalCutDepthBuilder()->GetParamIndex(), 342);
    }
}

TEST_F(Depth, ScallopStartsAtOneHundredthWithoutAValueOfItsOwn)
{
    EXPECT_DOUBLE_EQ(Create()->GetScallopBuilder()->GetValue(), 0.05);
    // The group's 0.2 is deliberately ignored: an operation without its own scallop height starts
    // at 0.01, and that value does not count as inherited.
    g->set_length(5405, 0.2);
    OPR* inheriting = f.operation("P", g, {.tool = tool});
    CB::InheritableDoubleBuilder* scallop = Create(inheriting)->GetScallopBuilder();
    EXPECT_DOUBLE_EQ(scallop->GetValue(), 0.01);
    EXPECT_FALSE(scallop->IsInherited());
}

TEST_F(Depth, ConstantDepthIsALengthOrAPercentageOfTheTool)
{
    CB::DepthPerCut* d = Create();
    // The result starts at -1, a value no case here computes, so a call that left it untouched
    // would be noticed.
    double depth = -1;
    EXPECT_TRUE(d->GetComputedValue(&depth));
    EXPECT_DOUBLE_EQ(depth, 3.0);

    d->GetDistanceBuilder()->SetValue(50.0);
    // Setting the intent leaves the number alone, so 50 now means half of the 10.0 reference
    // length.
    d->GetDistanceBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_TRUE(d->GetComputedValue(&depth));
    EXPECT_DOUBLE_EQ(depth, 5.0);

    OPR* toolless = f.operation("P", g);
    toolless->set_length(342, 50.0);
    // The stored unit makes the 50 a percentage, and without a tool there is nothing to take it
    // of. The call then returns false and sets the result to 0 instead of leaving it at 5.0 from
    // before.
    toolless->commit_unit(342, false, 4);
    CB::DepthPerCut* e = Create(toolless);
    EXPECT_FALSE(e->GetComputedValue(&depth));
    EXPECT_DOUBLE_EQ(depth, 0.0);

    // No tool is needed for an absolute depth; another type computes 0.
    e->SetConstant(2.0);
    EXPECT_TRUE(e->GetComputedValue(&depth));
    EXPECT_DOUBLE_EQ(depth, 2.0);
    // An unknown type is not a failure: the call returns true with a depth of 0. Callers must look
    // at the return value to tell this from the missing tool above.
    e->SetStepoverType(static_cast<CB::JA_STEPOVER_BUILDER_stepover_types>(7));
    depth = -1;
    EXPECT_TRUE(e->GetComputedValue(&depth));
    EXPECT_DOUBLE_EQ(depth, 0.0);
}

TEST_F(Depth, ScallopDepthComesFromTheToolShapeAcrossATiltedPlane)
{
    op->set_int(5403, 1);
    CB::DepthPerCut* d = Create();
    // The tool shape and the stepover are scripted, so the 0.75 comes straight from the core call.
    // What is tested is the arguments passed to it.
    HOST_script_mill_tool_shape({10.0});
    HOST_script_stepover_on_plane(0.75);
    double depth = -1;
    EXPECT_TRUE(d->GetComputedValue(&depth));
    EXPECT_DOUBLE_EQ(depth, 0.75);
    ASSERT_EQ(HOST_stepover_on_plane_calls().size(), 1u);
    const HOST_StepoverOnPlaneCall& c = HOST_stepover_on_plane_calls()[0];
    // This is the cosine and sine of 45 degrees, so the expected matrix is a plane turned by 45
    // degrees about the Y axis. The vectors are compared exactly, without a tolerance, so the code
    // has to arrive at the same double.
    const double s = std::sqrt(2.0) / 2.0;
    EXPECT_EQ(c.tool, tool->GetObjectTag());
    EXPECT_EQ(std::vector<double>(c.direction, c.direction + 3), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(std::vector<double>(c.csys.origin, c.csys.origin + 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(std::vector<double>(c.csys.matrix, c.csys.matrix + 9), (std::vector<double>{s, 0, s, 0, 1, 0, -s, 0, s}));
    EXPECT_TRUE(c.flag1);
    EXPECT_EQ(std::vector<double>(c.vector, c.vector + 2), (std::vector<double>{0, 1}));
    EXPECT_FALSE(c.flag2);
    EXPECT_DOUBLE_EQ(c.value, 0.0);
    EXPECT_DOUBLE_EQ(c.scallop, 0.05);
    // The computation may not leave a memory pool behind; the same is asserted for the missing
    // tool and for failing calls.
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);

    // A scallop height within the tolerance of zero asks nothing and gives 0.
    d->GetScallopBuilder()->SetValue(0.0005);
    EXPECT_TRUE(d->GetComputedValue(&depth));
    EXPECT_DOUBLE_EQ(depth, 0.0);
    // The count is still 1 from the first computation, which shows that the near-zero height
    // returned before the core call.
    EXPECT_EQ(HOST_stepover_on_plane_calls().size(), 1u);

    OPR* toolless = f.operation("P", g);
    toolless->set_int(5403, 1);
    // This operation starts with the default scallop height of 0.01. That is above the tolerance,
    // so the computation goes on and stops at the missing tool.
    EXPECT_FALSE(Create(toolless)->GetComputedValue(&depth));
    EXPECT_DOUBLE_EQ(depth, 0.0);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST_F(Depth, AFailingCoreCallIsNotedAndGivesNoDepth)
{
    op->set_int(5403, 1);
    CB::DepthPerCut* d = Create();
    // The baseline is taken after the builder is created, so only blocks left behind by the
    // failing computation can change it.
    long blocks = HOST_memory_outstanding();
    // Whichever of the two calls fails, the outcome is the same: false, a depth of 0 and a single
    // note. The note names the stepover call even when it was the tool shape that failed.
    for (auto fail : {HOST_fail_mill_tool_shape, HOST_fail_stepover_on_plane}) {
        // Clearing the reports in each round keeps the note of the first failure out of the count
        // for the second.
        HOST_clear_reports();
        fail(1234);
        double depth = -1;
        EXPECT_FALSE(d->GetComputedValue(&depth));
        EXPECT_DOUBLE_EQ(depth, 0.0);
        ASSERT_EQ(HOST_notes().size(), 1u);
        EXPECT_EQ(HOST_notes()[0].text, "TOOL_get_stepover_on_plane fails\n");
        EXPECT_EQ(HOST_notes()[0].file, "CamBuilder_DepthPerCut");
        EXPECT_EQ(HOST_cmem_pools_alive(), 0);
        EXPECT_EQ(HOST_memory_outstanding(), blocks);
    }
}

TEST_F(Depth, CommitWritesTheOptionAndTheDepthOfItsType)
{
    op->set_int(5403, 1);
    CB::DepthPerCut* d = Create();
    HOST_script_stepover_on_plane(0.75);
    // For a scallop type the commit writes the height and then the depth computed from it, 0.75,
    // into item 342 in place of 3.0. The update flag goes to false and then true after the item
    // writes.
    EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }),
              (Lines{"set_int(O, 5403, 1)", "commit_real(O, 5405, unchanged, 0.05)", "set_length(O, 342, 0.75)",
                     "commit_unit(O, 342, unchanged, 0)", "PARAM_set_need_update(false)",
                     "PARAM_set_need_update(true)"}));

    // A constant whose computed depth is what the item holds leaves the legacy view to write itself.
    d->SetConstant(0.75);
    // Item 342 holds 0.75 from the commit before, so the constant changes nothing. The view's 0.5
    // is written last and is what the item ends up with.
    d->GetCutlevGlobalCutDepthBuilder()->SetValue(0.5);
    EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }),
              (Lines{"set_int(O, 5403, 0)", "commit_real(O, 342, unchanged, 0.75)",
                     "commit_unit(O, 342, unchanged, 0)", "commit_real(O, 342, changed, 0.5)",
                     "PARAM_set_need_update(false)", "PARAM_set_need_update(true)"}));

    // A new depth: the legacy view reads it.
    d->SetConstant(2.0);
    // The item now holds 0.5 and the constant is 2.0, so this time the constant wins and the
    // view's pending 0.25 is dropped.
    d->GetCutlevGlobalCutDepthBuilder()->SetValue(0.25);
    EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }),
              (Lines{"set_int(O, 5403, 0)", "commit_real(O, 342, changed, 2)", "commit_unit(O, 342, unchanged, 0)",
                     "PARAM_set_need_update(false)", "PARAM_set_need_update(true)"}));
    EXPECT_DOUBLE_EQ(d->GetCutlevGlobalCutDepthBuilder()->GetValue(), 2.0);
}

// An item that held a NaN holds the constant depth after the commit: the legacy view reads it, and a commit after
// it writes nothing new.
TEST_F(Depth, ADepthWrittenOverANaNIsReadByTheLegacyView)
{
    op->set_int(5403, 0);
    // Ordered comparisons with a NaN are false, so a test for a difference above a tolerance would
    // take the depth as unchanged. The view's 62.201 would then be written over the 9.786.
    op->set_length(342, std::numeric_limits<double>::quiet_NaN());
    CB::DepthPerCut* d = Create();
    d->SetConstant(9.786);
    d->GetCutlevGlobalCutDepthBuilder()->SetValue(62.201);
    d->CommitTo();
    EXPECT_DOUBLE_EQ(op->ask_length(342), 9.786);
    EXPECT_DOUBLE_EQ(d->GetCutlevGlobalCutDepthBuilder()->GetValue(), 9.786);
    // After the first commit the view holds 9.786 as well, so a second commit has no older value
    // left to put back.
    d->CommitTo();
    EXPECT_DOUBLE_EQ(op->ask_length(342), 9.786);
}

TEST_F(Depth, ChangedAgainstWhatTheOperationStores)
{
    op->set_int(5403, 0);
    CB::DepthPerCut* d = Create();
    EXPECT_FALSE(d->IsChanged());
    // A difference of 0.0005 is within the tolerance, while the 0.5 set next is not.
    d->GetDistanceBuilder()->SetValue(3.0005);
    EXPECT_FALSE(d->IsChanged());
    d->GetDistanceBuilder()->SetValue(3.5);
    EXPECT_TRUE(d->IsChanged());
    d->GetDistanceBuilder()->SetValue(3.0);
    // The number is back at 3.0, so only the intent differs from what is stored, and that alone
    // counts as a change.
    d->GetDistanceBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_TRUE(d->IsChanged());

    d->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    EXPECT_TRUE(d->IsChanged()); // the operation stores the constant option
    // The item is changed underneath the builder, and the answer follows it. IsChanged therefore
    // compares with the operation at the time of the call, not with what was read at creation. The
    // percentage intent left on the distance does not count while the type is scallop.
    op->set_int(5403, 1);
    EXPECT_FALSE(d->IsChanged());
    d->GetScallopBuilder()->SetValue(0.06);
    EXPECT_TRUE(d->IsChanged());

    // Right after a constant is set on an operation that stores the scallop option.
    OPR* scallop = f.operation("P", g, {.tool = tool});
    scallop->set_int(5403, 1);
    scallop->set_length(342, 3.0);
    CB::DepthPerCut* e = Create(scallop);
    // The stored length is already 3.0, so the change reported below comes from the type alone:
    // the builder is constant while the item says scallop.
    e->SetConstant(3.0);
    EXPECT_EQ(e->GetStepoverType(), 1);
    EXPECT_EQ(e->GetDistanceBuilder()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
    EXPECT_TRUE(e->IsChanged());
}

TEST_F(Depth, RestoreBringsBackTheBackedUpTypeAndValue)
{
    CB::DepthPerCut* d = Create();
    d->SetConstant(4.0);
    // The backup covers the type, the value and its intent. The three edits that follow disturb
    // each of them, so a restore that missed one would show.
    d->BackupGlobalCutDepth();
    d->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    d->GetDistanceBuilder()->SetValue(8.0);
    d->GetDistanceBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    d->RestoreGlobalCutDepth();
    EXPECT_EQ(d->GetStepoverType(), 1);
    EXPECT_DOUBLE_EQ(d->GetDistanceBuilder()->GetValue(), 4.0);
    EXPECT_EQ(d->GetDistanceBuilder()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);

    d->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    d->GetScallopBuilder()->SetValue(0.2);
    // With the scallop type active the backup takes the scallop height. The later SetConstant
    // switches the type, and the restore has to bring back both the type and the 0.2.
    d->BackupGlobalCutDepth();
    d->GetScallopBuilder()->SetValue(0.3);
    d->SetConstant(1.0);
    d->RestoreGlobalCutDepth();
    EXPECT_EQ(d->GetStepoverType(), 2);
    EXPECT_DOUBLE_EQ(d->GetScallopBuilder()->GetValue(), 0.2);

    // Created, the backup holds the type read.
    op->set_int(5403, 1);
    CB::DepthPerCut* e = Create();
    e->SetConstant(1.0);
    // No backup was made on this builder, so the restore falls back on the one filled at creation,
    // with the scallop type read from option 1.
    e->RestoreGlobalCutDepth();
    EXPECT_EQ(e->GetStepoverType(), 2);
}

TEST_F(Depth, NegativeDepthOrScallopFailsBeyondTheTolerance)
{
    CB::DepthPerCut* d = Create();
    struct Case {
        int type;
        double value;
        int code;
    } const cases[] = {{1, -1.0, 3775235}, {1, -0.0005, 0}, {1, 0.0, 0},        {2, -1.0, 3775235},
                       {2, 0.0, 0},        {7, -1.0, 0}};
    // The value that does not belong to the type is kept at 1.0, so a failure can only come from
    // the one under test. Constant and scallop share the code 3775235.
    for (const Case& c : cases) {
        d->SetStepoverType(static_cast<CB::JA_STEPOVER_BUILDER_stepover_types>(c.type));
        d->GetDistanceBuilder()->SetValue(c.type == 1 ? c.value : 1.0);
        d->GetScallopBuilder()->SetValue(c.type == 2 ? c.value : 1.0);
        // For the unknown type both values are made negative, and it still passes, since neither
        // is checked.
        if (c.type == 7) {
            d->GetDistanceBuilder()->SetValue(-1.0);
            d->GetScallopBuilder()->SetValue(-1.0);
        }
        EXPECT_EQ(d->validate_nothrow(), c.code) << c.type << " " << c.value;
    }
}

TEST_F(Depth, ItemsThatDoNotApplyGetNoBuilders)
{
    // With no builder for items 342 and 5405, the getters return null, and the calls below have to
    // work without them.
    Fixture::not_applicable(op, {342, 5405, 5403});
    op->set_int(5403, 1);
    CB::DepthPerCut* d = Create();
    EXPECT_EQ(d->GetStepoverType(), 0);
    EXPECT_EQ(d->GetDistanceBuilder(), nullptr);
    EXPECT_EQ(d->GetScallopBuilder(), nullptr);
    EXPECT_EQ(d->GetCutlevGlobalCutDepthBuilder(), nullptr);
    d->SetConstant(2.0); // nothing to set but the type
    EXPECT_EQ(d->GetStepoverType(), 1);
    EXPECT_TRUE(d->IsChanged()); // the option item still says scallop
    EXPECT_EQ(d->validate_nothrow(), 0);
    // No item is written, yet the update flag is still switched to false and back to true.
    EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }),
              (Lines{"PARAM_set_need_update(false)", "PARAM_set_need_update(true)"}));
}

TEST_F(Depth, EditsAreUndoneAndTheBuildersGoWithTheirOwner)
{
    int live = HOST_live_object_count();
    CB::DepthPerCut* d = Create();
    // The mark follows the creation, so the undo keeps the builder and takes back only its edits,
    // the backup and the commit.
    UNDO_PYX_mark_t m = f.mark();
    d->SetConstant(6.0);
    d->BackupGlobalCutDepth();
    d->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    d->CommitTo();
    f.undo_to(m);
    EXPECT_EQ(d->GetStepoverType(), 1);
    EXPECT_DOUBLE_EQ(d->GetDistanceBuilder()->GetValue(), 3.0);
    // The backup taken after the mark held 6.0. Restoring now gives 3.0, which shows that the undo
    // covers the backup too and not just the visible fields.
    d->RestoreGlobalCutDepth();
    EXPECT_DOUBLE_EQ(d->GetDistanceBuilder()->GetValue(), 3.0);
    EXPECT_EQ(op->ask_int(5403), 0);
    EXPECT_DOUBLE_EQ(op->ask_length(342), 3.0);
    // Destroying the builder must take the builders it owns with it; one left over would keep the
    // live count above its starting value.
    d->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
