// Plane items: the lower-limit plane over planes, XForms and inherited planes; the clearance plane of a
// non-cutting-move object; the abstract plane's stubs and registration.
#include "corvane/clearance.hpp"
#include "corvane/items.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_CamPlane.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_SmartClearancePlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "zarric/geometry_type.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int PlaneStubProbeClassId;

// A plane that keeps the abstract hooks of its base, to reach their stubs.
class PlaneStubProbe : public CamPlane {
    MERROW_OM_CLASS(PlaneStubProbe);

public:
    // The qualified call bypasses virtual dispatch, so the body in the base runs although this
    // class overrides the hook.
    tag_t BaseInitialPlaneTag() { return CamPlane::GetInitialPlaneTag(); }
    void BaseCommitPlaneTag(tag_t plane) { CamPlane::CommitPlaneTag(plane); }

protected:
    PlaneStubProbe(int a, void* b) : CamPlane(a, b) {}
    void InitCreate(PARAM* param) { CamPlane::InitCreate(param); }
    // The override answers that there is no plane, so a creation that asks for the initial plane
    // does not end in the raising stub of the base.
    tag_t GetInitialPlaneTag() override { return NULL_TAG; }
    void CommitPlaneTag(tag_t) override {}
};

class PlaneStubProbeFactory {
public:
    static PlaneStubProbe* Create(PARAM* param);
};

MERROW_CLASS_RECORD(PlaneStubProbe);
MERROW_FACTORY(PlaneStubProbe, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(PlaneStubProbe, "VORN::CamBuilder::CamPlane");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Written() spells this index out as 1201 in its text, so the two have to change together.
constexpr int kLowerLimit = 1201;
constexpr int kClearance = 6113;

// The operation is created under the group, so a value set on the group alone is what the
// operation inherits. The tests choose between an own and an inherited item by writing to o or to
// g. The fixture has to stay the first member because it makes the other two.
struct PlaneItemsTree {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
};

// This and the next three helpers build the exact text of a journal line. The tests compare whole
// lines, so a change in the journal's wording has to be followed here.
std::string PlaneItemsDeleted(tag_t tag) { return "UPDATE_log_entity_to_delete(" + std::to_string(tag) + ")"; }
std::string Written(tag_t tag) { return "set_tag_value(O, 1201, " + std::to_string(tag) + ")"; }
std::string Watched(tag_t tag) { return "PLANE::WatchModifications(" + std::to_string(tag) + ", true)"; }
std::string Marked(tag_t tag) { return "PLANE::MarkAsModified(" + std::to_string(tag) + ")"; }
// The cast is unchecked, so the tag must be that of a plane. For a tag whose object is gone the
// result is null, which the last test relies on.
PLANE* Plane(tag_t tag) { return static_cast<PLANE*>(TAG_ask_pointer_of_tag(tag)); }

// ---- the lower-limit plane

TEST(LowerLimitPlane, OwnPlaneOrNoneIsWatchedAndWritten)
{
    for (bool none : {true, false}) {
        SCOPED_TRACE(none ? "no plane" : "a plane");
        // The reset comes before the tree is built, because the objects of the tree belong to the
        // pass that follows.
        HOST_reset();
        PlaneItemsTree t;
        tag_t p = none ? NULL_TAG : HOST_create_plane({0, 0, 1}, {0, 0, 1});
        t.o->set_tag_value(kLowerLimit, p);
        CB::LowerLimitPlane* b = nullptr;
        Lines made = Fixture::journal_of([&] { b = CB::LowerLimitPlaneFactory::Create(t.o); });
        EXPECT_EQ(made, none ? Lines{} : Lines{Watched(p)});
        EXPECT_EQ(b->GetPlane(), p);
        // A tag item of the operation's own is written even when nothing changed. An item that
        // holds an XForm is treated differently and stays untouched until the plane changes.
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{Written(p)});
        // The plane belongs to the item, so the builder has nothing to delete.
        EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
        // The operation has its own value here, even when that value is the null tag, so no smart
        // plane is made to carry an inherited one.
        EXPECT_EQ(HOST_live_objects(CB::SmartPlaneCompBuilderClassId).size(), 0u);
    }
}

TEST(LowerLimitPlane, AFirstPlaneIsMarkedModifiedAnotherIsNot)
{
    PlaneItemsTree t;
    // An explicit null tag counts as a value of the operation. Leaving the item unset would bring
    // in the smart plane instead.
    t.o->set_tag_value(kLowerLimit, NULL_TAG);
    CB::LowerLimitPlane* b = CB::LowerLimitPlaneFactory::Create(t.o);
    tag_t p = HOST_create_plane({0, 0, 1}, {0, 0, 1});
    tag_t q = HOST_create_plane({0, 0, 2}, {0, 0, 1});
    // Going from no plane to p marks p as modified. Replacing p with q logs nothing and leaves q
    // unmarked, yet the commit writes q.
    EXPECT_EQ(Fixture::journal_of([&] { b->SetPlane(p); }), Lines{Marked(p)});
    EXPECT_EQ(Fixture::journal_of([&] { b->SetPlane(q); }), Lines{});
    EXPECT_FALSE(Plane(q)->WasModified());
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{Written(q)});
}

