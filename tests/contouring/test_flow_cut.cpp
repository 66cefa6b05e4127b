// The flow-cut drive and its two regions: what it reads from the operation and its tool, the containments
// it makes or takes, what it checks and what it writes, in order.
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "corvane/cutter.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "kelmora/update.hpp"
#include "pellarn/containment.hpp"
#include "pellarn/scopr_flow.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// A flow-cut operation (method 10) and its operation builder, with the containments and steep regions its own
// flow builder made.
struct Flow {
    SCOPR* scopr;
    CB::SurfaceContourBuilder* operation;
    // Both counts already include the pair that the operation builder's own flow builder made, so
    // tests expect +2 for one more drive and -2 once the operation builder is gone.
    std::size_t containments;
    std::size_t steepRegions;
};
Flow FlowCut(Fixture& f, const char* name = "S")
{
    SCOPR* s = ctest::Contouring(f, 0, name);
    // Set before the operation builder is created, so the builder finds method 10 already stored.
    s->set_int(373, 10);
    CB::SurfaceContourBuilder* operation = CB::SurfaceContourBuilderFactory::Create(s);
    // Counted after Create on purpose: counting earlier would leave the operation's own flow pair
    // out of the baseline and shift the totals the tests compare with.
    return {s, operation, HOST_live_objects(Cam::Containment::ClassId).size(),
            HOST_live_objects(CB::FlowCutSteepContainmentClassId).size()};
}

// This drive is separate from the one o.operation->GetFlowBuilder() returns. While the operation
// holds no containments, each drive makes a pair of its own.
CB::FlowBuilder* FlowCutMake(const Flow& o) { return CB::FlowBuilderFactory::Create(o.scopr, o.operation); }

// Sets the option of a region's cut pattern.
void FlowCutPattern(CB::FlowCutSteepContainment* region, int option)
{
    // The cast lets tests pass bare option numbers, including ones the region is expected to
    // refuse at validation.
    region->GetDpmCutPatternBuilder()->SetJaCutPattern(static_cast<CB::JA_CUT_PATTERN_BUILDER_types>(option));
}

// A valid drive: both regions zig, angles in range.
CB::FlowBuilder* Valid(const Flow& o)
{
    CB::FlowBuilder* b = FlowCutMake(o);
    // Option 10 passes in both the single and the multiple mode, so a test can switch between
    // these without the pattern failing first.
    FlowCutPattern(b->GetNonSteepCutting(), 10);
    FlowCutPattern(b->GetSteepCutting(), 10);
    b->GetMaxConcavityAngleBuilder()->SetValue(170);
    b->GetSteepAngleBuilder()->SetValue(65);
    return b;
}

TEST(FlowBuilder, ReferenceDiameterFromToolAndOperation)
{
    struct Case {
        double tool; // 0: no tool
        double stored;
        double expected;
    };
    // A stored diameter is kept only when it is strictly larger than the tool's: 12 against 10
    // stays 12, while 8 and the equal 10 both become 15, one and a half times the tool. With no
    // tool and nothing stored the result is 1.
    for (const Case c : {Case{10, 12, 12}, Case{10, 8, 15}, Case{0, 0, 1}, Case{10, 10, 15}}) {
        Fixture f;
        Flow o = FlowCut(f);
        if (c.tool) {
            CUTTER* tool = f.tool("T");
            tool->set_real(1000, c.tool);
            HOST_set_cutter(o.scopr, tool);
        }
        // Must precede FlowCutMake, because the drive picks its reference diameter when it is
        // created.
        o.scopr->set_real(1000, c.stored);
        EXPECT_EQ(FlowCutMake(o)->GetTlDiameter(), c.expected) << c.tool << " " << c.stored;
    }
}

