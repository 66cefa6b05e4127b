// Thread turning over a thread operation: the pitch and start checks, the thread angle against the crest line,
// the commit orders, and the sub-builders a second InitCreate refreshes or replaces.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "lurrin/line.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_NcmTurnThreadBuilder.hpp"
#include "turning/CamBuilder_PitchSetting.hpp"
#include "turning/CamBuilder_ThreadCutParameters.hpp"
#include "turning/CamBuilder_ThreadTurningBuilder.hpp"
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"
#include "turning/support.hpp"
#include "wendal/eq.hpp"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// The operation under test, op, and the fixture f come from the shared base, which
// test_thread_turning.cpp uses for both its null checks and its thread tests.
struct ThreadTurning : ttest::ThreadOperationTest {};

// ---- Null PARAMs of the cut-parameter classes

TEST_F(ThreadTurning, CutParameterClassesRefuseANullParamAndLeaveNothing)
{
    struct Case {
        std::function<void()> create;
        int number;
        const char* text;
    } cases[] = {
        {[] { CB::ThreadCutParametersFactory::Create(nullptr); }, -1,
         "Cutting Parameters Builder class requires PARAM object."},
        {[] { CB::ThreadTurningBuilderFactory::Create(nullptr); }, 3775002,
         "ThreadTurningBuilder class received no PARAM object."},
    };
    // The live count is taken anew before each create, so an object left behind by a constructor
    // that raised is charged to its own row. The two classes refuse null with different numbers,
    // -1 and 3775002, which is why the message text is compared as well.
    for (const Case& c : cases) {
        const int live = HOST_live_object_count();
        const auto e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), c.number) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }
}

// ---- The thread operation

struct ThreadOperation : ThreadTurning {
    // The builder takes its starting values from what op holds now, so a test stores its items
    // first and opens afterwards. The caller owns the builder and ends it with destroy().
    CB::ThreadTurningBuilder* Open() { return CB::ThreadTurningBuilderFactory::Create(op); }
    // GetCutParameters answers a more general type. The cast gives null for another class, and the
    // tests use the result without asking, so it must be a ThreadCutParameters.
    static CB::ThreadCutParameters* Cut(CB::ThreadTurningBuilder* b)
    {
        return dynamic_cast<CB::ThreadCutParameters*>(b->GetCutParameters());
    }
    // Values that pass every cut-parameter check.
    void StoreValidThread()
    {
        // Just the items named here are put back. Others, such as the pitch option 3302 and the
        // variance 754, keep what an earlier row stored, so a loop that varies them has to set
        // them in each pass.
        op->set_int(750, 1);
        op->set_length(3300, 2.0);
        op->set_real(3303, 8.0);
        op->set_length(3301, 0.1);
        op->set_length(3335, 0.01);
        // The thread moves commit their engage and retract vectors, two entries each.
        const double vector[2] = {1.0, 0.0};
        op->set_length_array(3375, 2, vector);
        op->set_length_array(3380, 2, vector);
    }
};

TEST_F(ThreadOperation, StartsOfAnItemThatDoesNotApplyReadOneAndAreNotWritten)
{
    StoreValidThread();
    // Status 2 makes the item not apply although a value is stored in it. The getter must still
    // answer one start, and the commit must leave the item alone.
    HOST_set_item_status(op, 750, 2);
    CB::ThreadTurningBuilder* b = Open();
    EXPECT_EQ(Cut(b)->GetNumStarts(), 1);
    EXPECT_TRUE(OnItems(CallsOf([&] { b->commit(); }), {750}).empty());
}

