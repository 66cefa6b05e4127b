// The teach-mode linear move: the item it makes and keeps, the ends it needs, the second curve taken as the first,
// the feed-unit coding and the retract angle between the spindle and the work frame.
#include "corvane/dead_tags.hpp"
#include "corvane/operations.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_TeachmodeLinearMove.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/mtx3.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The operation's spindle matrix is turned by 30 about Z on purpose. With an unturned spindle the
// stored and the held retract angle would be equal, and the last test could not tell a mapped
// angle from an unmapped one.
struct TeachmodeLinearFixture : ::testing::Test {
    void SetUp() override
    {
        teach = f.make_operation<TTMOPR>("TEACH", f.group("H"));
        const double z[3] = {0, 0, 1};
        HOST_set_spindle_matrix(teach, HOST_rotation(z, 30));
    }
    // Counts the live linear items of the whole session, not just those of this operation. The
    // tests compare it with fixed numbers, so a test using it must account for the items it makes
    // itself.
    size_t LinearItems() const { return HOST_live_objects(TTMOPR_linear::ClassId).size(); }
    // A committed item of the operation with the given values.
    TTMOPR_linear* Item(const std::vector<std::pair<int, int>>& ints)
    {
        TTMOPR_linear* item = TTMOPR_linearFactory::Create(teach);
        // Pairs are item index and value. Values go in before a builder is made over the item,
        // because the tests read them back from a newly created builder. An index left out is not
        // set at all, as with the empty list in the retract test.
        for (auto [index, value] : ints)
            item->set_int(index, value);
        return item;
    }
    // Compares whole journal lines. A line whose last argument is not known beforehand needs a
    // prefix search instead, as the retract test does for 3215.
    static bool Has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    mtest::Fixture f;
    TTMOPR* teach = nullptr;
};

// Follows one item through three ownership cases, told apart by the live count after the builder
// is destroyed: made but uncommitted gives 0, made and committed gives 1, handed in from outside
// stays at 1.
TEST_F(TeachmodeLinearFixture, NewBuilderMakesItsItemAndStaysBoundToIt)
{
    CB::TeachmodeLinearMove* b = nullptr;
    // The creation runs inside the journal capture, so the lines hold the calls it makes. The
    // pointer is captured by reference because the builder is used long after the lambda has
    // ended.
    auto lines = mtest::Fixture::journal_of([&] { b = CB::TeachmodeLinearMoveFactory::Create(nullptr, teach); });
    EXPECT_TRUE(Has(lines, "TTMOPR_linearFactory::Create(TEACH)"));
    EXPECT_TRUE(Has(lines, "set_int(LINEAR, 3210, 0)"));
    auto* item = dynamic_cast<TTMOPR_linear*>(b->GetParamObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ask_parent(), teach);
    EXPECT_EQ(item->ask_int(3210), 0);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.TeachmodeLinearMoveBuilder");
    // The class name comes back as memory that the caller has to free.
    SM_free(name);
    EXPECT_EQ(b->InitProcessor(), nullptr);

    // Destroyed uncommitted, the item goes with the builder.
    const tag_t itemTag = item->GetObjectTag();
    // The tag was read beforehand because the item pointer is invalid after this call. Looking the
    // tag up gives null for a destroyed object, so the check does not touch freed memory.
    b->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(itemTag), nullptr);
    EXPECT_EQ(LinearItems(), 0u);

    // Committed, it stays, and the commit writes into that item.
    b = CB::TeachmodeLinearMoveFactory::Create(nullptr, teach);
    // A commit validates first, and end position 0 asks for a point. The operation's own tag
    // serves, since the test needs a live object and not a real point.
    b->SetPoint(teach->GetObjectTag());
    item = dynamic_cast<TTMOPR_linear*>(b->GetParamObject());
    // The returned tag is that of the item made at creation, so the commit has not made a second
    // one.
    EXPECT_EQ(b->commit(), item->GetObjectTag());
    EXPECT_EQ(item->ask_tag_value(3212), teach->GetObjectTag());
    b->cascade_destroy();
    EXPECT_EQ(LinearItems(), 1u);

    // A builder over an existing item never deletes it.
    b = CB::TeachmodeLinearMoveFactory::Create(item, teach);
    b->cascade_destroy();
    EXPECT_EQ(LinearItems(), 1u);
}