TEST(LowerLimitPlane, AnXFormIsReplacedOnlyOnceThePlaneChanged)
{
    struct Case {
        const char* name;
        bool mark;      // MarkAsModified
        bool another;   // SetPlane with a plane of the caller
    };
    const Case cases[] = {
        {"unchanged", false, false},
        {"marked modified", true, false},
        {"another plane", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        PlaneItemsTree t;
        tag_t x = HOST_create_xform({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
        t.o->set_tag_value(kLowerLimit, x);
        CB::LowerLimitPlane* b = CB::LowerLimitPlaneFactory::Create(t.o);
        // The builder shows a plane made from the XForm, not the XForm itself. Its origin takes
        // over the z of 3 from the point {1, 2, 3}.
        tag_t made = b->GetPlane();
        ASSERT_EQ(RM_ask_entity_type(made), 46);
        EXPECT_EQ(Plane(made)->m_origin[2], 3);
        EXPECT_TRUE(Plane(made)->IsWatching());
        // Made in all three cases, used or not, so the last check of the loop can require that the
        // caller's plane survives in each of them.
        tag_t mine = HOST_create_plane({0, 0, 7}, {0, 0, 1});
        if (c.mark)
            b->MarkAsModified();
        if (c.another)
            b->SetPlane(mine);
        // Read before the commit, because this is the plane the commit is expected to write: the
        // made one when it was marked, the caller's when it was replaced.
        tag_t shown = b->GetPlane();

        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        // Once the plane changed, the XForm is deleted and then the plane is written, in that
        // order. Unchanged, the item keeps its XForm and nothing is logged.
        if (c.mark || c.another)
            EXPECT_EQ(commit, (Lines{PlaneItemsDeleted(x), Written(shown)}));
        else
            EXPECT_EQ(commit, Lines{});
        Lines destroy = Fixture::journal_of([&] { b->cascade_destroy(); });
        // After the marked case the item holds the made plane, so destroying the builder leaves it
        // alone. In the other two the item holds the XForm or the caller's plane, nobody holds the
        // made one, and the builder deletes it.
        EXPECT_EQ(destroy, c.mark ? Lines{} : Lines{PlaneItemsDeleted(made)});
        // Deletions are first logged and then carried out by the update, so a check that an object
        // is still alive means something only after this call.
        UPDATE_do_update();
        EXPECT_EQ(t.o->ask_tag_value(kLowerLimit), c.mark ? made : c.another ? mine : x);
        EXPECT_TRUE(TAG_ask_pointer_of_tag(t.o->ask_tag_value(kLowerLimit)) != nullptr);
        EXPECT_TRUE(TAG_ask_pointer_of_tag(mine) != nullptr);
    }
}

// The plane made from an XForm goes at destroy unless the item holds it: never committed, or replaced by
// another plane, it is nobody's; committed, it stays the item's whatever the builder shows since.
TEST(LowerLimitPlane, ThePlaneMadeFromAnXFormGoesUnlessTheItemHoldsIt)
{
    struct Case {
        const char* name;
        bool commit;  // MarkAsModified, then CommitTo
        bool another; // then SetPlane with a plane of the caller, not committed
        bool kept;
    };
    const Case cases[] = {
        {"marked modified, not committed", false, false, false},
        {"marked modified, another plane, not committed", false, true, false},
        {"committed, then another plane", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        PlaneItemsTree t;
        tag_t x = HOST_create_xform({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
        t.o->set_tag_value(kLowerLimit, x);
        CB::LowerLimitPlane* b = CB::LowerLimitPlaneFactory::Create(t.o);
        tag_t made = b->GetPlane();
        // Marked in all three cases, which shows that the commit, not the mark, hands the plane
        // over to the item.
        b->MarkAsModified();
        if (c.commit)
            b->CommitTo();
        tag_t mine = HOST_create_plane({0, 0, 7}, {0, 0, 1});
        if (c.another)
            b->SetPlane(mine);
        // In the committed case the builder already shows another plane, but that change was not
        // committed. The item still holds the made plane, so it must not be deleted.
        EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), c.kept ? Lines{} : Lines{PlaneItemsDeleted(made)});
        UPDATE_do_update();
        EXPECT_EQ(t.o->ask_tag_value(kLowerLimit), c.commit ? made : x);
        // The plane has to be alive exactly when it is kept, so one comparison checks both its
        // survival and its deletion.
        EXPECT_EQ(TAG_ask_pointer_of_tag(made) != nullptr, c.kept);
        EXPECT_TRUE(TAG_ask_pointer_of_tag(mine) != nullptr);
    }
}

TEST(LowerLimitPlane, TagsThatAreNoPlaneFailTheCreation)
{
    struct Case {
        const char* name;
        // A function rather than a tag, because the object has to be made inside the pass, after
        // the reset.
        std::function<tag_t()> tag;
        bool failConversion;
        const char* message;
    };
    const Case cases[] = {
        {"an entity of type 111",
         [] {
             tag_t t = HOST_create_point(0, 0, 0);
             // The object starts as a point and has its type overwritten, which gives a live tag
             // that is neither a plane nor an XForm.
             HOST_set_entity_type(t, 111);
             return t;
         },
         false, "CamPlane::InitCreate: invalid plane tag given."},
        {"a point", [] { return HOST_create_point(0, 0, 0); }, false,
         "CamPlane::InitCreate: invalid plane tag given."},
        {"an XForm that does not convert", [] { return HOST_create_xform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}); }, true,
         "CamPlane::InitCreate: cannot convert XForm to Plane type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        PlaneItemsTree t;
        t.o->set_tag_value(kLowerLimit, c.tag());
        // Set in each pass, to false for the first two cases, so that those fail because of the
        // tag's type and not in the conversion.
        HOST_fail_plane_from_xform(c.failConversion);
        auto e = mtest::Raised([&] { CB::LowerLimitPlaneFactory::Create(t.o); });
        EXPECT_EQ(e.Number(), ERROR_INTERNAL_NUMBER);
        EXPECT_EQ(e.Message(), c.message);
        // The error names the base class's source although a lower-limit plane was being created,
        // since the tag is checked in the creation step of the base.
        EXPECT_EQ(e.File(), "CamBuilder_CamPlane");
        // A failed creation must not leave a half-built plane object behind.
        EXPECT_EQ(HOST_live_objects(CB::CamPlaneClassId).size(), 0u);
    }
}

TEST(LowerLimitPlane, APlaneOfTheParentIsCarriedByTheSmartPlane)
{
    {
        SCOPED_TRACE("inherited");
        PlaneItemsTree t;
        tag_t p = HOST_create_plane({0, 0, 1}, {0, 0, 1});
        // The value goes on the group alone, so the operation inherits it and a smart plane is
        // made to carry it.
        t.g->set_tag_value(kLowerLimit, p);
        CB::LowerLimitPlane* b = CB::LowerLimitPlaneFactory::Create(t.o);
        ASSERT_EQ(HOST_live_objects(CB::SmartPlaneCompBuilderClassId).size(), 1u);
        // The builder shows a copy, so moving the shown plane cannot alter the plane that the
        // parent holds.
        tag_t copy = b->GetPlane();
        EXPECT_NE(copy, p);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{}); // unchanged copy
        tag_t q = HOST_create_plane({0, 0, 3}, {0, 0, 1});
        b->SetPlane(q);
        EXPECT_EQ(b->GetPlane(), q);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{Written(q)}); // once, by the smart plane
        b->cascade_destroy();
        // The smart plane goes together with the lower-limit plane that carries it.
        EXPECT_EQ(HOST_live_objects(CB::SmartPlaneCompBuilderClassId).size(), 0u);
    }
    {
        SCOPED_TRACE("no value anywhere");
        HOST_reset();
        PlaneItemsTree t;
        // With no value on the operation or its group the smart plane is still made, but it has
        // nothing to copy and shows the null tag. A plane set afterwards is written like any
        // other.
        CB::LowerLimitPlane* b = CB::LowerLimitPlaneFactory::Create(t.o);
        ASSERT_EQ(HOST_live_objects(CB::SmartPlaneCompBuilderClassId).size(), 1u);
        EXPECT_EQ(b->GetPlane(), NULL_TAG);
        tag_t q = HOST_create_plane({0, 0, 3}, {0, 0, 1});
        b->SetPlane(q);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{Written(q)});
    }
}