TEST_F(ThreadOperation, StartsPitchAndToleranceChecks)
{
    // The checks run in a fixed order: {1, 0, 2, 0.0, 0.0} breaks both pitch and end increment and
    // answers the pitch code 3778602. Option 3 skips the pitch check but not the increment, hence
    // 3778603 with variance 1. Variance 5 passes even with a zero pitch. Values very close to zero
    // count as zero: a pitch of 0.0005 fails, a tolerance of -0.0005 passes and -0.002 does not.
    struct Case {
        int starts, option, variance;
        double pitch, endIncrement, tolerance;
        int code;
    } cases[] = {
        {0, 0, 0, 2.0, 0.1, 0.01, 3778600},    {1, 0, 0, 0.0005, 0.1, 0.01, 3778601},
        {1, 1, 0, 0.0005, 0.1, 0.01, 3778601}, {1, 0, 1, 0.0005, 0.1, 0.01, 3778602},
        {1, 0, 1, 2.0, 0.0, 0.01, 3778603},    {1, 0, 2, 2.0, 0.0, 0.01, 3778604},
        {1, 0, 2, 0.0, 0.0, 0.01, 3778602},    {1, 3, 0, 0.0, 0.0, 0.01, 0},
        {1, 3, 1, 0.0, 0.0, 0.01, 3778603},    {1, 0, 5, 0.0, 0.0, 0.01, 0},
        {1, 0, 0, 2.0, 0.1, -0.002, 3778606},  {1, 0, 0, 2.0, 0.1, -0.0005, 0},
    };
    for (const Case& c : cases) {
        StoreValidThread();
        // The row's values go in after the valid set, which would otherwise overwrite them; what
        // the row does not name, such as 3303, stays valid.
        op->set_int(750, c.starts);
        op->set_int(3302, c.option);
        op->set_int(754, c.variance);
        op->set_length(3300, c.pitch);
        op->set_length(3301, c.endIncrement);
        op->set_length(3335, c.tolerance);
        CB::ThreadTurningBuilder* b = Open();
        EXPECT_EQ(b->validate_nothrow(), c.code)
            << c.starts << " " << c.option << " " << c.variance << " " << c.pitch << " " << c.tolerance;
        b->destroy();
    }
}

TEST_F(ThreadOperation, ThePitchOfOptionTwoIsTheThreadValue)
{
    StoreValidThread();
    op->set_int(3302, 2);
    op->set_length(3300, 0.0);
    // With both candidates zero the first check must fail. Setting the thread builder to 8.0 then
    // clears the code while 3300 is still 0, which shows that option 2 looks at the thread value
    // alone. The new value is never committed, so the check reads the builder and not the
    // operation.
    op->set_real(3303, 0.0);
    CB::ThreadTurningBuilder* b = Open();
    EXPECT_EQ(b->validate_nothrow(), 3778601);
    Cut(b)->GetPitchSetting()->GetThreadBuilder()->SetValue(8.0);
    EXPECT_EQ(b->validate_nothrow(), 0);
}

TEST_F(ThreadOperation, ThreadAngleAgainstTheCrestLine)
{
    const double start[3] = {0, 0, 0};
    const double end[3] = {10, 0, 0};
    const tag_t crest = HOST_create_line(start, end);
    // Both ends coincide, so this line has no direction. It must be refused even at 180 degrees,
    // the angle that passes on the real crest line.
    const tag_t point = HOST_create_line(end, end);
    // The crest line runs from x = 0 to x = 10. Read forwards it accepts 180 degrees and refuses 0
    // and 90; reversed, 0 passes and 180 fails. The check is left out at depth option 0, without a
    // crest line and when the angle item does not apply, so 90 degrees passes in those rows.
    struct Case {
        const char* what;
        int depthOption;
        tag_t line;
        bool reversed;
        double angle;
        bool applies;
        int code;
    } cases[] = {
        {"perpendicular", 1, crest, false, 90, true, 3778612},
        {"against", 1, crest, false, 0, true, 3778612},
        {"along", 1, crest, false, 180, true, 0},
        {"reversed along", 1, crest, true, 0, true, 0},
        {"reversed against", 1, crest, true, 180, true, 3778612},
        {"depth option 0", 0, crest, false, 90, true, 0},
        {"no crest line", 1, NULL_TAG, false, 90, true, 0},
        {"no thread angle", 1, crest, false, 90, false, 0},
        {"coinciding points", 1, point, false, 180, true, 3778612},
    };
    for (const Case& c : cases) {
        StoreValidThread();
        op->set_int(3330, c.depthOption);
        op->set_tag(3310, c.line);
        op->set_logical(3311, c.reversed);
        HOST_set_item_status(op, 3333, c.applies ? -1 : 2);
        CB::ThreadTurningBuilder* b = Open();
        // No angle builder exists when item 3333 does not apply, so the pointer is tested before
        // use; its presence is then checked in its own right.
        if (CB::TurningCutAngle* angle = b->GetThreadAngleBuilder())
            angle->SetCutAngle(c.angle);
        EXPECT_EQ(b->GetThreadAngleBuilder() != nullptr, c.applies) << c.what;
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
        b->destroy();
    }
}

