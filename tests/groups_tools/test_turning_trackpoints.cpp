// The tracking points of a turning tool: point indices and offsets mapped through the tool's workspace, the default
// point of a tool without points, names made unique within 32 bytes, the kinds that always track the nose centre,
// name and radius checks, the list written at commit.
#include "corvane/cutter.hpp"
#include "corvane/ncm.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "corvane/turn_trackpoint.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/user_name.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
constexpr int kTurningTrackpointsPoints = 1060;
constexpr MTX3_s kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// The numbers start at -1, so a value GetTrackpoint failed to fill in does not pass for a real 0.
struct Point {
    std::string name;
    int radiusId = -1, number = -1;
    double angle = -1, value = -1, x = -1, y = -1;
    int adjust = -1, cutcom = -1;
};

// Works on the tracking builder alone, without a tool builder around it, so each test sees its
// checks and writes directly.
class TurningTrackpointsTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");

    CB::TrackingBuilder* Create(PARAM* param = nullptr) { return CB::TrackingBuilderFactory::Create(param ? param : tool); }
    // A point at the caller's index with X 1.5, Y 2.5 and registers 1 and 7.
    static tag_t Add(CB::TrackingBuilder* b, const char* name, int index = 0, int radiusId = 0)
    {
        // Create takes the radius id before the index, the reverse of this helper. The angle of 30
        // is in degrees, and the last two arguments are the adjust and cutcom registers.
        return b->Create(name, radiusId, index, 30, 0.25, 1.5, 2.5, 1, 7);
    }
    static Point Read(CB::TrackingBuilder* b, tag_t tag)
    {
        Point p;
        // Room for the longest name, 32 bytes, and its terminator.
        char name[33];
        EXPECT_TRUE(b->GetTrackpoint(tag, name, &p.radiusId, &p.number, &p.angle, &p.value, &p.x, &p.y, &p.adjust,
                                     &p.cutcom));
        p.name = name;
        return p;
    }
    // New points go to the end of the list, so this is the one added last. The list must not be
    // empty, as GetPointTag raises for an index outside it.
    static tag_t Last(CB::TrackingBuilder* b) { return b->GetPointTag(b->GetTrackpointNumber() - 1); }
};

TEST_F(TurningTrackpointsTest, NullParamRaisesBeforeTheBuilderIsBound)
{
    const int live = HOST_live_object_count();
    // Goes to the factory directly, since the fixture's Create would replace the null with its
    // tool.
    auto e = mtest::Raised([] { CB::TrackingBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "TrackingBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_TrackingBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::TrackingBuilder* b = Create();
    // The builder belongs to the part of the tool it was made for.
    EXPECT_EQ(b->ask_owning_part(), PART_ask_part_of_object_p(tool));
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.TrackingBuilder");
    SM_free(name);
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::TrackingBuilderClassId, &info));
    EXPECT_EQ(info.attributeCount, 3);
    EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder");
    b->cascade_destroy();
}

TEST_F(TurningTrackpointsTest, IndicesMapToPointNumbersAndBack)
{
    CB::TrackingBuilder* b = Create();
    // Outside the grid, an index counts as its centre.
    const int numberOfIndex[][2] = {{0, 2}, {1, 6}, {2, 1}, {3, 7}, {4, 9}, {5, 5}, {6, 3},
                                    {7, 8}, {8, 4}, {9, 9}, {-1, 9}, {1000, 9}};
    // Each index gets a point with its own name, so the handling of taken names stays out of this
    // check.
    for (const auto& [index, number] : numberOfIndex) {
        SCOPED_TRACE(index);
        const tag_t tag = b->Create(("P" + std::to_string(index)).c_str(), 0, index, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(Read(b, tag).number, number);
    }
    // A copy, because the mapping takes a pointer to a matrix that is not const.
    MTX3_s identity = kIdentity;
    // The inverse of the table above: index 6 gave number 3, and 3 gives 6 back. Numbers outside 1
    // to 9 fall to index 4, the centre, just as a wrong index fell to number 9.
    const int indexOfNumber[][2] = {{0, 4}, {1, 2}, {2, 0}, {3, 6}, {4, 8}, {5, 5}, {6, 1},
                                    {7, 3}, {8, 7}, {9, 4}, {10, 4}, {-5, 4}};
    for (const auto& [number, index] : indexOfNumber)
        EXPECT_EQ(b->ToolTpMapCutter2Uif(&identity, number), index) << number;
    b->cascade_destroy();
}

TEST_F(TurningTrackpointsTest, AMirroredWorkspaceMapsNumbersAndOffsets)
{
    HOST_set_tool_workspace(tool, HOST_MIRRORED_WORKSPACE);
    CB::TrackingBuilder* b = Create();
    // Index 0 is number 2, which the mirrored tool stores as 1; X changes its sign.
    const Point p = Read(b, Add(b, "A", 0));
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.x, -1.5);
    EXPECT_EQ(p.y, 2.5);
    MTX3_s mirrored = HOST_MIRRORED_WORKSPACE;
    // The mirrored mapping swaps the sides: 1 answers index 0 here and index 2 on a plain tool.
    // The centre, 9, is its own mirror image.
    EXPECT_EQ(b->ToolTpMapCutter2Uif(&mirrored, 1), 0);
    EXPECT_EQ(b->ToolTpMapCutter2Uif(&mirrored, 5), 3);
    EXPECT_EQ(b->ToolTpMapCutter2Uif(&mirrored, 9), 4);

    // Modify maps in the same way as Create: index 5 is number 5, which the mirrored tool keeps as
    // 7, and X 3 becomes -3.
    ASSERT_TRUE(b->Modify(Last(b), "A", 0, 5, 0, 0, 3, 4, 1, 7));
    EXPECT_EQ(Read(b, Last(b)).number, 7);
    EXPECT_EQ(Read(b, Last(b)).x, -3);
    b->cascade_destroy();
}

