// Dividing, splitting and tilting an operation's path: what each builder reads from the operation, how it
// validates, what its commit writes, the operation it unloads, and the sub-builders it replaces.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/xform.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"
#include "toolpath/CamBuilder_ToolPathDivideBuilder.hpp"
#include "toolpath/CamBuilder_ToolPathSplitBuilder.hpp"
#include "toolpath/CamBuilder_ToolPathTiltBuilder.hpp"
#include "wendal/eq.hpp"
#include "zarric/geometry_type.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Runs the divide, split and tilt builders on one operation and checks what they read, refuse,
// write and leave behind. A builder takes its values from the operation when made and again on
// ResetData, and edits stay in the builder until a commit; a divide commit validates but writes
// nothing. Divide and split replace a sub-builder on reset and keep the old one until they are
// destroyed, so an undo can bring it back, while tilt keeps its sub-builders and reads them again.
// Lifetimes are checked by looking up an object's tag and by comparing live object counts before
// and after.
bool PathEditAlive(const VORN::OM::Object* object)
{
    return object && TAG_ask_pointer_of_tag(object->GetObjectTag()) == object;
}

// The member order matters: the group and the operation are made through the fixture, and the
// operation needs the group, so each must be declared after what it uses.
class PathEditTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    NCGRP* group = f.group("G");
    OPR* op = f.operation("O", group);
};

// ---- divide ----

// What it reads as the older form does is in test_path_divide_forms.cpp.
TEST_F(PathEditTest, DivideReadsNoEventsAndMakesTheOperationsToolPath)
{
    CUTTER* tool = f.tool("T");
    // The cutter and the path are given to the operation before the builder is made; the tool path
    // must then report these same pointers.
    HOST_set_cutter(op, tool);
    PATH_entity* path = HOST_create_tool_path(op, {150, 420, 150});
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    EXPECT_EQ(b->GetNumberOfDivideEvents(), 0);
    ASSERT_NE(b->GetToolPathBuilder(), nullptr);
    EXPECT_EQ(b->GetToolPathBuilder()->GetOperation(), op);
    EXPECT_EQ(b->GetToolPathBuilder()->GetPath(), path);
    EXPECT_EQ(b->GetToolPathBuilder()->GetCutter(), tool);
}

TEST_F(PathEditTest, DivideValidatesTheLimitOfItsType)
{
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    const double number = EQ_ask_number_tolerance(), length = EQ_ask_length_tolerance();
    struct Case {
        int type;
        double time, distance;
        std::vector<int> events;
        int expected;
    };
    // Type 0 needs a time above the number tolerance, type 1 a distance above the length
    // tolerance, and types 2 and -5 at least one event. A limit equal to its tolerance fails, and
    // twice the tolerance passes. The other values in a row are often good or bad on purpose: a
    // time of -1 fails for type 0 although the distance is 100 and there is an event.
    for (const Case& c : std::vector<Case>{
             {0, number, 100, {}, 3776483},
             {0, 2 * number, 0, {}, 0},
             {0, -1, 100, {4}, 3776483},
             {1, 100, length, {}, 3776483},
             {1, 0, 2 * length, {}, 0},
             {2, 100, 100, {}, 3776484},
             {2, 0, 0, {9}, 0},
             {-5, 0, 0, {}, 3776484},
         }) {
        b->SetDivideType(c.type);
        b->SetTimeLimit(c.time);
        b->SetDistanceLimit(c.distance);
        // One builder serves all rows, so events must not carry over: the 4 from the third row
        // would make the sixth row, type 2 with no events, pass.
        b->ClearDivideEvents();
        // Setting at an index equal to the current count appends, so this loop builds the list
        // from empty.
        for (int v : c.events)
            b->SetDivideEvent(b->GetNumberOfDivideEvents(), v);
        EXPECT_EQ(b->validate_nothrow(), c.expected) << "type " << c.type << " time " << c.time;
    }
    // The builder still has type -5 and no events, which alone gives 3776484. Getting 3775002
    // shows that the missing operation is reported first.
    b->SetParamObject(nullptr);
    EXPECT_EQ(b->validate_nothrow(), 3775002);
}

