// The form mill and its profile: segment ends chained from the tip, the segment checks of both validations, the
// list's edits and limits, reading the items no further than the count says, and the commit that writes the
// profile and then the tool length the core computes from it.
#include "corvane/cutter.hpp"
#include "corvane/form_mill.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_MillFormToolBuilder.hpp"
#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
// Exercises two builders against a cutter from a per-test fixture: one edits the list of profile
// segments, the other edits the whole tool and holds such a list. Profiles are either stored in
// the tool's items before a builder is created, or built up through the builder's own edits. The
// results are then read back as end points, validation codes, item arrays or journal lines.
// Builders speak degrees while the tool's items hold radians, so the helpers convert on the way
// in. Each test destroys the builders it creates.
constexpr double kFormMillToRadians = 0.017453292519943285;
constexpr double kFormMillToDegrees = 57.29577951308235;

// A straight line of the given length, followed by a tangent arc. Angles are in degrees from the x
// axis; a positive sweep turns left and a negative one right, so angle 90 with sweep -90 leaves
// the segment heading along x.
struct Segment {
    double length, angle, radius, sweep;
};

class FormMillTest : public ::testing::Test {
protected:
    // Must stay declared before tool, whose initializer calls it; members are initialized in
    // declaration order.
    Fixture f;
    CUTTER* tool = f.tool("T1");

    // The profile stored in the tool, angles in degrees.
    void Store(const std::vector<Segment>& segments)
    {
        std::vector<double> l, a, r, s;
        for (const Segment& g : segments) {
            l.push_back(g.length);
            a.push_back(g.angle * kFormMillToRadians);
            r.push_back(g.radius);
            s.push_back(g.sweep * kFormMillToRadians);
        }
        const int n = static_cast<int>(segments.size());
        // The count has an item of its own, apart from the four arrays, so a test can make the two
        // disagree. An empty profile stores a count of 0 and arrays of length 0.
        tool->set_int(6000, n);
        tool->set_real_array(6001, n, l.data());
        tool->set_real_array(6002, n, a.data());
        tool->set_real_array(6003, n, r.data());
        tool->set_real_array(6004, n, s.data());
    }
    // The items have to be stored before Create, because the new builder takes its segments from
    // them. The caller destroys the result.
    CB::UdtSectionBuilder* List(const std::vector<Segment>& segments)
    {
        Store(segments);
        return CB::UdtSectionBuilderFactory::Create(tool);
    }
    // Flattens the end points to x0, y0, x1, y1 and so on, the layout ExpectEnds compares, so its
    // failure index divided by two is the segment.
    static std::vector<double> Ends(CB::UdtSectionBuilder* b)
    {
        std::vector<double> ends;
        for (int i = 0; i < b->GetUdtSectionsNumber(); ++i) {
            ends.push_back(b->GetRecXEndElement(i));
            ends.push_back(b->GetRecYEndElement(i));
        }
        return ends;
    }
    std::vector<double> Array(int item) const
    {
        // Sized by the array's own stored length, not by the count in 6000, so a wrong number of
        // written entries shows up in the comparison.
        std::vector<double> values(static_cast<std::size_t>(tool->ask_array_length(item)));
        tool->ask_double_array(item, -1, values.data());
        return values;
    }
};