// Which end is required depends on the end position type. Type 0 without a point gives 3775903,
// and a type such as 1 or 5 without a first curve gives 3775924. An end of the other kind does not
// help.
TEST_F(TeachmodeLinearFixture, EndsNeedAPointOrAFirstCurve)
{
    CB::TeachmodeLinearMove* b = CB::TeachmodeLinearMoveFactory::Create(nullptr, teach);
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    // The commit raises the same number that the validation returns without raising.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775903);
    // Nothing has been supplied yet, but the number changes from 3775903 to 3775924, because the
    // type alone selects the check.
    b->SetEndPositionType(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_end_position_types>(1));
    EXPECT_EQ(b->validate_nothrow(), 3775924);
    b->SetPoint(teach->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 3775924);
    // A second curve by itself is refused here. It is taken as the first during the commit, which
    // comes after the validation, so it cannot satisfy this check.
    b->SetSecondCurve(77);
    EXPECT_EQ(b->validate_nothrow(), 3775924);
    b->SetFirstCurve(76);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Any end position but 0 asks for a curve.
    b->SetEndPositionType(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_end_position_types>(5));
    // The point and second curve 77 are still set at this moment, so the failure comes from the
    // missing first curve alone.
    b->SetFirstCurve(NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 3775924);
    b->cascade_destroy();
}

// Each curve has three items: tag 3225, tool position 3223 and stock 3224 for the first, and 3228,
// 3226 and 3227 for the second. Item 3222 tells whether the second set counts. The three values of
// a curve have to move together.
TEST_F(TeachmodeLinearFixture, OnlyASecondCurveIsCommittedAsTheFirst)
{
    HOST_fail_dead_tag_writes(false); // made-up curve tags, stored on purpose
    // Ending at a curve validates the first curve before the move; ending at a point lets the second one through.
    CB::TeachmodeLinearMove* b = CB::TeachmodeLinearMoveFactory::Create(nullptr, teach);
    b->SetPoint(teach->GetObjectTag());
    b->SetSecondCurve(77);
    b->SetSecondCurveToolPosition(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types>(2));
    b->SetSecondCurveStock(0.25);
    b->commit();
    // The item is used after the builder is destroyed further down. That holds because it has been
    // committed by then.
    PARAM* item = b->GetParamObject();
    // 77, 2 and 0.25 were given to the second curve and arrive in the items of the first.
    EXPECT_EQ(item->ask_tag_value(3225), 77u);
    EXPECT_EQ(item->ask_int(3223), 2);
    EXPECT_DOUBLE_EQ(item->ask_real(3224), 0.25);
    // The second curve's items are written empty, so the same curve is not stored twice.
    EXPECT_EQ(item->ask_tag_value(3228), NULL_TAG);
    EXPECT_EQ(item->ask_int(3226), 0);
    EXPECT_DOUBLE_EQ(item->ask_real(3227), 0);
    EXPECT_EQ(item->ask_int(3222), 0);
    // The builder's own values have moved as well, not just the items. A following commit
    // therefore starts with 77 as the first curve and an empty second one.
    EXPECT_EQ(b->GetFirstCurve(), 77u);
    EXPECT_EQ(b->GetSecondCurve(), NULL_TAG);

    // Both curves: 3222 says the second is in use, and a new builder reads it back.
    b->SetSecondCurve(78);
    b->SetSecondCurveStock(0.5);
    b->commit();
    EXPECT_EQ(item->ask_int(3222), 1);
    b->cascade_destroy();
    b = CB::TeachmodeLinearMoveFactory::Create(item, teach);
    EXPECT_EQ(b->GetSecondCurve(), 78u);
    EXPECT_DOUBLE_EQ(b->GetSecondCurveStock(), 0.5);
    b->cascade_destroy();

    // Without 3222 the second curve's items are not read.
    item->set_int(3222, 0);
    b = CB::TeachmodeLinearMoveFactory::Create(item, teach);
    EXPECT_EQ(b->GetSecondCurve(), NULL_TAG);
    EXPECT_DOUBLE_EQ(b->GetSecondCurveStock(), 0);
    b->cascade_destroy();
}