TEST_F(PathEditTest, DivideEventsAreAnArrayTheCallerEdits)
{
    // The repeated 7 is there to show what a removal does with duplicates.
    const int stored[] = {3, 7, 7};
    op->set_int_array(136, 3, stored);
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    ASSERT_EQ(b->GetNumberOfDivideEvents(), 3);

    // One call removes one match, not every equal value: {3, 7, 7} becomes {3, 7}.
    b->RemoveDivideEvent(7);
    ASSERT_EQ(b->GetNumberOfDivideEvents(), 2);
    EXPECT_EQ(b->GetDivideEvent(0), 3);
    EXPECT_EQ(b->GetDivideEvent(1), 7);
    b->RemoveDivideEvent(42); // none equal: nothing
    EXPECT_EQ(b->GetNumberOfDivideEvents(), 2);
    // Index 2 equals the count and appends, giving {3, 7, 11}; index 0 then overwrites, giving {5,
    // 7, 11}.
    b->SetDivideEvent(2, 11);
    b->SetDivideEvent(0, 5);
    // With three events, a set accepts indexes 0 to 3 and a get 0 to 2. Index 4 would leave a gap,
    // so it is refused.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetDivideEvent(4, 1); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetDivideEvent(3); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetDivideEvent(-1); }), 580100);

    const long outstanding = HOST_memory_outstanding();
    // Starts at -1 so that a call which never wrote the count would be noticed.
    int count = -1;
    int* all = b->GetAllDivideEvents(&count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::vector<int>(all, all + count), (std::vector<int>{5, 7, 11}));
    // The array is a new block that belongs to the caller, who must release it with SM_free; the
    // count of outstanding blocks rises by one until then.
    EXPECT_EQ(HOST_memory_outstanding(), outstanding + 1);
    SM_free(all);
    EXPECT_EQ(HOST_memory_outstanding(), outstanding);

    b->ClearDivideEvents();
    count = -1;
    // An empty list gives a null pointer and a count of 0, so there is no block to free.
    EXPECT_EQ(b->GetAllDivideEvents(&count), nullptr);
    EXPECT_EQ(count, 0);
    // Nothing of this reached the operation.
    EXPECT_EQ(op->ask_tag_array_count(136), 3);
}

