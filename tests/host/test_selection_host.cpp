// Smart collectors with rules, solids with their faces and edges, occurrences, tag-to-int maps, surface evaluation
// and the wire-boundary data the core takes.
#include "corvane/geomlist.hpp"
#include "corvane/surface.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/tag_object_map.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/list.hpp"
#include "lurrin/xform.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "ostrane/extract.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "ulmark/interfaces.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Exercises the services behind selection and geometry: each test makes small entities under a
// Fixture, calls the core's functions and compares the answers with the tags it made. Plain points
// serve wherever only a distinct tag matters. Arrays handed out by the queries belong to the
// caller, edits after a mark have to go back with undo_to, and refused calls have to raise a known
// number. Surface answers and failures are arranged beforehand through HOST_ calls, so a test
// knows exactly which later call gets them.
tag_t selectionHostEntity() { return HOST_create_point(0, 0, 0); }

std::vector<tag_t> members(const SC_collector* c)
{
    std::vector<tag_t> m;
    c->ask_members(m);
    return m;
}

std::vector<tag_t> ruleEntities(SC_rule_t rule)
{
    std::vector<tag_t> e;
    SC_ask_rule_entities(rule, e);
    return e;
}

// Copies the array and frees it, so the caller must not touch the pointer afterwards. A count of 0
// with a null array gives an empty vector.
std::vector<tag_t> taken(int count, tag_t* array)
{
    std::vector<tag_t> out(array, array + count);
    SM_free(array);
    return out;
}

// Rules partition the members in rule order; inputs replace a rule's entities in place; removing a rule keeps the
// others' numbers; every edit undoes.
TEST(Collectors, RulesHoldTheMembersInOrderAndUndo)
{
    mtest::Fixture f;
    tag_t a = selectionHostEntity(), b = selectionHostEntity(), c = selectionHostEntity(), d = selectionHostEntity(), x = selectionHostEntity();
    SC_collector* sc = HOST_create_collector({a, b});
    std::vector<SC_rule_t> rules;
    sc->ask_rules(rules);
    // The members given at creation already form one rule, of type class 1 and with -1 as its
    // input kind until an input is set.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(SC_ask_rule_type_class(rules[0]), 1);
    EXPECT_EQ(SC_ask_rule_input_kind(rules[0]), -1);

    // The vector dies at the end of this statement, so the rule has to copy the entities; the
    // checks below read them long after.
    SC_rule_t curve = sc->add_rule(3, 2, std::vector<tag_t>{c, d}.data(), x);
    EXPECT_EQ(members(sc), (std::vector<tag_t>{a, b, c, d}));
    EXPECT_EQ(SC::GetXform(curve), x);
    EXPECT_EQ(SC::GetXform(rules[0]), NULL_TAG);

    UNDO_PYX_mark_t mark = f.mark();
    // Left uninitialised on purpose: SC_init_input_data has to clear the count and the pointer
    // itself.
    SC_input_data_s input;
    SC_init_input_data(13, &input);
    EXPECT_EQ(input.count, 0);
    EXPECT_EQ(input.entities, nullptr);
    tag_t replacement[] = {x, a, c};
    input.count = 3;
    input.entities = replacement;
    // Three entities take the place of two, so the second rule's share of the members now begins
    // one place later. That curve still gives c, d shows that its bounds move along. c now stands
    // in both rules, and neither loses it.
    SC_set_rule_input(rules[0], &input);
    EXPECT_EQ(ruleEntities(rules[0]), (std::vector<tag_t>{x, a, c}));
    EXPECT_EQ(ruleEntities(curve), (std::vector<tag_t>{c, d}));
    EXPECT_EQ(SC_ask_rule_input_kind(rules[0]), 13);

    sc->remove_rule(rules[0]);
    EXPECT_EQ(sc->ask_rule_count(), 1);
    EXPECT_EQ(members(sc), (std::vector<tag_t>{c, d}));
    EXPECT_EQ(ruleEntities(curve), (std::vector<tag_t>{c, d})); // its number still finds it
    EXPECT_EQ(SC_ask_rule_type_class(rules[0]), 0);                // a rule that is gone
    EXPECT_TRUE(ruleEntities(rules[0]).empty());
    sc->remove_rule(rules[0]); // nothing

    // The mark lies before both the new input and the removal, so one undo restores four members
    // and the input kind -1.
    f.undo_to(mark);
    EXPECT_EQ(members(sc), (std::vector<tag_t>{a, b, c, d}));
    EXPECT_EQ(SC_ask_rule_input_kind(rules[0]), -1);

    // A rule of another collector is not this one's.
    SC_collector* other = HOST_create_collector({a});
    // The handle joins the other collector's tag to an id that exists here. Matching by id alone
    // would remove a rule; the count of 2 shows that the tag is compared too.
    sc->remove_rule({other->GetObjectTag(), rules[0].id});
    EXPECT_EQ(sc->ask_rule_count(), 2);

    // Setting no members also drops the rules, so the count goes from 2 to 0 and no empty rule
    // remains.
    sc->set_members(0, nullptr);
    EXPECT_TRUE(sc->is_empty());
    EXPECT_EQ(sc->ask_rule_count(), 0);
}