TEST(FlowBuilder, ValidationBoundaries)
{
    Fixture f;
    Flow o = FlowCut(f);
    CUTTER* tool = f.tool("T");
    HOST_set_cutter(o.scopr, tool);
    // Makes the tool's shape answer a diameter of 10, the number the reference diameters 10,
    // 10.001 and 5 below are compared with.
    HOST_script_mill_tool_shape({10});
    CB::FlowBuilder* b = Valid(o);
    ASSERT_EQ(b->validate_nothrow(), 0);

    // Zero is refused and so is 179.1, while 179 itself passes, so the upper limit is inclusive.
    for (double angle : {0.0, 179.1}) {
        b->GetMaxConcavityAngleBuilder()->SetValue(angle);
        EXPECT_EQ(b->validate_nothrow(), 3775703) << angle;
    }
    b->GetMaxConcavityAngleBuilder()->SetValue(179);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Reference tool no larger than the tool: only both switches allow it.
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_reference_tool);
    // Equal to the tool's 10, which already counts as too small; 10.001 further down is enough to
    // pass.
    b->SetTlDiameter(10);
    EXPECT_EQ(b->validate_nothrow(), 3775706);
    HOST_set_fcut_true_ref_tool(true, false);
    EXPECT_EQ(b->validate_nothrow(), 3775706);
    HOST_set_fcut_true_ref_tool(true, true);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Both switches go off again, so that the pass at 10.001 comes from the diameter and not from
    // the switches.
    HOST_set_fcut_true_ref_tool(false, false);
    b->SetTlDiameter(10.001);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // One pool for each of the four validations run in reference tool mode so far: two refused,
    // one allowed by the switches, one at 10.001. The earlier validations in the default mode made
    // none.
    EXPECT_EQ(HOST_cmem_pools_made("reference tool diameter"), 4);
    // Refused validations must release their pool as well, not just the ones that pass.
    EXPECT_EQ(HOST_cmem_pools_alive("reference tool diameter"), 0);

    // The mode is still reference tool here, where a negative overlap is refused. The same value
    // stays set after the switch to single below and no longer matters.
    b->GetFlowOverlapDistBuilder()->SetValue(-0.001);
    EXPECT_EQ(b->validate_nothrow(), 3775705);
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_single);
    EXPECT_EQ(b->validate_nothrow(), 0);

    b->GetSteepAngleBuilder()->SetValue(95);
    EXPECT_EQ(b->validate_nothrow(), 3775710);
    // The limit of 90 is inclusive: 95 is refused, 90 passes.
    b->GetSteepAngleBuilder()->SetValue(90);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // A tool the core cannot shape has no diameter to compare: validation still answers, with a note.
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_reference_tool);
    // Clears the negative overlap left from above, which would otherwise be refused again now that
    // the mode is back to reference tool.
    b->GetFlowOverlapDistBuilder()->SetValue(0);
    b->SetTlDiameter(5);
    // Shows first that 5 against 10 is refused, so the 0 after the shape failure can only mean
    // that the comparison was left out.
    EXPECT_EQ(b->validate_nothrow(), 3775706);
    HOST_fail_mill_tool_shape(1990001);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The pool is released on the path where the shape call fails too.
    EXPECT_EQ(HOST_cmem_pools_alive("reference tool diameter"), 0);
}

TEST(FlowBuilder, SteepAngleOutOfRangeCommitsAs65WhenValidationIsSkipped)
{
    // Values beyond either end of the range, 95 and -1, are written as 65; the limit 90 is written
    // unchanged.
    for (const auto& [angle, written] : {std::pair{95.0, 65.0}, std::pair{90.0, 90.0}, std::pair{-1.0, 65.0}}) {
        Fixture f;
        Flow o = FlowCut(f);
        CB::FlowBuilder* b = Valid(o);
        b->GetSteepAngleBuilder()->SetValue(angle);
        // Only the angle above 90 is also tried with validation on; for -1 the test checks just
        // what gets written.
        if (angle > 90) {
            EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775710);
            // The refused commit must leave the item without a value, so validation has to come
            // before this write.
            EXPECT_EQ(o.scopr->ask_status(609), PARAM_STATUS_NO_VALUE);
        }
        // With validation skipped the commit goes through, and the range is then enforced by the
        // value written instead of by an error.
        b->SetSkipValidationOnCommit(true);
        b->CommitTo();
        EXPECT_EQ(o.scopr->ask_real(609), written) << angle;
    }
}

