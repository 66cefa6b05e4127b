// Model geometry of the host: entity types, smart objects and their copies, planes that
// watch for modifications, XForms, and the clearance geometry of a PARAM.
#include "corvane/clearance.hpp"
#include "corvane/smart_object.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "zarric/geometry_type.hpp"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <vector>

namespace {

using Tags = std::vector<tag_t>;
using V3 = std::array<double, 3>;

// Exercises model objects through their tags: a test creates them with HOST_ calls, asks the
// services about them and compares plain arrays or tag lists. The helpers coordinates and
// clearances turn the services' output parameters into values that can be compared directly. Two
// tests take an undo mark in between, because both an object's state and its existence must come
// back when the mark is undone. The last two tests need no model and check a persistent block and
// an error's contents.
V3 coordinates(tag_t point)
{
    V3 p;
    ES_ask_coordinates_of_point(point, p.data());
    return p;
}

TEST(EntityTypes, ComeFromTheClassUnlessATestSetsOne)
{
    mtest::Fixture f;
    tag_t point = HOST_create_point(0, 0, 0);
    tag_t plane = HOST_create_plane({0, 0, 0}, {0, 0, 1});
    tag_t xform = HOST_create_xform({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    tag_t direction = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(RM_ask_entity_type(point), 2);
    EXPECT_EQ(RM_ask_entity_type(plane), 46);
    EXPECT_EQ(RM_ask_entity_type(xform), 219);
    EXPECT_EQ(RM_ask_entity_type(direction), 217);
    EXPECT_EQ(RM_ask_entity_type(NULL_TAG), 0);
    // A type set by a test hides the one from the class, and setting -1 takes it away again.
    HOST_set_entity_type(point, 111);
    EXPECT_EQ(RM_ask_entity_type(point), 111);
    HOST_set_entity_type(point, -1);
    EXPECT_EQ(RM_ask_entity_type(point), 2);
    // The tag outlives its object; asking about it then answers 0, as for the null tag, and does
    // not raise.
    OM_delete_object(TAG_ask_pointer_of_tag(plane));
    EXPECT_EQ(RM_ask_entity_type(plane), 0);
}

TEST(SmartObjects, CopiesHaveTheGeometryOfTheOriginalUnlessRefused)
{
    mtest::Fixture f;
    tag_t point = HOST_create_point(1, 2, 3);
    tag_t direction = HOST_create_direction({1, 1, 1}, {0, 1, 0});
    tag_t xform = HOST_create_xform({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // This difference decides the copies below: the point can be copied, the XForm is refused.
    EXPECT_TRUE(SO_is_so(point));
    EXPECT_FALSE(SO_is_so(xform));

    tag_t copy = NULL_TAG;
    PARAM_copy_smart_object(point, &copy);
    ASSERT_NE(copy, NULL_TAG);
    EXPECT_NE(copy, point);
    EXPECT_EQ(coordinates(copy), (V3{1, 2, 3}));

    PARAM_copy_smart_object(direction, &copy);
    V3 v;
    DIRR_ask_direction(copy, v.data());
    EXPECT_EQ(v, (V3{0, 1, 0}));
    // A direction carries an origin besides its vector, and the copy must keep both.
    static_cast<IDirection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Direction"))->AskOrigin(copy, v.data());
    EXPECT_EQ(v, (V3{1, 1, 1}));

    // copy still holds the tag of the direction's copy here, so the null tag shows that a refusal
    // overwrites it.
    PARAM_copy_smart_object(xform, &copy);
    EXPECT_EQ(copy, NULL_TAG);
    HOST_fail_smart_copies(true);
    // A value other than null, so that the check proves the failing call wrote its answer.
    copy = 1;
    PARAM_copy_smart_object(point, &copy);
    EXPECT_EQ(copy, NULL_TAG);
    auto* planes = static_cast<IPlaneService*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Plane"));
    // The same switch makes the plane service's own copy fail.
    EXPECT_EQ(planes->Copy(HOST_create_plane({0, 0, 0}, {0, 0, 1})).plane, NULL_TAG);
}

TEST(SmartObjects, ParametersObjectIsNullUntilGiven)
{
    mtest::Fixture f;
    tag_t point = HOST_create_point(0, 0, 0);
    tag_t parms = HOST_create_point(1, 1, 1);
    EXPECT_EQ(SO_ask_parms(point), nullptr);
    // The parameters object is given as a tag but comes back as a pointer.
    HOST_set_so_parms(point, parms);
    EXPECT_EQ(SO_ask_parms(point), TAG_ask_pointer_of_tag(parms));
    EXPECT_EQ(SO_ask_parms(NULL_TAG), nullptr);
}

TEST(Planes, RecordModificationsOnlyWhileWatchedAndUndo)
{
    mtest::Fixture f;
    // The normal is given with length 2 and is read back as a unit vector.
    tag_t t = HOST_create_plane({0, 0, 5}, {0, 0, 2});
    auto* p = static_cast<PLANE*>(TAG_ask_pointer_of_tag(t));
    auto* queries = static_cast<IPlane*>(ZELTA::ClassInitializer::GetUnjournalledInterface("IPlane"));
    V3 normal;
    queries->AskNormal(t, normal.data());
    EXPECT_EQ(normal, (V3{0, 0, 1}));

    HOST_set_plane(t, {0, 0, 6}, {0, 0, 1});
    EXPECT_FALSE(p->WasModified());
    // The mark is taken after the move to 6, so the undo leads back to 6 and not to the 5 of the
    // creation.
    UNDO_PYX_mark_t m = f.mark();
    p->WatchModifications(true);
    // The move made before watching began does not count as a modification.
    EXPECT_FALSE(p->WasModified());
    HOST_set_plane(t, {0, 0, 7}, {0, 0, 1});
    EXPECT_TRUE(p->WasModified());
    p->WatchModifications(true); // a restart forgets what was recorded
    EXPECT_FALSE(p->WasModified());
    // Marking by hand counts without any move of the plane.
    p->MarkAsModified();
    EXPECT_TRUE(p->WasModified());
    // One undo takes back the watching, the recorded modification and the move to 7.
    f.undo_to(m);
    EXPECT_FALSE(p->IsWatching());
    EXPECT_FALSE(p->WasModified());
    V3 origin;
    queries->AskOrigin(t, origin.data());
    EXPECT_EQ(origin, (V3{0, 0, 6}));
}

TEST(Planes, FromAnXFormLieOnItsOriginNormalToZ)
{
    mtest::Fixture f;
    // The axes given are X = (0, 1, 0) and Y = (0, 0, 1), so Z is their cross product (1, 0, 0),
    // the normal expected below.
    tag_t xform = HOST_create_xform({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
    tag_t plane = CAM_GEOMETRY_TYPE_create_plane_from_xform(xform);
    ASSERT_EQ(RM_ask_entity_type(plane), 46);
    const auto* p = static_cast<PLANE*>(TAG_ask_pointer_of_tag(plane));
    EXPECT_EQ((V3{p->m_origin[0], p->m_origin[1], p->m_origin[2]}), (V3{1, 2, 3}));
    EXPECT_EQ((V3{p->m_normal[0], p->m_normal[1], p->m_normal[2]}), (V3{1, 0, 0}));
    // A plane is no XForm: the answer is the null tag, not an error.
    EXPECT_EQ(CAM_GEOMETRY_TYPE_create_plane_from_xform(plane), NULL_TAG);
    HOST_fail_plane_from_xform(true);
    EXPECT_EQ(CAM_GEOMETRY_TYPE_create_plane_from_xform(xform), NULL_TAG);
}

// Null entries stay in the result as null tags, so an empty list and a list with one empty entry
// can be told apart. The array belongs to the caller and is freed here; the clearance objects are
// not.
Tags clearances(PARAM* p)
{
    Cam::Clrgeom** list = nullptr;
    int n = p->ask_clearance_geometry(&list);
    Tags tags;
    for (int i = 0; i < n; ++i)
        tags.push_back(list[i] ? list[i]->GetObjectTag() : NULL_TAG);
    SM_free(list);
    return tags;
}

TEST(ClearanceGeometry, InheritsUntilSetAndDeletesWhatItReplaces)
{
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    // With nothing set on the operation or its group the list is empty, and that still counts as
    // inherited.
    EXPECT_EQ(clearances(o), Tags{});
    EXPECT_TRUE(o->is_clearance_geometry_inherited());

    Cam::Clrgeom* sphere = HOST_create_clearance(Cam::CLRGEOM_SPHERE);
    g->set_clearance_geometry(1, &sphere);
    EXPECT_EQ(clearances(o), Tags{sphere->GetObjectTag()});
    // Seeing the group's sphere does not make it the operation's own.
    EXPECT_TRUE(o->is_clearance_geometry_inherited());

    auto* plane = static_cast<SO*>(TAG_ask_pointer_of_tag(HOST_create_plane({0, 0, 1}, {0, 0, 1})));
    Cam::Clrgeom* own = Cam::ClrgeomPlaneFactory::Create(f.part(), plane);
    EXPECT_EQ(own->GetKind(), Cam::CLRGEOM_PLANE);
    EXPECT_EQ(static_cast<Cam::ClrgeomPlane*>(own)->GetPlane(), plane);
    o->set_clearance_geometry(1, &own);
    EXPECT_FALSE(o->is_clearance_geometry_inherited());
    EXPECT_EQ(clearances(o), Tags{own->GetObjectTag()});
    EXPECT_NE(TAG_ask_pointer_of_tag(sphere->GetObjectTag()), nullptr); // the group's stays

    // The tag is saved because the object goes away with the next set; a tag can still be looked
    // up after that, the pointer can't be used.
    tag_t ownTag = own->GetObjectTag();
    UNDO_PYX_mark_t m = f.mark();
    Cam::Clrgeom* none = nullptr;
    // A list of one null entry is a setting of its own: it deletes the old plane clearance and
    // does not fall back to the group's sphere.
    o->set_clearance_geometry(1, &none);
    EXPECT_EQ(clearances(o), Tags{NULL_TAG});
    EXPECT_EQ(TAG_ask_pointer_of_tag(ownTag), nullptr);
    // The deleted object returns under the same tag.
    f.undo_to(m);
    EXPECT_EQ(clearances(o), Tags{ownTag});
    EXPECT_NE(TAG_ask_pointer_of_tag(ownTag), nullptr);
}

TEST(ClearanceGeometry, PlanesAreEqualForTheSamePlaceAndKindsForTheSameKind)
{
    mtest::Fixture f;
    auto plane = [](V3 origin, V3 normal) {
        return static_cast<SO*>(TAG_ask_pointer_of_tag(HOST_create_plane(origin, normal)));
    };
    SO* a = plane({0, 0, 1}, {0, 0, 1});
    Cam::Clrgeom* onA = Cam::ClrgeomPlaneFactory::Create(f.part(), a);
    // Two separate clearance objects on one plane are equal.
    EXPECT_TRUE(onA->IsEqual(Cam::ClrgeomPlaneFactory::Create(f.part(), a)));
    // Places are compared with a tolerance: a shift of 1e-11 still counts as the same place, while
    // 1e-9 on the next line does not.
    EXPECT_TRUE(onA->IsEqual(Cam::ClrgeomPlaneFactory::Create(f.part(), plane({0, 0, 1 + 1e-11}, {0, 0, 1}))));
    EXPECT_FALSE(onA->IsEqual(Cam::ClrgeomPlaneFactory::Create(f.part(), plane({0, 0, 1 + 1e-9}, {0, 0, 1}))));
    EXPECT_FALSE(onA->IsEqual(Cam::ClrgeomPlaneFactory::Create(f.part(), plane({0, 0, 1}, {0, 1, 0}))));
    // For planes the same kind is not enough, unlike the points below, which are equal by kind
    // alone.
    EXPECT_FALSE(onA->IsEqual(HOST_create_clearance(Cam::CLRGEOM_PLANE)));
    EXPECT_FALSE(onA->IsEqual(nullptr));
    EXPECT_TRUE(HOST_create_clearance(Cam::CLRGEOM_POINT)->IsEqual(HOST_create_clearance(Cam::CLRGEOM_POINT)));
    EXPECT_FALSE(HOST_create_clearance(Cam::CLRGEOM_POINT)->IsEqual(HOST_create_clearance(Cam::CLRGEOM_SPHERE)));
}

TEST(PersistentBlocks, CountUntilDeleted)
{
    long before = HOST_memory_outstanding();
    auto* block = static_cast<tag_t*>(CMEM_private_alloc_persistent(3, sizeof(tag_t), __LINE__, __FILE__));
    // The block comes filled with zeros, checked on its last element.
    EXPECT_EQ(block[2], 0u);
    EXPECT_EQ(HOST_memory_outstanding(), before + 1);
    CMEM_private_delete_object(block, __LINE__, __FILE__);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

TEST(Errors, InternalErrorRaisesItsNumber)
{
    auto e = mtest::Raised([] { ERROR_internal("CamBuilder_X", 7, "cannot %s", "convert"); });
    // The format arguments are already put into the message, and the first argument is reported as
    // the file.
    EXPECT_EQ(e.Number(), ERROR_INTERNAL_NUMBER);
    EXPECT_EQ(e.Message(), "cannot convert");
    EXPECT_EQ(e.File(), "CamBuilder_X");
}

} // namespace
