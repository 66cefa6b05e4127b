// Trim planes, trim points and test cuts of turning under a turned spindle frame: the checks by plane and
// point, the packed mode item, the extension switch, the angles carried between frames, the write order, and
// the test cuts sharing two-entry arrays without overwriting each other's entry.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/list.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Drives the builders for trim planes, trim points and test cuts over the numbered items of one
// turning operation. A plane is given 3 item numbers and a trim point 12, while a test cut is told
// whether it is the primary or the secondary one and picks its items from that. The usual path is
// to fill items, create a builder, edit it, ask validate_nothrow for a code, commit, and compare
// the items or the captured calls. A commit that cannot succeed because of a component it holds
// has to raise before its first write, even with the skip flag set. The base fixture supplies the
// turned operation and the call filters, and the test-cut fixture adds readers for array items.
constexpr double kToDegrees = 57.29577951308235;

// The operation is named R because the call filter below recognises its lines by that name. The
// matrix is kept as a member so that tests can compute expected angles from the same frame the
// operation has.
struct TurnTrim : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* op = f.make_operation<TROPR>("R", g);
    const MTX3_s turned = Turned();
    // The position gives the role: 0 extension switch, 1 point, 2 extension distance, 3 angle
    // mode, 4 vector, 5 angle, 6 angle offset, 7 packed mode, 8 to 11 the ramp angle's mode,
    // vector, angle and offset. The order must stay as it is, since the builder receives nothing
    // but these numbers.
    int first[12] = {2604, 2576, 2605, 2577, 2578, 2579, 2587, 2575, 3808, 3809, 3810, 3811};
    // The other trim point's items in the same roles, position by position, so 2606 is its switch
    // and 2580 its packed mode.
    int second[12] = {2606, 2581, 2607, 2582, 2583, 2584, 2588, 2580, 3812, 3813, 3814, 3815};

    TurnTrim()
    {
        HOST_set_length_tolerance(0.001);
        HOST_set_spindle_matrix(op, turned);
    }
    // The axis is tilted against all three coordinate axes, so an angle changes noticeably between
    // the two frames; the angle test depends on that.
    static MTX3_s Turned()
    {
        const double axis[3] = {0.3, -1, 2};
        return HOST_rotation(axis, 50);
    }
    // The calls on R, as "accessor(R, item)"; with reads when the read trace is asked for.
    static Lines Calls(const std::function<void()>& call, bool reads = false)
    {
        // Read tracing is on only during the capture and is turned off again, so later captures
        // list writes alone unless they ask for reads.
        HOST_read_trace_enable(reads);
        const Lines lines = Fixture::journal_of(call, Fixture::ShowAccessors{});
        HOST_read_trace_enable(false);
        Lines out;
        for (const std::string& line : lines) {
            // Status questions are dropped as well as lines about other objects. Asking whether an
            // item applies is not reading its value, and counting it would make an item that was
            // left alone look used.
            const std::size_t at = line.find("(R, ");
            if (at == std::string::npos || line.rfind("ask_status", 0) == 0)
                continue;
            // The item number may be followed by a value or by the closing bracket, so the cut is
            // made at whichever comes first: "set_int(R, 2604, 1)" and "ask_int(R, 2604)" both
            // keep just accessor and item.
            const std::size_t end = line.find_first_of(",)", at + 4);
            out.push_back(line.substr(0, end) + ")");
        }
        return out;
    }
    // The items of the calls, each once, in the order first named.
    static std::vector<int> Items(const Lines& calls)
    {
        std::vector<int> items;
        for (const std::string& call : calls) {
            // std::stoi stops at the first character that is no digit, so "2561)" gives 2561.
            const int item = std::stoi(call.substr(call.find("(R, ") + 4));
            if (std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(item);
        }
        return items;
    }
    // Whether the item was touched at all, by a write or, when the calls were captured with reads,
    // by a read.
    static bool Names(const Lines& calls, int item)
    {
        const std::vector<int> items = Items(calls);
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    // A plane's items are three consecutive numbers for mode, point and value, so 2555 stands for
    // 2555, 2556 and 2557.
    CB::TurnTrimPlaneBuilder* Plane(int index)
    {
        int indices[3] = {index, index + 1, index + 2};
        return CB::TurnTrimPlaneBuilderFactory::Create(op, indices, 3);
    }
    static tag_t Point(double x) { return HOST_create_point(x, 1, 0); }
};

// ---- trim planes

// The point component's own refusal is the plane's: asked before the mode item is written, whatever the skip flag.
TEST_F(TurnTrim, PlaneWithAPointItCannotWriteRefusesBeforeItsFirstWrite)
{
    // Each entry spoils the point component in its own way, and validation and commit must then
    // give the same code.
    const struct {
        const char* what;
        int code;
        std::function<void(CB::TurnTrimPlaneBuilder*)> spoil;
    } cases[] = {
        {"a direction for the point", 580106,
         [](CB::TurnTrimPlaneBuilder* b) { b->SetTrimPlanePoint(HOST_create_direction({0, 0, 0}, {1, 0, 0})); }},
        // 3264 holds a distance, not a tag.
        {"an item of another type", 1630002,
         [](CB::TurnTrimPlaneBuilder* b) { b->GetTrimPlanePointBuilder()->SetObjectIndex(3264); }},
    };
    // Four planes, each with and without the skip flag, make eight runs for each kind of spoiling.
    for (const auto& c : cases)
        for (int index : {2555, 2558, 2561, 2564})
            for (bool skip : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + " " + std::to_string(index) + (skip ? ", skipping" : ""));
                CB::TurnTrimPlaneBuilder* plane = Plane(index);
                // In mode 0 no point is required, so the code below can only come from the
                // component and not from the check for a point.
                plane->SetTrimPlaneMode(0);
                c.spoil(plane);
                EXPECT_EQ(plane->validate_nothrow(), c.code);
                plane->SetSkipValidationOnCommit(skip);
                // The capture is taken unfiltered, so a write to any object would count, not just
                // one to R.
                const Lines lines =
                    Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { plane->CommitTo(); }), c.code); });
                EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
                plane->destroy();
            }
}

