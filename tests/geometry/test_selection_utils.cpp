// The geometry selection utilities: tag tests, geometry types, items and their data, the expansion of a selection,
// the pruning of collectors and material-side vectors.
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"

#include "corvane/geomlist.hpp"
#include "corvane/operations.hpp"
#include "corvane/surface.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/tag_object_map.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "ostrane/extract.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "varsk/occurrence.hpp"
#include "wendal/eq.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Makes a new point at each call, for tests where only the tag's identity counts or the entity
// type is set afterwards.
tag_t selectionUtilsEntity() { return HOST_create_point(0, 0, 0); }
// Two calls give transforms of the same origin and axes but with different tags, so a lookup that
// finds no occurrence under the second one goes by the tag, not the placement.
tag_t xform() { return HOST_create_xform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}); }

// A work part with a list of CAM geometry items in its own pool.
struct Lists : mtest::Fixture {
    // Has to be declared before the list, which is created in this pool. The destructor deletes
    // the pool alone and frees no items one by one.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "selection utilities test");
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    ~Lists() { CMEM_private_delete_pool(pool); }
    // Adds an item the core has initialised. The geometry kind is written afterwards, straight
    // into the item's data, so a test can have an item of any kind for the same sort of entity.
    // The tolerance is fixed at 0.01, which is not the limit FindMaterialSideVector uses for
    // normals.
    RING_node_s* add(tag_t e, MATERIAL_SIDE side = MATERIAL_SIDE_1, int geomClass = 0)
    {
        RING_node_s* node = CAMGEOM_create_item(list);
        EXPECT_EQ(CAMGEOM_init_item(list, node, e, 0.01, CAMGEOM_HOLES_none, side), 1);
        static_cast<CAMGEOM_item_s*>(node->data)->geomClass = geomClass;
        return node;
    }
};

// Copies the map into a std::map, so one comparison covers keys and values and an unexpected key
// fails it too. The array of keys belongs to the caller and is freed here, which the tests that
// count memory rely on.
std::map<tag_t, int> contents(const OM_tag_int_map* map)
{
    std::map<tag_t, int> out;
    int n = 0;
    tag_t* keys = map->ask_keys(&n);
    for (int i = 0; i < n; ++i)
        map->find(keys[i], &out[keys[i]]);
    SM_free(keys);
    return out;
}

TEST(GeometryType, ByIndexAndKindOfOperation)
{
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
    OPR* plain = f.operation("O", g);
    PMOP* planar = f.make_operation<PMOP>("P", g);
    PMOP_fc* face = f.make_operation<PMOP_fc>("F", g);
    // Same class, different drive type: 100 has to answer like any operation, 120 has its own
    // answers for some indices.
    SCOPR* contour = f.make_operation<SCOPR>("C", g);
    SCOPR* profile = f.make_operation<SCOPR>("C120", g);
    HOST_set_dpm_type(contour, 100);
    HOST_set_dpm_type(profile, 120);
    // The expected answers per index; plain also holds for a group and for no object at all. For
    // index 3008 the operation of drive type 120 answers 11 and the others 5; for 3002 the face
    // operation answers 9 and the others 2. Unknown indices such as 4242 answer 0, which is also
    // the plain answer for 3000.
    struct Case {
        int index, plain, face, profile;
    };
    // Planar milling and contouring of another drive type answer as any operation.
    const Case cases[] = {{3000, 0, 8, 0}, {3001, 3, 3, 3},   {3002, 2, 9, 2},  {3007, 11, 11, 11}, {3008, 5, 5, 11},
                          {3017, 7, 7, 7}, {3019, 1, 1, 6},   {3020, 10, 10, 10}, {4242, 0, 0, 0},  {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CB::GEOMETRY__AskGeometryType(plain, c.index), c.plain);
        EXPECT_EQ(CB::GEOMETRY__AskGeometryType(planar, c.index), c.plain);
        EXPECT_EQ(CB::GEOMETRY__AskGeometryType(contour, c.index), c.plain);
        EXPECT_EQ(CB::GEOMETRY__AskGeometryType(g, c.index), c.plain);
        EXPECT_EQ(CB::GEOMETRY__AskGeometryType(nullptr, c.index), c.plain);
        EXPECT_EQ(CB::GEOMETRY__AskGeometryType(face, c.index), c.face);
        EXPECT_EQ(CB::GEOMETRY__AskGeometryType(profile, c.index), c.profile);
    }
}

