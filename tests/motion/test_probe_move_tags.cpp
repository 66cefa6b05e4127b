// Probe moves: a tag of their own items (face, point, the older arc vector or vector) that names no object is
// refused before the move is made or anything written, skip flag or not; one the move's item already holds goes
// back as it is.
#include "corvane/manual_move.hpp"
#include "dostrel/om.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ProbeCalibrateLengthMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateSphereMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateStylusMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectBorebossMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectPointMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectSurfacePointMoveBuilder.hpp"
#include "motion/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

constexpr int kTagsFace = 6117;
constexpr int kTagsPoint = 7009;
constexpr int kTagsArcVector = 6104;

// A class's builder, made valid (over an explicit circle or sphere where it has one), the items it writes tags
// into as given, those of them whose object the commit also asks about, and their setter.
struct TagsRow {
    const char* name;
    int kind;
    std::vector<int> items;
    std::vector<int> asked;
    std::function<CB::ProbeMoveBuilder*(PARAM* move, PARAM* op)> create;
    std::function<void(CB::ProbeMoveBuilder*, tag_t point, tag_t vector)> makeValid;
    std::function<void(CB::ProbeMoveBuilder*, int item, tag_t tag)> set;
};

// The point is told apart at run time; the rest is settled at compile time by which setters B has,
// so a branch whose setter a class lacks is dropped instead of failing to build. SetVector is
// tried first and takes whatever item is not the point. A class with SetCylinder then needs the
// item again: 6117 goes to SetCylinder and 6104 to SetArcVector. SetSphere is what remains.
template <class B>
void SetTagItem(B* b, int item, tag_t tag)
{
    if (item == kTagsPoint)
        b->SetPoint(tag);
    else if constexpr (requires { b->SetVector(tag); })
        b->SetVector(tag);
    else if constexpr (requires { b->SetCylinder(tag); })
        item == kTagsFace ? b->SetCylinder(tag) : b->SetArcVector(tag);
    else
        b->SetSphere(tag);
}

std::vector<TagsRow> TagsRows()
{
    using Stylus = CB::ProbeCalibrateStylusMoveBuilder;
    using Bore = CB::ProbeInspectBorebossMoveBuilder;
    using Sphere = CB::ProbeCalibrateSphereMoveBuilder;
    using Length = CB::ProbeCalibrateLengthMoveBuilder;
    using Point = CB::ProbeInspectPointMoveBuilder;
    using Surface = CB::ProbeInspectSurfacePointMoveBuilder;
#if MERROW_OLDER_BUILD
    // The older build also puts tags into item 6104, for the circle rows and the surface point,
    // and there the surface point's commit asks about the vector's object. Otherwise the lists
    // stop at the face and the point.
    const std::vector<int> circle = {kTagsFace, kTagsPoint, kTagsArcVector};
    const std::vector<int> pointed = {kTagsPoint, kTagsArcVector};
    const std::vector<int> askedVector = {kTagsArcVector};
#else
    const std::vector<int> circle = {kTagsFace, kTagsPoint};
    const std::vector<int> pointed = {kTagsPoint};
    const std::vector<int> askedVector = {};
#endif
    // The rows give 2+2+2+1+1+1 = 9 pairs of builder and item, or 3+3+2+1+1+2 = 12 in the older
    // build.
    return {
        {"stylus", 951, circle, {}, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateStylusMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t v) {
             auto* c = static_cast<Stylus*>(b);
             // Geometry 1 is described by the point, vector and diameter set here, so the builder
             // is valid with no face tag and a test can then spoil the face item alone.
             c->SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetArcVector(v);
             c->SetDiameter(10);
         },
         [](CB::ProbeMoveBuilder* b, int item, tag_t t) { SetTagItem(static_cast<Stylus*>(b), item, t); }},
        {"bore/boss", 955, circle, {}, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeInspectBorebossMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t v) {
             auto* c = static_cast<Bore*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetArcVector(v);
             c->SetDiameter(10);
         },
         [](CB::ProbeMoveBuilder* b, int item, tag_t t) { SetTagItem(static_cast<Bore*>(b), item, t); }},
        {"sphere", 952, {kTagsFace, kTagsPoint}, {}, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateSphereMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t) {
             // A sphere has no use for the vector, so the second tag is left unnamed; the length
             // and point rows do the same.
             auto* c = static_cast<Sphere*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetDiameter(10);
             c->SetToolOffset(0);
         },
         [](CB::ProbeMoveBuilder* b, int item, tag_t t) { SetTagItem(static_cast<Sphere*>(b), item, t); }},
        {"length", 950, {kTagsPoint}, {}, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateLengthMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t) {
             auto* c = static_cast<Length*>(b);
             c->SetPoint(p);
             c->SetToolOffset(0);
         },
         [](CB::ProbeMoveBuilder* b, int, tag_t t) { static_cast<Length*>(b)->SetPoint(t); }},
        {"point", 953, {kTagsPoint}, {kTagsPoint}, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeInspectPointMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t) {
             auto* c = static_cast<Point*>(b);
             c->SetPoint(p);
             // Direction 5 is valid without a vector, which lets this row ignore the second tag.
             // The surface point row below pairs direction 7 with a vector instead.
             c->SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction>(5));
         },
         [](CB::ProbeMoveBuilder* b, int, tag_t t) { static_cast<Point*>(b)->SetPoint(t); }},
        {"surface point", 954, pointed, askedVector, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t v) {
             auto* c = static_cast<Surface*>(b);
             c->SetPoint(p);
             c->SetVector(v);
             c->SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction>(7));
         },
         [](CB::ProbeMoveBuilder* b, int item, tag_t t) { SetTagItem(static_cast<Surface*>(b), item, t); }},
    };
}