TEST(FlowBuilder, OutputModeAndCleanupType)
{
    struct Case {
        bool contact, center;
        int mode;
    };
    // The mode is a sum of two flags, 16 for the contact boundary and 256 for the center curve, so
    // both together give 272 and neither gives 0.
    for (const Case c : {Case{true, false, 16}, Case{false, true, 256}, Case{true, true, 272}, Case{false, false, 0}}) {
        Fixture f;
        Flow o = FlowCut(f);
        // The type code and the mode must both be in place before Valid creates the drive, since
        // it reads them then.
        HOST_set_type_code(o.scopr, 190);
        SCOPR_set_fcut_outputmode(o.scopr, c.mode);
        CB::FlowBuilder* b = Valid(o);
        EXPECT_EQ(b->GetContactBnd(), c.contact);
        EXPECT_EQ(b->GetCenterCurve(), c.center);
        // Creating the drive changes the operation builder as a side effect: a nonzero mode sets
        // its cleanup type to 6, mode 0 leaves it at 0.
        EXPECT_EQ(o.operation->GetCleanupType(), c.mode ? 6 : 0);
        // Overwrites the stored mode with a value none of the cases uses, so the check after the
        // commit proves a write, also in the case that expects 0.
        SCOPR_set_fcut_outputmode(o.scopr, 1);
        b->CommitTo();
        EXPECT_EQ(SCOPR_ask_fcut_outputmode(o.scopr), c.mode);
    }
    // Another type code neither reads nor writes the mode; item 364 not applying keeps the cleanup type.
    Fixture f;
    Flow o = FlowCut(f);
    SCOPR_set_fcut_outputmode(o.scopr, 272);
    CB::FlowBuilder* other = Valid(o);
    EXPECT_FALSE(other->GetContactBnd());
    // Under type code 190 this flag alone would commit as 256; the stored 272 staying put shows
    // that nothing was written.
    other->SetCenterCurve(true);
    other->CommitTo();
    EXPECT_EQ(SCOPR_ask_fcut_outputmode(o.scopr), 272);
    HOST_set_type_code(o.scopr, 190);
    Fixture::not_applicable(o.scopr, {364});
    // Created just for its effect on the operation builder. The mode is still 272, so without the
    // inapplicable item the cleanup type would become 6.
    Valid(o);
    EXPECT_EQ(o.operation->GetCleanupType(), 0);
}

TEST(FlowBuilder, MakesTheContainmentsAndHandsThemOverAtCommit)
{
    Fixture f;
    Flow o = FlowCut(f);
    // Stored on the operation before the drive exists, so the values can be followed into the
    // containments it makes.
    o.scopr->set_int(1713, 1);
    o.scopr->set_int(405, 2);
    CB::FlowBuilder* b = Valid(o);
    Cam::Containment* nonSteep = b->GetNonSteepContainment();
    Cam::Containment* steep = b->GetSteepContainment();
    ASSERT_TRUE(nonSteep && steep);
    // The case number tells the pair apart, 0 for non-steep and 1 for steep, and is also the index
    // ask_containment takes after the commit.
    EXPECT_EQ(nonSteep->ask_case(), 0);
    EXPECT_EQ(steep->ask_case(), 1);
    // The non-steep one from the operation, the steep one from the non-steep one.
    EXPECT_EQ(nonSteep->ask_int(405), 2);
    EXPECT_EQ(steep->ask_int(1713), 1);
    EXPECT_EQ(b->GetNonSteepCutting()->GetContainment(), nonSteep);
    EXPECT_EQ(b->GetSteepCutting()->GetContainmentContext(), CB::ContainmentContext_steep);
#if !MERROW_OLDER_BUILD // the older drive base keeps the cut pattern as a value
    EXPECT_EQ(b->GetDpmCutPatternBuilder(), b->GetNonSteepCutting()->GetDpmCutPatternBuilder());
#endif
    // The same object, not an equal one: an edit through the drive's stepover builder is an edit
    // of the non-steep region.
    EXPECT_EQ(b->GetDpmStepoverBuilder(), b->GetNonSteepCutting()->GetStepoverBuilder());
    EXPECT_EQ(b->GetDpmCutPattern(), 2);
    // Nothing reaches the operation before the commit; until then the pair belongs to the drive.
    EXPECT_EQ(o.scopr->ask_array_length(435), 0);

    b->CommitTo();
    EXPECT_EQ(o.scopr->ask_containment(0), nonSteep);
    EXPECT_EQ(o.scopr->ask_containment(1), steep);
    // The operation's own are never logged for deletion.
    b->cascade_destroy();
    // Runs the pending deletions, so that the two lookups below would find nothing if destroying
    // the drive had still marked the pair.
    UPDATE_do_update();
    EXPECT_NE(TAG_ask_pointer_of_tag(nonSteep->GetObjectTag()), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(steep->GetObjectTag()), nullptr);

    // A later builder takes the operation's and writes no pair.
    CB::FlowBuilder* again = FlowCutMake(o);
    EXPECT_EQ(again->GetNonSteepContainment(), nonSteep);
    EXPECT_EQ(again->GetSteepContainment(), steep);
    // Two more than the baseline, the pair the first drive made; the later drive added none.
    EXPECT_EQ(HOST_live_objects(Cam::Containment::ClassId).size(), o.containments + 2u);
}