// Plain entities are those of five entity types; a collector is no plain entity and 0 is neither.
TEST(SelectedTags, CollectorsAndPlainEntities)
{
    mtest::Fixture f;
    EXPECT_FALSE(CB::GEOMETRY__IsCollectorTag(NULL_TAG));
    EXPECT_FALSE(CB::GEOMETRY__IsNonCollectorEntity(NULL_TAG));
    tag_t collector = HOST_create_collector({})->GetObjectTag();
    EXPECT_TRUE(CB::GEOMETRY__IsCollectorTag(collector));
    EXPECT_FALSE(CB::GEOMETRY__IsNonCollectorEntity(collector));
    for (int type : {46, 111, 134, 139, 205, 0, 2, 70, 219}) {
        SCOPED_TRACE(type);
        tag_t e = selectionUtilsEntity();
        HOST_set_entity_type(e, type);
        bool plain = type == 46 || type == 111 || type == 134 || type == 139 || type == 205;
        EXPECT_EQ(CB::GEOMETRY__IsNonCollectorEntity(e), plain);
        EXPECT_FALSE(CB::GEOMETRY__IsCollectorTag(e));
    }
    // Given a plain type before it is deleted, so the refusal can come only from the tag no longer
    // having an object.
    tag_t gone = selectionUtilsEntity();
    HOST_set_entity_type(gone, 46);
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    EXPECT_FALSE(CB::GEOMETRY__IsNonCollectorEntity(gone));
    EXPECT_FALSE(CB::GEOMETRY__IsCollectorTag(collector + 0x1000000)); // an old tag of the same slot
}

// A plain entity stands for itself; another object shows its displayed entity, in the occurrence of the
// transform where there is one.
TEST(SelectedTags, DisplayedEntityInTheOccurrenceOfTheTransform)
{
    mtest::Fixture f;
    tag_t plane = selectionUtilsEntity(), ref = selectionUtilsEntity(), shown = selectionUtilsEntity(), x = xform(), other = xform();
    HOST_set_entity_type(plane, 46);
    HOST_set_displayed_entity(ref, shown);
    tag_t occurrence = HOST_create_occurrence(shown, x);
    // An occurrence exists for the plain entity as well, and the answer below is still the entity
    // itself: plain ones are not mapped through the transform.
    HOST_create_occurrence(plane, x);
    EXPECT_EQ(CB::GEOMETRY__GetPyxEid(plane, x), plane);
    EXPECT_EQ(CB::GEOMETRY__GetPyxEid(ref, NULL_TAG), shown);
    EXPECT_EQ(CB::GEOMETRY__GetPyxEid(ref, x), occurrence);
    EXPECT_EQ(CB::GEOMETRY__GetPyxEid(ref, other), shown); // no occurrence there
    EXPECT_EQ(CB::GEOMETRY__GetPyxEid(shown, NULL_TAG), shown);
    EXPECT_EQ(CB::GEOMETRY__GetPyxEid(NULL_TAG, x), NULL_TAG);
    // Once ref is deleted its displayed entity is not reached any more, although that entity and
    // its occurrence still exist.
    OM_delete_object(TAG_ask_pointer_of_tag(ref));
    EXPECT_EQ(CB::GEOMETRY__GetPyxEid(ref, x), NULL_TAG);
}

// A body with three faces (the third of no extent in v) and three edges: e12 between faces 1 and 2, e1 on face 1
// only, e3 on face 3.
struct Solid {
    // The order of the members matters: faces need the body, and edges need the faces they are
    // attached to.
    tag_t body = HOST_create_body();
    tag_t face1 = HOST_add_face(body, {0, 1, 0, 1});
    tag_t face2 = HOST_add_face(body, {0, 1, 0, 2});
    // Its v range runs from 0.5 to 0.5, which is what keeps this face out when the whole body is
    // selected.
    tag_t face3 = HOST_add_face(body, {0, 1, 0.5, 0.5});
    tag_t e12 = HOST_add_edge(body, {face1, face2});
    tag_t e1 = HOST_add_edge(body, {face1});
    tag_t e3 = HOST_add_edge(body, {face3});
};

// The values in the map tell how a tag came in: 1 for the picked entity, 2 for one related to it,
// 4 for the body when an edge brought it in.
struct Expansion : testing::Test, mtest::Fixture {
    Solid s;
    OM_tag_int_map* map = OM_tag_int_mapFactory::create(nullptr);
};