void ExpectEnds(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // Guards the loop against reading past the shorter vector. A failed ASSERT returns from this
    // helper only; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

TEST_F(FormMillTest, NullParamRaisesBeforeAnythingIsBound)
{
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::UdtSectionBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "UdtSectionBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_UdtSectionBuilder");
    e = mtest::Raised([] { CB::MillFormToolBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "MillFormToolBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_MillFormToolBuilder");
    // The refused creations must leave no half-made builder alive.
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::MillFormToolBuilder* b = CB::MillFormToolBuilderFactory::Create(tool);
    EXPECT_EQ(b->GetUdtSectionBuilder()->ask_owning_part(), PART_ask_part_of_object_p(tool));
    // The first element spells out the pair type because the two builders have different static
    // types; the braces after it then convert to the same Object pointer.
    for (auto [object, name] : {std::pair<VORN::OM::Object*, const char*>{b, "CAM.MillFormToolBuilder"},
                                {b->GetUdtSectionBuilder(), "CAM.UdtSectionBuilder"}}) {
        char* text = static_cast<JAX_BASE_BUILDER*>(object)->ask_journal_class_name();
        EXPECT_STREQ(text, name);
        // The class name is handed over as an allocated copy, which the caller releases.
        SM_free(text);
    }
    for (auto [id, count] : {std::pair{CB::MillFormToolBuilderClassId, 1}, {CB::UdtSectionBuilderClassId, 9}}) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(id, &info));
        EXPECT_EQ(info.attributeCount, count);
        EXPECT_EQ(info.flags, 4096);
    }
    b->destroy();
    // Destroying the tool builder must take its section builder along, or the count would stay
    // above the starting one.
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(FormMillTest, EndsChainFromTheTipAndAreRecomputedFromTheEdit)
{
    // Across the tip, up at 90 degrees ending in a quarter arc to the right, then at 45 degrees.
    CB::UdtSectionBuilder* b = List({{2, 0, 0, 0}, {3, 90, 1, -90}, {std::sqrt(2.0), 45, 0, 0}});
    EXPECT_EQ(b->GetMaxUdtSectionNumer(), 50);
    EXPECT_EQ(b->GetMemoryPool(), nullptr);
    double angle = 0, sweep = 0;
    // Null may be passed for values the caller does not want, here length and radius.
    ASSERT_TRUE(b->GetUdtSection(1, nullptr, &angle, nullptr, &sweep));
    EXPECT_NEAR(angle, 90, 1e-12);
    EXPECT_NEAR(sweep, -90, 1e-12);
    // From (2, 0) the line goes up 3 to (2, 3), the quarter arc of radius 1 adds (1, 1) to give
    // (3, 4), and the last line adds (1, 1) again to reach (4, 5).
    ExpectEnds(Ends(b), {2, 0, 3, 4, 4, 5});
    EXPECT_NEAR(b->GetTotalHeight(), 5, 1e-9);

    // Changing the middle segment moves everything after it: its end becomes (2, 1), and the
    // untouched third segment now ends at (3, 2).
    EXPECT_TRUE(b->Modify(1, 1, 90, 0, 0));
    ExpectEnds(Ends(b), {2, 0, 2, 1, 3, 2});
    EXPECT_FALSE(b->Modify(-1, 5, 5, 5, 5));
    // 3 equals the count, so it is already out of range; a refused edit returns false and leaves
    // the chain as it was.
    EXPECT_FALSE(b->Modify(3, 5, 5, 5, 5));
    ExpectEnds(Ends(b), {2, 0, 2, 1, 3, 2});
    EXPECT_EQ(b->Create(1, 90, 0, 0), 3);
    ExpectEnds(Ends(b), {2, 0, 2, 1, 3, 2, 3, 3});

    // Without the first segment the chain starts at the origin again, so every remaining end
    // shifts left by 2.
    EXPECT_TRUE(b->Delete(0));
    ExpectEnds(Ends(b), {0, 1, 1, 2, 1, 3});
    EXPECT_FALSE(b->Delete(3));
    EXPECT_FALSE(b->Delete(-1));
    EXPECT_EQ(b->GetUdtSectionsNumber(), 3);
    b->cascade_destroy();
}