TEST_F(PathEditTest, DivideMakesAPlaneOfAnXformClearance)
{
    const tag_t xform = HOST_create_xform({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
    op->set_tag_value(134, xform);
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    ASSERT_NE(b->GetClearancePlane(), NULL_TAG);
    // The builder shows a plane of its own making while item 134 keeps the XForm: the conversion
    // is not written back to the operation.
    EXPECT_NE(b->GetClearancePlane(), xform);
    EXPECT_EQ(RM_ask_entity_type(b->GetClearancePlane()), 46);
    EXPECT_EQ(op->ask_tag_value(134), xform);

    const tag_t plane = HOST_create_plane({0, 0, 5}, {0, 0, 1});
    op->set_tag_value(134, plane);
    b->ResetData();
    // A plane held by the item is passed on under its own tag, without a copy, so the builder must
    // not treat it as its own.
    EXPECT_EQ(b->GetClearancePlane(), plane);
}

// The plane made of an XForm clearance is the builder's own: each reset replaces it, and it goes with the builder,
// whatever the dialog did (three of them, each read twice). The stored XForm and a plane the item holds stay.
TEST_F(PathEditTest, DivideLeavesNoPlaneOfAnXformClearanceBehind)
{
    const tag_t xform = HOST_create_xform({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
    op->set_tag_value(134, xform);
    // Counted after the XForm exists and before a builder does, so a plane left behind shows up as
    // a higher count.
    const int before = HOST_live_object_count();
    for (int dialog = 0; dialog < 3; ++dialog) {
        SCOPED_TRACE(dialog);
        CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
        const tag_t first = b->GetClearancePlane();
        b->ResetData();
        const tag_t second = b->GetClearancePlane();
        ASSERT_NE(second, first);
        // The update runs before each check for a gone plane, so pending deletions are carried out
        // first.
        UPDATE_do_update();
        EXPECT_EQ(TAG_ask_pointer_of_tag(first), nullptr);
        ASSERT_NE(TAG_ask_pointer_of_tag(second), nullptr);
        // One round also commits, to show that a commit does not hand the plane over to the
        // operation.
        if (dialog == 1) {
            b->SetTimeLimit(5);
            b->commit();
        }
        b->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(TAG_ask_pointer_of_tag(second), nullptr);
        EXPECT_EQ(HOST_live_object_count(), before);
    }
    EXPECT_EQ(op->ask_tag_value(134), xform);

    // An undone reset gives the first plane back, and it goes with the builder still.
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    const tag_t first = b->GetClearancePlane();
    UNDO_PYX_mark_t mark = f.mark();
    b->ResetData();
    f.undo_to(mark);
    UPDATE_do_update();
    ASSERT_EQ(b->GetClearancePlane(), first);
    ASSERT_NE(TAG_ask_pointer_of_tag(first), nullptr);
    b->cascade_destroy();
    UPDATE_do_update();
    // The equal count covers both planes: the first, which the undo restored, and the one that the
    // undone reset had made.
    EXPECT_EQ(HOST_live_object_count(), before);

    const tag_t plane = HOST_create_plane({0, 0, 5}, {0, 0, 1});
    op->set_tag_value(134, plane);
    CB::ToolPathDivideBuilderFactory::Create(op)->cascade_destroy();
    UPDATE_do_update();
    // This plane came from the item and was not made by the builder, so it outlives it.
    EXPECT_NE(TAG_ask_pointer_of_tag(plane), nullptr);
}

TEST_F(PathEditTest, DivideCommitOnlyValidates)
{
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    // Type 2 with no events is invalid whatever the time limit, which gives the commit something
    // to refuse.
    b->SetDivideType(2);
    b->SetTimeLimit(5);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3776484);
    // The state is still invalid, but the commit now goes through. The empty journal shows that it
    // writes nothing to the operation even then.
    b->SetSkipValidationOnCommit(true);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }).empty());
    b->SetSkipValidationOnCommit(false);
    // One event makes type 2 valid, so the commit passes with validation on again, and it still
    // writes nothing.
    b->SetDivideEvent(0, 1);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }).empty());
}

// ResetData makes the tool path anew and keeps the event builders; a tool path taken before stays valid until the
// builder goes, and goes with it, once, also when an undo has put it back.
TEST_F(PathEditTest, DivideKeepsTheToolPathsItReplacedUntilItGoes)
{
    // With two resets, the second replaces a tool path that was itself made by a reset, so the
    // undo has to go back over more than one replacement.
    for (int resets : {1, 2}) {
        SCOPED_TRACE(resets);
        const int before = HOST_live_object_count();
        CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
        CB::PostEventsCiBuilder* start = b->GetStartOfPathBuilder();
        CB::PostEventsCiBuilder* end = b->GetEndOfPathBuilder();
        CB::ToolPath* first = b->GetToolPathBuilder();
        const UNDO_PYX_mark_t mark = f.mark();
        for (int i = 0; i < resets; ++i)
            b->ResetData();
        EXPECT_EQ(b->GetStartOfPathBuilder(), start);
        EXPECT_EQ(b->GetEndOfPathBuilder(), end);
        EXPECT_NE(b->GetToolPathBuilder(), first);
        EXPECT_TRUE(PathEditAlive(first));
        EXPECT_EQ(first->GetOperation(), op);

        // The undo puts the old pointer back into the builder, which works only because the
        // replaced tool path was kept alive.
        f.undo_to(mark);
        EXPECT_EQ(b->GetToolPathBuilder(), first);
        // Replaces the restored tool path a second time. It may now be known to the builder from
        // both replacements, yet it must be destroyed just once.
        b->ResetData();
        CB::ToolPath* replaced = b->GetToolPathBuilder();
        // Setting null takes the tool path out of use without destroying it; it still goes with
        // the builder.
        b->SetToolPathBuilder(nullptr);
        EXPECT_TRUE(PathEditAlive(replaced));
        b->cascade_destroy();
        EXPECT_EQ(HOST_live_object_count(), before);
    }
}