TEST_F(TurnTrim, PlaneInModeOneNeedsAPointNamedByItsFirstItem)
{
    // These three items form a fifth plane whose first number is none of the four built-in ones,
    // which brings out the general code 3775387.
    HOST_define_item(2600, PARAM_TYPE_INT, true);
    HOST_define_item(2601, PARAM_TYPE_TAG, true);
    HOST_define_item(2602, PARAM_TYPE_LENGTH, true);
    // The first item decides both the code and the content: 2555 and 2558 show content 0, the
    // others 1.
    const struct {
        int index, code, content;
    } cases[] = {{2555, 3775371, 0}, {2558, 3775372, 0}, {2561, 3775375, 1}, {2564, 3775376, 1}, {2600, 3775387, 1}};
    for (const auto& c : cases) {
        op->set_int(c.index, 1);
        CB::TurnTrimPlaneBuilder* plane = Plane(c.index);
        EXPECT_EQ(plane->GetTrimPlaneMode(), 1);
        EXPECT_EQ(plane->GetContent(), c.content) << c.index;
        EXPECT_EQ(plane->validate_nothrow(), c.code) << c.index;
        plane->SetTrimPlanePoint(Point(c.index));
        EXPECT_NE(plane->GetTrimPlanePoint(), NULL_TAG);
        EXPECT_EQ(plane->validate_nothrow(), 0) << c.index;
        // The same builder goes back to mode 0 and loses its point, which is accepted because only
        // mode 1 asks for one.
        plane->SetTrimPlaneMode(0);
        plane->SetTrimPlanePoint(NULL_TAG);
        EXPECT_EQ(plane->validate_nothrow(), 0) << c.index;
        plane->destroy();
    }
}

TEST_F(TurnTrim, PlaneIndicesAndErrors)
{
    // Item numbers and count are passed separately; a count other than 3 is refused before a
    // builder is returned.
    int two[2] = {2555, 2556};
    auto raised = mtest::Raised([&] { CB::TurnTrimPlaneBuilderFactory::Create(op, two, 2); });
    EXPECT_EQ(raised.Number(), 3775001);
    EXPECT_EQ(raised.Message(), "TurnTrimPlaneBuilder class did not receive 3 param indices.");
    int three[3] = {2555, 2556, 2557};
    raised = mtest::Raised([&] { CB::TurnTrimPlaneBuilderFactory::Create(nullptr, three, 3); });
    EXPECT_EQ(raised.Number(), 3775002);
    EXPECT_EQ(raised.Message(), "TurnTrimPlaneBuilder class received no PARAM object.");

    CB::TurnTrimPlaneBuilder* plane = Plane(2558);
    // A null array is accepted in both directions and changes nothing, as the three numbers read
    // back below show.
    plane->GetParamIndex(nullptr);
    plane->SetParamIndex(nullptr);
    int out[3] = {};
    plane->GetParamIndex(out);
    EXPECT_EQ(std::vector<int>(out, out + 3), (std::vector<int>{2558, 2559, 2560}));
    plane->destroy();

    // A value index set to no item: the commit raises before the mode item is written.
    plane = Plane(2555);
    // Only the third number is changed, after the builder was created. Mode and point items are
    // still good, yet the commit must notice the bad value item before it writes 2555.
    int unknown[3] = {2555, 2556, 1};
    plane->SetParamIndex(unknown);
    plane->SetTrimPlaneMode(0);
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { plane->CommitTo(); }), 1630001); });
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    plane->destroy();
}

TEST_F(TurnTrim, PlaneCommitsModePointAndValueOfTheItemsThatApply)
{
    // The value is stored before the builder exists, so reading 4.0 shows that it was loaded from
    // the third item.
    op->set_real(2563, 4.0);
    CB::TurnTrimPlaneBuilder* plane = Plane(2561);
    ASSERT_NE(plane->GetTrimPlaneValueBuilder(), nullptr);
    EXPECT_DOUBLE_EQ(plane->GetTrimPlaneValueBuilder()->GetValue(), 4.0);
    plane->SetTrimPlaneMode(1);
    const tag_t point = Point(3);
    plane->SetTrimPlanePoint(point);
    // A value different from the loaded 4.0, so the value builder has something to write.
    plane->GetTrimPlaneValueBuilder()->SetValue(5.0);
    const Lines calls = Calls([&] { plane->CommitTo(); });
    // Items lists each number once at its first call, so the expectation fixes the order of the
    // items and not how many calls each one takes.
    EXPECT_EQ(Items(calls), (std::vector<int>{2561, 2562, 2563}));
    EXPECT_EQ(calls.front(), "set_int(R, 2561)");
    EXPECT_EQ(op->ask_int(2561), 1);
    EXPECT_EQ(op->ask_tag(2562), point);
    EXPECT_DOUBLE_EQ(op->ask_real(2563), 5.0);
    plane->destroy();

    // Without its point item the plane has no point: mode 1 passes, the point setter changes nothing.
    Fixture::not_applicable(op, {2562, 2563});
    // The items still hold the point and value of the first commit. The new plane must neither
    // show them nor overwrite them, so the tag is compared again at the end.
    op->set_int(2561, 1);
    plane = Plane(2561);
    EXPECT_EQ(plane->GetTrimPlanePointBuilder(), nullptr);
    EXPECT_EQ(plane->GetTrimPlaneValueBuilder(), nullptr);
    EXPECT_EQ(plane->validate_nothrow(), 0);
    plane->SetTrimPlanePoint(Point(4));
    EXPECT_EQ(plane->GetTrimPlanePoint(), NULL_TAG);
    EXPECT_EQ(Calls([&] { plane->CommitTo(); }), Lines{"set_int(R, 2561)"});
    EXPECT_EQ(op->ask_tag(2562), point);
    plane->destroy();
}