// An XForm of the parent is the parent's: a commit of the inherited plane, marked modified or moved, keeps it.
TEST(LowerLimitPlane, AnInheritedXFormStaysTheParents)
{
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "marked modified");
        HOST_reset();
        PlaneItemsTree t;
        tag_t x = HOST_create_xform({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
        t.g->set_tag_value(kLowerLimit, x);
        CB::LowerLimitPlane* b = CB::LowerLimitPlaneFactory::Create(t.o);
        tag_t shown = b->GetPlane();
        // Marked in both passes. For an inherited plane the mark alone causes no write; the plane
        // has to differ from the parent's, which the second pass arranges by moving it from z 3 to
        // z 9.
        b->MarkAsModified();
        if (moved)
            HOST_set_plane(shown, {0, 0, 9}, {0, 0, 1});
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), moved ? Lines{Written(shown)} : Lines{});
        b->cascade_destroy();
        // The update carries out any pending deletion, so the check that the parent's XForm is
        // alive would catch one logged by the commit or the destroy.
        UPDATE_do_update();
        EXPECT_TRUE(TAG_ask_pointer_of_tag(x) != nullptr);
        EXPECT_EQ(t.g->ask_tag_value(kLowerLimit), x);
        // Unmoved, the operation has no value of its own and still answers the parent's XForm.
        // Moved, it answers the plane that was written.
        EXPECT_EQ(t.o->ask_tag_value(kLowerLimit), moved ? shown : x);
    }
}