TEST_F(Expansion, AFaceThenOneOfItsEdgesThenAnotherFace)
{
    CB::GEOMETRY__AddEntityToSelectedObjects(s.face1, map);
    // Face 2 is absent at this point: a face brings its body and its edges but not the faces
    // beyond them.
    EXPECT_EQ(contents(map), (std::map<tag_t, int>{{s.face1, 1}, {s.body, 2}, {s.e12, 2}, {s.e1, 2}}));
    // The edge and the body keep the values they have; the edge's other face comes in.
    CB::GEOMETRY__AddEntityToSelectedObjects(s.e12, map);
    EXPECT_EQ(contents(map), (std::map<tag_t, int>{{s.face1, 1}, {s.body, 2}, {s.e12, 2}, {s.e1, 2}, {s.face2, 2}}));
    CB::GEOMETRY__AddEntityToSelectedObjects(s.face3, map);
    EXPECT_EQ(contents(map)[s.face3], 1);
    EXPECT_EQ(contents(map)[s.e3], 2);
    EXPECT_EQ(contents(map)[s.body], 2);
}

TEST_F(Expansion, AnEdgeAloneGivesItsFacesAndItsBodyAsTheBodyOfAnEdge)
{
    CB::GEOMETRY__AddEntityToSelectedObjects(s.e12, map);
    // Picked first, the edge gets 1 and the body 4; reached through a face, as in the test above,
    // the same body gets 2.
    EXPECT_EQ(contents(map), (std::map<tag_t, int>{{s.e12, 1}, {s.face1, 2}, {s.face2, 2}, {s.body, 4}}));
}

TEST_F(Expansion, ABodyGivesItsFacesOfSomeExtentAndAllItsEdges)
{
    long before = HOST_memory_outstanding();
    // A map of its own, deleted before the count is compared, so that the map's memory does not
    // hide an array that was kept.
    OM_tag_int_map* sized = OM_tag_int_mapFactory::create(nullptr);
    CB::GEOMETRY__AddEntityToSelectedObjects(s.body, sized);
    // Face 3 is left out, yet its edge e3 is recorded: the edges are taken from the body and not
    // through the faces that passed.
    EXPECT_EQ(contents(sized),
              (std::map<tag_t, int>{{s.body, 1}, {s.face1, 2}, {s.face2, 2}, {s.e12, 2}, {s.e1, 2}, {s.e3, 2}}));
    OM_delete_object(sized);
    EXPECT_EQ(HOST_memory_outstanding(), before); // the host's arrays are freed
}

TEST_F(Expansion, OtherEntitiesAreSelectedAloneAndNothingHappensWithoutEntityOrMap)
{
    tag_t point = selectionUtilsEntity(), plane = selectionUtilsEntity();
    HOST_set_entity_type(plane, 46);
    CB::GEOMETRY__AddEntityToSelectedObjects(point, map);
    CB::GEOMETRY__AddEntityToSelectedObjects(plane, map);
    CB::GEOMETRY__AddEntityToSelectedObjects(NULL_TAG, map);
    CB::GEOMETRY__AddEntityToSelectedObjects(s.face1, nullptr);
    EXPECT_EQ(contents(map), (std::map<tag_t, int>{{point, 1}, {plane, 1}}));
}

// An index out of range while the related objects are collected ends the expansion quietly with what was
// recorded; any other error passes on, after the same partial record.
TEST_F(Expansion, AnIndexOutOfRangeEndsItQuietlyAnyOtherErrorPassesOn)
{
    // Each expansion in a map of its own, gone afterwards, so that the host's arrays show if one is kept.
    long before = HOST_memory_outstanding();
    // The second argument is the number of queries that still succeed before one fails with the
    // given error. Inside the lambda, the first parameter hides the function of the same name.
    auto expand = [&](tag_t selectionUtilsEntity, int after, int error) {
        OM_tag_int_map* own = OM_tag_int_mapFactory::create(nullptr);
        HOST_fail_brep_query(after, error);
        // Answers 0 when nothing was raised, so a swallowed error and its partial record can be
        // compared as one pair. The contents are copied out before the map is deleted.
        int raised = mtest::ErrorNumber([&] { CB::GEOMETRY__AddEntityToSelectedObjects(selectionUtilsEntity, own); });
        std::map<tag_t, int> got = contents(own);
        OM_delete_object(own);
        return std::pair{raised, got};
    };
    // The face's body comes; its edges fail.
    EXPECT_EQ(expand(s.face1, 1, 580100), std::pair(0, std::map<tag_t, int>{{s.face1, 1}, {s.body, 2}}));
    // A body's faces come, the first parameter box fails.
    EXPECT_EQ(expand(s.body, 1, 580100), std::pair(0, std::map<tag_t, int>{{s.body, 1}}));
    // The edge's faces come, its body fails.
    EXPECT_EQ(expand(s.e12, 1, 580100),
              std::pair(0, std::map<tag_t, int>{{s.e12, 1}, {s.face1, 2}, {s.face2, 2}}));
    // The same query fails as just before, with another number: the record is the same, but the
    // error now gets through.
    EXPECT_EQ(expand(s.e12, 1, 580106),
              std::pair(580106, std::map<tag_t, int>{{s.e12, 1}, {s.face1, 2}, {s.face2, 2}}));
    EXPECT_EQ(HOST_memory_outstanding(), before);

    // Fails the very first query. The error still names brep as the file it was raised in, and
    // passing it on adds one position, in the selection utilities.
    HOST_fail_brep_query(0, 1990000);
    auto e = mtest::Raised([&] { CB::GEOMETRY__AddEntityToSelectedObjects(s.face2, map); });
    EXPECT_EQ(e.Number(), 1990000);
    EXPECT_EQ(e.File(), "brep");
    ASSERT_EQ(e.Positions().size(), 1u);
    EXPECT_NE(e.Positions()[0].find("CamBuilder_GeometrySelectionDataUtils"), std::string::npos);
}