// The tool's own tracking point (1117), offsets and registers, mapped to the caller's side and back.
TEST_F(TurningTrackpointsTest, AToolWithoutPointsGetsTheDefaultOne)
{
    struct Case {
        const char* name;
        bool mirrored;
        int stored; // 1117: index 2 either way
    };
    // 1 on a plain tool and 2 on a mirrored one are the same point as the caller sees it, which is
    // why the generated name is the same in both rounds.
    for (const Case& c : {Case{"identity", false, 1}, Case{"mirrored", true, 2}}) {
        SCOPED_TRACE(c.name);
        CUTTER* t = f.tool(c.name);
        if (c.mirrored)
            HOST_set_tool_workspace(t, HOST_MIRRORED_WORKSPACE);
        t->set_int(1117, c.stored);
        t->set_real(1035, 1.5);
        t->set_real(1036, 2.5);
        t->set_int(1040, 1);
        t->set_int(1041, 7);
        CB::TrackingBuilder* b = Create(t);
        ASSERT_EQ(b->GetTrackpointNumber(), 1);
        const Point p = Read(b, b->GetPointTag(0));
        EXPECT_EQ(p.name, "R1_P1_1");
        EXPECT_EQ(p.radiusId, 0);
        // The number and X are mapped to the caller's side when read from the tool and back again
        // when the point is made. They end as they were stored, with the sign of X changed twice
        // or not at all.
        EXPECT_EQ(p.number, c.stored);
        EXPECT_EQ(p.x, 1.5);
        EXPECT_EQ(p.y, 2.5);
        EXPECT_EQ(p.angle, 0);
        EXPECT_EQ(p.adjust, 1);
        EXPECT_EQ(p.cutcom, 7);
        EXPECT_EQ(t->ask_tag_array_count(kTurningTrackpointsPoints), 0); // the list waits for the commit
        // Read again, the builder keeps its point and makes no second one.
        b->InitData();
        EXPECT_EQ(b->GetTrackpointNumber(), 1);
        b->cascade_destroy();
    }
}

TEST_F(TurningTrackpointsTest, ATakenNameGetsTheNextFreeNumberWithin32Bytes)
{
    tool->set_int(1117, 1);
    tool->set_int(1040, 1);
    // Makes the default point, which already holds the name R1_P1_1 that the first two cases ask
    // for.
    CB::TrackingBuilder* b = Create(); // R1_P1_1
    const std::string full(32, 'A');
    struct Case {
        std::string name;
        int index;
        const char* expected;
    };
    // The cases build on each other, as every point added takes its name. A number at the end is
    // counted on from itself: the second TP_3 becomes TP_4 although TP_2 is still free. An empty
    // name has an empty base and becomes _1.
    const Case cases[] = {
        {"R1_P1_1", 2, "R1_P1_1_1"}, // the standard name counts from 0
        {"R1_P1_1", 2, "R1_P1_1_2"},
        {"TP", 0, "TP"},
        {"TP", 0, "TP_1"},
        {"TP_3", 0, "TP_3"},
        {"TP_3", 0, "TP_4"},
        {"", 0, "_1"},
        {full, 0, full.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(b, Add(b, c.name.c_str(), c.index)).name, c.expected);
    }
    // The base is shortened to make room for the number within 32 bytes: 30 letters and "_1" up to
    // "_9", then 29 letters and "_10".
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(Read(b, Add(b, full.c_str())).name, std::string(32 - 2 - (k > 9), 'A') + "_" + std::to_string(k));
    // A null name is treated like an empty one, and _1 is already taken by the case above.
    EXPECT_EQ(Read(b, Add(b, nullptr)).name, "_2");
    b->cascade_destroy();
}