TEST(FlowBuilder, ContainmentsNotHandedOverGoWithTheNextUpdate)
{
    Fixture f;
    Flow o = FlowCut(f);
    CB::FlowBuilder* b = FlowCutMake(o);
    // Tags are taken while the containments exist, because their pointers can't be used once the
    // update has deleted them.
    const tag_t nonSteep = b->GetNonSteepContainment()->GetObjectTag();
    const tag_t steep = b->GetSteepContainment()->GetObjectTag();
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(nonSteep), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(steep), nullptr);
}

TEST(FlowBuilder, ContainmentsReplacedByTheOperationsGoAndTheRegionsFollow)
{
    Fixture f;
    Flow o = FlowCut(f);
    CB::FlowBuilder* first = Valid(o);
    // Created before the first one commits, so it finds no pair on the operation and makes its
    // own.
    CB::FlowBuilder* second = Valid(o);
    Cam::Containment* own = second->GetNonSteepContainment();
    first->CommitTo();

    // Rereads the operation, which now holds the first drive's pair, and lets go of the pair made
    // here.
    second->UpdateData();
    EXPECT_EQ(second->GetNonSteepContainment(), first->GetNonSteepContainment());
    EXPECT_EQ(second->GetSteepContainment(), first->GetSteepContainment());
    // Its regions edit the operation's containments now, not the ones it made, which go.
    EXPECT_EQ(second->GetNonSteepCutting()->GetContainment(), first->GetNonSteepContainment());
    EXPECT_EQ(second->GetSteepCutting()->GetContainment(), first->GetSteepContainment());
    // The containment is still there at this point, since its deletion waits for the update, so
    // its tag can still be read.
    const tag_t ownTag = own->GetObjectTag();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(ownTag), nullptr);
    // Just the first drive's pair is left over the baseline, so the steep one of the second drive
    // went as well as the non-steep one checked by tag.
    EXPECT_EQ(HOST_live_objects(Cam::Containment::ClassId).size(), o.containments + 2u);
}

bool FlowAlive(tag_t t) { return TAG_ask_pointer_of_tag(t) != nullptr; }

// Builders another dialog made over the operation's flow's steep containment, each with an edit it commits there.
struct FlowTaker {
    const char* name;
    VORN::OM::Object* (*make)(CB::FlowBuilder* flow);
    void (*commit)(VORN::OM::Object* taker);
    // The item the commit writes on the containment and the value expected there, read back
    // through the tag.
    int item;
    int value;
};
const FlowTaker kFlowTakers[] = {
    {"a region cutting",
     [](CB::FlowBuilder* flow) -> VORN::OM::Object* {
         return CB::FlowCutSteepContainmentFactory::Create(flow->GetSteepContainment(), flow,
                                                           CB::ContainmentContext_steep);
     },
     [](VORN::OM::Object* taker) {
         auto* cutting = static_cast<CB::FlowCutSteepContainment*>(taker);
         cutting->SetCutDirType(2);
         // By the time this runs the flow passed to Create is gone, so the region has to commit
         // without its owner.
         cutting->CommitTo();
     },
     405, 2},
    {"a value builder",
     [](CB::FlowBuilder* flow) -> VORN::OM::Object* {
         return CB::InheritableIntBuilderFactory::Create(flow->GetSteepContainment(), 423);
     },
     [](VORN::OM::Object* taker) {
         auto* value = static_cast<CB::InheritableIntBuilder*>(taker);
         value->SetValue(3);
         value->CommitTo();
     },
     423, 3},
};

// The operation builder's dialog cancelled: what its flow made goes unless another builder still names it.
TEST(FlowBuilder, ContainmentAnotherBuilderNamesOutlivesTheOperationBuilder)
{
    for (const FlowTaker& t : kFlowTakers) {
        SCOPED_TRACE(t.name);
        Fixture f;
        Flow o = FlowCut(f);
        // The operation builder's own drive, not one from FlowCutMake, because it has to go
        // together with the operation builder.
        CB::FlowBuilder* flow = o.operation->GetFlowBuilder();
        ASSERT_NE(flow, nullptr);
        const tag_t nonSteep = flow->GetNonSteepContainment()->GetObjectTag();
        const tag_t steep = flow->GetSteepContainment()->GetObjectTag();
        VORN::OM::Object* taker = t.make(flow);

        // Stands for the cancelled dialog: the operation builder takes its drive along, while the
        // taker made above stays.
        o.operation->cascade_destroy();
        UPDATE_do_update();
        EXPECT_FALSE(FlowAlive(nonSteep));
        // Has to stop the test on failure, since the taker would otherwise commit into a deleted
        // containment.
        ASSERT_TRUE(FlowAlive(steep));
        t.commit(taker);
        EXPECT_EQ(static_cast<PARAM*>(TAG_ask_pointer_of_tag(steep))->ask_int(t.item), t.value);
        // The taker's commit edits the containment alone and does not hand it to the operation.
        EXPECT_EQ(o.scopr->ask_array_length(435), 0);
    }
}