// ---- trim points

TEST_F(TurnTrim, PointPackedModeAndExtensionSwitch)
{
    // The item packs two settings into one number: the mode, plus 2 when part geometry is checked.
    // So 3 is mode 1 with the check on, since 1 + 2 = 3.
    op->set_int(2575, 3);
    op->set_int(2604, 1);
    op->set_real(2605, 2.0);
    CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
    EXPECT_EQ(point->GetTrimPointMode(), 1);
    EXPECT_TRUE(point->GetTrimPointCheckPartGeometry());
    EXPECT_DOUBLE_EQ(point->GetTrimPointExtendDistanceBuilder()->GetValue(), 2.0);
    // Mode 1 without a point would fail validation, so a point is needed before the first commit.
    point->SetTrimPointPoint(Point(1));
    point->CommitTo();
    EXPECT_EQ(op->ask_int(2575), 3);
    EXPECT_EQ(op->ask_int(2604), 1);

    // The switch is derived from the distance at commit. 1e-12 counts as zero and gives 0; 0.0011,
    // just above the fixture's length tolerance, gives 1. The sign does not matter, so -0.5 is on
    // too.
    const struct {
        double extension;
        int on;
    } cases[] = {{1e-12, 0}, {-0.5, 1}, {0.0011, 1}, {0.0, 0}};
    for (const auto& c : cases) {
        point->GetTrimPointExtendDistanceBuilder()->SetValue(c.extension);
        point->CommitTo();
        EXPECT_EQ(op->ask_int(2604), c.on) << c.extension;
    }
    point->SetTrimPointCheckPartGeometry(false);
    point->CommitTo();
    // Clearing the check takes the 2 out of the packed number and leaves mode 1.
    EXPECT_EQ(op->ask_int(2575), 1);
    point->destroy();

    // Switched off, the distance shows 0 whatever the item holds.
    op->set_int(2604, 0);
    op->set_real(2605, 7.0);
    // The value is loaded at creation, so a new builder is needed to see the switch and distance
    // set directly on the operation.
    point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
    EXPECT_EQ(point->GetTrimPointExtendDistanceBuilder()->GetValue(), 0.0);
    point->destroy();
}

TEST_F(TurnTrim, PointAngleModesNamingAMissingVectorFallBack)
{
    const tag_t direction = HOST_create_direction({0, 0, 0}, {1, 1, 0});
    // Angle mode 1 and ramp mode 2 use a vector. When the vector item is empty they are shown as 2
    // and 3 instead; with a direction they stay, and modes that use no vector stay in either case.
    const struct {
        int angleMode, rampMode;
        tag_t vector;
        int angleShown, rampShown;
    } cases[] = {{1, 2, NULL_TAG, 2, 3}, {1, 2, direction, 1, 2}, {0, 1, NULL_TAG, 0, 1}};
    for (const auto& c : cases) {
        op->set_int(2577, c.angleMode);
        op->set_int(3808, c.rampMode);
        // Both vector items are set in each row, also to the null tag, so the direction of the
        // second row is gone before the third.
        op->set_tag(2578, c.vector);
        op->set_tag(3809, c.vector);
        CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
        EXPECT_EQ(point->GetTrimPointAngleMode(), c.angleShown);
        EXPECT_EQ(point->GetTrimPointRampAngleMode(), c.rampShown);
        point->destroy();
    }
}

TEST_F(TurnTrim, PointChecksPointThenVectorByItsFirstItem)
{
    // The checks are the same for both trim points, but each has its own pair of codes, chosen by
    // the first number of its list: 2604 or 2606.
    const struct {
        int* indices;
        int noPoint, noVector;
    } cases[] = {{first, 3775380, 3775381}, {second, 3775385, 3775386}};
    for (const auto& c : cases) {
        // Position 7 is the packed mode; 1 means mode 1 without the part-geometry check.
        op->set_int(c.indices[7], 1);
        CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, c.indices, 12);
        EXPECT_EQ(point->validate_nothrow(), c.noPoint);
        point->SetTrimPointPoint(Point(2));
        EXPECT_EQ(point->validate_nothrow(), 0);
        // The mode is set on the builder and not in the item, because loading angle mode 1 without
        // a vector would have changed it to 2 and the vector check would not be reached.
        point->SetTrimPointAngleMode(1);
        EXPECT_EQ(point->validate_nothrow(), c.noVector);
        point->SetTrimPointVector(HOST_create_direction({0, 0, 0}, {0, 1, 0}));
        EXPECT_EQ(point->validate_nothrow(), 0);
        // Mode 0 lifts the need for a point, although the angle mode and the vector are still set.
        point->SetTrimPointMode(0);
        point->SetTrimPointPoint(NULL_TAG);
        EXPECT_EQ(point->validate_nothrow(), 0);
        point->destroy();
    }
}