// Null for entity 0, an empty collector, a failed creation and an initialisation that answers other than 1; only
// an initialisation that raises is noted. No item is left behind.
TEST(GeometryItems, CreatedOnlyForAnEntityTheCoreInitialises)
{
    Lists f;
    tag_t e = selectionUtilsEntity(), zero = selectionUtilsEntity(), raising = selectionUtilsEntity();
    tag_t empty = HOST_create_collector({})->GetObjectTag();
    HOST_fail_init_item(zero, 0);
    HOST_fail_init_item(raising, 0, 1990999);
    EXPECT_EQ(CB::GEOMETRY__CreateGeometryItem(f.list, NULL_TAG, 0.1, CAMGEOM_HOLES_none, MATERIAL_SIDE_1), nullptr);
    EXPECT_EQ(CB::GEOMETRY__CreateGeometryItem(f.list, empty, 0.1, CAMGEOM_HOLES_none, MATERIAL_SIDE_1), nullptr);
    EXPECT_EQ(CB::GEOMETRY__CreateGeometryItem(f.list, zero, 0.1, CAMGEOM_HOLES_none, MATERIAL_SIDE_1), nullptr);
    // The entity is a valid one, so null here comes only from the failed creation.
    HOST_fail_next_create_item();
    EXPECT_EQ(CB::GEOMETRY__CreateGeometryItem(f.list, e, 0.1, CAMGEOM_HOLES_none, MATERIAL_SIDE_1), nullptr);
    EXPECT_EQ(f.list->count, 0);
    EXPECT_TRUE(HOST_notes().empty());

    // The raised error does not reach the caller; the note with the entity's tag is what tells of
    // it, and the item is off the list again.
    EXPECT_EQ(CB::GEOMETRY__CreateGeometryItem(f.list, raising, 0.1, CAMGEOM_HOLES_none, MATERIAL_SIDE_1), nullptr);
    EXPECT_EQ(f.list->count, 0);
    ASSERT_EQ(HOST_notes().size(), 1u);
    EXPECT_EQ(HOST_notes()[0].text, "->Object (eid = " + std::to_string(raising) + ") can not be initialized.\n");
    EXPECT_EQ(HOST_notes()[0].file, "CamBuilder_GeometrySelectionDataUtils");

    tag_t members = HOST_create_collector({e})->GetObjectTag();
    RING_node_s* item = CB::GEOMETRY__CreateGeometryItem(f.list, members, 0.1, CAMGEOM_HOLES_all, MATERIAL_SIDE_2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(f.list->count, 1);
    const auto* data = static_cast<CAMGEOM_item_s*>(item->data);
    // The item refers to the collector and not to the entity inside it.
    EXPECT_EQ(data->entity, members);
    EXPECT_EQ(data->tolerance, 0.1);
    EXPECT_EQ(data->holeStatus, CAMGEOM_HOLES_all);
    EXPECT_EQ(data->materialSide, MATERIAL_SIDE_2);
}

TEST(GeometryItems, CamDataIsFetchedOnceAndCachedInTheItem)
{
    Lists f;
    EXPECT_EQ(CB::GEOMETRY__GetItemAppData(nullptr), nullptr);
    RING_node_s* bare = f.add(selectionUtilsEntity());
    EXPECT_EQ(CB::GEOMETRY__GetItemAppData(bare), nullptr);
    RING_node_s* item = f.add(selectionUtilsEntity());
    double tolerances[2] = {0.01, 0.02};
    int orientation[2] = {0, 0};
    CAMGEOM_init_item_cutapp(f.list, item, true, NULL_TAG, true, tolerances, false, 0, false, 0, 0, 0, false, 0, false,
                             MATERIAL_SIDE_1, false, nullptr, false, 0, 0.3, false, CAMGEOM_HOLES_none, orientation, 0);
    // Taken after the lookups above, so the count below covers two calls for one item: the first
    // queries the core, the second reads the pointer kept in the item.
    int queries = HOST_app_data_queries();
    CUTAPP_data_s* data = CB::GEOMETRY__GetItemAppData(item);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->draftAngle, 0.3);
    EXPECT_EQ(CB::GEOMETRY__GetItemAppData(item), data);
    EXPECT_EQ(HOST_app_data_queries(), queries + 1);
    EXPECT_EQ(static_cast<CAMGEOM_item_s*>(item->data)->cutapp, data);
}