// Both tags are made anew for each test and name live objects, so makeValid starts from tags that
// pass and a refusal can be traced to the one item spoiled afterwards.
struct ProbeMoveTagsTest : motiontest::GmcOperationTest {
    tag_t point = HOST_create_point(1, 2, 3);
    tag_t vector = HOST_create_direction({0, 0, 0}, {0, 0, -1});

    static tag_t Deleted()
    {
        // The number is copied before the object goes, so the result is a tag that once named a
        // point and now names nothing, unlike the plain number 12345 used beside it.
        const tag_t gone = HOST_create_point(4, 5, 6);
        OM_delete_object(TAG_ask_pointer_of_tag(gone));
        return gone;
    }
};

TEST_F(ProbeMoveTagsTest, TagNamingNoObjectIsRefusedBeforeTheMoveIsMade)
{
    // Each pair of builder and item runs with two dead tags and the skip flag off and on: 9 pairs
    // make 36 passes, 12 pairs in the older build make 48.
    for (const TagsRow& row : TagsRows())
        for (int item : row.items)
            for (const tag_t dead : {tag_t{12345}, Deleted()})
                for (const bool skip : {false, true}) {
                    SCOPED_TRACE(std::string(row.name) + " item " + std::to_string(item) + " tag " +
                                 std::to_string(dead) + (skip ? " skipping validation" : ""));
                    // No move is passed, so a commit that got through would have to make one; the
                    // null param object checked at the end shows that it did not.
                    CB::ProbeMoveBuilder* b = row.create(nullptr, op);
                    row.makeValid(b, point, vector);
                    // This baseline matters: with the builder known to be valid, the 580105 below
                    // can come from nothing but the dead tag set next.
                    ASSERT_EQ(b->validate_nothrow(), 0);
                    row.set(b, item, dead);
                    b->SetSkipValidationOnCommit(skip);
                    EXPECT_EQ(b->validate_nothrow(), 580105);
                    // Counted after the builder exists and after Deleted has made and removed its
                    // point, so a difference later could come only from the commit.
                    const int live = HOST_live_object_count();
                    Fixture::start_journal();
                    // The skip flag does not get past this check: the same number is raised
                    // whether skip is true or false.
                    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105);
                    EXPECT_EQ(Fixture::journal_lines(), motiontest::Lines{});
                    EXPECT_EQ(b->GetParamObject(), nullptr);
                    EXPECT_EQ(HOST_live_object_count(), live);
                    // Destroying the builder here keeps one pass from leaving its objects to the
                    // next.
                    b->cascade_destroy();
                }
}

// The exception to the refusal above: a dead tag passes if it equals what the move's item holds,
// unless the commit needs the object behind it.
TEST_F(ProbeMoveTagsTest, TagTheItemAlreadyHoldsGoesBackAsItIs)
{
    for (const TagsRow& row : TagsRows())
        for (int item : row.items) {
            SCOPED_TRACE(std::string(row.name) + " item " + std::to_string(item));
            Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, row.kind);
            CB::ProbeMoveBuilder* b = row.create(move, op);
            row.makeValid(b, point, vector);
            // A deletion left the tag in the item; the builder holds it as read.
            const tag_t gone = HOST_create_point(4, 5, 6);
            // The tag goes in while its point still exists, and the deletion follows. The builder
            // was created before this write, so the match that lets the tag through is with what
            // the item holds now, not with what creation found there.
            move->GetManualMoveData()->set_tag_value(item, gone);
            OM_delete_object(TAG_ask_pointer_of_tag(gone));
            row.set(b, item, gone);
            // One whose object the commit asks about cannot go back: refused before anything is written.
            const bool asked = std::find(row.asked.begin(), row.asked.end(), item) != row.asked.end();
            // Asked pairs are the point builder's 7009 and, in the older build, the surface
            // point's 6104; they expect 580105, the others 0.
            EXPECT_EQ(b->validate_nothrow(), asked ? 580105 : 0);
            const motiontest::Lines lines =
                Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), asked ? 580105 : 0); });
            // An accepted commit does write to the move, so an empty journal is demanded only of
            // the refused one.
            if (asked) {
                EXPECT_EQ(lines, motiontest::Lines{});
            }
            EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(item), gone);

            // Another dead tag over it is refused, and the item keeps what it held.
            row.set(b, item, tag_t{12345});
            // 12345 differs from the tag in the item, so the exception no longer applies and the
            // asked and unasked items end alike.
            EXPECT_EQ(b->validate_nothrow(), 580105);
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105);
            EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(item), gone);
            b->cascade_destroy();
        }
}

} // namespace