TEST(FlowBuilder, ContainmentGoesWithTheOperationBuilderOnceItsTakerWent)
{
    for (const FlowTaker& t : kFlowTakers) {
        SCOPED_TRACE(t.name);
        Fixture f;
        Flow o = FlowCut(f);
        CB::FlowBuilder* flow = o.operation->GetFlowBuilder();
        ASSERT_NE(flow, nullptr);
        const tag_t steep = flow->GetSteepContainment()->GetObjectTag();
        VORN::OM::Object* taker = t.make(flow);
        // The reverse order of the test above: the taker goes first, and that must not take the
        // containment away from the drive still using it.
        static_cast<VORN::OM::MethodicObject*>(taker)->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(FlowAlive(steep));

        o.operation->cascade_destroy();
        UPDATE_do_update();
        EXPECT_FALSE(FlowAlive(steep));
        // Two below the baseline, because the baseline counted the operation's own flow pair and
        // nothing holds on to it any more.
        EXPECT_EQ(HOST_live_objects(Cam::Containment::ClassId).size(), o.containments - 2u);
    }
}

// A copy made before the commit owns a pair of its own, bound to its regions, that outlives its original and goes
// with it unless its commit hands it to the operation. One made after the commit shares the operation's.
TEST(FlowBuilder, CopyOwnsTheContainmentsItsOriginalMade)
{
    Fixture f;
    Flow o = FlowCut(f);
    o.scopr->set_int(405, 2);
    CB::FlowBuilder* original = Valid(o);
    // Copied before any commit, so the original still owns its pair and sharing it would leave two
    // owners for the same containments.
    auto* copy = static_cast<CB::FlowBuilder*>(OM_deep_copy_object(original, nullptr));
    Cam::Containment* nonSteep = copy->GetNonSteepContainment();
    Cam::Containment* steep = copy->GetSteepContainment();
    ASSERT_TRUE(nonSteep && steep);
    EXPECT_NE(nonSteep, original->GetNonSteepContainment());
    EXPECT_NE(steep, original->GetSteepContainment());
    EXPECT_EQ(nonSteep->ask_case(), 0);
    EXPECT_EQ(steep->ask_case(), 1);
    EXPECT_EQ(nonSteep->ask_int(405), 2);
    EXPECT_EQ(copy->GetNonSteepCutting()->GetContainment(), nonSteep);
    EXPECT_EQ(copy->GetSteepCutting()->GetContainment(), steep);
    // Four over the baseline: the original's pair and the copy's pair.
    EXPECT_EQ(HOST_live_objects(Cam::Containment::ClassId).size(), o.containments + 4u);

    const tag_t originals[] = {original->GetNonSteepContainment()->GetObjectTag(),
                               original->GetSteepContainment()->GetObjectTag()};
    // Destroying the original must delete its own pair and leave the copy's alone, which the
    // checks after the update confirm for both sides.
    original->cascade_destroy();
    UPDATE_do_update();
    for (tag_t t : originals)
        EXPECT_FALSE(FlowAlive(t));
    ASSERT_TRUE(FlowAlive(nonSteep->GetObjectTag()) && FlowAlive(steep->GetObjectTag()));

    // A commit taken back gives the pair back to the copy, which deletes it with itself.
    UNDO_PYX_mark_t mark = f.mark();
    copy->CommitTo();
    EXPECT_EQ(o.scopr->ask_containment(0), nonSteep);
    EXPECT_EQ(o.scopr->ask_containment(1), steep);
    // Copied after the commit, when the pair belongs to the operation, so this copy shares it and
    // destroying it must not mark the pair for deletion.
    auto* later = static_cast<CB::FlowBuilder*>(OM_deep_copy_object(copy, nullptr));
    EXPECT_EQ(later->GetNonSteepContainment(), nonSteep);
    EXPECT_EQ(later->GetSteepContainment(), steep);
    later->cascade_destroy();
    // Takes back the commit together with the handover: the operation's array is empty again and
    // the copy is once more responsible for the pair.
    f.undo_to(mark);
    EXPECT_EQ(o.scopr->ask_array_length(435), 0);
    const tag_t own[] = {nonSteep->GetObjectTag(), steep->GetObjectTag()};
    copy->cascade_destroy();
    UPDATE_do_update();
    for (tag_t t : own)
        EXPECT_FALSE(FlowAlive(t));
    EXPECT_EQ(HOST_live_objects(Cam::Containment::ClassId).size(), o.containments);
}