TEST(Collectors, TheCollectorOfATagAndWhetherAListHoldsIt)
{
    Lists f;
    SC_collector* a = HOST_create_collector({selectionUtilsEntity()});
    SC_collector* b = HOST_create_collector({selectionUtilsEntity()});
    tag_t point = selectionUtilsEntity();
    EXPECT_EQ(CB::GEOMETRY__AskCollectorOfTag(NULL_TAG), nullptr);
    EXPECT_EQ(CB::GEOMETRY__AskCollectorOfTag(a->GetObjectTag()), a);
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::GEOMETRY__AskCollectorOfTag(point); }), 580106);
    // With checking on, the number is the same, but the error comes from the utilities' own test
    // of the class. The level is set back so that the rest of the test runs unchecked.
    MACH__checking_level = 1;
    auto e = mtest::Raised([&] { CB::GEOMETRY__AskCollectorOfTag(point); });
    EXPECT_EQ(e.Number(), 580106);
    EXPECT_EQ(e.File(), "CamBuilder_GeometrySelectionDataUtils"); // the class test comes first
    MACH__checking_level = 0;

    EXPECT_FALSE(CB::GEOMETRY__IsCollectorInGeomList(a, f.list));
    // The plain point comes first, so the search has to get past an item that holds no collector.
    f.add(point);
    f.add(a->GetObjectTag());
    EXPECT_TRUE(CB::GEOMETRY__IsCollectorInGeomList(a, f.list));
    EXPECT_FALSE(CB::GEOMETRY__IsCollectorInGeomList(b, f.list));
    EXPECT_FALSE(CB::GEOMETRY__IsCollectorInGeomList(nullptr, f.list));
    EXPECT_FALSE(CB::GEOMETRY__IsCollectorInGeomList(a, nullptr));

    // Read before the deletion, since the pointer must not be used afterwards. A deleted object
    // raises 580105, an object of the wrong class 580106.
    tag_t gone = b->GetObjectTag();
    OM_delete_object(b);
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::GEOMETRY__AskCollectorOfTag(gone); }), 580105);
}

std::vector<tag_t> selectionUtilsEntitiesOf(SC_rule_t rule)
{
    std::vector<tag_t> e;
    SC_ask_rule_entities(rule, e);
    return e;
}

struct Pruning : testing::Test, mtest::Fixture {
    SC_collector* sc = HOST_create_collector({});
    OM_tag_int_map* drop = OM_tag_int_mapFactory::create(nullptr);
    SC_rule_t rule(int typeClass, std::vector<tag_t> entities, tag_t x = NULL_TAG)
    {
        return sc->add_rule(typeClass, static_cast<int>(entities.size()), entities.data(), x);
    }
    // Clears first, so a call replaces the earlier set instead of adding to it.
    void dropping(std::vector<tag_t> entities)
    {
        drop->clear();
        for (tag_t t : entities)
            drop->insert(t, 1);
    }
};