// The operation is unloaded when the builder goes, also one it did not load, unless the caller says otherwise.
TEST_F(PathEditTest, EveryBuilderUnloadsTheOperationItGoesWith)
{
    using Make = CB::CamBuilder* (*)(PARAM*);
    // The lambdas bring three factories with different return types to one function pointer type.
    // The last field tells whether making the builder loads the operation, which tilt does not.
    const struct {
        const char* name;
        Make make;
        bool loads;
    } kinds[] = {
        {"divide", [](PARAM* o) -> CB::CamBuilder* { return CB::ToolPathDivideBuilderFactory::Create(o); }, true},
        {"split", [](PARAM* o) -> CB::CamBuilder* { return CB::ToolPathSplitBuilderFactory::Create(o); }, true},
        {"tilt", [](PARAM* o) -> CB::CamBuilder* { return CB::ToolPathTiltBuilderFactory::Create(o); }, false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Starts unloaded, so the loaded state after creation shows what the builder itself did.
        op->unload_param();
        CB::CamBuilder* b = kind.make(op);
        EXPECT_EQ(op->is_param_loaded(), kind.loads);
        b->cascade_destroy();
        EXPECT_FALSE(op->is_param_loaded());

        op->load_param();
        kind.make(op)->cascade_destroy(); // loaded before, unloaded all the same
        EXPECT_FALSE(op->is_param_loaded());

        op->load_param();
        b = kind.make(op);
        // The flag is set through each concrete type, so the builder is cast to find out which of
        // the three it is.
        if (auto* d = dynamic_cast<CB::ToolPathDivideBuilder*>(b))
            d->SetUnloadOnDestroy(false);
        if (auto* s = dynamic_cast<CB::ToolPathSplitBuilder*>(b))
            s->SetUnloadOnDestroy(false);
        if (auto* t = dynamic_cast<CB::ToolPathTiltBuilder*>(b))
            t->SetUnloadOnDestroy(false);
        b->cascade_destroy();
        EXPECT_TRUE(op->is_param_loaded());
    }
}

// ---- split ----

TEST_F(PathEditTest, SplitTypeIsTheOperationsOnlyWithTheHolderVariable)
{
    // Null leaves the variable undefined. This has to come before a split builder is made, because
    // the variable is read once and the answer is kept.
    HOST_set_environment_variable("TESKA_CAM_DIVIDE_BY_HOLDER", nullptr);
    op->set_int(137, 4);
    op->set_int(138, 2);
    op->set_int(139, 3);
    op->set_real(140, 7.5);
    CB::ToolPathSplitBuilder* b = CB::ToolPathSplitBuilderFactory::Create(op);
    EXPECT_EQ(mtest::JournalName(b), "CAM.ToolPathSplitBuilder");
    // The stored type is 4, but without the variable it is not read and the builder shows 0. The
    // two transfer values are read either way.
    EXPECT_EQ(b->GetSplitType(), 0);
    EXPECT_EQ(b->GetTransferUsingType(), 2);
    EXPECT_EQ(b->GetTransferType(), 3);
    ASSERT_NE(b->GetToolPathSplitHeightBuilder(), nullptr);
    EXPECT_EQ(b->GetToolPathSplitHeightBuilder()->GetValue(), 7.5);
    EXPECT_EQ(b->validate_nothrow(), 0);

    b->SetTransferType(5);
    b->GetToolPathSplitHeightBuilder()->SetValue(9.0);
    tag_t committed = NULL_TAG;
    const auto lines = mtest::Fixture::journal_of([&] { committed = b->commit(); });
    EXPECT_EQ(committed, op->GetObjectTag());
    // Without the variable, a commit sets the split type to 1 in the builder and in the operation,
    // replacing the 0 shown and the 4 stored.
    EXPECT_EQ(b->GetSplitType(), 1);
    // Guards the range of four lines taken below and requires at least one more line for the
    // height.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"set_int(O, 137, 1)", "set_int(O, 138, 2)", "set_int(O, 139, 5)",
                                        "set_logical(O, 141, true)"}));
    // The height builder writes its own lines after the fixed four. Their number is left open, but
    // each must concern item 140.
    for (std::size_t i = 4; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(", 140"), std::string::npos) << lines[i];
    EXPECT_EQ(op->ask_real(140), 9.0);

    // Read once per process: defining it now changes nothing for this process.
    HOST_set_environment_variable("TESKA_CAM_DIVIDE_BY_HOLDER", "1");
    CB::ToolPathSplitBuilder* later = CB::ToolPathSplitBuilderFactory::Create(op);
    // Item 137 now holds 1, so a 0 here shows that the stored type is still not being read.
    EXPECT_EQ(later->GetSplitType(), 0);
    later->commit();
    EXPECT_EQ(op->ask_int(137), 1);

    later->SetParamObject(nullptr);
    EXPECT_EQ(later->validate_nothrow(), 3775002);
    const auto e = mtest::Raised([] { CB::ToolPathSplitBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "ToolPathSplitBuilder class received no PARAM object.");
}