// A component holding an object of another kind refuses the trim point's commit before its packed mode is written,
// with the skip flag set too.
TEST_F(TurnTrim, PointWithAComponentOfAnotherKindRefusesBeforeItsFirstWrite)
{
    const tag_t direction = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    // A direction goes where a point is wanted and points go where vectors are wanted, so each of
    // the three components is tried with an object that exists but has the wrong kind.
    const struct {
        const char* what;
        std::function<void(CB::TurnTrimPointBuilder*)> spoil;
    } cases[] = {
        {"point", [&](CB::TurnTrimPointBuilder* b) { b->SetTrimPointPoint(direction); }},
        {"cut-angle vector", [&](CB::TurnTrimPointBuilder* b) { b->SetTrimPointVector(Point(3)); }},
        {"ramp-angle vector", [&](CB::TurnTrimPointBuilder* b) { b->SetTrimPointRampAngleVector(Point(4)); }},
    };
    for (const auto& c : cases)
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (skip ? ", skipping validation" : ""));
            CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
            // The builder must be in order before it is spoiled; otherwise the code below could
            // have another cause.
            ASSERT_EQ(point->validate_nothrow(), 0);
            c.spoil(point);
            EXPECT_EQ(point->validate_nothrow(), 580106);
            point->SetSkipValidationOnCommit(skip);
            // The error is caught inside the capture, so the list of calls made before the raise
            // can still be compared.
            const Lines lines =
                Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { point->CommitTo(); }), 580106); });
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
            point->destroy();
        }
}

TEST_F(TurnTrim, PointCommitOrder)
{
    CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
    point->SetTrimPointPoint(Point(5));
    point->SetTrimPointVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    point->SetTrimPointRampAngleVector(HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    // All five values are set to something new, since one left as loaded might have no write and
    // would leave a gap in the order.
    for (CB::InheritableDoubleBuilder* value :
         {point->GetTrimPointExtendDistanceBuilder(), point->GetTrimPointAngleBuilder(),
          point->GetTrimPointRampAngleBuilder(), point->GetTrimPointAngleOffsetBuilder(),
          point->GetTrimPointRampAngleOffsetBuilder()})
        value->SetValue(1.5);
    const Lines calls = Calls([&] { point->CommitTo(); });
    // Cut-angle and ramp-angle items are written in pairs: modes, vectors, angles, offsets. The
    // switch 2604 comes last, well after the distance 2605 it is derived from.
    EXPECT_EQ(Items(calls),
              (std::vector<int>{2575, 2576, 2605, 2577, 3808, 2578, 3809, 2579, 3810, 2587, 3811, 2604}));
    point->destroy();
}

TEST_F(TurnTrim, PointAnglesAreCarriedBetweenTheFrames)
{
    // The items hold radians while the builders show degrees, so 0.7 corresponds to about 40.107
    // degrees before it is carried into the other frame.
    const double r = 0.7;
    op->set_real(2579, r);
    op->set_real(3810, -0.4);
    op->set_real(2587, r);
    CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
    const double shown = TURN_map_angle_s_w(&turned, r * kToDegrees);
    EXPECT_NEAR(point->GetTrimPointAngleBuilder()->GetValue(), shown, 1e-12);
    // Guards the test itself: if the frame hardly changed the angle, a builder that skipped the
    // mapping would pass too.
    EXPECT_GT(std::fabs(shown - r * kToDegrees), 1);
    EXPECT_NEAR(point->GetTrimPointRampAngleBuilder()->GetValue(), TURN_map_angle_s_w(&turned, -0.4 * kToDegrees),
                1e-12);
    // The offset is converted to degrees but not carried between the frames, unlike the two
    // angles.
    EXPECT_NEAR(point->GetTrimPointAngleOffsetBuilder()->GetValue(), r * kToDegrees, 1e-12);
    // A commit without edits has to lead back to the stored radians, which tests the reverse
    // conversion against the forward one.
    point->CommitTo();
    EXPECT_NEAR(op->ask_real(2579), r, 1e-12);
    EXPECT_NEAR(op->ask_real(3810), -0.4, 1e-12);
    EXPECT_NEAR(op->ask_real(2587), r, 1e-12);

    // Its PARAM gone, either converter reports so.
    op->destroy();
    // The angle builders outlive the operation, so they have to look for it at each conversion.
    // Two angles times reading and setting gives four calls, each expected to raise.
    for (CB::InheritableDoubleBuilder* angle : {point->GetTrimPointAngleBuilder(), point->GetTrimPointRampAngleBuilder()})
        for (const std::function<void()>& convert :
             {std::function<void()>([&] { angle->GetUnconvertedValue(); }),
              std::function<void()>([&] { angle->SetUnconvertedValue(0.1); })}) {
            auto raised = mtest::Raised(convert);
            EXPECT_EQ(raised.Number(), 3775002);
            EXPECT_EQ(raised.Message(), "TurnTrimPointBuilder class received no PARAM object.");
        }
    point->destroy();
}

TEST_F(TurnTrim, PointIndicesAndErrors)
{
    // The array has 12 entries, so it is the count of 11 alone that is refused.
    auto raised = mtest::Raised([&] { CB::TurnTrimPointBuilderFactory::Create(op, first, 11); });
    EXPECT_EQ(raised.Number(), 3775001);
    EXPECT_EQ(raised.Message(), "TurnTrimPointBuilder class did not receive 12 param indices.");
    raised = mtest::Raised([&] { CB::TurnTrimPointBuilderFactory::Create(nullptr, first, 12); });
    EXPECT_EQ(raised.Number(), 3775002);
    EXPECT_EQ(raised.Message(), "TurnTrimPointBuilder class received no PARAM object.");
    CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, second, 12);
    point->GetParamIndex(nullptr);
    int out[12] = {};
    point->GetParamIndex(out);
    // The whole list is compared in order, because each position carries a role.
    EXPECT_EQ(std::vector<int>(out, out + 12), std::vector<int>(second, second + 12));
    point->destroy();
}