TEST(FlowBuilder, CommitJournalInOrder)
{
    Fixture f;
    Flow o = FlowCut(f);
    // Needed for the output mode line in the expected journal; with another type code that write
    // is left out.
    HOST_set_type_code(o.scopr, 190);
    CB::FlowBuilder* b = Valid(o);
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_multiple);
    b->SetContactBnd(true);
    b->SetManualAssem(1);
    b->SetFlowcutSteepOpt(CB::JA_FLOW_BUILDER_flow_steep_containment_types_2);
    b->GetNonSteepCutting()->GetOffsetsNumBuilder()->SetValue(2);
    b->GetSteepCutting()->GetOffsetsNumBuilder()->SetValue(2);
    b->GetFlowOverlapDistBuilder()->SetValue(0.5);
    // Non-steep first, the order in which the array holds the pair. The tags are created at run
    // time, so the text is built from them.
    const std::string pair = "[" + std::to_string(b->GetNonSteepContainment()->GetObjectTag()) + ", " +
                             std::to_string(b->GetSteepContainment()->GetObjectTag()) + "]";
    // Each region: pattern, pattern direction, stepover, cut and steep cut directions, offsets, sequence.
    auto region = [](const std::string& c) {
        return std::vector<std::string>{"set_int(" + c + ", 1713, 2)",
                                        "set_int(" + c + ", 277, 0)",
                                        "set_int(" + c + ", 270, 0)",
                                        "PARAM_set_need_update(false)",
                                        "PARAM_set_need_update(true)",
                                        "set_int(" + c + ", 405, 0)",
                                        "set_int(" + c + ", 423, 0)",
                                        "commit_int(" + c + ", 420, changed, 2)",
                                        "set_int(" + c + ", 421, 4)"};
    };
    // The drive's own items come first. The 1 for item 1000 is the diameter used when there is no
    // tool and nothing stored.
    std::vector<std::string> expected = {"commit_real(S, 416, changed, 170)", "set_int(S, 418, 1)",
                                         "SCOPR_set_fcut_outputmode(S, 16)",  "set_real(S, 1000, 1)",
                                         "commit_real(S, 419, changed, 0.5)", "set_int(S, 422, 1)",
                                         "set_int(S, 424, 2)",                "commit_real(S, 609, changed, 65)"};
    // The steep region, case 1, commits before the non-steep one, case 0.
    for (const char* c : {"S.containment1", "S.containment0"})
        for (const std::string& line : region(c))
            expected.push_back(line);
    // The pair is handed over last, after both regions have written their values into it.
    expected.push_back("set_tag_array(S, 435, " + pair + ")");
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), expected);
    // A second commit finds the operation's pair and hands over none.
    const std::vector<std::string> again = Fixture::journal_of([&] { b->CommitTo(); });
    // rfind with position 0 returns 0 only when the line starts with the text, so this says that
    // the last line is not a handover.
    EXPECT_NE(again.back().rfind("set_tag_array", 0), 0u);
}

TEST(FlowCutSteepContainment, PatternsByModeAndContext)
{
    Fixture f;
    Flow o = FlowCut(f);
    CB::FlowBuilder* b = Valid(o);
    CB::FlowCutSteepContainment* steep = b->GetSteepCutting();
    CB::FlowCutSteepContainment* nonSteep = b->GetNonSteepCutting();
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_multiple);
    // Multiple mode refuses zero offsets, so both regions get one; otherwise that error would get
    // in the way of the pattern checks.
    nonSteep->GetOffsetsNumBuilder()->SetValue(1);
    steep->GetOffsetsNumBuilder()->SetValue(1);

    FlowCutPattern(steep, 29);
    EXPECT_EQ(steep->validate_nothrow(), 0);
    FlowCutPattern(nonSteep, 29);
    EXPECT_EQ(nonSteep->validate_nothrow(), 3775746);
    // The drive compares the two regions: non-steep 0 with steep 29 is refused just like 0 in
    // both, while steep 10 beside non-steep 0 passes.
    FlowCutPattern(nonSteep, 0);
    EXPECT_EQ(b->validate_nothrow(), 3775745);
    FlowCutPattern(steep, 0);
    EXPECT_EQ(b->validate_nothrow(), 3775745);
    FlowCutPattern(steep, 10);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Mode 1 takes 0, 10, 11, 14; mode 0 only 0 and 10.
    for (const auto& [option, multiple, single] :
         {std::tuple{11, 0, 3775746}, std::tuple{14, 0, 3775746}, std::tuple{2, 3775746, 3775746},
          std::tuple{10, 0, 0}}) {
        // The region is set once and then validated under two modes of its drive: the answer for
        // 11 changes from 0 to 3775746 though the region itself was not touched.
        FlowCutPattern(nonSteep, option);
        b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_multiple);
        EXPECT_EQ(nonSteep->validate_nothrow(), multiple) << option;
        b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_single);
        EXPECT_EQ(nonSteep->validate_nothrow(), single) << option;
    }
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_reference_tool);
    // The same option 2 was refused in both modes above, so it is the reference tool mode that
    // admits it.
    FlowCutPattern(nonSteep, 2);
    EXPECT_EQ(nonSteep->validate_nothrow(), 0);

    // Offsets count only with multiple offsets.
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_multiple);
    FlowCutPattern(nonSteep, 10);
    nonSteep->GetOffsetsNumBuilder()->SetValue(0);
    EXPECT_EQ(nonSteep->validate_nothrow(), 3775705);
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_single);
    EXPECT_EQ(nonSteep->validate_nothrow(), 0);
}

