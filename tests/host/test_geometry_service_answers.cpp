// What tests set and read back of the geometry services: the arguments of item and facet calls, pools in
// the order they were made, marks by name, answers for every name, failures of every query about one entity,
// managed parts, the bodies new blanks and workpieces get, new in-process features, the shells a build finds
// and environment variables read again.
#include "corvane/bounding.hpp"
#include "corvane/facets.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/ipw_flow.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/session.hpp"
#include "corvane/topology.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/mark_names.hpp"
#include "hambry/cmem.hpp"
#include "hestor/feature_set.hpp"
#include "hestor/ipw.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/data_manager.hpp"
#include "lurrin/point.hpp"
#include "saltra/feature_record.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "yandor/brep.hpp"
#include "zarric/name.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks that the host's geometry services keep what they were called with and give the answers a
// test scripts. A test sets a script or failure, makes ordinary calls, then reads the records or
// results back. Scripts and records last until they are changed or HOST_reset clears them, so many
// tests end with a reset and one more call that must show the default again. Tests that need model
// objects after a reset build a new Fixture first. The struct here adds to the Fixture one custom
// item list in a pool of its own.
struct GeometryServiceAnswersListFixture : mtest::Fixture {
    GeometryServiceAnswersListFixture() : pool(CMEM_private_create_pool(8, "answers of a test")), list(CAMGEOM_create_list_in_pool(pool, pool))
    {
        CAMGEOM_init_list_custom(list, true, 0);
    }
    // The list was made in this pool, so it goes with it and needs no call of its own. The base
    // Fixture is torn down after this body has run.
    ~GeometryServiceAnswersListFixture() { CMEM_private_delete_pool(pool); }
    // Must stay declared before list: members are initialized in the order of declaration, and
    // list is made from this pool.
    CMEM_pool_t pool;
    RING_header_s* list;
};