TEST_F(TurnTrim, PointWithoutItsExtensionItemLeavesTheSwitch)
{
    HOST_set_item_status(op, 2605, 2);
    // Without the distance there is nothing to derive the switch from, so the commit must leave
    // both a stored 0 and a stored 1 alone.
    for (int stored : {0, 1}) {
        op->set_int(2604, stored);
        CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
        EXPECT_EQ(point->GetTrimPointExtendDistanceBuilder(), nullptr);
        const Lines calls = Calls([&] { point->CommitTo(); });
        EXPECT_FALSE(Names(calls, 2604)) << stored;
        EXPECT_FALSE(Names(calls, 2605)) << stored;
        EXPECT_EQ(op->ask_int(2604), stored);
        point->destroy();
    }
    // Without the vector items, angle mode 1 needs no vector.
    Fixture::not_applicable(op, {2578});
    // Mode 1 turns the checks on, so the zero returned at the end means that they ran and found
    // the vector not needed.
    op->set_int(2575, 1);
    CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
    point->SetTrimPointPoint(Point(6));
    point->SetTrimPointAngleMode(1);
    // The setter has no component to pass the direction to, so the getter still gives the null
    // tag.
    point->SetTrimPointVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(point->GetTrimPointVector(), NULL_TAG);
    EXPECT_EQ(point->validate_nothrow(), 0);
    point->destroy();
}

// ---- test cuts

struct TurnTestCut : TurnTrim {
    // Reads all entries at once: the vector is sized from the item's length, and index -1 fills it
    // whole. An empty array skips the call, since there is no buffer to fill.
    std::vector<double> Lengths(int item)
    {
        std::vector<double> values(static_cast<std::size_t>(op->ask_array_length(item)));
        if (!values.empty())
            op->ask_length_array(item, -1, values.data());
        return values;
    }
    // The same reading for integer arrays, with the same guard for an empty one.
    std::vector<int> IntArray(int item)
    {
        std::vector<int> values(static_cast<std::size_t>(op->ask_array_length(item)));
        if (!values.empty())
            op->ask_int_array(item, -1, values.data());
        return values;
    }
};

TEST_F(TurnTestCut, SecondaryRewritesItsOwnEntryOnly)
{
    // Entry 0 belongs to the primary test cut and entry 1 to the secondary, so the secondary must
    // read 0.1 here.
    const double stock[2] = {0.5, 0.1};
    op->set_length_array(3568, 2, stock);
    CB::TurnRoughFinishTestCut* cut = CB::TurnRoughFinishTestCutFactory::Create(op, true);
    EXPECT_TRUE(cut->GetIsSecondaryTestCut());
    EXPECT_DOUBLE_EQ(cut->GetStock(), 0.1);
    cut->SetStock(0.2);
    const Lines calls = Calls([&] { cut->CommitTo(); });
    EXPECT_NE(std::find(calls.begin(), calls.end(), "set_length_array(R, 3568)"), calls.end());
    // The accessor writes the array as a whole, so the commit has to carry the primary's 0.5 along
    // with its own 0.2.
    EXPECT_EQ(Lengths(3568), (std::vector<double>{0.5, 0.2}));

    // An item holding one entry: the secondary reads 0 and writes both, the first kept.
    const int one = 4;
    // The item is cut down to one entry, leaving the secondary without a slot of its own. After
    // the commit the array has grown to two, with 4 still in front of the new 6.
    op->set_int_array(3566, 1, &one);
    CB::TurnRoughFinishTestCut* other = CB::TurnRoughFinishTestCutFactory::Create(op, true);
    EXPECT_EQ(other->GetNumberOfPasses(), 0);
    other->SetNumberOfPasses(6);
    other->CommitTo();
    EXPECT_EQ(IntArray(3566), (std::vector<int>{4, 6}));
    cut->destroy();
    other->destroy();
}