// CAMGEOM's collectors are collectors of one rule.
TEST(Collectors, BuiltCollectorsHaveOneRuleOfTheirEntities)
{
    mtest::Fixture f;
    tag_t a = selectionHostEntity(), b = selectionHostEntity();
    tag_t pair[] = {a, b};
    // CAMGEOM gives back a tag, which is resolved to its object first; the static_cast checks
    // nothing, so the tag has to be a collector's.
    auto* made = static_cast<SC_collector*>(TAG_ask_pointer_of_tag(CAMGEOM_create_collector(2, pair)));
    ASSERT_NE(made, nullptr);
    std::vector<SC_rule_t> rules;
    made->ask_rules(rules);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(ruleEntities(rules[0]), (std::vector<tag_t>{a, b}));
    auto* built = static_cast<SC_collector*>(TAG_ask_pointer_of_tag(CAMGEOM_build_collector(a)));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(members(built), std::vector<tag_t>{a});
    EXPECT_FALSE(built->works_on_occurrences());
    built->set_works_on_occurrences(true);
    EXPECT_TRUE(built->works_on_occurrences());
}

// A body with two faces sharing an edge, and an edge of one face only.
struct Solid {
    // Members are initialised in the order of declaration, so the body has to come before its
    // faces, and the faces before the edges that take their tags.
    tag_t body = HOST_create_body();
    tag_t face1 = HOST_add_face(body);
    // These four numbers are the box that es7010_occ later gives for this face.
    tag_t face2 = HOST_add_face(body, {0, 2, 0, 0});
    // Added before the other edge; the edge queries answer in this order.
    tag_t shared = HOST_add_edge(body, {face1, face2});
    tag_t own = HOST_add_edge(body, {face1});
};