TEST_F(PathEditTest, SplitTypeWithTheHolderVariableIsReadAndWrittenAsSet)
{
    HOST_set_environment_variable("TESKA_CAM_DIVIDE_BY_HOLDER", ""); // defined, whatever its value
    op->set_int(137, 4);
    CB::ToolPathSplitBuilder* b = CB::ToolPathSplitBuilderFactory::Create(op);
    EXPECT_EQ(b->GetSplitType(), 4);
    b->SetSplitType(6);
    const auto lines = mtest::Fixture::journal_of([&] { b->commit(); });
    ASSERT_FALSE(lines.empty());
    // The type is written as set, 6, and is not forced to 1 as it is without the variable.
    EXPECT_EQ(lines[0], "set_int(O, 137, 6)");
    EXPECT_EQ(b->GetSplitType(), 6);
}

TEST_F(PathEditTest, SplitKeepsTheHeightBuildersItReplacedUntilItGoes)
{
    for (int resets : {1, 2}) {
        SCOPED_TRACE(resets);
        const int before = HOST_live_object_count();
        CB::ToolPathSplitBuilder* b = CB::ToolPathSplitBuilderFactory::Create(op);
        CB::InheritableToolDepBuilder* first = b->GetToolPathSplitHeightBuilder();
        const UNDO_PYX_mark_t mark = f.mark();
        for (int i = 0; i < resets; ++i)
            b->ResetData();
        EXPECT_NE(b->GetToolPathSplitHeightBuilder(), first);
        ASSERT_TRUE(PathEditAlive(first));
        // A caller may still hold the replaced height builder, so a write through the old pointer
        // must work until the split builder is destroyed.
        first->SetValue(3.0); // still usable
        f.undo_to(mark);
        EXPECT_EQ(b->GetToolPathSplitHeightBuilder(), first);
        b->cascade_destroy();
        EXPECT_EQ(HOST_live_object_count(), before);
    }
}

// ---- tilt ----