TEST(GeometryServiceRecords, InitItemKeepsEveryCallWithWhatItAnswered)
{
    GeometryServiceAnswersListFixture f;
    tag_t plain = HOST_create_point(0, 0, 0), refused = HOST_create_point(1, 0, 0), raising = HOST_create_point(2, 0, 0);
    // Two kinds of failure: this entity makes the call return 5, the next one makes it raise
    // 1990200.
    HOST_fail_init_item(refused, 5);
    HOST_fail_init_item(raising, 0, 1990200);
    CAMGEOM_init_item(f.list, CAMGEOM_create_item(f.list), plain, 0.02, CAMGEOM_HOLES_listed, MATERIAL_SIDE_2);
    CAMGEOM_init_item(f.list, CAMGEOM_create_item(f.list), NULL_TAG, 0.03, CAMGEOM_HOLES_all, MATERIAL_SIDE_none);
    CAMGEOM_init_item(f.list, CAMGEOM_create_item(f.list), refused, 0.04, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
    EXPECT_EQ(mtest::ErrorNumber([&] {
                  CAMGEOM_init_item(f.list, CAMGEOM_create_item(f.list), raising, 0.05, CAMGEOM_HOLES_none,
                                    MATERIAL_SIDE_1);
              }),
              1990200);
    // A call that names no item of the list is refused before it counts.
    EXPECT_EQ(mtest::ErrorNumber([&] {
                  CAMGEOM_init_item(f.list, nullptr, plain, 0.06, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
              }),
              1990105);

    std::vector<std::string> calls;
    // Each record becomes a short text: entity, tolerance, hole status, side and result. Tags
    // differ from run to run, so the entities are numbered 1 to 3, with 0 for the null tag.
    // Cutting the tolerance to four characters turns 0.020000 into 0.02.
    for (const HOST_InitItemCall& c : HOST_init_item_calls())
        calls.push_back(std::to_string(c.entity == plain     ? 1
                                       : c.entity == refused ? 2
                                       : c.entity == raising ? 3
                                                             : 0) +
                        " " + std::to_string(c.tolerance).substr(0, 4) + " " + std::to_string(c.holeStatus) + " " +
                        std::to_string(c.side) + " -> " + std::to_string(c.result));
    // The raising call is kept as well, with -1 as its result. There are four records for five
    // calls, because the call without an item left none.
    EXPECT_EQ(calls, (std::vector<std::string>{"1 0.02 2 2 -> 1", "0 0.03 1 0 -> 0", "2 0.04 0 1 -> 5",
                                               "3 0.05 0 1 -> -1"}));
    HOST_reset();
    EXPECT_TRUE(HOST_init_item_calls().empty());
}

// The arguments show even where the call writes nowhere: an item without CAM data and create not set.
TEST(GeometryServiceRecords, InitItemCutappKeepsItsArgumentsWhereverTheyWentAndFacetParmsTheirs)
{
    GeometryServiceAnswersListFixture f;
    RING_node_s* item = CAMGEOM_create_item(f.list);
    const double tolerances[2] = {0.01, 0.02};
    const FEED_content_s feed{250, 2};
    const int orientation[2] = {3, 4};
    // Nearly every number differs from the others, so a value stored in the wrong field shows up
    // in the comparisons below.
    CAMGEOM_init_item_cutapp(f.list, item, false, 77, true, tolerances, true, 1.5, true, 0.5, 2.5, 3.5, true, 0.07,
                             true, MATERIAL_SIDE_2, true, &feed, true, 6, 0.2, true, CAMGEOM_HOLES_listed,
                             orientation, 9);
    // The opposite case: flags off and null pointers, which must be recorded as not given and not
    // be read.
    CAMGEOM_init_item_cutapp(f.list, item, true, 78, false, nullptr, false, 0, false, 0, 0, 0, false, 0, false,
                             MATERIAL_SIDE_none, false, nullptr, false, 0, 0, false, CAMGEOM_HOLES_none, nullptr, 0);
    // This is a copy of the records, so the reference a taken from it does not depend on the
    // host's own list.
    std::vector<HOST_InitItemCutappCall> calls = HOST_init_item_cutapp_calls();
    ASSERT_EQ(calls.size(), 2u);
    const HOST_InitItemCutappCall& a = calls[0];
    EXPECT_FALSE(a.create);
    EXPECT_EQ(a.entity, 77u);
    EXPECT_TRUE(a.customTolerance && a.tolerancesGiven);
    EXPECT_EQ((std::array<double, 2>{a.tolerances[0], a.tolerances[1]}), (std::array<double, 2>{0.01, 0.02}));
    EXPECT_TRUE(a.customOffset && a.customStock && a.customScallop && a.toolPosition && a.customFeed &&
                a.feedGiven && a.customAvoidance && a.ignoreHoles && a.orientationGiven);
    EXPECT_EQ((std::vector<double>{a.offset, a.stock, a.initialStock, a.safeClearance, a.scallop, a.draftAngle,
                                   a.feed.value}),
              (std::vector<double>{1.5, 0.5, 2.5, 3.5, 0.07, 0.2, 250}));
    EXPECT_EQ((std::vector<int>{a.side, a.feed.unit, a.avoidanceType, a.holeStatus, a.orientation[0],
                                a.orientation[1], a.geomClass}),
              (std::vector<int>{2, 2, 6, 2, 3, 4, 9}));
    EXPECT_TRUE(calls[1].create);
    EXPECT_FALSE(calls[1].tolerancesGiven || calls[1].feedGiven || calls[1].orientationGiven);

    FACET_parms_s parms;
    const double z[3] = {0, 0, 1};
    CAMFACETS_ask_default_parms(&parms, 0.1, z);
    // A null direction is accepted and recorded as not given.
    CAMFACETS_ask_default_parms(&parms, 0.25, nullptr);
    std::vector<HOST_DefaultFacetParmsCall> facets = HOST_default_facet_parms_calls();
    ASSERT_EQ(facets.size(), 2u);
    EXPECT_EQ(facets[0].tolerance, 0.1);
    EXPECT_TRUE(facets[0].directionGiven);
    EXPECT_EQ(facets[0].direction, (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ(facets[1].tolerance, 0.25);
    EXPECT_FALSE(facets[1].directionGiven);

    HOST_reset();
    EXPECT_TRUE(HOST_init_item_cutapp_calls().empty());
    EXPECT_TRUE(HOST_default_facet_parms_calls().empty());
}

TEST(GeometryServiceRecords, LivePoolsListByNameInTheOrderTheyWereMade)
{
    // It has the same name as the pools below, so it would show in the first listing if the reset
    // did not hide it.
    CMEM_pool_t old = CMEM_private_create_pool(8, "a");
    HOST_reset(); // a pool of an earlier test is not listed, though alive
    CMEM_pool_t a1 = CMEM_private_create_pool(8, "a");
    CMEM_pool_t b = CMEM_private_create_pool(8, "b");
    // Another size under the same name: the listing goes by the name alone.
    CMEM_pool_t a2 = CMEM_private_create_pool(16, "a");
    CMEM_pool_t a3 = CMEM_private_create_pool(8, "a");
    EXPECT_EQ(HOST_cmem_pools("a"), (std::vector<CMEM_pool_t>{a1, a2, a3}));
    EXPECT_EQ(HOST_cmem_pools(), (std::vector<CMEM_pool_t>{a1, b, a2, a3}));
    // Deleting from the middle and the front must leave the rest in their order.
    CMEM_private_delete_pool(a2);
    CMEM_private_delete_pool(a1);
    EXPECT_EQ(HOST_cmem_pools("a"), std::vector<CMEM_pool_t>{a3});
    EXPECT_TRUE(HOST_cmem_pools("c").empty());
    CMEM_pool_t a4 = CMEM_private_create_pool(8, "a");
    // The new pool goes to the end and does not take the place of a deleted one.
    EXPECT_EQ(HOST_cmem_pools(), (std::vector<CMEM_pool_t>{b, a3, a4}));
    // old has to be deleted by hand here, since no listing names it any more.
    for (CMEM_pool_t p : {old, b, a3, a4})
        CMEM_private_delete_pool(p);
    EXPECT_TRUE(HOST_cmem_pools().empty());
}

TEST(GeometryServiceRecords, MarksAreFoundByTheirNameWhileTheyExist)
{
    mtest::Fixture f;
    int status = 0;
    UNDO_PYX_mark_t first = UNDO_PYX_set_mark(0, "edit", &status);
    UNDO_PYX_mark_t other = UNDO_PYX_set_mark(1, "Create Surface Region internal", &status);
    UNDO_PYX_mark_t second = UNDO_PYX_set_mark(0, "edit", &status);
    // The next mark fails, so the name given to it must not be found afterwards.
    HOST_fail_next_mark(3);
    UNDO_PYX_set_mark(0, "failed", &status);
    // When two marks share a name, the later one is found.
    EXPECT_EQ(HOST_find_mark("edit"), second);
    EXPECT_EQ(HOST_find_mark("Create Surface Region internal"), other);
    EXPECT_EQ(HOST_find_mark("failed"), 0);
    EXPECT_EQ(HOST_find_mark(nullptr), 0);

    UNDO_PYX_undo_to_mark(second, nullptr); // the mark stays
    EXPECT_EQ(HOST_find_mark("edit"), second);
    // Deleting to other removes it and the later second with it. The first mark is older and
    // stays, so it is what the name edit finds next.
    UNDO_PYX_delete_to_mark(other, nullptr);
    EXPECT_EQ(HOST_find_mark("edit"), first);
    EXPECT_EQ(HOST_find_mark("Create Surface Region internal"), 0);
    UNDO_PYX_mark_t third = UNDO_PYX_set_mark(0, "edit", &status);
    EXPECT_EQ(HOST_find_mark("edit"), third);

    HOST_reset();
    EXPECT_EQ(HOST_find_mark("edit"), 0);
}

TEST(GeometryServiceAnswers, EveryNameCanBeRefusedAndAnEmptyFileNameAnswersTheKnob)
{
    // One character over the limit, so this name would be refused even without the script.
    const std::string tooLong(CAM_NAME_MAX_LENGTH + 1, 'x');
    HOST_refuse_name("ONE", CAM_NAME_TOO_LONG);
    HOST_refuse_every_name(77);
    // The names cover a good one, an empty one, a null, one with a space and one too long; the
    // same answer for all of them shows that the script goes before the usual checks.
    for (const char* name : {"GOOD", "", static_cast<const char*>(nullptr), "bad name", tooLong.c_str()})
        EXPECT_EQ(CAM_name_validate(0, name, 0), 77) << (name ? name : "(null)");
    EXPECT_EQ(CAM_name_validate(0, "ONE", 0), CAM_NAME_TOO_LONG) << "the name's own answer holds";
    // Called without a number it refuses with the bad character answer, as the next check shows.
    HOST_refuse_every_name();
    EXPECT_EQ(CAM_name_validate(0, "GOOD", 0), CAM_NAME_BAD_CHARACTER);
    // Zero takes the refusal away; it is not handed out as an answer of its own.
    HOST_refuse_every_name(0);
    EXPECT_EQ(CAM_name_validate(0, "GOOD", 0), CAM_NAME_OK);
    // Set once more so that the reset has something to clear. Afterwards a good name passes and an
    // empty one is refused by the usual check.
    HOST_refuse_every_name(CAM_NAME_EMPTY);
    HOST_reset();
    EXPECT_EQ(CAM_name_validate(0, "GOOD", 0), CAM_NAME_OK);
    EXPECT_EQ(CAM_name_validate(0, "", 0), CAM_NAME_EMPTY);

    // The call takes a buffer it may write to, so it gets a copy of the text; null is passed on as
    // null.
    auto cam = [](const char* spec) {
        std::string copy = spec ? spec : "";
        return CAM_validate_file_spec(spec ? copy.data() : nullptr, 87, 0, nullptr);
    };
    auto opt = [](const char* spec) {
        // Starts at -1 so that a call which writes no answer can be noticed.
        int error = -1;
        OPT_validate_file_spec(spec, 14, &error);
        return error;
    };
    const struct {
        int knob; // -1 none, else whether the empty name is a file
        int cam;
        int opt;
    } cases[] = {{-1, 2, OPT_EMPTY}, {1, 1, OPT_OK}, {0, 0, OPT_NO_FILE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knob);
        // Clears the setting left by the row before. The row with -1 relies on this, as it sets
        // nothing itself.
        HOST_reset();
        if (c.knob >= 0)
            HOST_set_file_exists("", c.knob == 1);
        // Null and the empty name must answer alike in each row.
        for (const char* spec : {"", static_cast<const char*>(nullptr)}) {
            EXPECT_EQ(cam(spec), c.cam);
            EXPECT_EQ(opt(spec), c.opt);
        }
    }
    HOST_reset();
    EXPECT_EQ(cam(""), 2);
}

TEST(GeometryServiceAnswers, EveryQueryAboutOneEntityFails)
{
    mtest::Fixture f;
    tag_t body = HOST_create_body();
    tag_t face = HOST_add_face(body), other = HOST_add_face(body);
    tag_t edge = HOST_add_edge(body, {face, other});
    // Each entry wraps one query so that a single loop can run them all. Queries that hand out an
    // array free it here, which matters when the call passes.
    const std::vector<std::pair<const char*, std::function<void(tag_t)>>> queries = {
        {"face body", [](tag_t t) { PX_face_ask_body_sm(t); }},
        {"face edges", [](tag_t t) { tag_t* e = nullptr; PX_face_ask_edges_sm(t, &e); SM_free(e); }},
        {"body faces", [](tag_t t) { tag_t* e = nullptr; PX_body_ask_faces_sm(t, &e); SM_free(e); }},
        {"body edges", [](tag_t t) { tag_t* e = nullptr; PX_body_ask_edges_sm(t, &e); SM_free(e); }},
        {"edge faces", [](tag_t t) { tag_t* e = nullptr; PX_edge_ask_faces_sm(t, &e); SM_free(e); }},
        {"edge body", [](tag_t t) { PX_edge_ask_body_sm(t); }},
        {"face box", [](tag_t t) { double box[4]; es7010_occ(t, box); }},
    };
    // Goes with the table above by position: entry i is the entity that query i is asked about, so
    // both must be changed together.
    const tag_t about[] = {face, face, body, body, edge, edge, other};
    HOST_fail_brep_query(100, 600); // counts only queries that pass
    for (std::size_t i = 0; i < queries.size(); ++i) {
        SCOPED_TRACE(queries[i].first);
        // Each row gets its own number, 700 to 706, so a failure left over from another row would
        // be noticed.
        HOST_fail_brep_queries_of(about[i], 700 + static_cast<int>(i));
        EXPECT_EQ(mtest::ErrorNumber([&] { queries[i].second(about[i]); }), 700 + static_cast<int>(i));
        EXPECT_EQ(mtest::ErrorNumber([&] { queries[i].second(about[i]); }), 700 + static_cast<int>(i)) << "every time";
        // Zero lifts the failure, and ErrorNumber answers 0 when nothing is raised.
        HOST_fail_brep_queries_of(about[i], 0);
        EXPECT_EQ(mtest::ErrorNumber([&] { queries[i].second(about[i]); }), 0);
    }
    HOST_fail_brep_queries_of(face, 701);
    // The failure hangs on the tag and not on the kind of query: the other face of the same body
    // still answers.
    EXPECT_EQ(PX_face_ask_body_sm(other), body) << "other entities answer";
    HOST_fail_brep_queries_of(12345, 702); // a tag that names nothing fails as asked, not as a wrong class
    EXPECT_EQ(mtest::ErrorNumber([] { PX_edge_ask_body_sm(12345); }), 702);
    HOST_reset();
    mtest::Fixture again;
    body = HOST_create_body();
    face = HOST_add_face(body);
    EXPECT_EQ(PX_face_ask_body_sm(face), body);
}

TEST(GeometryServiceAnswers, AManagedPartTakesAProcessGivenLater)
{
    mtest::Fixture f;
    tag_t part = HOST_create_part(0);
    // The buffer starts with a text that no process here has, so the comparison proves it was
    // written.
    char process[PYXMGR_PROCESS_BUFSIZE] = "?";
    HOST_set_pyx_part("P1", part, "p1.prt", "");
    // The part was registered with an empty process name; this fills it in without registering the
    // part again.
    HOST_set_pyx_process("P1", "PROC-2");
    EXPECT_EQ(PYXMGR_cam_getValidPartTag(VORN::UString("P1"), process), part);
    EXPECT_STREQ(process, "PROC-2");
    // Registering the same name again replaces the process set in between.
    HOST_set_pyx_part("P1", part, "p1.prt", "PROC-3");
    EXPECT_EQ(PYXMGR_cam_getValidPartTag(VORN::UString("P1"), process), part);
    EXPECT_STREQ(process, "PROC-3");
    HOST_set_pyx_process("P2", "PROC-4"); // a name before its part
    HOST_set_pyx_part("P2", f.part(), "", "PROC-4");
    EXPECT_EQ(PYXMGR_cam_getValidPartTag(VORN::UString("P2"), process), f.part());
    HOST_reset();
    // The process buffer may be null, and after the reset the name is no longer known.
    EXPECT_EQ(PYXMGR_cam_getValidPartTag(VORN::UString("P1"), nullptr), NULL_TAG);
}

TEST(GeometryServiceAnswers, NewBlanksAndWorkpiecesTakeTheScriptedBodies)
{
    mtest::Fixture f;
    auto* g = f.make<MILL_geom>("G");
    CSYS_s csys{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    double offsets[6] = {}, box[6] = {};
    Cam::IpwFlow* flow = Cam::IpwFlowFactory::Create(g, nullptr);
    // Makes a new workpiece on each call and reads the bodies of its references. The array of
    // references is the caller's to free; the bodies are only collected as tags.
    auto ipwBodies = [&] {
        std::vector<tag_t> bodies;
        BREF** brefs = nullptr;
        const int n = FREC_ask_brefs(Cam::InProcessWorkpieceParms::CreateIPW(g, NULL_TAG), &brefs);
        for (int i = 0; i < n; ++i)
            bodies.push_back(BREF_ask_body(brefs[i]));
        SM_free(brefs);
        return bodies;
    };
    // Wraps the four makers so that each one answers with a list of bodies. The flow makes a
    // single body, which is put into a list of one.
    const std::vector<std::pair<HOST_BodyMaker, std::function<std::vector<tag_t>()>>> makers = {
        {HOST_BODIES_BOUNDING_BLOCK,
         [&] { return Cam::BoundingGeometry::CreateParametricBoundingBlock(&csys, offsets, box); }},
        {HOST_BODIES_PARAMETRIC_DATA,
         [&] {
             Cam::IParametricGeometryData* data =
                 Cam::ParametricGeometryDataFactory::MakeParametricGeometryDataFromGeomList(g, nullptr);
             std::vector<tag_t> bodies = data->CreateBodies(Cam::IParametricGeometryData::BlankType1);
             // The maker hands over the data object, so it is deleted once the bodies are read.
             delete data;
             return bodies;
         }},
        {HOST_BODIES_IPW, ipwBodies},
        {HOST_BODIES_FLOW_FACET, [&] { return std::vector<tag_t>{flow->CreateFacetBody()}; }},
    };
    const tag_t b1 = HOST_create_body(), b2 = HOST_create_body();
    for (const auto& [maker, make] : makers) {
        SCOPED_TRACE(maker);
        // Called before any script is set, to see the default first.
        std::vector<tag_t> made = make();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(es0017(made[0]), ES_KIND_BODY) << "a new body by default";
        EXPECT_NE(made[0], b1);
        // The bodies are given in the reverse of the order they were created in, so the result
        // shows that the script's order is kept.
        HOST_script_new_bodies(maker, {b2, b1});
        const std::vector<tag_t> scripted =
            maker == HOST_BODIES_FLOW_FACET ? std::vector<tag_t>{b2} : std::vector<tag_t>{b2, b1};
        EXPECT_EQ(make(), scripted);
        EXPECT_EQ(make(), scripted) << "every call";
        // An empty script is not the same as none: the makers then give no body, and the flow the
        // null tag, where without a script a new body would appear.
        HOST_script_new_bodies(maker, {});
        EXPECT_EQ(make(), maker == HOST_BODIES_FLOW_FACET ? std::vector<tag_t>{NULL_TAG} : std::vector<tag_t>{});
    }
    HOST_reset();
    mtest::Fixture again;
    // Without scripts a new body is made again.
    EXPECT_EQ(Cam::BoundingGeometry::CreateParametricBoundingBlock(&csys, offsets, box).size(), 1u);
}

TEST(GeometryServiceAnswers, NewInProcessFeaturesTakeTheScriptedStocksAndAxis)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    NCFEAT* plain = HOST_create_feature();
    NCFEAT* own = HOST_create_feature();
    HOST_set_feature_axis(plain, {1, 1, 1}, {1, 0, 0});
    // Flattens a new feature into eight numbers: floor stock, wall stock, then the axis point and
    // the axis vector.
    auto made = [&](NCFEAT* wrapped) {
        Cam::IInProcessFeature* feature = Cam::InProcessFeatureSetFactory::CreateFeature(wrapped, o);
        double point[3], vector[3];
        feature->AskAxisPoint(point);
        feature->AskAxisVector(vector);
        return std::vector<double>{feature->GetFloorStock(), feature->GetWallStock(), point[0], point[1], point[2],
                                   vector[0], vector[1], vector[2]};
    };
    // Without a script the stocks are 0 and the axis is the one set on the wrapped feature.
    EXPECT_EQ(made(plain), (std::vector<double>{0, 0, 1, 1, 1, 1, 0, 0}));
    // Given without a feature, this applies to any that has no script of its own, and its axis
    // replaces the feature's.
    HOST_script_in_process_features({.floorStock = 0.5, .wallStock = 0.25, .axisPoint = {1, 2, 3}, .axisVector = {0, 1, 0}});
    // The axis is left out here, so the expected result has the script's default axis, point (0,
    // 0, 0) and vector (0, 0, 1). Nothing is filled in from the general script.
    HOST_script_in_process_features({.floorStock = 2, .wallStock = 3}, own);
    EXPECT_EQ(made(plain), (std::vector<double>{0.5, 0.25, 1, 2, 3, 0, 1, 0}));
    EXPECT_EQ(made(own), (std::vector<double>{2, 3, 0, 0, 0, 0, 0, 1})) << "the feature's own script wins";
    HOST_reset();
    mtest::Fixture again;
    OPR* p = again.operation("O", again.group("G"));
    NCFEAT* after = HOST_create_feature();
    Cam::IInProcessFeature* feature = Cam::InProcessFeatureSetFactory::CreateFeature(after, p);
    EXPECT_EQ(feature->GetFloorStock(), 0);
}

TEST(GeometryServiceAnswers, BuildsCanFindOnlyTheScriptedShellsAndKeepEveryTolerance)
{
    GeometryServiceAnswersListFixture f;
    std::vector<tag_t> faces;
    for (int i = 0; i < 4; ++i) {
        // Points do as well as faces here, since the build only has to group items by their
        // entity.
        faces.push_back(HOST_create_point(i, 0, 0));
        CAMGEOM_init_item(f.list, CAMGEOM_create_item(f.list), faces.back(), 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
    }
    // The pair is named in reverse order, 2 before 1, to show below which order the members come
    // in.
    HOST_script_shells({{{faces[2], faces[1]}}});
    // Walks the result of the last build: the outer loop goes over the shells, the inner one over
    // their members. Passing null asks for the first member of a shell.
    auto shells = [&] {
        std::vector<std::vector<tag_t>> out;
        for (RING_node_s* a = CTP_ask_first_anchor(f.list); a; a = CTP_ask_next_anchor(a)) {
            out.emplace_back();
            for (RING_node_s* m = CTP_ask_next_member(a, nullptr); m; m = CTP_ask_next_member(a, m))
                out.back().push_back(static_cast<CAMGEOM_item_s*>(m->data)->entity);
        }
        return out;
    };
    CTP_build(f.list, 0.01);
    // The scripted pair makes one shell, and items 0 and 3 make one each, so there are three.
    EXPECT_EQ(shells().size(), 3u);
    HOST_ctp_only_scripted_shells(true);
    CTP_build(f.list, 0.02);
    // Items outside the script get no shell now, and the members come in the order of the list,
    // not of the script.
    EXPECT_EQ(shells(), (std::vector<std::vector<tag_t>>{{faces[1], faces[2]}}));
    HOST_script_shells({});
    CTP_build(f.list, 0.03);
    // With only scripted shells allowed and none scripted, the build finds nothing.
    EXPECT_EQ(CTP_ask_first_anchor(f.list), nullptr);
    // Each build adds its tolerance in order; the single query below gives the latest.
    EXPECT_EQ(HOST_ctp_build_tolerances(), (std::vector<double>{0.01, 0.02, 0.03}));
    EXPECT_EQ(HOST_ctp_build_tolerance(), 0.03);

    HOST_reset();
    EXPECT_TRUE(HOST_ctp_build_tolerances().empty());
    // The reset touches the scripts and records but not the list, which still has its four items.
    CTP_build(f.list, 0.04);
    EXPECT_EQ(shells().size(), 4u) << "every item a shell of its own again";
}

TEST(GeometryServiceAnswers, EnvironmentIsReadAgainWithoutAReset)
{
    auto value = [] {
        // Static, so that each call asks the same object. It keeps the value it first read, and
        // that is what the test is about.
        static VORN::System::EnvironmentVariable variable("MERROW_TEST_REREAD");
        const char* v = variable.Value();
        return std::string(v ? v : "(unset)");
    };
    ::unsetenv("MERROW_TEST_REREAD");
    ::setenv("MERROW_TEST_KEPT", "before", 1);
    HOST_reset();
    EXPECT_EQ(value(), "(unset)");
    ::setenv("MERROW_TEST_REREAD", "1", 1);
    EXPECT_EQ(value(), "(unset)") << "kept";
    // Makes the object read again while leaving scripts and records alone, which a reset would
    // clear.
    HOST_reread_environment();
    EXPECT_EQ(value(), "1");

    // A change made through the host shows at once, without asking for a new read.
    HOST_set_environment_variable("MERROW_TEST_REREAD", "2");
    EXPECT_EQ(value(), "2");
    // Null removes the variable.
    HOST_set_environment_variable("MERROW_TEST_REREAD", nullptr);
    EXPECT_EQ(value(), "(unset)");
    HOST_set_environment_variable("MERROW_TEST_KEPT", nullptr);
    // A second change to the same variable: the reset must go back to the value before the first
    // one, not to the removal in between.
    HOST_set_environment_variable("MERROW_TEST_KEPT", "during");
    EXPECT_STREQ(ENV_translate_variable("MERROW_TEST_KEPT"), "during");
    // A name with an equals sign sets nothing, not even a variable named by the part before the
    // sign.
    HOST_set_environment_variable("BAD=NAME", "x");
    EXPECT_EQ(ENV_translate_variable("BAD"), nullptr);

    // The reset puts back what each variable held before the test first set it.
    HOST_reset();
    // This is the value from the environment itself, from before the host's first change to it.
    EXPECT_EQ(value(), "1");
    EXPECT_STREQ(ENV_translate_variable("MERROW_TEST_KEPT"), "before");
    ::unsetenv("MERROW_TEST_REREAD");
    ::unsetenv("MERROW_TEST_KEPT");
}

} // namespace