TEST_F(TurnTestCut, EachArrayItemHasTheAccessorOfItsForm)
{
    // The rows are in ascending item order, which the comparison at the end of the test uses as
    // the expected write order.
    const struct {
        int item;
        const char* ask;
        const char* set;
    } cases[] = {
        {3562, "ask_int_array", "set_int_array"},       {3563, "ask_tag_array", "set_tag_array"},
        {3566, "ask_int_array", "set_int_array"},       {3567, "ask_int_array", "set_int_array"},
        {3568, "ask_length_array", "set_length_array"}, {3569, "ask_int_array", "set_int_array"},
        {3570, "ask_tag_array", "set_tag_array"},       {3571, "ask_length_array", "set_length_array"},
        {3572, "ask_double_array", "set_double_array"}, {3573, "ask_int_array", "set_int_array"},
        {3574, "ask_double_array", "set_double_array"}, {3575, "ask_double_array", "set_double_array"},
        {3576, "ask_int_array", "set_int_array"},       {3577, "ask_double_array", "set_double_array"},
        {3578, "ask_double_array", "set_double_array"}, {3579, "ask_int_array", "set_int_array"},
        {3580, "ask_tag_array", "set_tag_array"},
    };
    CB::TurnRoughFinishTestCut* cut = nullptr;
    // The builder is created inside the capture with reads traced, so the accessors that load the
    // items are listed; the pointer is declared outside to outlive the lambda.
    const Lines reads = Calls([&] { cut = CB::TurnRoughFinishTestCutFactory::Create(op, false); }, true);
    const Lines commit = Calls([&] { cut->CommitTo(); }, true);
    std::vector<int> arrayItems;
    for (const auto& c : cases) {
        const std::string item = "(R, " + std::to_string(c.item) + ")";
        EXPECT_NE(std::find(reads.begin(), reads.end(), c.ask + item), reads.end()) << c.item;
        EXPECT_NE(std::find(commit.begin(), commit.end(), c.set + item), commit.end()) << c.item;
        // Both entries exist after the primary alone has committed, so the secondary's slot is
        // made along with it.
        EXPECT_EQ(op->ask_array_length(c.item), 2) << c.item;
        arrayItems.push_back(c.item);
    }
    // In the order of the items.
    std::vector<int> written;
    // The range also covers 3564 and 3565, which are not in the table. Touching either would put
    // it in the list and fail the comparison.
    for (int item : Items(commit))
        if (item >= 3562 && item <= 3580)
            written.push_back(item);
    EXPECT_EQ(written, arrayItems);
    cut->destroy();
}

TEST_F(TurnTestCut, PlainItemsByRoleAndItemsThatDoNotApply)
{
    // Four different values, so the getters below tell exactly which item each one came from.
    op->set_int(3560, 1), op->set_int(3561, 2), op->set_int(3589, 3), op->set_int(3590, 4);
    // Each role has two plain items of its own and must not touch the other's, neither when it
    // loads nor when it commits.
    const struct {
        bool secondary;
        std::set<int> own, never;
    } cases[] = {{false, {3560, 3561}, {3589, 3590}}, {true, {3589, 3590}, {3560, 3561}}};
    for (const auto& c : cases) {
        CB::TurnRoughFinishTestCut* cut = nullptr;
        const Lines reads = Calls([&] { cut = CB::TurnRoughFinishTestCutFactory::Create(op, c.secondary); }, true);
        const Lines writes = Calls([&] { cut->CommitTo(); }, true);
        for (int item : c.own) {
            EXPECT_TRUE(Names(reads, item)) << item;
            EXPECT_TRUE(Names(writes, item)) << item;
        }
        for (int item : c.never) {
            EXPECT_FALSE(Names(reads, item)) << item;
            EXPECT_FALSE(Names(writes, item)) << item;
        }
        // The primary takes its sequence from 3560, which holds 1, and the secondary from 3589,
        // which holds 3.
        EXPECT_EQ(c.secondary ? cut->GetSecondarySequence() : cut->GetSequence(), c.secondary ? 3 : 1);
        EXPECT_EQ(c.secondary ? cut->GetDirection() : cut->GetCutType(), c.secondary ? 4 : 2);
        cut->destroy();
    }

    // An item that does not apply keeps the attribute and is not written.
    const double stock[2] = {0.5, 0.1};
    op->set_length_array(3568, 2, stock);
    CB::TurnRoughFinishTestCut* cut = CB::TurnRoughFinishTestCutFactory::Create(op, false);
    cut->SetStock(0.9);
    // The status changes after the builder was created and edited, so the commit has to ask for it
    // again and cannot rely on what held at creation.
    HOST_set_item_status(op, 3568, 2);
    const Lines writes = Calls([&] { cut->CommitTo(); });
    EXPECT_FALSE(Names(writes, 3568));
    EXPECT_DOUBLE_EQ(cut->GetStock(), 0.9);
    EXPECT_EQ(Lengths(3568), (std::vector<double>{0.5, 0.1}));
    cut->destroy();
    // A builder created now does not read the item at all and shows 0, not the 0.5 in entry 0.
    cut = CB::TurnRoughFinishTestCutFactory::Create(op, false);
    EXPECT_EQ(cut->GetStock(), 0.0);
    cut->destroy();
}