TEST_F(ThreadOperation, CutParametersCommitInOrder)
{
    StoreValidThread();
    // The list only selects which calls are looked at. The result keeps the order in which the
    // calls were made, and that order is what the test compares.
    const std::vector<int> items = {750, 3335, 3302, 754, 756, 3301, 3300, 3303, 3360, 3361, 758, 5550, 375};
    // The option decides which pitch item goes out: 0 and 1 write the pitch 3300, 2 writes the
    // thread value 3303, and 3 writes neither.
    struct Case {
        int option;
        Lines pitchWrites;
    } cases[] = {{0, {"commit_real(3300)"}}, {1, {"commit_real(3300)"}}, {2, {"commit_real(3303)"}}, {3, {}}};
    for (const Case& c : cases) {
        op->set_int(3302, c.option);
        CB::ThreadTurningBuilder* b = Open();
        // The expected list is put together as a fixed head, the pitch write of the option and a
        // fixed tail. The end increment 3301 therefore comes before the pitch, whichever item that
        // is.
        Lines expected = {"set_int(750)", "commit_real(3335)", "set_int(3302)", "set_int(754)",
                          "set_int(756)", "commit_real(3301)"};
        expected.insert(expected.end(), c.pitchWrites.begin(), c.pitchWrites.end());
        expected.insert(expected.end(), {"set_int_array(3360)", "set_length_array(3361)", "set_int(758)",
                                         "set_logical(5550)", "set_logical(375)"});
        Lines written = OnItems(CallsOf([&] { b->CutParamsCommit(); }), items);
        EXPECT_EQ(written, expected) << c.option;
        b->destroy();
    }
}

TEST_F(ThreadOperation, CommitWritesTheBaseTheMovesAgainThenItsOwnItemsThenTheCutParameters)
{
    StoreValidThread();
    const double start[3] = {0, 0, 0};
    const double end[3] = {10, 0, 0};
    op->set_tag(3310, HOST_create_line(start, end));
    for (int item : {2568, 2569, 2602, 2603, 3332})
        op->set_length(item, 0.5);
    CB::ThreadTurningBuilder* b = Open();
    // This commit validates. 180 degrees is the angle that agrees with the crest line stored
    // above, so the angle check has nothing to refuse.
    b->GetThreadAngleBuilder()->SetCutAngle(180);
    const Lines calls = CallsOf([&] { EXPECT_EQ(b->commit(), op->GetObjectTag()); });
    // Item 523 is selected because the moves write it, so its two places show the moves going out
    // once within the base commit and once more after it. Item 750 is the first one of the cut
    // parameters and marks where they begin.
    const Lines own = OnItems(calls, {2762, 523, 3310, 3311, 2568, 2569, 2602, 2603, 3330, 3331, 3332, 3333, 3320,
                                      750});
    // 523 is the moves', 2762 the turning base's own.
    EXPECT_EQ(own, (Lines{"set_int(523)", "set_int(2762)", "set_int(523)", "set_tag(3310)", "set_logical(3311)",
                          "commit_real(2568)", "commit_real(2569)", "commit_real(2602)", "commit_real(2603)",
                          "set_int(3330)", "set_tag(3331)", "commit_real(3332)", "set_double(3333)",
                          "set_tag(3320)", "set_int(750)"}));
}

