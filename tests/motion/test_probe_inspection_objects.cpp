// Probe inspection moves on a face, in both libraries: the face normal each commit asks the host for is
// deleted once read, so a commit leaves only the direction it writes into the vector item, and an undo to a mark
// before it leaves none.
#include "dostrel/om.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ProbeInspectPointMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectSurfacePointMoveBuilder.hpp"
#include "motion/support.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The tags of the live directions, sorted.
std::vector<tag_t> InspectionObjectsDirections()
{
    std::vector<tag_t> tags;
    for (VORN::OM::Object* o : HOST_live_objects(DIRR::ClassId))
        tags.push_back(o->GetObjectTag());
    std::sort(tags.begin(), tags.end());
    return tags;
}

// A point at (1, 2, 3) on a face whose normal is (0, 0.6, 0.8).
tag_t InspectionObjectsPointOnFace()
{
    const tag_t face = HOST_add_face(HOST_create_body());
    const tag_t point = HOST_create_point(1, 2, 3);
    HOST_set_so_parms(point, HOST_create_so_parms(POINT_on_surface_parms::ClassId, {face}));
    HOST_set_face_normal(face, {0, 0.6, 0.8});
    return point;
}

struct InspectionObjectsFixture : motiontest::GmcOperationTest {};

TEST_F(InspectionObjectsFixture, CommitOnAFaceKeepsOnlyTheDirectionOfTheVectorItem)
{
    struct Case {
        const char* what;
        std::function<CB::ProbeMoveBuilder*(PARAM*, tag_t)> make;
        std::array<double, 3> written;
    } cases[] = {
        // The automatic direction probes against the normal: mostly along Z, so -Z.
        {"point, automatic direction",
         [](PARAM* op, tag_t point) {
             auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
             b->SetPoint(point);
             return b;
         },
         {0, 0, -1}},
        // No vector and the normal type: the reversed normal.
        {"surface point, vector unset",
         [](PARAM* op, tag_t point) {
             auto* b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
             b->SetPoint(point);
             return b;
         },
         {-0.0, -0.6, -0.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One builder after another: each commit adds one direction, never more.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            CB::ProbeMoveBuilder* b = c.make(op, InspectionObjectsPointOnFace());
            const std::vector<tag_t> before = InspectionObjectsDirections();
            const UNDO_PYX_mark_t mark = f.mark();
            b->commit();
            const tag_t written = motiontest::MoveDataOf(b)->ask_tag_value(6104);
            ASSERT_NE(written, NULL_TAG);
            std::array<double, 3> v{};
            DIRR_ask_direction(written, v.data());
            EXPECT_EQ(v, c.written);
            std::vector<tag_t> expected = before;
            expected.push_back(written);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(InspectionObjectsDirections(), expected);
            f.undo_to(mark);
            EXPECT_EQ(InspectionObjectsDirections(), before);
            b->cascade_destroy();
        }
    }
}

} // namespace