// A value outside the known ones is read as 0, and a commit without edits writes that 0 back.
// Opening and committing an item can therefore change what it stores, for example 3211 from 7 to
// 0.
TEST_F(TeachmodeLinearFixture, EnumeratedItemsAreMappedOnReadAndWrite)
{
    HOST_fail_dead_tag_writes(false); // made-up curve tags, stored on purpose
    // The first four are stored in 3211, 3221, 3223 and 3213 in that order. The last four serve
    // twice, as what the getters give and as what the items hold after the commit.
    struct Case {
        int moveType, endPosition, toolPosition, retractType;     // item values
        int readMove, readEnd, readTool, readRetract;             // what the builder reads
    };
    // The first row has known values that pass unchanged. In the second all four lie above the
    // known ones and become 0. The third has -1 for the move type and tool position, which also
    // become 0, while retract type 1 is kept.
    const Case cases[] = {
        {4, 1, 2, 2, 4, 1, 2, 2},
        {7, 2, 3, 3, 0, 0, 0, 0},
        {-1, 0, -1, 1, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveType);
        TTMOPR_linear* item = Item({{3211, c.moveType}, {3221, c.endPosition}, {3223, c.toolPosition},
                                    {3213, c.retractType}});
        // Point and first curve are both supplied because the rows end differently. The first row
        // ends at a curve and the other two fall under end position 0, and each commit has to pass
        // validation.
        item->set_tag_value(3212, teach->GetObjectTag());
        item->set_tag_value(3225, 76);
        CB::TeachmodeLinearMove* b = CB::TeachmodeLinearMoveFactory::Create(item, teach);
        EXPECT_EQ(b->GetMoveType(), c.readMove);
        EXPECT_EQ(b->GetEndPositionType(), c.readEnd);
        EXPECT_EQ(b->GetFirstCurveToolPosition(), c.readTool);
        EXPECT_EQ(b->GetInitialRetractType(), c.readRetract);
        b->commit();
        EXPECT_EQ(item->ask_int(3211), c.readMove);
        EXPECT_EQ(item->ask_int(3221), c.readEnd);
        EXPECT_EQ(item->ask_int(3223), c.readTool);
        EXPECT_EQ(item->ask_int(3213), c.readRetract);
        b->cascade_destroy();
    }
    // Setters store as given; the commit writes the fallback.
    CB::TeachmodeLinearMove* b = CB::TeachmodeLinearMoveFactory::Create(nullptr, teach);
    b->SetPoint(teach->GetObjectTag());
    // The getter still answers 9 until and beyond the commit's write of 0, so a getter value is no
    // proof of what the item will hold. Retract type 3 goes the same way.
    b->SetMoveType(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_move_types>(9));
    b->SetInitialRetractType(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_initial_retract_types>(3));
    EXPECT_EQ(b->GetMoveType(), 9);
    b->commit();
    EXPECT_EQ(b->GetParamObject()->ask_int(3211), 0);
    EXPECT_EQ(b->GetParamObject()->ask_int(3213), 0);
    b->cascade_destroy();
}