TEST_F(ThreadOperation, ASecondInitRefreshesOffsetsAndReplacesMovesAndAngle)
{
    StoreValidThread();
    op->set_length(2568, 1.0);
    op->set_length(3332, 3.0);
    CB::ThreadTurningBuilder* b = Open();
    // The pointers are kept to tell a refreshed builder, which stays the same object with a new
    // value, from a replaced one, which becomes a different object.
    CB::InheritableDoubleBuilder* startOffset = b->GetStartOffsetBuilder();
    CB::InheritableDoubleBuilder* depth = b->GetTotalDepthBuilder();
    CB::NcmSubopBuilder* moves = b->GetNonCuttingBuilder();
    CB::TurningCutAngle* angle = b->GetThreadAngleBuilder();
    ASSERT_NE(moves, nullptr);
    ASSERT_NE(angle, nullptr);
    // After destroy() the pointers can no longer be followed, so the tags are noted now and looked
    // up then.
    const tag_t movesTag = moves->GetObjectTag();
    const tag_t angleTag = angle->GetObjectTag();
    // The mark lies before both ResetData calls, so the undo has to bring back the first moves and
    // the first angle, not those of the reset in between.
    const UNDO_PYX_mark_t mark = f.mark();

    op->set_length(2568, 1.5);
    op->set_length(3332, 3.5);
    b->ResetData();
    EXPECT_EQ(b->GetStartOffsetBuilder(), startOffset);
    EXPECT_EQ(b->GetTotalDepthBuilder(), depth);
    EXPECT_NEAR(startOffset->GetValue(), 1.5, 1e-12);
    EXPECT_NEAR(depth->GetValue(), 3.5, 1e-12);
    EXPECT_NE(b->GetNonCuttingBuilder(), moves);
    EXPECT_NE(b->GetThreadAngleBuilder(), angle);
    angle->SetCutAngle(12); // taken before, still usable
    moves->validate_nothrow();
    b->ResetData();

    f.undo_to(mark);
    EXPECT_EQ(b->GetNonCuttingBuilder(), moves);
    EXPECT_EQ(b->GetThreadAngleBuilder(), angle);
    // Counted after the undo, when the first pair is in place again. The class lists below must be
    // empty too, which also covers the pairs made by the two resets.
    const int live = HOST_live_object_count();
    b->destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(movesTag), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(angleTag), nullptr);
    EXPECT_LT(HOST_live_object_count(), live);
    EXPECT_TRUE(HOST_live_objects(CB::ThreadTurningBuilderClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::NcmTurnThreadBuilderClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::TurningCutAngleClassId).empty());
}

TEST_F(ThreadOperation, DestroyAfterReinitsLeavesNoObject)
{
    StoreValidThread();
    // Objects and memory are counted before the builder is opened, so destroy() has to release the
    // builder, its current sub-builders and the ones that the two resets replaced.
    const int live = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    CB::ThreadTurningBuilder* b = Open();
    b->ResetData();
    b->ResetData();
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(ThreadOperation, EverySetterIsUndoneToAMark)
{
    StoreValidThread();
    const double start[3] = {0, 0, 0};
    const double end[3] = {10, 0, 0};
    const tag_t line = HOST_create_line(start, end);
    CB::ThreadTurningBuilder* b = Open();
    CB::ThreadCutParameters* cut = Cut(b);
    // Set after the builder is opened, so the undo returns the builder to its opening state and
    // leaves it usable for the getters below.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetCrestLineTag(line);
    b->SetRootLineTag(line);
    b->SetEndLineTag(line);
    b->SetCrestLineDirection(true);
    b->SetDepthOption(static_cast<JA_THREAD_TURNING_BUILDER_depth_option_types>(1));
    cut->SetNumStarts(4);
    cut->SetNumChases(2);
    cut->GetPitchSetting()->SetPitchOption(static_cast<JA_PITCH_SETTING_option_types>(2));
    cut->GetPitchSetting()->SetPitchVariance(static_cast<JA_PITCH_SETTING_variance_types>(1));
    cut->GetPitchSetting()->SetOutputUnit(static_cast<JA_PITCH_SETTING_output_unit_types>(1));
    // The commit sits between the setters and the undo, so the operation has to roll back as well:
    // 750 goes from 4 back to the 1 stored at the start, and 3310 back to no line.
    b->commit();
    f.undo_to(mark);
    EXPECT_EQ(b->GetCrestLineTag(), NULL_TAG);
    EXPECT_EQ(b->GetRootLineTag(), NULL_TAG);
    EXPECT_EQ(b->GetEndLineTag(), NULL_TAG);
    EXPECT_FALSE(b->GetCrestLineDirection());
    EXPECT_EQ(b->GetDepthOption(), 0);
    EXPECT_EQ(cut->GetNumStarts(), 1);
    EXPECT_EQ(cut->GetNumChases(), 0);
    EXPECT_EQ(cut->GetPitchSetting()->GetPitchOption(), 0);
    EXPECT_EQ(cut->GetPitchSetting()->GetPitchVariance(), 0);
    EXPECT_EQ(cut->GetPitchSetting()->GetOutputUnit(), 0);
    EXPECT_EQ(op->ask_int(750), 1);
    EXPECT_EQ(op->ask_tag(3310), NULL_TAG);
}

} // namespace