TEST_F(PathEditTest, TiltAnglesFollowTheItemStatus)
{
    // This is 180 divided by pi. The items hold radians and the builder shows degrees, so a stored
    // 0.5 reads as about 28.65.
    constexpr double kDegrees = 57.29577951308235;
    struct Case {
        int item;
        int status;
        double expected;
    };
    // Statuses 0 and 3 read the item. Status 1 gives a default, 45 for item 412 and 180 for item
    // 284. Status 2 leaves the builder's value alone, which is why the 12 set beforehand remains.
    for (const Case& c : std::vector<Case>{
             {412, 0, 0.5 * kDegrees},
             {412, 3, 0.5 * kDegrees},
             {412, 1, 45.0},
             {412, 2, 12.0},
             {284, 0, 0.5 * kDegrees},
             {284, 3, 0.5 * kDegrees},
             {284, 1, 180.0},
             {284, 2, 12.0},
         }) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " status " << c.status);
        // Clears the status forced by the row before, so that the value is stored and the builder
        // is made under the item's normal status.
        HOST_set_item_status(op, c.item, -1);
        op->set_real(c.item, 0.5);
        CB::ToolPathTiltBuilder* b = CB::ToolPathTiltBuilderFactory::Create(op);
        b->SetMaxTiltAngle(12.0);
        b->SetMaxToolAxisChange(12.0);
        // Forced only after the builder exists and both angles are 12, so that the reset alone is
        // what sees this status.
        HOST_set_item_status(op, c.item, c.status);
        b->ResetData();
        EXPECT_DOUBLE_EQ(c.item == 412 ? b->GetMaxTiltAngle() : b->GetMaxToolAxisChange(), c.expected);
        b->cascade_destroy();
    }

    // An ancestor's value, as the item shows it.
    HOST_set_item_status(op, 412, -1);
    // With no value of its own, the operation takes the group's 0.25 and its status becomes 3; the
    // builder shows about 14.32 degrees.
    op->remove_local_value(412);
    group->set_real(412, 0.25);
    ASSERT_EQ(op->ask_status(412), 3);
    EXPECT_DOUBLE_EQ(CB::ToolPathTiltBuilderFactory::Create(op)->GetMaxTiltAngle(), 0.25 * kDegrees);
}

TEST_F(PathEditTest, TiltFanDistanceDefaultsToThirtyPercentOfTheTool)
{
    CB::ToolPathTiltBuilder* b = CB::ToolPathTiltBuilderFactory::Create(op);
    EXPECT_EQ(mtest::JournalName(b), "CAM.ToolPathTiltBuilder");
    ASSERT_NE(b->GetFanDis(), nullptr);
    EXPECT_EQ(b->GetFanDis()->GetValue(), 30.0);
    EXPECT_EQ(b->GetFanDis()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_FALSE(b->GetFanDis()->IsInherited());

    // Both pointers are kept to show that a tilt reset reuses its sub-builders, unlike the divide
    // tool path and the split height builder, which are made anew.
    CB::InheritableToolDepBuilder* fan = b->GetFanDis();
    CB::InheritableToolDepBuilder* holder = b->GetMinHolderClearance();
    op->set_real(437, 2.5);
    b->ResetData();
    EXPECT_EQ(b->GetFanDis(), fan); // kept, read again
    EXPECT_EQ(b->GetMinHolderClearance(), holder);
    EXPECT_EQ(fan->GetValue(), 2.5);
    // The percent intent of the default must not linger: a stored 2.5 is a plain length and not
    // 2.5 percent of the tool.
    EXPECT_EQ(fan->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);

    const auto e = mtest::Raised([] { CB::ToolPathTiltBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "ToolPathTiltBuilder class received no PARAM object.");
}

TEST_F(PathEditTest, TiltValidatesInOrder)
{
    const double tolerance = EQ_ask_length_tolerance();
    CB::ToolPathTiltBuilder* b = CB::ToolPathTiltBuilderFactory::Create(op);
    b->SetMaxTiltAngle(10);
    b->SetMaxToolAxisChange(10);
    // Zero is an accepted clearance, so the builder starts valid and each later error comes from
    // the value just changed.
    for (CB::InheritableToolDepBuilder* v :
         {b->GetMinHolderClearance(), b->GetMinShankClearance(), b->GetMinNeckClearance()})
        v->SetValue(0.0);
    ASSERT_EQ(b->validate_nothrow(), 0);

    // The bounds of the angles.
    for (double angle : {tolerance, 180.0, 180.0 + tolerance}) {
        // Both ends belong to the range: an angle may equal the tolerance, and it may exceed 180
        // by as much as the tolerance.
        b->SetMaxTiltAngle(angle);
        b->SetMaxToolAxisChange(angle);
        EXPECT_EQ(b->validate_nothrow(), 0) << angle;
    }
    // Each break put in front of those after it: the first in order answers.
    b->GetMinNeckClearance()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3776409);
    b->GetMinShankClearance()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3776408);
    b->GetMinHolderClearance()->SetValue(-2 * tolerance);
    EXPECT_EQ(b->validate_nothrow(), 3776406);
    b->SetMaxToolAxisChange(180.1);
    EXPECT_EQ(b->validate_nothrow(), 3779603);
    b->SetMaxToolAxisChange(0);
    EXPECT_EQ(b->validate_nothrow(), 3779603);
    b->SetMaxTiltAngle(180.1);
    EXPECT_EQ(b->validate_nothrow(), 3779602);
    b->SetMaxTiltAngle(0);
    EXPECT_EQ(b->validate_nothrow(), 3779602);
    b->GetFanDis()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3779601);
    b->SetParamObject(nullptr);
    EXPECT_EQ(b->validate_nothrow(), 3775002);

    // Inherited values are the group's business.
    group->set_real(437, -1.0);
    group->set_real(42, -1.0);
    CB::ToolPathTiltBuilder* inherited = CB::ToolPathTiltBuilderFactory::Create(op);
    inherited->SetMaxTiltAngle(10);
    inherited->SetMaxToolAxisChange(10);
    // Without these two conditions, the 0 below would prove nothing about inherited values.
    ASSERT_TRUE(inherited->GetFanDis()->IsInherited());
    ASSERT_TRUE(inherited->GetMinHolderClearance()->IsInherited());
    EXPECT_EQ(inherited->validate_nothrow(), 0);
}