// The item counts the feed unit in the opposite direction to the builder: 0, 1 and 2 in the item
// are 2, 1 and 0 in the builder. Read and write have to use the same reversal, or a plain commit
// would change the unit.
TEST_F(TeachmodeLinearFixture, FeedUnitIsCodedInTheItem)
{
    struct Case {
        int item3218;
        int read;
        int written; // by a commit without edits
    };
    // The last row has an unknown code. 5 is read as 0, and 0 is coded as 2, so the commit
    // replaces 5 by 2. The other codes survive the round trip.
    const Case cases[] = {{0, 2, 0}, {1, 1, 1}, {2, 0, 2}, {5, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item3218);
        TTMOPR_linear* item = Item({{3218, c.item3218}});
        item->set_tag_value(3212, teach->GetObjectTag());
        CB::TeachmodeLinearMove* b = CB::TeachmodeLinearMoveFactory::Create(item, teach);
        EXPECT_EQ(b->GetFeedUnit(), c.read);
        b->commit();
        EXPECT_EQ(item->ask_int(3218), c.written);
        b->cascade_destroy();
    }
    TTMOPR_linear* item = Item({{1320, 3}, {3216, 5}});
    item->set_real(3217, 12.5);
    item->set_tag_value(3212, teach->GetObjectTag());
    CB::TeachmodeLinearMove* b = CB::TeachmodeLinearMoveFactory::Create(item, teach);
    // Item 1320 held 3, which is read as 1 and written back as 1. Motion type 5 in 3216 is kept as
    // it is.
    EXPECT_EQ(b->GetFeedType(), 1);
    EXPECT_EQ(b->GetMotionType(), 5);
    EXPECT_DOUBLE_EQ(b->GetFeedRate(), 12.5);
    b->commit();
    EXPECT_EQ(item->ask_int(1320), 1);
    EXPECT_EQ(item->ask_int(3216), 5);
    b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(11)); // kept as 1
    // 0 is written as 0, which shows that the 1 written before came from the value 3 and is not a
    // constant.
    b->SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(0));
    b->commit();
    EXPECT_EQ(item->ask_int(3216), 1);
    EXPECT_EQ(item->ask_int(1320), 0);
    b->cascade_destroy();
}

// The item stores the angle relative to the spindle, while the builder's getter and setter work in
// the work frame. Creation maps spindle to work and the commit maps back. The retract distance is
// not an angle and passes through unchanged.
TEST_F(TeachmodeLinearFixture, RetractAngleIsHeldInWorkAndStoredInSpindleFrame)
{
    MTX3_s spindle{};
    TURN_ask_spindleCS_matrix(teach, &spindle);
    TTMOPR_linear* item = Item({});
    item->set_real(3215, 15);
    item->set_real(3214, 2.5);
    item->set_tag_value(3212, teach->GetObjectTag());
    CB::TeachmodeLinearMove* b = CB::TeachmodeLinearMoveFactory::Create(item, teach);
    // The expected value comes from the same mapping function, so the test settles that the
    // mapping is applied and in which direction, not its arithmetic. The inequality below rules
    // out a mapping that changes nothing.
    const double work = TURN_map_angle_s_w(&spindle, 15);
    EXPECT_NE(work, 15);
    EXPECT_DOUBLE_EQ(b->GetInitialRetractAngle(), work);
    EXPECT_DOUBLE_EQ(b->GetInitialRetractDistance(), 2.5);

    // Unedited, the commit writes the stored angle back.
    auto lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // 15 goes to the work angle and back to 15. That would also hold if the commit skipped the
    // item, which is why the journal is searched for an actual write to 3215.
    EXPECT_DOUBLE_EQ(item->ask_real(3215), 15);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("set_real(LINEAR, 3215, ", 0) == 0; }));

    b->SetInitialRetractAngle(100);
    b->commit();
    // 100 is a work angle, so the stored value is its mapping in the other direction, from work to
    // spindle.
    EXPECT_DOUBLE_EQ(item->ask_real(3215), TURN_map_angle_w_s(&spindle, 100));
    b->cascade_destroy();
}

} // namespace