TEST(FlowCutSteepContainment, ValuesAndWhatItWrites)
{
    Fixture f;
    Flow o = FlowCut(f);
    o.scopr->set_int(423, 2);
    o.scopr->set_int(277, 1);
    CB::FlowBuilder* b = Valid(o);
    CB::FlowCutSteepContainment* steep = b->GetSteepCutting();
    CB::FlowCutSteepContainment* nonSteep = b->GetNonSteepCutting();
    // The steep cut direction is read in the steep context only.
    steep->GetContainment()->set_int(423, 2);
    nonSteep->GetContainment()->set_int(423, 2);
    steep->UpdateData();
    nonSteep->UpdateData();
    EXPECT_EQ(steep->GetSteepCutDir(), 2);
    EXPECT_EQ(nonSteep->GetSteepCutDir(), 0);

    steep->SetCutFollowProgression(static_cast<CB::JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types>(0));
    EXPECT_EQ(steep->GetCutFollowProgression(), 0);
    steep->SetCutDirType(5);
    steep->SetCutDirType(2);
    EXPECT_EQ(steep->GetCutDirType(), 2);
    // The direction was 2 before this, so reading 0 afterwards means that 7 resets the value and
    // is not merely ignored.
    steep->SetSteepCutDir(7);
    EXPECT_EQ(steep->GetSteepCutDir(), 0);
    EXPECT_EQ(steep->GetFlowcutMode(), 0);
    steep->SetDpmCutPattern(2);
    EXPECT_EQ(steep->GetDpmCutPattern(), 2);

    PARAM* c = steep->GetContainment();
    steep->CommitTo();
    EXPECT_EQ(c->ask_int(277), 0);  // the stored 2 reads and writes as 0
    EXPECT_EQ(c->ask_int(405), 2);
    EXPECT_EQ(c->ask_int(423), 0);
    nonSteep->CommitTo();
    // The containment held 2, but this region never read it, so its commit replaces the stored 2
    // with its own 0.
    EXPECT_EQ(nonSteep->GetContainment()->ask_int(423), 0); // written in both contexts

    // A borrowed pattern: 1713 reverted, then only the pattern is written.
    FlowCutPattern(steep, 29);
    // Differs from the stored 2, so the check at the end can tell that a borrowed pattern's commit
    // leaves the cut direction unwritten.
    steep->SetCutDirType(0);
    const std::vector<std::string> lines = Fixture::journal_of([&] { steep->CommitTo(); });
    // Stops here on another count, because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("revert_items_to_inherited(", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "set_int(S.containment1, 1713, 23)");
    EXPECT_EQ(c->ask_int(405), 2);
}