// Rules that keep some entities take them as input of their class's kind; rules that keep none go after the
// walk; rules that keep all and rules of other classes stay as they were.
TEST_F(Pruning, RewritesWhatKeepsSomeAndRemovesWhatKeepsNone)
{
    std::vector<tag_t> e;
    for (int i = 0; i < 10; ++i)
        e.push_back(selectionUtilsEntity());
    SC_rule_t faces = rule(1, {e[0], e[1]});
    SC_rule_t bodies = rule(2, {e[2], e[3]});
    SC_rule_t curves = rule(3, {e[4], e[5]});
    SC_rule_t lost = rule(1, {e[6]});
    SC_rule_t whole = rule(1, {e[7]});
    SC_rule_t other = rule(4, {e[8], e[9]});
    // The first three rules lose one of two entities each, the fourth its only one, the fifth
    // none. The last holds the dropped e[9] as well, but its class 4 is not pruned.
    dropping({e[1], e[2], e[5], e[6], e[9]});

    UNDO_PYX_mark_t m = mark();
    CB::GEOMETRY__PruneCollector(sc, drop);
    EXPECT_EQ(selectionUtilsEntitiesOf(faces), std::vector<tag_t>{e[0]});
    EXPECT_EQ(selectionUtilsEntitiesOf(bodies), std::vector<tag_t>{e[3]});
    EXPECT_EQ(selectionUtilsEntitiesOf(curves), std::vector<tag_t>{e[4]});
    // The input kind follows the rule's class: 13 for class 1, 0 for class 2, 28 for class 3. A
    // rule that was not rewritten answers -1.
    EXPECT_EQ(SC_ask_rule_input_kind(faces), 13);
    EXPECT_EQ(SC_ask_rule_input_kind(bodies), 0);
    EXPECT_EQ(SC_ask_rule_input_kind(curves), 28);
    EXPECT_EQ(SC_ask_rule_type_class(lost), 0); // gone
    EXPECT_EQ(SC_ask_rule_input_kind(whole), -1);
    EXPECT_EQ(selectionUtilsEntitiesOf(other), (std::vector<tag_t>{e[8], e[9]}));
    EXPECT_EQ(SC_ask_rule_input_kind(other), -1);
    EXPECT_EQ(sc->ask_rule_count(), 5);

    // The undo has to bring back the removed rule as well as the old entities and the old input
    // kind of the rewritten ones.
    undo_to(m);
    EXPECT_EQ(sc->ask_rule_count(), 6);
    EXPECT_EQ(selectionUtilsEntitiesOf(faces), (std::vector<tag_t>{e[0], e[1]}));
    EXPECT_EQ(SC_ask_rule_input_kind(faces), -1);
}

TEST_F(Pruning, ACollectorWhoseRulesAllLoseTheirEntitiesEndsWithNone)
{
    tag_t a = selectionUtilsEntity(), b = selectionUtilsEntity(), c = selectionUtilsEntity();
    rule(1, {a, b});
    rule(3, {c});
    dropping({a, b, c});
    CB::GEOMETRY__PruneCollector(sc, drop);
    EXPECT_EQ(sc->ask_rule_count(), 0);
    EXPECT_TRUE(sc->is_empty());
    CB::GEOMETRY__PruneCollector(nullptr, drop);
    CB::GEOMETRY__PruneCollector(sc, nullptr);
}

// Entities are compared as displayed, in the occurrence of the rule's transform when the collector works on
// occurrences and the transform is no "pilo" one; the kept ones go back as prototypes.
TEST_F(Pruning, ComparesDisplayedEntitiesInTheirOccurrences)
{
    tag_t x = xform(), pilo = xform();
    HOST_set_pilo_xform(pilo, true);
    tag_t p1 = selectionUtilsEntity(), p2 = selectionUtilsEntity(), p3 = selectionUtilsEntity(), ref = selectionUtilsEntity(), shown = selectionUtilsEntity();
    tag_t o1 = HOST_create_occurrence(p1, x);
    HOST_create_occurrence(p2, x);
    HOST_create_occurrence(p3, pilo);
    HOST_set_displayed_entity(ref, shown);
    SC_rule_t inOccurrences = rule(1, {p1, p2}, x);
    SC_rule_t inPilo = rule(2, {p3, p1}, pilo);
    SC_rule_t references = rule(3, {ref, p2});
    // Trace for {p1, p2}: on prototypes p2 is in the set and p1 stays; on occurrences p1 is
    // compared as o1 and dropped, while p2 is compared as its own occurrence, which is not in the
    // set, and stays. For the pilo transform p3 is compared as itself both times.
    dropping({o1, p3, shown, p2});

    for (bool onOccurrences : {false, true}) {
        SCOPED_TRACE(onOccurrences);
        // Each pass starts from the same rules, because the undo at its end takes back the
        // pruning.
        UNDO_PYX_mark_t m = mark();
        sc->set_works_on_occurrences(onOccurrences);
        CB::GEOMETRY__PruneCollector(sc, drop);
        if (onOccurrences) // o1 goes, o2 stays and goes back as p2
            EXPECT_EQ(selectionUtilsEntitiesOf(inOccurrences), std::vector<tag_t>{p2});
        else // p2 goes
            EXPECT_EQ(selectionUtilsEntitiesOf(inOccurrences), std::vector<tag_t>{p1});
        EXPECT_EQ(selectionUtilsEntitiesOf(inPilo), std::vector<tag_t>{p1});
        EXPECT_EQ(SC_ask_rule_type_class(references), 0); // shown and p2 both dropped
        undo_to(m);
    }
}