TEST(LowerLimitPlane, EverySetterUndoes)
{
    PlaneItemsTree t;
    tag_t x = HOST_create_xform({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    t.o->set_tag_value(kLowerLimit, x);
    CB::LowerLimitPlane* b = CB::LowerLimitPlaneFactory::Create(t.o);
    tag_t made = b->GetPlane();
    // The mark is set after the creation, so undo goes back to a builder that shows the made plane
    // over an XForm it has not replaced.
    UNDO_PYX_mark_t mark = t.f.mark("edit");
    b->SetPlane(HOST_create_plane({0, 0, 9}, {0, 0, 1}));
    b->MarkAsModified();
    b->SetSkipValidationOnCommit(true);
    // The commit lies inside the undone span too, so the value of the item has to return to the
    // XForm along with the builder's own fields.
    b->CommitTo();
    t.f.undo_to(mark);
    EXPECT_EQ(b->GetPlane(), made);
    EXPECT_EQ(t.o->ask_tag_value(kLowerLimit), x);
    EXPECT_FALSE(b->CanSkipValidationOnCommit());
    // Unchanged again: nothing written, the made plane goes.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{PlaneItemsDeleted(made)});
}

// ---- the clearance plane

struct Moves : PlaneItemsTree {
    // The z of 10 is what later tests compare with: a copy left at 10 equals this plane, and one
    // moved to 12 does not.
    tag_t p = HOST_create_plane({0, 0, 10}, {0, 0, 1});
    // The target is a parameter because a clearance set on the group is inherited by the
    // operation, which is the starting point of the tests below. An empty list is passed on with a
    // length of 0.
    void clearance(std::vector<Cam::Clrgeom*> list, PARAM* on) const
    {
        on->set_clearance_geometry(static_cast<int>(list.size()), list.data());
    }
    Cam::Clrgeom* onPlane(tag_t plane) const
    {
        // The plane tag must be that of a live object, since the pointer looked up from it is cast
        // without a check.
        return Cam::ClrgeomPlaneFactory::Create(f.part(), static_cast<SO*>(TAG_ask_pointer_of_tag(plane)));
    }
};

TEST(SmartClearancePlane, ReadsThePlaneOfAClearanceOfExactlyOnePlane)
{
    struct Case {
        const char* name;
        // The list is built by a function of the tree because its objects must be made after the
        // reset, in the pass that uses them.
        std::function<std::vector<Cam::Clrgeom*>(Moves&)> clearance;
        bool plane;
    };
    const Case cases[] = {
        {"one plane", [](Moves& m) { return std::vector<Cam::Clrgeom*>{m.onPlane(m.p)}; }, true},
        {"two objects",
         [](Moves& m) { return std::vector<Cam::Clrgeom*>{m.onPlane(m.p), HOST_create_clearance(Cam::CLRGEOM_SPHERE)}; },
         false},
        {"one point", [](Moves&) { return std::vector<Cam::Clrgeom*>{HOST_create_clearance(Cam::CLRGEOM_POINT)}; },
         false},
        {"one empty entry", [](Moves&) { return std::vector<Cam::Clrgeom*>{nullptr}; }, false},
        {"none", [](Moves&) { return std::vector<Cam::Clrgeom*>{}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Moves m;
        m.clearance(c.clearance(m), m.g);
        CB::SmartClearancePlane* b = CB::SmartClearancePlaneFactory::Create(m.o, kClearance, NULL_TAG);
        // A list of two objects gives no old plane even though its first entry is the plane. A
        // null entry and an empty list are accepted and give none either.
        EXPECT_EQ(b->GetOldPlane(), c.plane ? m.p : NULL_TAG);
        // Inherited: a copy of the plane, when there is one; the item is not read into the list.
        if (c.plane)
            EXPECT_NE(b->GetObjectTag(), m.p);
        else
            EXPECT_EQ(b->GetObjectTag(), NULL_TAG);
    }
}

TEST(SmartClearancePlane, WritesAMovedCopyAndKeepsAnEqualClearance)
{
    Moves m;
    m.clearance({m.onPlane(m.p)}, m.g);
    // The blocks below depend on the operation having no clearance of its own, since only then
    // does the builder work on a copy.
    ASSERT_TRUE(m.o->is_clearance_geometry_inherited());
    {
        SCOPED_TRACE("unchanged copy");
        CB::SmartClearancePlane* b = CB::SmartClearancePlaneFactory::Create(m.o, kClearance, NULL_TAG);
        tag_t copy = b->GetObjectTag();
        // The copy still equals the parent's plane, so nothing is written and the builder keeps
        // owning it. That is why the destroy that follows has to delete it.
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
        EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{PlaneItemsDeleted(copy)});
    }
    {
        SCOPED_TRACE("moved copy");
        CB::SmartClearancePlane* b = CB::SmartClearancePlaneFactory::Create(m.o, kClearance, NULL_TAG);
        tag_t copy = b->GetObjectTag();
        // Moving the copy from z 10 to z 12 makes it differ from the inherited clearance, which is
        // what makes the commit write.
        HOST_set_plane(copy, {0, 0, 12}, {0, 0, 1});
        // Counted before the commit, so that the one clearance object it adds can be told from
        // those already there.
        int clearances = static_cast<int>(HOST_live_objects(Cam::Clrgeom::ClassId).size());
        b->CommitTo();
        EXPECT_FALSE(m.o->is_clearance_geometry_inherited());
        Cam::Clrgeom** list = nullptr;
        ASSERT_EQ(m.o->ask_clearance_geometry(&list), 1);
        // The clearance refers to the copy itself and not to a further copy, so the plane has
        // passed from the builder to the operation.
        EXPECT_EQ(static_cast<Cam::ClrgeomPlane*>(list[0])->GetPlane()->ask_tag(), copy);
        // The list returned by the query is the caller's to free.
        SM_free(list);
        EXPECT_EQ(static_cast<int>(HOST_live_objects(Cam::Clrgeom::ClassId).size()), clearances + 1);
        // Saved again unchanged: the equal clearance stays and the one made for the comparison goes.
        Lines again = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_EQ(again, Lines{});
        EXPECT_EQ(static_cast<int>(HOST_live_objects(Cam::Clrgeom::ClassId).size()), clearances + 1);
        // The operation's clearance now uses the copy, so destroying the builder must not delete
        // it.
        EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
    }
}

// A moved copy that equals the clearance the object shows is not taken: it stays the builder's to delete.
TEST(SmartClearancePlane, ACopyTheClearanceDoesNotTakeGoesWithTheBuilder)
{
    Moves m;
    tag_t q = HOST_create_plane({0, 0, 30}, {0, 0, 1});
    m.clearance({m.onPlane(q)}, m.g);
    // The old plane passed in, at z 10, is what gets copied, while the clearance that the
    // operation inherits uses q at z 30. Moving the copy to 30 below makes the two equal in
    // position, though they stay different objects.
    CB::SmartClearancePlane* b = CB::SmartClearancePlaneFactory::Create(m.o, kClearance, m.p);
    tag_t copy = b->GetObjectTag();
    ASSERT_NE(copy, NULL_TAG);
    HOST_set_plane(copy, {0, 0, 30}, {0, 0, 1});
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    // Still inheriting shows that the commit found the clearance equal and gave the operation none
    // of its own.
    EXPECT_TRUE(m.o->is_clearance_geometry_inherited());
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{PlaneItemsDeleted(copy)});
    UPDATE_do_update();
    EXPECT_TRUE(TAG_ask_pointer_of_tag(copy) == nullptr);
    EXPECT_TRUE(TAG_ask_pointer_of_tag(q) != nullptr);
}

TEST(SmartClearancePlane, TheOwnersOldPlaneIsCopied)
{
    Moves m;
    // A sphere holds no plane to read, so the old plane can come only from the last argument. The
    // copy's z of 10 confirms its source.
    m.clearance({HOST_create_clearance(Cam::CLRGEOM_SPHERE)}, m.g);
    CB::SmartClearancePlane* b = CB::SmartClearancePlaneFactory::Create(m.o, kClearance, m.p);
    EXPECT_EQ(b->GetOldPlane(), m.p);
    ASSERT_NE(b->GetObjectTag(), NULL_TAG);
    EXPECT_EQ(Plane(b->GetObjectTag())->m_origin[2], 10);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.SmartClearancePlane");
    SM_free(name);
    // Without a PARAM: nothing read, nothing written.
    CB::SmartClearancePlane* none = CB::SmartClearancePlaneFactory::Create(nullptr, kClearance, NULL_TAG);
    EXPECT_EQ(none->GetOldPlane(), NULL_TAG);
    EXPECT_EQ(Fixture::journal_of([&] { none->CommitTo(); }), Lines{});
}

// A copy that one commit wrote is the item's; a later commit that replaces it in the item deletes it, which an
// undo of that commit takes back. The plane that replaced it stays.
TEST(SmartPlaneItems, ACommitThatReplacesAWrittenCopyDeletesIt)
{
    struct Case {
        const char* name;
        bool clearance; // the clearance geometry, else the tag item
        bool byElement; // SetObjectsElement, else SetObjectTag
    };
    const Case cases[] = {
        {"tag item, SetObjectTag", false, false},
        {"tag item, SetObjectsElement", false, true},
        {"clearance, SetObjectTag", true, false},
        {"clearance, SetObjectsElement", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Moves m;
        // Held through the common base, as the clearance plane derives from the smart plane. The
        // same steps then run on both kinds of storage.
        CB::SmartPlaneCompBuilder* b = nullptr;
        if (c.clearance) {
            m.clearance({m.onPlane(m.p)}, m.g);
            b = CB::SmartClearancePlaneFactory::Create(m.o, kClearance, NULL_TAG);
        } else {
            m.g->set_tag_value(kLowerLimit, m.p);
            b = CB::SmartPlaneCompBuilderFactory::Create(m.o, kLowerLimit);
        }
        // Reads back the plane the operation holds now, from the tag item or from the clearance
        // geometry. A clearance list that is not exactly one entry counts as no plane, and the
        // list is freed before returning.
        auto held = [&] {
            if (!c.clearance)
                return m.o->ask_tag_value(kLowerLimit);
            Cam::Clrgeom** list = nullptr;
            int n = m.o->ask_clearance_geometry(&list);
            tag_t plane = n == 1 ? static_cast<Cam::ClrgeomPlane*>(list[0])->GetPlane()->ask_tag() : NULL_TAG;
            SM_free(list);
            return plane;
        };
        tag_t copy = b->GetObjectTag();
        // The copy is moved first because an unmoved one would not be written, and the test needs
        // the item to hold it.
        HOST_set_plane(copy, {0, 0, 12}, {0, 0, 1});
        b->CommitTo();
        ASSERT_EQ(held(), copy);
        tag_t mine = HOST_create_plane({0, 0, 20}, {0, 0, 1});
        Lines replace = Fixture::journal_of([&] { c.byElement ? b->SetObjectsElement(0, mine) : b->SetObjectTag(mine); });
        EXPECT_EQ(replace, Lines{}); // the item still holds the copy

        // The mark falls between setting the new plane and committing it. Undo therefore takes
        // back the commit alone, the builder goes on showing the new plane, and the commit can be
        // repeated further down.
        UNDO_PYX_mark_t mark = m.f.mark("commit");
        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_EQ(held(), mine);
        // Counts one line instead of comparing the whole journal, because a tag item and a
        // clearance geometry need not log their writes alike. A second deletion of the same copy
        // would fail here.
        EXPECT_EQ(std::count(commit.begin(), commit.end(), PlaneItemsDeleted(copy)), 1);
        m.f.undo_to(mark);
        EXPECT_EQ(held(), copy);
        // Running the update after the undo shows that the deletion was really withdrawn: one
        // still pending would remove the copy now.
        UPDATE_do_update();
        EXPECT_TRUE(TAG_ask_pointer_of_tag(copy) != nullptr);

        // The repeated commit logs the deletion again, so the destroy has nothing left to delete,
        // and the update after it removes the copy.
        b->CommitTo();
        EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
        UPDATE_do_update();
        EXPECT_EQ(held(), mine);
        EXPECT_TRUE(TAG_ask_pointer_of_tag(copy) == nullptr);
    }
}

// A lower limit that drops its plane item after the smart plane wrote its copy there leaves the copy to nobody:
// the builder takes it with it.
TEST(SmartPlaneItems, ACopyTheItemGaveUpAfterACommitGoesWithTheBuilder)
{
    HOST_reset();
    Moves m;
    m.g->set_tag_value(kLowerLimit, m.p);
    CB::SmartPlaneCompBuilder* b = CB::SmartPlaneCompBuilderFactory::Create(m.o, kLowerLimit);
    tag_t copy = b->GetObjectTag();
    HOST_set_plane(copy, {0, 0, 12}, {0, 0, 1});
    b->CommitTo();
    ASSERT_EQ(m.o->ask_tag_value(kLowerLimit), copy);
    // With its own value removed, the operation inherits the parent's plane again and the copy is
    // held by nobody but the builder that made it.
    m.o->remove_local_value(kLowerLimit);
    ASSERT_EQ(m.o->ask_tag_value(kLowerLimit), m.p);

    // Marked before the destroy, so that the undo at the end covers both the destroy and the
    // update and has to bring the copy back.
    UNDO_PYX_mark_t mark = m.f.mark("destroy");
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(TAG_ask_pointer_of_tag(copy) == nullptr);
    EXPECT_TRUE(TAG_ask_pointer_of_tag(m.p) != nullptr);
    m.f.undo_to(mark);
    EXPECT_TRUE(TAG_ask_pointer_of_tag(copy) != nullptr);
}

// An index set to an item that the plane's commit cannot write: the plane and its owner answer the host's refusal
// from validation, and the commit raises it before anything is written. A copy left as the parent's plane writes
// nothing, and the clearance plane writes the clearance geometry, whatever item its index names.
TEST(SmartPlaneItems, AnIndexToAnItemOfAnotherTypeIsRefusedBeforeAnyWrite)
{
    constexpr int kIntItem = 226;
    struct Case {
        const char* name;
        bool clearance; // the clearance plane, else the lower-limit plane through its smart plane
        int index;
        bool moved; // else the copy stays the parent's plane, and the item goes on inheriting
        int refusal;
    };
    const Case cases[] = {
        {"lower-limit plane, its own item", false, kLowerLimit, true, 0},
        {"lower-limit plane, an int item", false, kIntItem, true, PARAM_ERROR_WRONG_TYPE},
        {"lower-limit plane, an int item, the copy unmoved", false, kIntItem, false, 0},
        {"clearance plane, its own item", true, kClearance, true, 0},
        {"clearance plane, an int item", true, kIntItem, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Moves m;
        // A known value of 1 lets the refused commit be checked for leaving the int item as it
        // was.
        m.o->set_int(kIntItem, 1);
        // Stays null for the clearance plane, which has no lower-limit plane above it. The checks
        // and the commit below branch on that.
        CB::CamPlane* owner = nullptr;
        CB::SmartPlaneCompBuilder* smart = nullptr;
        if (c.clearance) {
            m.clearance({m.onPlane(m.p)}, m.g);
            smart = CB::SmartClearancePlaneFactory::Create(m.o, kClearance, NULL_TAG);
        } else {
            m.g->set_tag_value(kLowerLimit, m.p);
            owner = CB::LowerLimitPlaneFactory::Create(m.o);
            // The smart plane inside the lower-limit plane is found through the list of live
            // objects of its class. The assertion of exactly one makes the first entry the right
            // one.
            auto smarts = HOST_live_objects(CB::SmartPlaneCompBuilderClassId);
            ASSERT_EQ(smarts.size(), 1u);
            smart = static_cast<CB::SmartPlaneCompBuilder*>(smarts[0]);
        }
        // The index changes after the creation, so the copy has already been read from the proper
        // item and just the target of the write differs.
        smart->SetObjectIndex(c.index);
        if (c.moved)
            HOST_set_plane(smart->GetObjectTag(), {0, 0, 12}, {0, 0, 1});
        EXPECT_EQ(smart->validate_nothrow(), c.refusal);
        if (owner) {
            EXPECT_EQ(owner->validate_nothrow(), c.refusal);
        }
        // Where there is an owner the commit goes through it, so a refusal found in the smart
        // plane has to come out of the owner as well.
        auto commit = [&] { owner ? owner->CommitTo() : smart->CommitTo(); };
        if (c.refusal) {
            // The journal is started and read by hand because the commit raises. The error is
            // caught inside Raised, and the empty journal afterwards shows that the refusal came
            // before any write.
            Fixture::start_journal();
            EXPECT_EQ(mtest::Raised(commit).Number(), c.refusal);
            EXPECT_EQ(Fixture::journal_lines(), Lines{});
            EXPECT_EQ(m.o->ask_int(kIntItem), 1);
        } else if (!c.moved) {
            EXPECT_EQ(Fixture::journal_of(commit), Lines{});
            // The operation has no value of its own yet, so it still answers the parent's plane.
            EXPECT_EQ(m.o->ask_tag_value(kLowerLimit), m.p);
        } else {
            // The journal just has to be non-empty here; what was written is checked through the
            // state of the operation below.
            EXPECT_NE(Fixture::journal_of(commit), Lines{});
            if (c.clearance) {
                EXPECT_FALSE(m.o->is_clearance_geometry_inherited());
            } else {
                EXPECT_EQ(m.o->ask_tag_value(kLowerLimit), smart->GetObjectTag());
            }
        }
    }
}

// ---- the abstract plane

TEST(CamPlane, StubsRaiseAndTheClassIsRegisteredWithoutSizeOrFactory)
{
    PlaneItemsTree t;
    CB::PlaneStubProbe* probe = CB::PlaneStubProbeFactory::Create(t.o);
    char address[32];
    // The expected message contains the object's address, so it is printed from the same pointer.
    // The %p conversion requires a void pointer, hence the cast.
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(probe));
    struct Case {
        const char* method;
        std::function<void()> call;
    };
    const Case cases[] = {{"GetInitialPlaneTag", [&] { probe->BaseInitialPlaneTag(); }},
                          {"CommitPlaneTag", [&] { probe->BaseCommitPlaneTag(NULL_TAG); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The calls go through the probe's forwarding methods, since calling the hooks directly
        // would reach its harmless overrides.
        auto e = mtest::Raised(c.call);
        EXPECT_EQ(e.Number(), 580203);
        EXPECT_EQ(e.Message(), std::string("Attempt to invoke abstract method CamPlane::") + c.method + " on &" + address +
                                   " of class VORN::CamBuilder::PlaneStubProbe");
        EXPECT_EQ(e.File(), "CamBuilder_CamPlane_SchemaRegistrant");
    }

    struct Registered {
        int classId;
        const char* name;
        const char* parent;
        int attributes;
        bool sizeOf;
    };
    // The attribute count covers what a class adds itself: the lower-limit plane has 1 although
    // its parent has 6. The parent's 6 match the six row names listed at the end of this test.
    const Registered classes[] = {
        {CB::CamPlaneClassId, "CamPlane", "CamCiBaseBuilder", 6, false},
        {CB::LowerLimitPlaneClassId, "LowerLimitPlane", "CamPlane", 1, true},
        {CB::SmartClearancePlaneClassId, "SmartClearancePlane", "SmartPlaneCompBuilder", 0, true},
    };
    for (const Registered& c : classes) {
        SCOPED_TRACE(c.name);
        HOST_ClassInfo info;
        // An assertion instead of an expectation, so that a class that is not registered does not
        // lead to checks on an unfilled record.
        ASSERT_TRUE(HOST_class_info(c.classId, &info));
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::") + c.parent);
        EXPECT_EQ(info.flags, 4096);
        EXPECT_EQ(info.attributeCount, c.attributes);
        EXPECT_TRUE(info.hasCreate);
        EXPECT_EQ(info.hasSizeOf, c.sizeOf);
    }
    // The vectors are compared whole, so the order of the rows counts as well as their names.
    std::vector<std::string> rows;
    for (const auto* row : HOST_class_rows(CB::CamPlaneClassId))
        rows.push_back(row->name);
    EXPECT_EQ(rows, (std::vector<std::string>{"m_planeReferencers", "m_plane", "m_initialPlaneXform",
                                              "m_numPlaneReferencers", "m_wasXform", "m_modified"}));
}

// A copy of a lower-limit plane over an XForm holds a plane of its own: the caller moves it, the original goes,
// and the copy writes a live plane, which the item then keeps.
TEST(LowerLimitPlane, ACopyWritesAPlaneOfItsOwnWithItsOriginalGone)
{
    PlaneItemsTree t;
    t.o->set_tag_value(kLowerLimit, HOST_create_xform({1, 2, 3}, {1, 0, 0}, {0, 1, 0}));
    CB::LowerLimitPlane* original = CB::LowerLimitPlaneFactory::Create(t.o);
    // Moved from the XForm's z of 3 to 9, so that the copy can later be seen to have taken the
    // moved plane and not a fresh conversion of the XForm.
    HOST_set_plane(original->GetPlane(), {0, 0, 9}, {0, 0, 1});
    original->MarkAsModified();
    auto* copy = static_cast<CB::LowerLimitPlane*>(OM_deep_copy_object(original, nullptr));
    // Were the plane shared, destroying the original would take it away from the copy as well.
    ASSERT_NE(copy->GetPlane(), original->GetPlane());
    original->cascade_destroy();
    // The original was not committed, so its destroy leaves its plane to be deleted, and the
    // update does that before the copy is used.
    UPDATE_do_update();
    const tag_t own = copy->GetPlane();
    ASSERT_NE(Plane(own), nullptr);
    EXPECT_EQ(Plane(own)->m_origin[2], 9);
    const Lines commit = Fixture::journal_of([&] { copy->CommitTo(); });
    // Searches for the line instead of comparing the whole journal, because the commit may also
    // log the deletion of the XForm it replaces. The journal is printed if the line is not found.
    EXPECT_NE(std::find(commit.begin(), commit.end(), Written(own)), commit.end()) << testing::PrintToString(commit);
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(t.o->ask_tag_value(kLowerLimit), own);
    // Checked after the copy is destroyed and the update has run: the plane is the item's by now,
    // so it has to outlive the builder that wrote it.
    EXPECT_NE(Plane(own), nullptr);
}

} // namespace