TEST_F(PathEditTest, TiltCommitWritesTheItemsThatApplyInRadians)
{
    CB::ToolPathTiltBuilder* b = CB::ToolPathTiltBuilderFactory::Create(op);
    b->SetMaxTiltAngle(30);
    b->SetMaxToolAxisChange(90);
    b->GetFanDis()->SetValue(4);
    b->GetMinHolderClearance()->SetValue(1);
    b->GetMinShankClearance()->SetValue(2);
    b->GetMinNeckClearance()->SetValue(3);
    // Starts at a tag that is not null, so the null result below must come from the commit.
    tag_t committed = 1;
    // Reduces the journal to the order in which items are written. Neighbouring lines for the same
    // item count once, but an item written again later would be listed again. The closing comma in
    // ", 42," keeps longer numbers that begin with 42 from matching.
    auto items = [](const std::vector<std::string>& lines) {
        std::vector<std::string> written;
        for (const std::string& line : lines)
            for (const char* item : {", 437", ", 412", ", 284", ", 42,", ", 7425", ", 7426"})
                if (line.find(item) != std::string::npos && (written.empty() || written.back() != item))
                    written.emplace_back(item);
        return written;
    };
    EXPECT_EQ(items(mtest::Fixture::journal_of([&] { committed = b->commit(); })),
              (std::vector<std::string>{", 437", ", 412", ", 284", ", 42,", ", 7425", ", 7426"}));
    // A tilt commit returns the null tag, while a split commit returns the operation's tag.
    EXPECT_EQ(committed, NULL_TAG);
    // 30 degrees is stored as about 0.5236 radians. The comparison is exact, so a commit that
    // converted by another sequence of operations could fail here through rounding alone.
    EXPECT_EQ(op->ask_real(412), 30 * 0.01745329251994328);
    EXPECT_EQ(op->ask_real(284), 90 * 0.01745329251994328);
    EXPECT_EQ(op->ask_real(437), 4.0);
    EXPECT_EQ(op->ask_real(7426), 3.0);

    // Items that do not apply are passed over, and the rest are still written in the same order.
    mtest::Fixture::not_applicable(op, {412, 7425});
    EXPECT_EQ(items(mtest::Fixture::journal_of([&] { b->commit(); })),
              (std::vector<std::string>{", 437", ", 284", ", 42,", ", 7426"}));

    // Item 412 still does not apply, yet its angle of 0 stops the commit: validation checks the
    // angle whether or not it would be written.
    b->SetMaxTiltAngle(0);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3779602);
}

} // namespace