TEST_F(Pruning, RewritingARuleTakesPrototypesOfOccurrencesAndLeavesOtherClassesAlone)
{
    tag_t p = selectionUtilsEntity(), q = selectionUtilsEntity(), x = xform();
    tag_t occ = HOST_create_occurrence(p, x);
    SC_rule_t curves = rule(3, {q});
    SC_rule_t other = rule(7, {q});
    tag_t entities[] = {occ, q};
    // The occurrence goes in as its prototype p; q, which is no occurrence, goes in unchanged.
    CB::GEOMETRY__SetRuleEntities(curves, 2, entities);
    EXPECT_EQ(selectionUtilsEntitiesOf(curves), (std::vector<tag_t>{p, q}));
    EXPECT_EQ(SC_ask_rule_input_kind(curves), 28);
    // Four calls that must change nothing: a rule of class 7, a count of zero, a null array and a
    // null rule.
    CB::GEOMETRY__SetRuleEntities(other, 2, entities);
    CB::GEOMETRY__SetRuleEntities(curves, 0, entities);
    CB::GEOMETRY__SetRuleEntities(curves, 1, nullptr);
    CB::GEOMETRY__SetRuleEntities({NULL_TAG, 0}, 1, entities);
    EXPECT_EQ(selectionUtilsEntitiesOf(other), std::vector<tag_t>{q});
    EXPECT_EQ(selectionUtilsEntitiesOf(curves), (std::vector<tag_t>{p, q}));
}