TEST_F(TurnTestCut, EachCommitsItsOwnEventsWithItsSkipFlag)
{
    // The primary commits four event sets and the secondary three; each leaves the other's alone.
    const struct {
        bool secondary;
        std::vector<int> slots;
    } cases[] = {{false, {3582, 3584, 3586, 3588}}, {true, {3592, 3594, 3596}}};
    const std::vector<int> all = {3582, 3584, 3586, 3588, 3592, 3594, 3596};
    for (const auto& c : cases) {
        CB::TurnRoughFinishTestCut* cut = CB::TurnRoughFinishTestCutFactory::Create(op, c.secondary);
        // The array has to stay in the same order as the list of slots above, because the loop
        // below pairs them by position.
        CB::PostEventsCiBuilder* events[] = {cut->GetStartOfTestCut(),          cut->GetEndOfTestCut(),
                                             cut->GetMeasuringStop(),           cut->GetStartOfFinishPass(),
                                             cut->GetSecondaryStartOfTestCut(), cut->GetSecondaryEndOfTestCut(),
                                             cut->GetSecondaryMeasuringStop()};
        for (CB::PostEventsCiBuilder* event : events)
            ASSERT_NE(event, nullptr);
        // The flag is set before the mark, on the test cut only. The event sets receive it during
        // the commit, so the undo below takes it away from them again.
        cut->SetSkipValidationOnCommit(true);
        const UNDO_PYX_mark_t mark = f.mark();
        const Lines calls = Calls([&] { cut->CommitTo(); });
        std::vector<int> slots;
        for (int item : Items(calls))
            if (std::find(all.begin(), all.end(), item) != all.end())
                slots.push_back(item);
        EXPECT_EQ(slots, c.slots) << c.secondary;
        // Just the sets the test cut commits get its flag; the others keep false.
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(events[i]->CanSkipValidationOnCommit(),
                      std::find(c.slots.begin(), c.slots.end(), all[i]) != c.slots.end())
                << all[i];
        f.undo_to(mark);
        for (CB::PostEventsCiBuilder* event : events)
            EXPECT_FALSE(event->CanSkipValidationOnCommit());
        cut->destroy();
    }
    auto raised = mtest::Raised([] { CB::TurnRoughFinishTestCutFactory::Create(nullptr, false); });
    EXPECT_EQ(raised.Number(), 3775002);
    EXPECT_EQ(raised.Message(), "TurnRoughFinishTestCut class received no PARAM object.");
}

// An event set the test cut commits that would refuse (a parameter of another class than its type) stops its commit
// before the first write, with the skip flag set too; the other test cut's sets are not its to commit.
TEST_F(TurnTestCut, AnEventSetThatWouldRefuseStopsItsCommitBeforeItsFirstWrite)
{
    // The event kind has to be defined before an event of that name can be created from it.
    HOST_set_postprocessor({mtest::EventDef("any", {})});
    using Slot = CB::PostEventsCiBuilder* (CB::TurnRoughFinishTestCut::*)() const;
    // Each row pairs a set the test cut commits with one it does not, as member pointers, so one
    // loop can cover both roles.
    const struct {
        bool secondary;
        Slot own, other;
    } cases[] = {
        {false, &CB::TurnRoughFinishTestCut::GetEndOfTestCut, &CB::TurnRoughFinishTestCut::GetSecondaryEndOfTestCut},
        {false, &CB::TurnRoughFinishTestCut::GetStartOfFinishPass,
         &CB::TurnRoughFinishTestCut::GetSecondaryMeasuringStop},
        {true, &CB::TurnRoughFinishTestCut::GetSecondaryMeasuringStop, &CB::TurnRoughFinishTestCut::GetStartOfTestCut},
    };
    // An ASSERT returns from the lambda only and not from the test, so after a failed one the
    // expectations further down still run.
    auto spoil = [](CB::PostEventsCiBuilder* events) {
        CB::UdeSet* set = events->GetUdeSet();
        ASSERT_NE(set, nullptr);
        CB::Ude* event = set->CreateUde("any");
        ASSERT_NE(event, nullptr);
        // The created event is also appended to the set's list, so that the set holds it when it
        // is checked.
        set->GetUdeJaList()->append(event);
        event->GetParameter(0)->SetParType('d'); // an integer parameter's builder
    };
    for (const auto& c : cases)
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.secondary ? "secondary" : "primary") + (skip ? ", skipping validation" : ""));
            CB::TurnRoughFinishTestCut* cut = CB::TurnRoughFinishTestCutFactory::Create(op, c.secondary);
            cut->SetSkipValidationOnCommit(skip);
            // The set that is not its own is spoiled first and validation still gives 0. Only then
            // is its own set spoiled, so the code can be put down to that one.
            spoil((cut->*c.other)());
            EXPECT_EQ(cut->validate_nothrow(), 0);
            spoil((cut->*c.own)());
            EXPECT_EQ(cut->validate_nothrow(), 3775001);
            const Lines lines =
                Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { cut->CommitTo(); }), 3775001); });
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
            cut->destroy();
        }
}

// ---- all three

TEST_F(TurnTestCut, RegistrationsAndJournalNames)
{
    // The ids are kept as pointers and read inside the loop, when the classes are looked up.
    const struct {
        int* id;
        const char* name;
        int attributes;
    } cases[] = {{&CB::TurnTrimPlaneBuilderClassId, "TurnTrimPlaneBuilder", 5},
                 {&CB::TurnTrimPointBuilderClassId, "TurnTrimPointBuilder", 13},
                 {&CB::TurnRoughFinishTestCutClassId, "TurnRoughFinishTestCut", 29}};
    for (const auto& c : cases) {
        HOST_ClassInfo info{};
        ASSERT_TRUE(HOST_class_info(*c.id, &info)) << c.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder");
        // The older library registers its parameter items in its parameter-item group.
        EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                                  : std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.attributeCount, c.attributes) << c.name;
    }
    // One builder of each class is enough, as the journal name is asked from the object and
    // nothing is committed.
    CB::TurnTrimPlaneBuilder* plane = Plane(2555);
    CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
    CB::TurnRoughFinishTestCut* cut = CB::TurnRoughFinishTestCutFactory::Create(op, false);
    EXPECT_EQ(mtest::JournalName(plane), "CAM.TrimPlane");
    EXPECT_EQ(mtest::JournalName(point), "CAM.TrimPoint");
    EXPECT_EQ(mtest::JournalName(cut), "CAM.TurnRoughFinishTestCut");
    plane->destroy();
    point->destroy();
    cut->destroy();
}