TEST(Solids, FacesEdgesAndBodiesAnswerEachOther)
{
    mtest::Fixture f;
    Solid s;
    tag_t bare = HOST_create_body();
    // Counted once the solids exist, so only arrays handed out by the queries can change it.
    long before = HOST_memory_outstanding();
    tag_t* array = nullptr;
    EXPECT_EQ(PX_face_ask_body_sm(s.face2), s.body);
    EXPECT_EQ(PX_edge_ask_body_sm(s.own), s.body);
    // The count goes into n first: the order in which arguments are evaluated is unspecified, so a
    // query nested in taken(..., array) could have array read before it is set.
    int n = PX_face_ask_edges_sm(s.face1, &array);
    EXPECT_EQ(taken(n, array), (std::vector<tag_t>{s.shared, s.own}));
    n = PX_face_ask_edges_sm(s.face2, &array);
    EXPECT_EQ(taken(n, array), std::vector<tag_t>{s.shared});
    n = PX_body_ask_faces_sm(s.body, &array);
    EXPECT_EQ(taken(n, array), (std::vector<tag_t>{s.face1, s.face2}));
    // The shared edge lies on two faces but is listed once for the body: two edges, not three.
    n = PX_body_ask_edges_sm(s.body, &array);
    EXPECT_EQ(taken(n, array), (std::vector<tag_t>{s.shared, s.own}));
    n = PX_edge_ask_faces_sm(s.shared, &array);
    EXPECT_EQ(taken(n, array), (std::vector<tag_t>{s.face1, s.face2}));
    // array still points to a freed block here, so the null check proves that an empty answer
    // overwrites it and leaves nothing to free.
    EXPECT_EQ(PX_body_ask_faces_sm(bare, &array), 0);
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), before);

    EXPECT_EQ(es0017(s.face1), ES_KIND_FACE);
    EXPECT_EQ(es0017(s.body), ES_KIND_BODY);
    EXPECT_EQ(es0017(s.own), ES_KIND_EDGE);
    // An entity that is no face, edge or body answers 0 and raises nothing.
    EXPECT_EQ(es0017(selectionHostEntity()), 0);
    double box[4];
    es7010_occ(s.face2, box);
    EXPECT_EQ((std::vector<double>(box, box + 4)), (std::vector<double>{0, 2, 0, 0}));

    // An entity of the wrong kind raises 580106 and yields no empty answer, even when it belongs
    // to the same solid.
    EXPECT_EQ(mtest::ErrorNumber([&] { PX_face_ask_body_sm(s.body); }), 580106);
    EXPECT_EQ(mtest::ErrorNumber([&] { PX_body_ask_faces_sm(s.face1, &array); }), 580106);
}

// Solid entities are of type 70 with their subtype; a test may give any object a type and a subtype of its own.
TEST(EntityTypes, SolidsByClassOthersAsATestSays)
{
    mtest::Fixture f;
    Solid s;
    auto typeOf = [](tag_t t) {
        // Started at -1, so an output the query leaves unwritten cannot pass for the 0, 0 expected
        // of a deleted object.
        int type = -1, subtype = -1;
        RM_ask_entity_type_and_subtype(t, &type, &subtype);
        return std::pair{type, subtype};
    };
    EXPECT_EQ(typeOf(s.body), std::pair(70, 0));
    EXPECT_EQ(typeOf(s.face1), std::pair(70, 2));
    EXPECT_EQ(typeOf(s.own), std::pair(70, 3));
    tag_t point = selectionHostEntity();
    EXPECT_EQ(typeOf(point), std::pair(2, 0));
    HOST_set_entity_type(point, 205);
    HOST_set_entity_subtype(point, 1);
    EXPECT_EQ(typeOf(point), std::pair(205, 1));
    // A subtype set by a test wins over the one from the class: the face answers 3 until -1 takes
    // the setting away, then 2 again. Its type stays 70 throughout.
    HOST_set_entity_subtype(s.face1, 3);
    EXPECT_EQ(typeOf(s.face1), std::pair(70, 3));
    HOST_set_entity_subtype(s.face1, -1);
    EXPECT_EQ(typeOf(s.face1), std::pair(70, 2));
    // The tag outlives its object, and the 205 and 1 set above must not answer for it any more.
    OM_delete_object(TAG_ask_pointer_of_tag(point));
    EXPECT_EQ(typeOf(point), std::pair(0, 0));
}

// A failure armed after n queries lets n pass, raises once, and is gone.
TEST(Solids, ArmedFailureRaisesOnceAfterTheQueriesItLetsPass)
{
    mtest::Fixture f;
    Solid s;
    // With 2, the body query and the box query pass and the third call raises. Repeating that
    // third call succeeds, since the failure is used up. The box query counts like the others, so
    // adding a query in between would move the failure.
    HOST_fail_brep_query(2, 580100);
    double box[4];
    EXPECT_EQ(PX_face_ask_body_sm(s.face1), s.body);
    es7010_occ(s.face1, box);
    EXPECT_EQ(mtest::ErrorNumber([&] { PX_edge_ask_body_sm(s.own); }), 580100);
    EXPECT_EQ(PX_edge_ask_body_sm(s.own), s.body);
}