TEST_F(FormMillTest, SegmentChecksOfBothValidations)
{
    // The second validation looks at where the chain goes, not at the ranges of the inputs. Length
    // -1 from (2, 0) ends at (1, 0), still on the right side, hence 0 there but 3776464 from the
    // first. A sweep of 180.1 breaks both its own limit and the final direction, and the first
    // validation reports the limit.
    struct Case {
        const char* name;
        Segment segment;
        int data;       // ValidateUdtSectionData of the segment after the first, which ends at (2, 0)
        int subsequent; // the same segment as a change of it
    };
    // For the arc crossing on its way, the line ends at x 1.5 and so does the arc, so checking end
    // points would pass it. The arc's centre lies at x 1.5 + 12 * sin 120 = 11.89, which puts its
    // leftmost point at about -0.11.
    const Case cases[] = {
        {"negative length", {-1, 0, 0, 0}, 3776464, 0},
        {"negative radius", {1, 0, -1, 0}, 3776465, 0},
        {"sweep above 180", {1, 0, 1, 180.1}, 3776466, 3776468},
        {"negative angle", {1, -0.5, 0, 0}, 3776467, 0},
        {"angle above 180", {1, 180.1, 0, 0}, 3776467, 0},
        {"line across the centre line", {3, 180, 0, 0}, 3776469, 3776471},
        {"arc turning past 180", {1, 90, 1, 100}, 3776468, 3776468},
        {"arc turning below 0", {1, 10, 1, -20}, 3776468, 3776468},
        {"arc ending across", {1, 90, 3, 90}, 3776470, 3776471},
        {"arc crossing on its way", {1, 120, 12, -60}, 3776470, 3776471},
        {"a good arc", {1, 60, 1, 30}, 0, 0},
        {"a line straight up", {1, 90, 0, 0}, 0, 0},
    };
    CB::UdtSectionBuilder* b = List({{2, 0, 0, 0}, {1, 90, 0, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Segment& s = c.segment;
        // Index 1 makes the segment start at the end of segment 0, so the stored segment 1 has no
        // part in the result.
        EXPECT_EQ(b->ValidateUdtSectionData(s.length, s.angle, s.radius, s.sweep, 1), c.data);
        EXPECT_EQ(b->ValidateSubsequestSegments(1, 2, s.length, s.angle, s.radius, s.sweep), c.subsequent);
    }
    // From the origin when the list is empty, whatever the index.
    CB::UdtSectionBuilder* empty = List({});
    // One unit at 180 degrees from the origin ends at x -1, across the centre line; index 7 does
    // not matter.
    EXPECT_EQ(empty->ValidateUdtSectionData(1, 180, 0, 0, 7), 3776469);
    EXPECT_EQ(empty->ValidateSubsequestSegments(0, 2, 1, 180, 0, 0), 0); // no segment to change
    b->cascade_destroy();
    empty->cascade_destroy();
}

TEST_F(FormMillTest, AFailingSegmentInTheChainIsNotHiddenByALaterOne)
{
    // The middle segment crosses the centre line; the last one, from its end, passes.
    CB::UdtSectionBuilder* b = List({{1, 0, 0, 0}, {3, 180, 0, 0}, {5, 0, 0, 0}});
    EXPECT_EQ(b->ValidateSubsequestSegments(0, 2, 1, 0, 0, 0), 3776471);
    EXPECT_EQ(b->ValidateSubsequestSegments(0, 3, 0, 0, 0, 0), 3776471); // the deletion of the first
    EXPECT_EQ(b->ValidateSubsequestSegments(2, 3, 0, 0, 0, 0), 0);       // nothing after the last
    // With the middle segment going up instead, the ends are (1, 1) and (6, 1), both on the right
    // side.
    EXPECT_EQ(b->ValidateSubsequestSegments(1, 2, 1, 90, 0, 0), 0);      // that change mends the chain
    EXPECT_EQ(b->ValidateSubsequestSegments(0, 1, 1, 180, 0, 0), 3776471);
    EXPECT_EQ(b->ValidateSubsequestSegments(3, 2, 1, 180, 0, 0), 0);
    // Validating the whole list reports the segment's own code for a crossing line, not the
    // 3776471 of the subsequent check.
    EXPECT_EQ(b->validate_nothrow(), 3776469);
    b->cascade_destroy();
}

TEST_F(FormMillTest, TheListTakesOneSegmentPastTheMaximumWhichValidationRefuses)
{
    CB::UdtSectionBuilder* b = List({});
    // Indices 0 to 50 are all accepted, one more than the 50 that GetMaxUdtSectionNumer reports.
    for (int i = 0; i < 51; ++i)
        ASSERT_EQ(b->Create(1, 90, 0, 0), i);
    EXPECT_EQ(b->GetUdtSectionsNumber(), 51);
    auto e = mtest::Raised([&] { b->Create(1, 90, 0, 0); });
    EXPECT_EQ(e.Number(), 3775001);
    EXPECT_EQ(e.Message(), "beyond the maximum number of udt section");
    // The refused Create must throw before it changes the list.
    EXPECT_EQ(b->GetUdtSectionsNumber(), 51);
    EXPECT_EQ(b->validate_nothrow(), 3776472);
    // Removing the last entry brings the list back to exactly 50, which validation accepts, so the
    // limit is inclusive.
    EXPECT_TRUE(b->Delete(50));
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->cascade_destroy();
}

TEST_F(FormMillTest, ItemsAreReadNoFurtherThanTheCount)
{
    // The items disagree on purpose: a count of 2, five lengths, one angle, and no radii or sweeps
    // stored by this test.
    tool->set_int(6000, 2);
    const double lengths[5] = {1, 2, 3, 4, 5};
    const double angles[1] = {90 * kFormMillToRadians};
    tool->set_real_array(6001, 5, lengths);
    tool->set_real_array(6002, 1, angles);
    CB::UdtSectionBuilder* b = CB::UdtSectionBuilderFactory::Create(tool);
    ASSERT_EQ(b->GetUdtSectionsNumber(), 2);
    EXPECT_EQ(b->GetLengthElement(1), 2);
    EXPECT_NEAR(b->GetAngleElement(0), 90, 1e-12);
    EXPECT_EQ(b->GetAngleElement(1), 0); // shorter items read as zero
    EXPECT_EQ(b->GetSweepElement(1), 0);
    // Index 2 equals the count, so it is refused although a third length is stored. The expected
    // number comes from the shared throwing helper instead of a literal.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetLengthElement(2); }), mtest::ErrorNumber([&] {
                  VORN::OM::ThrowIndexOutOfRange(2, 0, 2);
              }));
    b->cascade_destroy();
}

