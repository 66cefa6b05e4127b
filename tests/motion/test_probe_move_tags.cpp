// Probe moves over a face or sphere: a tag of their own items (face, point, the older arc vector) that names no
// object is refused before the move is made or anything written, skip flag or not; one the move's item already
// holds goes back as it is.
#include "corvane/manual_move.hpp"
#include "dostrel/om.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ProbeCalibrateSphereMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateStylusMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectBorebossMoveBuilder.hpp"
#include "motion/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

constexpr int kTagsFace = 6117;
constexpr int kTagsPoint = 7009;
constexpr int kTagsArcVector = 6104;

// A class's builder, made valid over an explicit circle or sphere, and the setter of each tag item it writes.
struct TagsRow {
    const char* name;
    int kind;
    std::function<CB::ProbeMoveBuilder*(PARAM* move, PARAM* op)> create;
    std::function<void(CB::ProbeMoveBuilder*, tag_t point, tag_t vector)> makeValid;
    std::function<void(CB::ProbeMoveBuilder*, int item, tag_t tag)> set;
};

template <class B>
void SetFaceOrPoint(B* b, int item, tag_t tag)
{
    if (item == kTagsPoint)
        b->SetPoint(tag);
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
    return {
        {"stylus", 951, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateStylusMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t v) {
             auto* c = static_cast<Stylus*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetArcVector(v);
             c->SetDiameter(10);
         },
         [](CB::ProbeMoveBuilder* b, int item, tag_t t) { SetFaceOrPoint(static_cast<Stylus*>(b), item, t); }},
        {"bore/boss", 955, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeInspectBorebossMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t v) {
             auto* c = static_cast<Bore*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetArcVector(v);
             c->SetDiameter(10);
         },
         [](CB::ProbeMoveBuilder* b, int item, tag_t t) { SetFaceOrPoint(static_cast<Bore*>(b), item, t); }},
        {"sphere", 952, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateSphereMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t) {
             auto* c = static_cast<Sphere*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetDiameter(10);
             c->SetToolOffset(0);
         },
         [](CB::ProbeMoveBuilder* b, int item, tag_t t) { SetFaceOrPoint(static_cast<Sphere*>(b), item, t); }},
    };
}

// The items each row writes as given: the arc vector only as the older release's tag.
std::vector<int> TagItems(const TagsRow& row)
{
    std::vector<int> items = {kTagsFace, kTagsPoint};
#if MERROW_OLDER_BUILD
    if (row.kind != 952)
        items.push_back(kTagsArcVector);
#else
    (void)row;
#endif
    return items;
}

struct ProbeMoveTagsTest : motiontest::GmcOperationTest {
    tag_t point = HOST_create_point(1, 2, 3);
    tag_t vector = HOST_create_direction({0, 0, 0}, {0, 0, -1});

    static tag_t Deleted()
    {
        const tag_t gone = HOST_create_point(4, 5, 6);
        OM_delete_object(TAG_ask_pointer_of_tag(gone));
        return gone;
    }
};

TEST_F(ProbeMoveTagsTest, TagNamingNoObjectIsRefusedBeforeTheMoveIsMade)
{
    for (const TagsRow& row : TagsRows())
        for (int item : TagItems(row))
            for (const tag_t dead : {tag_t{12345}, Deleted()})
                for (const bool skip : {false, true}) {
                    SCOPED_TRACE(std::string(row.name) + " item " + std::to_string(item) + " tag " +
                                 std::to_string(dead) + (skip ? " skipping validation" : ""));
                    CB::ProbeMoveBuilder* b = row.create(nullptr, op);
                    row.makeValid(b, point, vector);
                    ASSERT_EQ(b->validate_nothrow(), 0);
                    row.set(b, item, dead);
                    b->SetSkipValidationOnCommit(skip);
                    EXPECT_EQ(b->validate_nothrow(), 580105);
                    const int live = HOST_live_object_count();
                    Fixture::start_journal();
                    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105);
                    EXPECT_EQ(Fixture::journal_lines(), motiontest::Lines{});
                    EXPECT_EQ(b->GetParamObject(), nullptr);
                    EXPECT_EQ(HOST_live_object_count(), live);
                    b->cascade_destroy();
                }
}

TEST_F(ProbeMoveTagsTest, TagTheItemAlreadyHoldsGoesBackAsItIs)
{
    for (const TagsRow& row : TagsRows())
        for (int item : TagItems(row)) {
            SCOPED_TRACE(std::string(row.name) + " item " + std::to_string(item));
            Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, row.kind);
            CB::ProbeMoveBuilder* b = row.create(move, op);
            row.makeValid(b, point, vector);
            // A deletion left the tag in the item; the builder holds it as read.
            const tag_t gone = HOST_create_point(4, 5, 6);
            move->GetManualMoveData()->set_tag_value(item, gone);
            OM_delete_object(TAG_ask_pointer_of_tag(gone));
            row.set(b, item, gone);
            EXPECT_EQ(b->validate_nothrow(), 0);
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
            EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(item), gone);

            // Another dead tag over it is refused, and the item keeps what it held.
            row.set(b, item, tag_t{12345});
            EXPECT_EQ(b->validate_nothrow(), 580105);
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105);
            EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(item), gone);
            b->cascade_destroy();
        }
}

} // namespace