TEST(Occurrences, PrototypesTransformsAndDisplayedEntities)
{
    mtest::Fixture f;
    tag_t proto = selectionHostEntity(), xform = selectionHostEntity(), otherXform = selectionHostEntity();
    tag_t occ = HOST_create_occurrence(proto, xform);
    EXPECT_TRUE(OCC_is_occurrence(occ));
    EXPECT_FALSE(OCC_is_occurrence(proto));
    EXPECT_EQ(OCC_ask_prototype_of_occ(occ), proto);
    EXPECT_EQ(OCC_ask_prototype_of_occ(proto), NULL_TAG);
    // The transform comes first and the prototype second, and both have to match: another
    // transform or a null one finds nothing, although an occurrence of proto exists.
    EXPECT_EQ(EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(xform, proto), occ);
    EXPECT_EQ(EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(otherXform, proto), NULL_TAG);
    EXPECT_EQ(EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(NULL_TAG, proto), NULL_TAG);

    tag_t ref = selectionHostEntity(), shown = selectionHostEntity();
    EXPECT_EQ(MOD_UI_disp_entity_of_ref(ref), ref);
    // An entity is displayed as itself until another is set for it, and setting NULL_TAG returns
    // to that.
    HOST_set_displayed_entity(ref, shown);
    EXPECT_EQ(MOD_UI_disp_entity_of_ref(ref), shown);
    HOST_set_displayed_entity(ref, NULL_TAG);
    EXPECT_EQ(MOD_UI_disp_entity_of_ref(ref), ref);
    // A tag without an object gives NULL_TAG, so falling back to the entity itself holds only for
    // one that exists.
    EXPECT_EQ(MOD_UI_disp_entity_of_ref(0xdead), NULL_TAG);

    EXPECT_FALSE(XFORM_is_pilo_xform(xform));
    HOST_set_pilo_xform(xform, true);
    EXPECT_TRUE(XFORM_is_pilo_xform(xform));
    HOST_set_pilo_xform(xform, false);
    EXPECT_FALSE(XFORM_is_pilo_xform(xform));
}

// The int map keeps what the object map keeps, through growth, removal and undo.
TEST(TagIntMap, InsertsFindsRemovesGrowsAndUndoes)
{
    mtest::Fixture f;
    OM_tag_int_map* map = OM_tag_int_mapFactory::create(nullptr);
    std::vector<tag_t> keys;
    for (int i = 0; i < 40; ++i) {
        keys.push_back(selectionHostEntity());
        // Each value is the index of its key, so an entry mixed up while the map grows shows as a
        // wrong number.
        map->insert(keys.back(), i);
    }
    // A null key is ignored: the count stays 40.
    map->insert(NULL_TAG, 7);
    EXPECT_EQ(map->count(), 40);
    for (int i = 0; i < 40; ++i) {
        int v = -1;
        ASSERT_TRUE(map->find(keys[i], &v));
        EXPECT_EQ(v, i);
    }
    // Inserting a key again replaces its value, 3 by 99, and adds no entry.
    map->insert(keys[3], 99);
    int v = 0;
    EXPECT_TRUE(map->find(keys[3], &v));
    EXPECT_EQ(v, 99);
    EXPECT_EQ(map->count(), 40);

    UNDO_PYX_mark_t mark = f.mark();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(map->remove(keys[i]));
    // The loop already removed this key, so a second removal answers false.
    EXPECT_FALSE(map->remove(keys[0]));
    EXPECT_FALSE(map->contains(keys[0]));
    EXPECT_TRUE(map->contains(keys[20]));
    int n = 0;
    // The keys come as an array the caller frees; a map without entries gives null, as the last
    // check shows.
    tag_t* left = map->ask_keys(&n);
    EXPECT_EQ(n, 20);
    SM_free(left);
    f.undo_to(mark);
    EXPECT_EQ(map->count(), 40);
    // v still holds 99 from the earlier find, so reading 0 proves that the value came back with
    // the key.
    EXPECT_TRUE(map->find(keys[0], &v));
    EXPECT_EQ(v, 0);
    map->clear();
    EXPECT_EQ(map->count(), 0);
    EXPECT_EQ(map->ask_keys(&n), nullptr);
}