// A count no stored entry backs is taken no further than the list can hold.
TEST_F(FormMillTest, AHugeCountIsTakenNoFurtherThanTheListCanHold)
{
    const double lengths[2] = {1, 2};
    tool->set_real_array(6001, 2, lengths);
    // The cap is 51, the same size Create can reach, and a negative count gives an empty list.
    for (int count : {2000000000, -5}) {
        tool->set_int(6000, count);
        CB::UdtSectionBuilder* b = CB::UdtSectionBuilderFactory::Create(tool);
        EXPECT_EQ(b->GetUdtSectionsNumber(), count < 0 ? 0 : 51) << count;
        b->cascade_destroy();
    }
}

TEST_F(FormMillTest, TheAllArraysAndEditsLeaveNothingBehind)
{
    CB::UdtSectionBuilder* b = List({{2, 0, 0, 0}, {3, 90, 1, -90}});
    // Measured after the builder exists, so only what GetAllUdtSections allocates is counted.
    const long before = HOST_memory_outstanding();
    double* v[4] = {};
    // Each requested array is allocated for the caller to release; the null third argument leaves
    // v[2] null.
    EXPECT_EQ(b->GetAllUdtSections(&v[0], &v[1], nullptr, &v[3]), 2);
    EXPECT_EQ(v[0][1], 3);
    EXPECT_NEAR(v[1][1], 90, 1e-12);
    EXPECT_NEAR(v[3][1], -90, 1e-12);
    for (double* p : v)
        SM_free(p);
    EXPECT_EQ(HOST_memory_outstanding(), before);

    // The mark has to precede the edits: undo must restore the segments, their chained ends and
    // the selected index together.
    UNDO_PYX_mark_t mark = f.mark();
    const std::vector<double> ends = Ends(b);
    b->Create(1, 45, 0, 0);
    b->Modify(0, 5, 10, 1, 20);
    b->Delete(1);
    b->SetSelectedUdtSection(4);
    f.undo_to(mark);
    EXPECT_EQ(Ends(b), ends);
    EXPECT_EQ(b->GetUdtSectionsNumber(), 2);
    EXPECT_EQ(b->GetLengthElement(0), 2);
    EXPECT_EQ(b->GetSelectedUdtSection(), 0);
    b->cascade_destroy();

    CB::UdtSectionBuilder* empty = List({});
    // A non-null starting value proves that the empty list overwrites the pointer with null, so a
    // caller is not left holding a stale one.
    double sentinel = 0;
    v[0] = &sentinel;
    EXPECT_EQ(empty->GetAllUdtSections(&v[0], nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(v[0], nullptr);
    empty->cascade_destroy();
}

TEST_F(FormMillTest, FormCheckFirstThenTheProfile)
{
    CB::MillFormToolBuilder* b = CB::MillFormToolBuilderFactory::Create(tool);
    b->GetTLFluteLNBuilder()->SetValue(20);
    CB::UdtSectionBuilder* list = b->GetUdtSectionBuilder();
    list->Create(2, 0, 0, 0);
    list->Create(3, 90, 0, 0);
    HOST_script_mill_form_check(-1);
    // The code is 3776000 plus the scripted result: -1 gives 3775999 here and 4 gives 3776004
    // below.
    EXPECT_EQ(b->validate_nothrow(), 3775999);
    ASSERT_FALSE(HOST_mill_form_checks().empty());
    // The check receives the flute length first and then the height of the profile, 0 + 3 from the
    // two segments.
    EXPECT_EQ(HOST_mill_form_checks().back()[0], 20);
    EXPECT_NEAR(HOST_mill_form_checks().back()[1], 3, 1e-12);
    HOST_script_mill_form_check(4);
    EXPECT_EQ(b->validate_nothrow(), 3776004);

    list->Create(-1, 0, 0, 0);
    EXPECT_EQ(b->validate_nothrow(), 3776004); // the tool before its profile
    HOST_script_mill_form_check(0);
    EXPECT_EQ(b->validate_nothrow(), 3776464);
    // Commit validates as well and raises the same number that validate_nothrow returned.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3776464);
    b->destroy();
}

TEST_F(FormMillTest, CommitWritesTheProfileThenTheLengthOfTheShape)
{
    Store({{2, 0, 0, 0}});
    CB::MillFormToolBuilder* b = CB::MillFormToolBuilderFactory::Create(tool);
    CB::UdtSectionBuilder* list = b->GetUdtSectionBuilder();
    list->Create(3, 90, 1, -30);
    b->GetTLHeightBuilder()->SetValue(60);
    HOST_script_mill_tool_shape_length(4.75);
    const int pools = HOST_cmem_pools_alive();
    // Set on the tool builder only; the assertion after the commit shows that the flag reaches the
    // section builder too.
    b->SetSkipValidationOnCommit(true);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_TRUE(list->CanSkipValidationOnCommit());

    std::vector<std::string> writes;
    for (const std::string& l : lines)
        for (const char* item : {"1001,", "6000,", "6001,", "6002,", "6003,", "6004,"})
            if (l.find(std::string("(T1, ") + item) != std::string::npos)
                writes.push_back(l);
    // An exact count, so a second write of any of these items would fail. The radian arrays at
    // positions 3 and 5 are compared as numbers further down, not as text.
    ASSERT_EQ(writes.size(), 7u);
    EXPECT_EQ(writes[0], "commit_real(T1, 1001, changed, 60)");
    EXPECT_EQ(writes[1], "set_int(T1, 6000, 2)");
    EXPECT_EQ(writes[2], "set_real_array(T1, 6001, [2, 3])");
    EXPECT_EQ(writes[4], "set_real_array(T1, 6003, [0, 1])");
    // Item 1001 is written twice: first the 60 set on the height builder, then the computed 4.75.
    // The order matters, since the last write is the one that stays in the tool.
    EXPECT_EQ(writes[6], "set_real(T1, 1001, 4.75)");
    EXPECT_EQ(Array(6002), (std::vector<double>{0, 90 * kFormMillToRadians}));
    EXPECT_EQ(Array(6004), (std::vector<double>{0, -30 * kFormMillToRadians}));
    EXPECT_EQ(tool->ask_real(1001), 4.75);
    // Without a pool of the caller's the shape is made in one of the builder's, gone after the commit.
    ASSERT_FALSE(HOST_mill_tool_shape_calls().empty());
    EXPECT_NE(HOST_mill_tool_shape_calls().back().pool, nullptr);
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);

    CMEM_pool_t pool = CMEM_private_create_pool(8, "caller");
    list->SetMemoryPool(pool);
    // Committing the list alone also builds the shape, this time in the caller's pool, which the
    // caller deletes itself.
    list->CommitTo();
    EXPECT_EQ(HOST_mill_tool_shape_calls().back().pool, pool);
    CMEM_private_delete_pool(pool);

    // A commit without edits gives the same items.
    const std::vector<double> angles = Array(6002);
    b->destroy();
    CB::MillFormToolBuilder* again = CB::MillFormToolBuilderFactory::Create(tool);
    again->SetSkipValidationOnCommit(true);
    again->commit();
    // Compared exactly, so going from radians to degrees and back must not drift even in the last
    // bit.
    EXPECT_EQ(Array(6002), angles);
    EXPECT_EQ(Array(6001), (std::vector<double>{2, 3}));
    again->destroy();
}

TEST_F(FormMillTest, AProfileWhosePARAMIsGoneEditsItselfAndWritesNothing)
{
    CB::UdtSectionBuilder* b = List({{2, 0, 0, 0}});
    // Taken before the tool is destroyed, so the undo at the end brings it back before the builder
    // is cleaned up.
    UNDO_PYX_mark_t mark = f.mark("delete");
    tool->destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    auto e = mtest::Raised([&] { b->InitData(); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "UdtSectionBuilder class received no PARAM object.");
    // Editing works on the builder's own list and needs no tool: the new segment gets index 1 and
    // raises the height to 1.
    EXPECT_EQ(b->Create(1, 90, 0, 0), 1);
    EXPECT_NEAR(b->GetTotalHeight(), 1, 1e-12);
    b->SetSkipValidationOnCommit(true);
    // Even with validation skipped, the commit must leave the journal empty, as there is no tool
    // to write to.
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
    f.undo_to(mark);
    b->cascade_destroy();
}

} // namespace
