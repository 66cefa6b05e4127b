// The stand-in pieces the follow moves use: scripted curve evaluators, an operation's part geometry objects and
// the offset engine's sections.
#include "ostrane/collector.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/mill_geom.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wystral/evaluator.hpp"
#include "yandor/brep.hpp"
#include "zarric/offset_engine.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(FollowMovesHost, CurveEvaluatorsAnswerTheirScriptAndAreCounted)
{
    const long before = HOST_memory_outstanding();
    // No script names curve 42 yet, so no evaluator is made and the count at the end does not
    // include this call.
    EXPECT_EQ(EVC_initialize(42), nullptr);
    const double at[3] = {1, 2, 3}, derivative[3] = {0, 0, 2};
    HOST_script_curve(42, 1, at, derivative);
    HOST_script_curve(43, 0, at, derivative);
    EVC_p_t found = EVC_initialize(42);
    // A curve scripted with status 0 still gets an evaluator; it is the query on it that finds
    // nothing.
    EVC_p_t none = EVC_initialize(43);
    ASSERT_NE(found, nullptr);
    const double point[3] = {0, 0, 0};
    double result[6] = {9, 9, 9, 9, 9, 9};
    int o1 = 0, o3 = 1, status = -1;
    double o2 = 0.5, o4 = 0;
    em015c(point, found, &o1, &o2, &o3, &o4, result, &status);
    EXPECT_EQ(status, 1);
    // The point fills the first three places and the derivative the last three.
    EXPECT_EQ(std::vector<double>(result, result + 6), (std::vector<double>{1, 2, 3, 0, 0, 2}));
    double untouched[6] = {9, 9, 9, 9, 9, 9};
    em015c(point, none, &o1, &o2, &o3, &o4, untouched, &status);
    EXPECT_EQ(status, 0);
    // The 9 survives when nothing is found, so callers must look at the status before the result.
    EXPECT_EQ(untouched[0], 9);
    ASSERT_EQ(HOST_curve_queries().size(), 2u);
    EXPECT_EQ(HOST_curve_queries()[0].curve, 42u);
    EXPECT_EQ(HOST_curve_queries()[0].option2, 0.5);
    EXPECT_EQ(HOST_curve_queries()[0].option3, 1);

    // The error takes hold for an evaluator that was made before it was scripted.
    HOST_script_curve_error(42, 777);
    EXPECT_EQ(mtest::ErrorNumber([&] { em015c(point, found, &o1, &o2, &o3, &o4, result, &status); }), 777);
    EVC_free(found);
    EVC_free(none);
    EVC_free(nullptr);
    // Two, not three: the refused first call made nothing, and freeing null is not counted either.
    EXPECT_EQ(HOST_evaluators_made(), 2);
    EXPECT_EQ(HOST_evaluators_freed(), 2);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

TEST(FollowMovesHost, OperationPartGeometryObjectsByEntityType)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    std::vector<tag_t> objects;
    EXPECT_EQ(OPR_ask_geometry_objects(op, 3000, 70, objects), 0);
    EXPECT_EQ(OPR_ask_geometry_objects(nullptr, 3000, 70, objects), 0);
    tag_t b1 = HOST_create_body(), b2 = HOST_create_body();
    tag_t face = HOST_add_face(b2);
    tag_t collector = HOST_create_collector({face, b2})->GetObjectTag();
    HOST_store_geometry(op, 3000, {{.entity = b1}, {.entity = collector}, {.entity = face}});
    // Faces are of the bodies' type too; a collector gives its members in order.
    EXPECT_EQ(OPR_ask_geometry_objects(op, 3000, 70, objects), 4);
    // Three stored entries give four objects: b1, then face and b2 from the collector, then face
    // again. Duplicates are kept.
    EXPECT_EQ(objects, (std::vector<tag_t>{b1, face, b2, face}));
    std::vector<tag_t> other;
    EXPECT_EQ(OPR_ask_geometry_objects(op, 3001, 70, other), 0);
}

TEST(FollowMovesHost, OffsetSectionsGoWithTheirEngine)
{
    const int poolsBefore = HOST_cmem_pools_alive();
    std::unique_ptr<Cam::IGeomOffsetEngine> engine(Cam::IGeomOffsetEngine::GeomOffsetEngineFactory({7}, 0.1, 0.2));
    RING_header_s* first = engine->GetOffsetSection({1, 2, 3}, {0, 0, 1}, 2);
    RING_header_s* second = engine->GetOffsetSection({0, 0, 0}, {1, 0, 0}, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    ASSERT_EQ(HOST_offset_section_queries().size(), 2u);
    const HOST_OffsetSectionQuery q = HOST_offset_section_queries()[0];
    EXPECT_EQ(q.engine, 1);
    EXPECT_EQ(q.point.z, 3);
    EXPECT_EQ(q.axis.z, 1);
    EXPECT_EQ(q.direction, 2);
    EXPECT_EQ(q.section, first);
    // The sections belong to the engine, so neither first nor second may be used after this.
    engine.reset();
    EXPECT_EQ(HOST_cmem_pools_alive(), poolsBefore);
    EXPECT_EQ(HOST_live_offset_engines(), 0);
}

} // namespace