// cav902 records what it was given, cav903 the parameters; the answers are the scripted ones.
TEST(SurfaceEvaluation, AnswersTheScriptAndRecordsTheCall)
{
    mtest::Fixture f;
    tag_t face = selectionHostEntity(), bare = selectionHostEntity();
    // The three groups come back as range[0], p and n. The last has length 2, which shows that the
    // script is passed on without being normalised.
    HOST_script_surface(face, {{1, 5}, {1, 2, 3}, {0, 0, 2}});
    const double axis[3] = {0, 0, 1};
    srfdat data;
    ASSERT_EQ(cav902(face, 0.25, 2, axis, &data), 0);
    EXPECT_EQ(data.range[0][0], 1);
    EXPECT_EQ(data.range[0][1], 5);
    double p[3], n[3];
    ASSERT_EQ(cav903(&data, 3, 0.5, p, n), 0);
    EXPECT_EQ((std::vector<double>(p, p + 3)), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ((std::vector<double>(n, n + 3)), (std::vector<double>{0, 0, 2}));
    // Both calls share one record: cav902 opens it with its arguments and cav903 adds u and v, so
    // the size is 1 and not 2.
    ASSERT_EQ(HOST_surface_calls().size(), 1u);
    const HOST_SurfaceCall& call = HOST_surface_calls()[0];
    EXPECT_EQ(call.entity, face);
    EXPECT_EQ(call.draftAngle, 0.25);
    EXPECT_EQ(call.materialSide, 2);
    EXPECT_EQ(call.toolAxis, (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ(call.u, 3);
    EXPECT_EQ(call.v, 0.5);

    // A face without a script fails with 1 yet is still recorded, as entry 1. The cav903 that
    // follows fails as well and leaves u as NaN, which tells a call never evaluated from one
    // evaluated at 0.
    EXPECT_EQ(cav902(bare, 0, 1, axis, &data), 1);
    EXPECT_EQ(cav903(&data, 0, 0, p, n), 1);
    EXPECT_TRUE(std::isnan(HOST_surface_calls()[1].u));
}

// The core reads the boundary points record by its offsets; a failing call keeps the pool until the reset.
TEST(WireBoundaries, TheCoreTakesTheRecordsAndKeepsThePoolOfAFailedCall)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.geometry("G"));
    GM_APP_machine_data_s block;
    // Filled with 0xff, so a null boundaryPoints can only come from the init call and not from
    // memory that happened to be zero.
    std::memset(&block, 0xff, sizeof block);
    GM_APP_init_machine_data(&block, nullptr, true);
    EXPECT_EQ(block.boundaryPoints, nullptr);

    WE_APP_BND_avd_point_data_s avoidance[2] = {};
    // Only the second element is set, so finding 17 there proves that the array is walked in steps
    // of the right size.
    avoidance[1].point = 17;
    WE_APP_BND_ude_point_data_s event = {};
    event.distance = 2.5;
    // Three pairs of a count and its array, each pair two pointers wide (4 or 8 bytes each).
    constexpr std::size_t kPair = 2 * sizeof(void*);
    // Built as bytes through memcpy, which needs no alignment from the buffer. With 8-byte
    // pointers, pair 2 has its count at offset 32 and its array at 40.
    unsigned char record[3 * kPair] = {};
    // The middle pair stays empty, so got.tabs has to be empty while the pairs around it are still
    // read.
    int counts[3] = {2, 0, 1};
    void* arrays[3] = {avoidance, nullptr, &event};
    for (std::size_t k = 0; k < 3; ++k) {
        std::memcpy(record + kPair * k, &counts[k], sizeof(int));
        std::memcpy(record + kPair * k + sizeof(void*), &arrays[k], sizeof(void*));
    }
    block.boundaryPoints = record;
    CMEM_pool_t pool = CMEM_private_create_pool(8, "boundary pool");
    f.start_journal();
    WE_BND_set_points_data_extended(12, o, &block, pool);
    EXPECT_EQ(f.journal_lines(), std::vector<std::string>{"WE_BND_set_points_data_extended(O, 12, 2, 0, 1)"});
    ASSERT_EQ(HOST_boundary_points().size(), 1u);
    const HOST_BoundaryPoints& got = HOST_boundary_points()[0];
    EXPECT_EQ(got.boundaryItem, 12u);
    EXPECT_EQ(got.param, o->GetObjectTag());
    EXPECT_EQ(got.pool, "boundary pool");
    ASSERT_EQ(got.avoidance.size(), 2u);
    EXPECT_EQ(got.avoidance[1].point, 17u);
    ASSERT_EQ(got.events.size(), 1u);
    EXPECT_EQ(got.events[0].distance, 2.5);
    EXPECT_TRUE(got.tabs.empty());
    CMEM_private_delete_pool(pool);

    HOST_fail_next_boundary_points(1234);
    CMEM_pool_t kept = CMEM_private_create_pool(8, "kept pool");
    // The failed call adds no record, so the size stays 1, and the test leaves the pool to the
    // reset instead of deleting it.
    EXPECT_EQ(mtest::ErrorNumber([&] { WE_BND_set_points_data_extended(12, o, &block, kept); }), 1234);
    EXPECT_EQ(HOST_boundary_points().size(), 1u);
    EXPECT_EQ(HOST_cmem_pools_alive("kept pool"), 1);
    HOST_reset(); // frees it: the leak check at exit tells otherwise
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST(WireBoundaries, TabCountsAreKeptPerObjectAndUndo)
{
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
    OPR* o = f.operation("O", g);
    EXPECT_EQ(WEOP__ask_num_tabs(o), 0);
    UNDO_PYX_mark_t mark = f.mark();
    f.start_journal();
    WEOP__set_num_tabs(o, 3);
    EXPECT_EQ(f.journal_lines(), std::vector<std::string>{"WEOP__set_num_tabs(O, 3)"});
    EXPECT_EQ(WEOP__ask_num_tabs(o), 3);
    // The count belongs to the operation alone; the group it sits in still answers 0.
    EXPECT_EQ(WEOP__ask_num_tabs(g), 0);
    f.undo_to(mark);
    EXPECT_EQ(WEOP__ask_num_tabs(o), 0);
    EXPECT_EQ(mtest::ErrorNumber([] { WEOP__set_num_tabs(nullptr, 1); }), 1630004);
}

TEST(ObjectListInterface, GivesTheElementTagsOfAList)
{
    mtest::Fixture f;
    auto* lists = static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
    ASSERT_NE(lists, nullptr);
    // The journalled face is another object, so that unjournalled bookkeeping never records.
    EXPECT_NE(ZELTA::ClassInitializer::GetJournalledInterface("ObjectList"), lists);
    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
    SC_collector* a = HOST_create_collector({});
    SC_collector* b = HOST_create_collector({});
    list->append(a);
    list->append(b);
    // Indices start at 0, so 1 gives the second element and 2 is already past the end. That raises
    // 580100, whereas a tag that is no list raises 580106.
    EXPECT_EQ(lists->GetObject(list->GetObjectTag(), 1), b->GetObjectTag());
    EXPECT_EQ(mtest::ErrorNumber([&] { lists->GetObject(list->GetObjectTag(), 2); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { lists->GetObject(a->GetObjectTag(), 0); }), 580106);
}

} // namespace