TEST_F(TurningTrackpointsTest, SomeKindsAlwaysTrackTheNoseCentre)
{
    struct Case {
        int type, subtype, shape;
        int expected; // the number of index 0 asked
    };
    // For type 5 the shape in item 1110 decides, 1 forcing the centre and 0 not. Type 4 is forced
    // with subtype 2 whatever its shape, and type 3 is not forced even with that subtype and shape
    // 1.
    const Case cases[] = {{5, 0, 1, 9}, {5, 0, 0, 2}, {4, 2, 0, 9}, {4, 1, 1, 2}, {3, 2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.subtype << "/" << c.shape);
        CUTTER* t = f.tool("K");
        HOST_set_tool_type(t, c.type, c.subtype);
        t->set_int(1110, c.shape);
        CB::TrackingBuilder* b = Create(t);
        const Point p = Read(b, Add(b, "A", 0));
        EXPECT_EQ(p.number, c.expected);
        // Modify asks for the point as given.
        ASSERT_TRUE(b->Modify(Last(b), "A", 1, 0, 0, 0, 0, 0, 0, 0));
        EXPECT_EQ(Read(b, Last(b)).number, 2);
        b->cascade_destroy();
    }
}

TEST_F(TurningTrackpointsTest, NamesAndTheFirstPointsRadiusAreChecked)
{
    // The radius check on the first point applies to this type; the same list passes once the type
    // is changed to 2 further down.
    HOST_set_tool_type(tool, 3, 0);
    CB::TrackingBuilder* b = Create();
    const tag_t first = b->GetPointTag(0);
    const tag_t second = Add(b, "B");
    const std::string own = Read(b, first).name;
    EXPECT_EQ(b->IsNameNotUnique("", first, 1), 3776420);
    EXPECT_EQ(b->IsNameNotUnique(nullptr, first, 2), 3776420);
    EXPECT_EQ(b->IsNameNotUnique(own.c_str(), NULL_TAG, 1), 3776421);
    // With 1 as the last argument the point's own name counts as taken, as it would for a new
    // point. With 2 the point given is left out of the comparison, so it may keep its name but not
    // take that of another.
    EXPECT_EQ(b->IsNameNotUnique(own.c_str(), first, 1), 3776421);
    EXPECT_EQ(b->IsNameNotUnique(own.c_str(), first, 2), 0);
    EXPECT_EQ(b->IsNameNotUnique(own.c_str(), second, 2), 3776421);
    EXPECT_EQ(b->IsNameNotUnique("C", NULL_TAG, 1), 0);

    // Only the first point is held to radius id 0; the second may have another.
    EXPECT_EQ(b->IsPrimaryRadiusIdChanged(first, 1), 3776422);
    EXPECT_EQ(b->IsPrimaryRadiusIdChanged(first, 0), 0);
    EXPECT_EQ(b->IsPrimaryRadiusIdChanged(second, 1), 0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Modify accepts the other radius without complaint; it is validation that reports it
    // afterwards.
    ASSERT_TRUE(b->Modify(first, "R", 1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(b->validate_nothrow(), 3776422);
    HOST_set_tool_type(tool, 2, 0);
    EXPECT_EQ(b->validate_nothrow(), 0);

    char base[33];
    char numbered[] = "AB_12";
    // A base name is split off only when all that follows the underscore is digits. "AB_12" gives
    // "AB" and 12, while "AB_1x" stays whole and gives 0.
    EXPECT_EQ(b->GetBaseName(numbered, base), 12);
    EXPECT_STREQ(base, "AB");
    char plain[] = "AB_1x";
    EXPECT_EQ(b->GetBaseName(plain, base), 0);
    EXPECT_STREQ(base, "AB_1x");
    std::string longName(40, 'L');
    // A name of 40 letters is cut to 32, which with the terminator just fills the buffer.
    EXPECT_EQ(b->GetBaseName(longName.data(), base), 0);
    EXPECT_EQ(std::string(base), std::string(32, 'L'));
    b->cascade_destroy();
}

TEST_F(TurningTrackpointsTest, DeleteLeavesThePointAndCommitWritesEvenAnEmptyList)
{
    CB::TrackingBuilder* b = Create();
    const tag_t point = b->GetPointTag(0);
    EXPECT_FALSE(b->Delete(point + 100));
    ASSERT_TRUE(b->Delete(point));
    EXPECT_FALSE(b->Delete(point));
    // Delete takes the point off the builder's list and leaves the object itself alive.
    EXPECT_NE(TAG_ask_pointer_of_tag(point), nullptr);
    // A point off the list is refused before any output is touched, so null outputs do no harm
    // here.
    EXPECT_FALSE(b->GetTrackpoint(point, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(b->Modify(point, "X", 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(b->validate_nothrow(), 3776423);
    EXPECT_EQ(mtest::Raised([&] { b->CommitTo(); }).Number(), 3776423);

    b->SetSkipValidationOnCommit(true);
    // An empty list is still written, since leaving the write out would keep the old points on the
    // tool.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), (Lines{"set_tag_array(T1, 1060, [])"}));
    const tag_t added = Add(b, "A");
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_tag_array(T1, 1060, [" + std::to_string(added) + "])"}));
    b->cascade_destroy();
}

TEST_F(TurningTrackpointsTest, AStoredListIsReadAndPointsAreReadBackInDegrees)
{
    CB::TrackingBuilder* first = Create();
    const tag_t a = first->GetPointTag(0);
    const tag_t p = Add(first, "B", 6);
    // Lets the commit write the list whatever the checks would say of it.
    first->SetSkipValidationOnCommit(true);
    first->CommitTo();
    // The points outlive the builder that made them, so the next one finds them through item 1060,
    // in the same order.
    first->cascade_destroy();

    CB::TrackingBuilder* b = Create();
    ASSERT_EQ(b->GetTrackpointNumber(), 2);
    EXPECT_EQ(b->GetPointTag(0), a);
    EXPECT_EQ(b->GetPointTag(1), p);
    const Point read = Read(b, p);
    EXPECT_EQ(read.number, 3);
    EXPECT_NEAR(read.angle, 30, 1e-12);
    EXPECT_EQ(read.value, 0.25);
    // The angle is kept in radians and turned to degrees only at the builder's interface: 30
    // degrees is stored as 0.5236.
    EXPECT_NEAR(dynamic_cast<TURN_TRACKPOINT*>(TAG_ask_pointer_of_tag(p))->ask_data().angle, 0.5235987755982988, 1e-15);
    // With two points the valid indices to read are 0 and 1. Writing also allows index 2, the end
    // of the list, which appends; index 3 would leave a gap and raises.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetPointTag(2); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetPointTag(3, p); }), 580100);
    b->SetPointTag(2, a);
    EXPECT_EQ(b->GetTrackpointNumber(), 3);
    b->cascade_destroy();
}

// Unlike the list, a changed point is written at once and without a commit. The name goes first,
// then the data, then the notices to the tool and to the operation that uses the point. Index 6 is
// written as number 3, and 90 degrees as 1.570796327.
TEST_F(TurningTrackpointsTest, ModifyWritesAtOnceAndTellsTheToolAndTheOperations)
{
    CB::TrackingBuilder* b = Create();
    const tag_t point = b->GetPointTag(0);
    OPR* o = f.operation("O1", f.group("G"));
    // Item 1061 makes the operation refer to the point, which is what puts it on the update list
    // when the point changes.
    Cam::EngRetDataFactory::Create(o->GetObjectTag())->set_tag_array(1061, 1, &point);
    const std::string tag = std::to_string(point);
    // Radius id 1: the tool-tip junction stays; nothing refers to the builder anyway.
    EXPECT_EQ(Fixture::journal_of([&] { ASSERT_TRUE(b->Modify(point, "N", 1, 6, 90, 2, 1, 2, 3, 4)); }),
              (Lines{"OM::UserObjectName::Set(" + tag + ", \"N\")",
                     "TURN_TRACKPOINT::set_data(" + tag + ", 1, 3, 1.570796327, 2, 1, 2, 3, 4)",
                     "CUTTER::note_trackpoints_changed(T1, 1)", "OprInsertToUpdateList(O1, 2, 1061, " + tag + ")",
                     "notify_item_changed(T1, 1060, 2)"}));
    EXPECT_EQ(Read(b, point).name, "N");
    b->cascade_destroy();
}

TEST_F(TurningTrackpointsTest, OverAParamThatIsNoToolNoPointIsMade)
{
    NCGRP* g = f.group("G");
    CB::TrackingBuilder* b = Create(g);
    EXPECT_EQ(b->GetTrackpointNumber(), 0);
    // Without a tool there is no workspace to map through, so adding a point gives the null tag
    // and leaves the list empty.
    EXPECT_EQ(Add(b, "A"), NULL_TAG);
    // Now even a real tool gets no default point. The builder is still created, with an empty
    // list, and can be destroyed as usual.
    HOST_refuse_turn_trackpoints(true);
    CB::TrackingBuilder* refused = Create();
    EXPECT_EQ(refused->GetTrackpointNumber(), 0);
    b->cascade_destroy();
    refused->cascade_destroy();
}

} // namespace