TEST_F(TurnTestCut, SettersAreUndoneToAMark)
{
    CB::TurnTrimPlaneBuilder* plane = Plane(2555);
    CB::TurnTrimPointBuilder* point = CB::TurnTrimPointBuilderFactory::Create(op, first, 12);
    CB::TurnRoughFinishTestCut* cut = CB::TurnRoughFinishTestCutFactory::Create(op, false);
    // The component pointers are remembered because the setters below replace them with null, and
    // the undo has to return these same objects.
    CB::SmartVectorCompBuilder* vector = point->GetTrimPointVectorBuilder();
    CB::PostEventsCiBuilder* start = cut->GetStartOfTestCut();
    // Made before the mark, so the undo does not concern it and only the attributes pointing to it
    // change back.
    const tag_t p = Point(9);
    // Nothing is committed here, so the replacement numbers need not name real items; they only
    // have to differ from the originals.
    int other[12] = {};
    int otherPlane[3] = {1, 2, 3};

    // All three builders are changed within one step, so a single undo has to restore them
    // together.
    const UNDO_PYX_mark_t mark = f.mark();
    // The builders were created over items not yet set, so their values start at zero, false or
    // null, and each value set here is different from that start.
    plane->SetTrimPlaneMode(1), plane->SetContent(1), plane->SetParamIndex(otherPlane);
    point->SetTrimPointMode(1), point->SetTrimPointAngleMode(1), point->SetTrimPointRampAngleMode(2);
    point->SetTrimPointCheckPartGeometry(true), point->SetParamIndex(other), point->SetTrimPointVectorBuilder(nullptr);
    cut->SetSequence(1), cut->SetSecondarySequence(2), cut->SetCutType(3), cut->SetDirection(4);
    cut->SetMeasuringPosition(5), cut->SetMeasuringPoint(p), cut->SetNumberOfPasses(6), cut->SetStockMode(7);
    cut->SetStock(0.8), cut->SetStopPosition(9), cut->SetStopPoint(p), cut->SetStopDistance(1.0);
    cut->SetStopPercentage(1.1), cut->SetFeedIn(12), cut->SetFeedInAngle(1.3), cut->SetFeedInLength(1.4);
    cut->SetFeedOut(15), cut->SetFeedOutAngle(1.6), cut->SetFeedOutLength(1.7), cut->SetReturnMove(18);
    cut->SetReturnMovePoint(p), cut->SetIsSecondaryTestCut(true), cut->SetStartOfTestCut(nullptr);
    f.undo_to(mark);

    EXPECT_EQ(plane->GetTrimPlaneMode(), 0);
    EXPECT_EQ(plane->GetContent(), 0);
    int planeIdx[3] = {};
    plane->GetParamIndex(planeIdx);
    EXPECT_EQ(planeIdx[0], 2555);
    EXPECT_EQ(point->GetTrimPointMode(), 0);
    EXPECT_EQ(point->GetTrimPointAngleMode(), 0);
    EXPECT_EQ(point->GetTrimPointRampAngleMode(), 0);
    EXPECT_FALSE(point->GetTrimPointCheckPartGeometry());
    int pointIdx[12] = {};
    point->GetParamIndex(pointIdx);
    EXPECT_EQ(std::vector<int>(pointIdx, pointIdx + 12), std::vector<int>(first, first + 12));
    EXPECT_EQ(point->GetTrimPointVectorBuilder(), vector);
    EXPECT_EQ(cut->GetSequence(), 0);
    EXPECT_EQ(cut->GetSecondarySequence(), 0);
    EXPECT_EQ(cut->GetCutType(), 0);
    EXPECT_EQ(cut->GetDirection(), 0);
    EXPECT_EQ(cut->GetMeasuringPosition(), 0);
    EXPECT_EQ(cut->GetMeasuringPoint(), NULL_TAG);
    EXPECT_EQ(cut->GetNumberOfPasses(), 0);
    EXPECT_EQ(cut->GetStockMode(), 0);
    EXPECT_EQ(cut->GetStock(), 0.0);
    EXPECT_EQ(cut->GetStopPosition(), 0);
    EXPECT_EQ(cut->GetStopPoint(), NULL_TAG);
    EXPECT_EQ(cut->GetStopDistance(), 0.0);
    EXPECT_EQ(cut->GetStopPercentage(), 0.0);
    EXPECT_EQ(cut->GetFeedIn(), 0);
    EXPECT_EQ(cut->GetFeedInAngle(), 0.0);
    EXPECT_EQ(cut->GetFeedInLength(), 0.0);
    EXPECT_EQ(cut->GetFeedOut(), 0);
    EXPECT_EQ(cut->GetFeedOutAngle(), 0.0);
    EXPECT_EQ(cut->GetFeedOutLength(), 0.0);
    EXPECT_EQ(cut->GetReturnMove(), 0);
    EXPECT_EQ(cut->GetReturnMovePoint(), NULL_TAG);
    EXPECT_FALSE(cut->GetIsSecondaryTestCut());
    // Comparing pointers shows that the original event builder is back in place, not a new one
    // with equal contents.
    EXPECT_EQ(cut->GetStartOfTestCut(), start);
    plane->destroy();
    point->destroy();
    cut->destroy();
}

} // namespace