TEST_F(Pruning, GivesItsWorkingMemoryBack)
{
    tag_t a = selectionUtilsEntity(), b = selectionUtilsEntity(), c = selectionUtilsEntity();
    // One rule is rewritten and one removed, so the memory of both paths is counted.
    rule(1, {a, b});
    rule(2, {c});
    dropping({b, c});
    long before = HOST_memory_outstanding();
    CB::GEOMETRY__PruneCollector(sc, drop);
    EXPECT_EQ(sc->ask_rule_count(), 1);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

// Surfaces (geometry kinds 3, 5, 6, 8, 9) are evaluated half-way along their first parameter range with the item's
// draft angle, side and the tool axis, the normal turned for side 2; other items take the core's point and normal
// as they are. A normal not longer than the tolerance, or a side that is neither 1 nor 2, gives nothing.
TEST(MaterialSide, SurfacesAreEvaluatedOtherItemsAsked)
{
    Lists f;
    const double axis[3] = {0, 0, 1};
    double point[3] = {1, 2, 3}, normal[3] = {0, 0.5, 0};
    for (int geomClass : {3, 5, 6, 8, 9, 0, 1, 2, 4, 7}) {
        bool surface = geomClass == 3 || geomClass == 5 || geomClass == 6 || geomClass == 8 || geomClass == 9;
        for (MATERIAL_SIDE side : {MATERIAL_SIDE_1, MATERIAL_SIDE_2}) {
            SCOPED_TRACE(testing::Message() << "class " << geomClass << ", side " << side);
            tag_t e = selectionUtilsEntity();
            if (surface)
                HOST_script_surface(e, {{2, 6}, {1, 2, 3}, {0, 0.5, 0}});
            else
                HOST_set_point_normal(e, point, normal);
            RING_node_s* item = f.add(e, side, geomClass);
            VORN::Math::Point3 p;
            VORN::Math::Vector3 n;
            // Calls pile up over the loop, so the increase is checked: one for a surface and none
            // for other items.
            size_t calls = HOST_surface_calls().size();
            ASSERT_TRUE(CB::GEOMETRY__FindMaterialSideVector(f.list, item, axis, &p, &n));
            EXPECT_EQ((std::vector<double>{p.x, p.y, p.z}), (std::vector<double>{1, 2, 3}));
            // The scripted surface gives the same normal for both sides, so the minus sign shows
            // that it is turned after the evaluation, although the side is passed to that call
            // too. The length 0.5 is kept; the result is not made a unit vector.
            double turned = surface && side == MATERIAL_SIDE_2 ? -0.5 : 0.5;
            EXPECT_EQ((std::vector<double>{n.x, n.y, n.z}), (std::vector<double>{0, turned, 0}));
            ASSERT_EQ(HOST_surface_calls().size(), calls + (surface ? 1 : 0));
            if (surface) {
                const HOST_SurfaceCall& call = HOST_surface_calls().back();
                EXPECT_EQ(call.entity, e);
                EXPECT_EQ(call.materialSide, side);
                EXPECT_EQ(call.toolAxis, (std::array<double, 3>{0, 0, 1}));
                // Half-way along the scripted range from 2 to 6: (2 + 6) / 2 = 4. The second
                // parameter is 0.
                EXPECT_EQ(call.u, 4);
                EXPECT_EQ(call.v, 0);
                EXPECT_EQ(call.draftAngle, 0);
            }
        }
    }
}

TEST(MaterialSide, DraftAngleComesFromTheItemsCamData)
{
    Lists f;
    const double axis[3] = {1, 0, 0};
    tag_t e = selectionUtilsEntity();
    HOST_script_surface(e, {{0, 1}, {0, 0, 0}, {1, 0, 0}});
    RING_node_s* item = f.add(e, MATERIAL_SIDE_1, 5);
    int orientation[2] = {0, 0};
    CAMGEOM_init_item_cutapp(f.list, item, true, e, false, nullptr, false, 0, false, 0, 0, 0, false, 0, false,
                             MATERIAL_SIDE_1, false, nullptr, false, 0, 0.25, false, CAMGEOM_HOLES_none, orientation,
                             5);
    VORN::Math::Point3 p;
    VORN::Math::Vector3 n;
    ASSERT_TRUE(CB::GEOMETRY__FindMaterialSideVector(f.list, item, axis, &p, &n));
    // The 0.25 stored with the CAM data reaches the evaluation; u is the middle of the range 0 to
    // 1.
    EXPECT_EQ(HOST_surface_calls().back().draftAngle, 0.25);
    EXPECT_EQ(HOST_surface_calls().back().u, 0.5);
}

TEST(MaterialSide, NothingWithoutArgumentsANormalOrASide)
{
    Lists f;
    const double axis[3] = {0, 0, 1};
    double point[3] = {0, 0, 0};
    // Start values that differ from the points and normals set below, so the later checks show
    // that a refused call leaves both outputs alone.
    VORN::Math::Point3 p{7, 7, 7};
    VORN::Math::Vector3 n{7, 7, 7};
    auto find = [&](RING_node_s* item) { return CB::GEOMETRY__FindMaterialSideVector(f.list, item, axis, &p, &n); };

    tag_t shortNormal = selectionUtilsEntity(), noSide = selectionUtilsEntity(), unknown = selectionUtilsEntity(), noSurface = selectionUtilsEntity(), justLong = selectionUtilsEntity();
    // The limit is exclusive: 0.001 is refused and 0.0011 accepted. Both are below the 0.01 the
    // items carry, so the item's own tolerance is not the limit meant.
    double tiny[3] = {0, 0, 0.001}, unit[3] = {0, 0, 1}, longer[3] = {0, 0, 0.0011};
    HOST_set_point_normal(shortNormal, point, tiny);
    HOST_set_point_normal(noSide, point, unit);
    HOST_set_point_normal(justLong, point, longer);
    RING_node_s* item = f.add(shortNormal);
    EXPECT_FALSE(find(item)); // exactly the tolerance
    EXPECT_FALSE(find(f.add(noSide, MATERIAL_SIDE_none)));
    // No point and normal were set for this entity, and no surface for the next, so the core has
    // nothing to give.
    EXPECT_FALSE(find(f.add(unknown)));
    EXPECT_FALSE(find(f.add(noSurface, MATERIAL_SIDE_1, 3)));
    EXPECT_EQ(p.x, 7); // nothing written
    EXPECT_EQ(n.z, 7);
    EXPECT_TRUE(find(f.add(justLong)));
    EXPECT_FALSE(CB::GEOMETRY__FindMaterialSideVector(nullptr, item, axis, &p, &n));
    EXPECT_FALSE(CB::GEOMETRY__FindMaterialSideVector(f.list, nullptr, axis, &p, &n));
    EXPECT_FALSE(CB::GEOMETRY__FindMaterialSideVector(f.list, item, nullptr, &p, &n));
}

// The variable is read at the first call and kept; a host reset makes it read again.
TEST(SetNumbers, ShownWhileTheVariableIsEnabled)
{
    // The variable has to be absent before the first call, because that call's reading is the one
    // kept.
    unsetenv("TESKA_CAM_UI_SHOW_SET_NUMBER_IN_GWIF");
    EXPECT_FALSE(CB::GEOMETRY__IsShowSetNumberGwif());
    setenv("TESKA_CAM_UI_SHOW_SET_NUMBER_IN_GWIF", "1", 1);
    EXPECT_FALSE(CB::GEOMETRY__IsShowSetNumberGwif());
    HOST_reset();
    EXPECT_TRUE(CB::GEOMETRY__IsShowSetNumberGwif());
    // The variable is set here, but to off, so being set is not enough to enable it.
    setenv("TESKA_CAM_UI_SHOW_SET_NUMBER_IN_GWIF", "off", 1);
    HOST_reset();
    EXPECT_FALSE(CB::GEOMETRY__IsShowSetNumberGwif());
    // The environment belongs to the whole process and would reach tests that run later.
    unsetenv("TESKA_CAM_UI_SHOW_SET_NUMBER_IN_GWIF");
}

} // namespace