// A region whose containment is deleted under it: whatever reads the containment raises 3775002, through the
// base's Initialize too, its own values still answer and a commit writes nothing.
TEST(FlowCutSteepContainment, ContainmentDeletedUnderTheRegion)
{
    Fixture f;
    Flow o = FlowCut(f);
    CB::FlowBuilder* b = Valid(o);
    CB::FlowCutSteepContainment* steep = b->GetSteepCutting();
    // Changed before the containment goes, so the later read shows that the region keeps its own
    // values without it.
    steep->SetCutDirType(2);
    b->GetSteepContainment()->cascade_destroy();
    // The region sees null at once, with no update in between, so code using GetContainment has to
    // allow for it.
    ASSERT_EQ(steep->GetContainment(), nullptr);

    // The unary plus turns each lambda into a plain function pointer, which gives the list a
    // single element type.
    for (auto read : {+[](CB::FlowCutSteepContainment* r) { r->UpdateData(); },
                      +[](CB::FlowCutSteepContainment* r) { static_cast<CB::CamCiBaseBuilder*>(r)->Initialize(); }}) {
        auto e = mtest::Raised([&] { read(steep); });
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "FlowCutSteepContainment class received no PARAM object.");
    }
    EXPECT_EQ(steep->GetCutDirType(), 2);
    EXPECT_EQ(steep->validate_nothrow(), 3775002);
    // Validation would raise 3775002 first; skipping it lets the commit reach its writing step,
    // which has to cope with the missing containment.
    steep->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { steep->CommitTo(); }), std::vector<std::string>{});
}

TEST(FlowBuilders, NoParamOrOwner)
{
    Fixture f;
    Flow o = FlowCut(f);
    auto e = mtest::Raised([&] { CB::FlowBuilderFactory::Create(nullptr, o.operation); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "FlowBuilder class received no PARAM object.");
    CB::FlowBuilder* b = FlowCutMake(o);
    for (auto create : {+[](PARAM* p, CB::FlowBuilder* owner) {
                            CB::FlowCutSteepContainmentFactory::Create(p, owner, CB::ContainmentContext_steep);
                        }}) {
        // A missing owner is reported with the same number and message as a missing parameter
        // object, so the text does not tell the two apart.
        for (const auto& [param, owner] : {std::pair<PARAM*, CB::FlowBuilder*>{nullptr, b},
                                           std::pair<PARAM*, CB::FlowBuilder*>{b->GetSteepContainment(), nullptr}}) {
            auto raised = mtest::Raised([&] { create(param, owner); });
            EXPECT_EQ(raised.Number(), 3775002);
            EXPECT_EQ(raised.Message(), "FlowCutSteepContainment class received no PARAM object.");
        }
    }
    // The two regions are those of the drive created above; the refused calls must leave no
    // half-made region behind.
    EXPECT_EQ(HOST_live_objects(CB::FlowCutSteepContainmentClassId).size(), o.steepRegions + 2u);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.FlowBuilder");
    // The returned name belongs to the caller and has to be freed here before the variable is
    // reused.
    SM_free(name);
    name = b->GetSteepCutting()->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.FlowCutSteepContainment");
    SM_free(name);
}

TEST(FlowBuilders, UndoOfEverySetter)
{
    Fixture f;
    Flow o = FlowCut(f);
    CB::FlowBuilder* b = Valid(o);
    CB::FlowCutSteepContainment* steep = b->GetSteepCutting();
    // The operation builder is included because the drive also changes it, as with the cleanup
    // type when a mode is read.
    const std::vector<VORN::OM::Object*> objects = {b, steep, b->GetNonSteepCutting(), o.operation};
    std::vector<std::string> before;
    for (auto* object : objects)
        before.push_back(ctest::Attributes(object));
    const std::string param = HOST_param_text(o.scopr);

    UNDO_PYX_mark_t mark = f.mark();
    b->SetFlowcutMode(CB::JA_FLOW_BUILDER_flow_offset_mode_type_reference_tool);
    b->SetFlowcutSteepOpt(CB::JA_FLOW_BUILDER_flow_steep_containment_types_1);
    b->SetTlDiameter(33);
    b->SetContactBnd(true);
    b->SetCenterCurve(true);
    b->SetManualAssem(1);
    b->SetMergeDistanceVisited(true);
    b->SetMinCutLengthVisited(true);
    // Detaches the region from the drive before the commit; the local pointer still reaches it for
    // the setters that follow.
    b->SetSteepCutting(nullptr);
    steep->SetCutFollowProgression(CB::JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types_1);
    steep->SetCutDirType(2);
    steep->SetSteepCutDir(1);
    steep->SetDpmCutPattern(1);
    // Lets the commit write the output mode and UpdateData read it back, so those changes have to
    // be undone too.
    HOST_set_type_code(o.scopr, 190);
    // Keeps the mix of values above from stopping the commit, so there are writes on the operation
    // for the undo to take back.
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    b->UpdateData();
    f.undo_to(mark);

    // Every object must match its snapshot taken before the mark; the index in the message tells
    // which one does not.
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(ctest::Attributes(objects[i]), before[i]) << i;
    EXPECT_EQ(HOST_param_text(o.scopr), param);
}

} // namespace
