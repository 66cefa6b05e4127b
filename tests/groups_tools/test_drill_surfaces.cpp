// The top and bottom surfaces of drilling: what their items read as, the constant Z measured in work coordinates,
// and what each option commits.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#include "holes/CamBuilder_DrillSurfacePlane.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

using mtest::JournalName;

// Joins an object's attributes as "name=value" lines in the order HOST_attributes returns them, so
// that two snapshots taken around an undo can be compared as plain strings and a difference shows
// which attribute moved.
std::string DrillSurfacesAttributes(const VORN::OM::Object* o)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(o))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// Tags stand as plain decimals in the journal, so expected lines are built with this text.
std::string DrillSurfacesTag(tag_t tag) { return std::to_string(tag); }

// Shared ground for the surface tests: one fixture and one group whose items the builders read and
// write. The top surface uses item 856 with its type in 3011, the bottom one 857 with its type in
// 3012.
class DrillSurfaceTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    // Declared after f because its initializer calls f; members are initialized in the order of
    // declaration.
    NCGRP* g = f.geometry("G");

    // The top surface over a plane item.
    CB::DrillSurfaceBuilder* OverPlane(tag_t plane)
    {
        // Both items are written before Create, since the builder takes its option and plane from
        // them when it is made. Type 2 is what the plane option is stored as.
        g->set_int(3011, 2);
        g->set_tag(856, plane);
        return CB::DrillSurfaceBuilderFactory::Create(g, 856);
    }
};

TEST_F(DrillSurfaceTest, TheItemChoosesTopOrBottom)
{
    // Each row gives the item handed to Create, then the surface and type items expected back. 857
    // selects the bottom; the others land on the top: 0 gives 856 with 3011, and so does 3012,
    // although that number is the bottom's own type item.
    const struct {
        int item, surface, type;
    } cases[] = {{856, 856, 3011}, {857, 857, 3012}, {0, 856, 3011}, {3012, 856, 3011}};
    for (const auto& c : cases) {
        CB::DrillSurfaceBuilder* b = CB::DrillSurfaceBuilderFactory::Create(g, c.item);
        EXPECT_EQ(b->GetSurfaceIndex(), c.surface) << c.item;
        EXPECT_EQ(b->GetSurfaceTypeIndex(), c.type) << c.item;
        ASSERT_NE(b->GetPlaneBuilder(), nullptr);
        // The plane builder must be bound to the same surface item as its owner. The check reads
        // the last attribute, so it depends on the item index staying at the end of the attribute
        // order.
        EXPECT_EQ(HOST_attributes(b->GetPlaneBuilder()).back().value, std::to_string(c.surface));
        EXPECT_EQ(JournalName(b), "CAM.DrillSurfaceBuilder");
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
}

TEST_F(DrillSurfaceTest, WithoutParamItBindsToTheWorkPartAndReadsNone)
{
    // With a null parameter there are no items to read, so the option is none and the surface is
    // null, but the chosen item 857 is still remembered and the work part becomes the owner.
    CB::DrillSurfaceBuilder* b = CB::DrillSurfaceBuilderFactory::Create(nullptr, 857);
    EXPECT_EQ(b->ask_owning_part(), TAG_ask_pointer_of_tag(f.part()));
    EXPECT_EQ(b->GetSurfaceOption(), CB::JA_DRILL_SURFACE_BUILDER_surface_type_none);
    EXPECT_EQ(b->GetSurfaceIndex(), 857);
    EXPECT_EQ(b->GetSurface(), NULL_TAG);
    // Without a group to write into, the commit has to leave the journal empty instead of failing.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

TEST_F(DrillSurfaceTest, TheTypeItemChoosesTheOption)
{
    const tag_t face = HOST_create_point(0, 0, 0); // any entity stands for a face
    // Type 1 in the bottom's item 3012 makes the tag in 857 count as a face; GetSurface then
    // answers the same tag as GetFace.
    g->set_int(3012, 1);
    g->set_tag(857, face);
    CB::DrillSurfaceBuilder* b = CB::DrillSurfaceBuilderFactory::Create(g, 857);
    EXPECT_EQ(b->GetSurfaceOption(), CB::JA_DRILL_SURFACE_BUILDER_surface_type_face);
    EXPECT_EQ(b->GetFace(), face);
    EXPECT_EQ(b->GetSurface(), face);

    // Types 0, 3 and 7 read as none. Item 857 still holds the face from above, so the null surface
    // shows that the type decides whether the tag is used at all.
    for (int type : {0, 3, 7}) {
        g->set_int(3012, type);
        b = CB::DrillSurfaceBuilderFactory::Create(g, 857);
        EXPECT_EQ(b->GetSurfaceOption(), CB::JA_DRILL_SURFACE_BUILDER_surface_type_none) << type;
        EXPECT_EQ(b->GetSurface(), NULL_TAG);
    }
}

TEST_F(DrillSurfaceTest, APlaneNormalToTheWorkZGivesItsZ)
{
    // Each row is a plane's origin and normal with the Z expected for it. A normal along the work
    // Z gives the origin's Z in either direction, so (0, 0, -1) at -2 still reads -2. A tilted
    // normal such as (0, 1, 1), or one lying in the XY plane, has no single Z and reads 0 even
    // though its origin is at 12.
    const struct {
        std::array<double, 3> origin, normal;
        double z;
    } cases[] = {
        {{3, 4, 12}, {0, 0, 1}, 12},
        {{0, 0, -2}, {0, 0, -1}, -2},
        {{0, 0, 12}, {0, 1, 1}, 0},
        {{0, 0, 12}, {1, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const tag_t plane = HOST_create_plane(c.origin, c.normal);
        CB::DrillSurfaceBuilder* b = OverPlane(plane);
        EXPECT_EQ(b->GetSurfaceOption(), CB::JA_DRILL_SURFACE_BUILDER_surface_type_plane);
        EXPECT_EQ(b->GetSurface(), plane);
        // The two normal components in the message tell the tilted rows apart when one fails.
        EXPECT_DOUBLE_EQ(b->GetZcConstant(), c.z) << c.normal[1] << " " << c.normal[0];
    }
}

TEST_F(DrillSurfaceTest, ATagOfAnotherEntityReadsAsNoPlane)
{
    // The type item still says plane, so the option stays plane, but the tag names a point. The
    // surface is therefore null and the Z is 0, not the point's own 5.
    CB::DrillSurfaceBuilder* b = OverPlane(HOST_create_point(0, 0, 5));
    EXPECT_EQ(b->GetSurfaceOption(), CB::JA_DRILL_SURFACE_BUILDER_surface_type_plane);
    EXPECT_EQ(b->GetSurface(), NULL_TAG);
    EXPECT_EQ(b->GetZcConstant(), 0);

    // An XForm is edited as a plane made from it.
    b = OverPlane(HOST_create_xform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    // The surface is a plane of its own: neither null nor the XForm's tag, which item 856 goes on
    // holding until a commit.
    EXPECT_NE(b->GetSurface(), NULL_TAG);
    EXPECT_NE(b->GetSurface(), g->ask_tag(856));
}

TEST_F(DrillSurfaceTest, EachOptionCommitsItsTypeAndSurface)
{
    const tag_t face = HOST_create_point(0, 0, 0);
    const tag_t plane = HOST_create_plane({0, 0, 4}, {0, 0, 1});
    CB::DrillSurfaceBuilder* b = CB::DrillSurfaceBuilderFactory::Create(g, 856);

    // The option is set before the surface because SetSurface stores its tag for the option in
    // force. With face chosen the tag goes to the face, and after the switch below it goes to the
    // plane.
    b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_face);
    b->SetSurface(face);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(G, 3011, 1)", "set_tag_value(G, 856, " + DrillSurfacesTag(face) + ")"}));

    b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_plane);
    b->SetSurface(plane);
    // Choosing and setting a plane leaves the earlier face in place, so switching the option loses
    // nothing.
    EXPECT_EQ(b->GetFace(), face);
    Lines lines = mtest::Fixture::journal_of([&] { b->CommitTo(); });
    // Just the first and last lines are compared: the type goes out first and the surface tag
    // last, and what the plane builder writes between them is left open.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "set_int(G, 3011, 2)");
    EXPECT_EQ(lines.back(), "set_tag_value(G, 856, " + DrillSurfacesTag(plane) + ")");

    b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_zc_constant);
    b->SetZcConstant(7.5);
    // Under a constant Z there is no surface to name before the commit has made a plane, so the
    // plane set earlier must not show through.
    EXPECT_EQ(b->GetSurface(), NULL_TAG);
    lines = mtest::Fixture::journal_of([&] { b->CommitTo(); });
    // One creation in total proves that the face and plane commits above made no plane of their
    // own.
    ASSERT_EQ(HOST_plane_creations().size(), 1u);
    const HOST_PlaneCreation made = HOST_plane_creations().back();
    EXPECT_EQ(made.part, f.part());
    EXPECT_EQ(made.point, (std::array<double, 3>{0, 0, 7.5}));
    EXPECT_EQ(made.normal, (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ(made.option, 3);
    EXPECT_EQ(HOST_plane_configurations(), (std::vector<std::pair<tag_t, int>>{{made.plane, 31}}));
    // A constant Z is stored as type 2, the same as a plane, so the item never tells that it began
    // as a number. The plane is created and configured before its tag goes into 856. No deletion
    // is logged, because the plane replaced here was given by the caller and was not made by the
    // builder.
    EXPECT_EQ(lines, (Lines{"set_int(G, 3011, 2)",
                            "PlaneCollection.CreatePlane(" + DrillSurfacesTag(f.part()) + ", (0, 0, 7.5), (0, 0, 1), 3)",
                            "IPlane.Configure(" + DrillSurfacesTag(made.plane) + ", 31)",
                            "set_tag_value(G, 856, " + DrillSurfacesTag(made.plane) + ")"}));

    // Each commit makes a plane of its own.
    b->CommitTo();
    ASSERT_EQ(HOST_plane_creations().size(), 2u);
    EXPECT_NE(HOST_plane_creations().back().plane, made.plane);
    EXPECT_EQ(g->ask_tag(856), HOST_plane_creations().back().plane);

    // The plane the last commit made goes with the commit that replaces it.
    const tag_t last = HOST_plane_creations().back().plane;
    // Going to none clears the type and the tag first and logs the deletion afterwards, so the
    // item has let go of the plane by the time it is marked.
    b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_none);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(G, 3011, 0)", "set_tag_value(G, 856, 0)", "UPDATE_log_entity_to_delete(" + DrillSurfacesTag(last) + ")"}));
}

// A face deleted since it was set is refused before the type item is written, with validation skipped too; a dead
// face the item holds already goes back as it is.
TEST_F(DrillSurfaceTest, AFaceDeletedSinceItWasSetIsRefusedBeforeTheTypeItem)
{
    // A point held under type 2 gives the items a known state, which must come through both
    // refused commits unchanged.
    const tag_t held = HOST_create_point(0, 0, 0);
    g->set_int(3011, 2);
    g->set_tag(856, held);
    for (bool skip : {false, true}) {
        CB::DrillSurfaceBuilder* b = CB::DrillSurfaceBuilderFactory::Create(g, 856);
        b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_face);
        const tag_t gone = HOST_create_point(1, 2, 3);
        b->SetSurface(gone);
        // The deletion takes effect with the update; from then on the tag set in the builder
        // points to nothing.
        OM_delete_object(TAG_ask_pointer_of_tag(gone));
        UPDATE_do_update();
        EXPECT_EQ(b->validate_nothrow(), 580105) << skip;
        b->SetSkipValidationOnCommit(skip);
        mtest::Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 580105) << skip;
        EXPECT_EQ(mtest::Fixture::journal_lines(), Lines{}) << skip;
        // The type item still reads 2, not the 1 of the face option. Had it been written before
        // the refusal, the group would hold a new type beside an old surface.
        EXPECT_EQ(g->ask_int(3011), 2) << skip;
        EXPECT_EQ(g->ask_tag(856), held) << skip;
        b->cascade_destroy();
    }

    // Now the dead face is the one the item itself holds. The builder reads the tag back
    // unchanged, validation accepts it, and the commit writes the same tag again.
    g->set_int(3011, 1);
    OM_delete_object(TAG_ask_pointer_of_tag(held));
    UPDATE_do_update();
    CB::DrillSurfaceBuilder* b = CB::DrillSurfaceBuilderFactory::Create(g, 856);
    ASSERT_EQ(b->GetFace(), held);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(G, 3011, 1)", "set_tag_value(G, 856, " + DrillSurfacesTag(held) + ")"}));
}

// Constant-Z commits in a row leave one plane, the one the item holds; an undo brings the others back, and a
// plane another item holds, or one the caller gave, stays.
TEST_F(DrillSurfaceTest, EachConstantZPlaneGoesWithTheCommitThatReplacesIt)
{
    const tag_t given = HOST_create_plane({0, 0, 1}, {0, 0, 1});
    CB::DrillSurfaceBuilder* b = OverPlane(given);
    b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_zc_constant);
    // This first commit swaps the given plane for made[0]. The mark comes after it, so the undo
    // below returns to made[0] and not to the given plane.
    b->CommitTo();
    const UNDO_PYX_mark_t mark = f.mark();
    b->CommitTo();
    b->CommitTo();
    // Commits merely log the planes they replace; the update removes them. Of the three made here,
    // made[0] and made[1] go and made[2] stays in the item.
    UPDATE_do_update();
    ASSERT_EQ(HOST_plane_creations().size(), 3u);
    std::vector<tag_t> made;
    for (const HOST_PlaneCreation& c : HOST_plane_creations())
        made.push_back(c.plane);
    EXPECT_NE(TAG_ask_pointer_of_tag(given), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(made[0]), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(made[1]), nullptr);
    EXPECT_EQ(g->ask_tag(856), made[2]);

    // The undo has to restore two things together: the tag in the item and the plane object the
    // update had deleted.
    f.undo_to(mark);
    EXPECT_EQ(g->ask_tag(856), made[0]);
    EXPECT_NE(TAG_ask_pointer_of_tag(made[0]), nullptr);

    // Held by another item as well, the replaced plane stays.
    NCGRP* other = f.geometry("H");
    // With made[0] also in item 857 of H, the next commit takes it out of G alone, and deleting it
    // would leave H with a dead tag.
    other->set_tag(857, made[0]);
    b->CommitTo();
    UPDATE_do_update();
    EXPECT_NE(TAG_ask_pointer_of_tag(made[0]), nullptr);
}

// A copy knows the planes its original made: with the original gone, its commit replaces one and it goes.
TEST_F(DrillSurfaceTest, ACopyReplacesTheConstantZPlaneItsOriginalMade)
{
    CB::DrillSurfaceBuilder* b = OverPlane(HOST_create_plane({0, 0, 1}, {0, 0, 1}));
    b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_zc_constant);
    b->SetZcConstant(3);
    b->CommitTo();
    const tag_t first = g->ask_tag(856);
    auto* copy = static_cast<CB::DrillSurfaceBuilder*>(OM_deep_copy_object(b, nullptr));
    // Destroying the original must not take its plane along, since item 856 still refers to it.
    b->cascade_destroy();
    UPDATE_do_update();
    ASSERT_NE(TAG_ask_pointer_of_tag(first), nullptr); // the item keeps it
    // The copy makes a new plane and retires the first, which it can do because the record of
    // planes made came over with the deep copy.
    copy->CommitTo();
    UPDATE_do_update();
    EXPECT_NE(g->ask_tag(856), first);
    EXPECT_EQ(TAG_ask_pointer_of_tag(first), nullptr);
}

TEST_F(DrillSurfaceTest, AConstantZKeepsItsZUnderAWorkOriginOffTheAbsoluteZero)
{
    // The expected point is the work origin moved by the constant along the work Z, the matrix's
    // third row. With Z 2 the first case gives (0, 0, 5) + 2 * (0, 0, 1) = (0, 0, 7), and the
    // second (1, 2, 3) + 2 * (1, 0, 0) = (3, 2, 3).
    const struct {
        double origin[3];
        double matrix[9]; // rows: the work axes
        std::array<double, 3> point, normal;
    } cases[] = {
        {{0, 0, 5}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 7}, {0, 0, 1}},
        {{1, 2, 3}, {0, 1, 0, 0, 0, 1, 1, 0, 0}, {3, 2, 3}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        HOST_set_wcs(c.origin, c.matrix);
        CB::DrillSurfaceBuilder* b = CB::DrillSurfaceBuilderFactory::Create(g, 857);
        b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_zc_constant);
        b->SetZcConstant(2);
        b->CommitTo();
        EXPECT_EQ(HOST_plane_creations().back().point, c.point);
        EXPECT_EQ(HOST_plane_creations().back().normal, c.normal);

        // Read back, it is the plane option with the same Z.
        b = CB::DrillSurfaceBuilderFactory::Create(g, 857);
        EXPECT_EQ(b->GetSurfaceOption(), CB::JA_DRILL_SURFACE_BUILDER_surface_type_plane);
        EXPECT_EQ(b->GetSurface(), HOST_plane_creations().back().plane);
        // Measured from the work origin along the work Z, both planes give the 2 that was set: 7 -
        // 5 in the first case and 3 - 1 in the second.
        EXPECT_DOUBLE_EQ(b->GetZcConstant(), 2);
    }
}

// A surface stored as an XForm gives it up to the plane a commit writes only when the item holds it itself and
// nothing else names it: an XForm the parent's item holds, another item of the group, or another dialog's plane
// stays alive after the update.
TEST_F(DrillSurfaceTest, AReplacedXFormOthersNameStays)
{
    // Tells where a second reference to the XForm sits, if there is one; Own means that the edited
    // item holds it alone.
    enum class Where { Own, Parent, OtherItem, OtherDialog };
    const struct {
        const char* name;
        Where where;
        bool deleted;
    } cases[] = {{"the item's own", Where::Own, true},
                 {"inherited from the parent", Where::Parent, false},
                 {"also in the other surface item", Where::OtherItem, false},
                 {"shown by another dialog", Where::OtherDialog, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NCGRP* parent = f.geometry("P");
        NCGRP* child = f.geometry("C", parent);
        const tag_t xform = HOST_create_xform({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        // In the Parent case the builder works on the child, which has no 856 of its own and sees
        // the XForm through its parent.
        NCGRP* over = c.where == Where::Parent ? child : parent;
        parent->set_tag(856, xform);
        if (c.where == Where::OtherItem)
            parent->set_tag(857, xform);
        // A second builder on the same item is open while the first one commits, so its plane
        // still depends on the XForm.
        CB::DrillSurfacePlane* other =
            c.where == Where::OtherDialog ? CB::DrillSurfacePlaneFactory::Create(parent, 856) : nullptr;
        CB::DrillSurfacePlane* b = CB::DrillSurfacePlaneFactory::Create(over, 856);
        const tag_t plane = HOST_create_plane({0, 0, 5}, {0, 0, 1});
        b->SetPlane(plane);
        const Lines lines = mtest::Fixture::journal_of([&] { b->CommitTo(); });
        UPDATE_do_update();
        EXPECT_EQ(over->ask_tag(856), plane);
        // The log line and the object's state after the update are checked separately: an XForm
        // that must stay may neither be logged for deletion nor vanish in some other way.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "UPDATE_log_entity_to_delete(" + DrillSurfacesTag(xform) + ")"),
                  c.deleted ? 1 : 0);
        EXPECT_EQ(TAG_ask_pointer_of_tag(xform) == nullptr, c.deleted);
        // The child's commit gives the child an item of its own and must leave the parent's value
        // alone.
        if (c.where == Where::Parent) {
            EXPECT_EQ(parent->ask_tag(856), xform);
        }
        b->cascade_destroy();
        if (other)
            other->cascade_destroy();
        UPDATE_do_update();
    }
}

TEST_F(DrillSurfaceTest, EverySetterUndoes)
{
    CB::DrillSurfaceBuilder* b = OverPlane(HOST_create_plane({0, 0, 1}, {0, 0, 1}));
    // The setters spread their values over the surface builder and its plane builder, so both are
    // recorded before the mark.
    const std::string before = DrillSurfacesAttributes(b);
    const std::string planeBefore = DrillSurfacesAttributes(b->GetPlaneBuilder());
    const UNDO_PYX_mark_t mark = f.mark();
    // Set under the plane option, this goes to the plane builder; the second SetSurface comes
    // after the switch and goes to the face.
    b->SetSurface(HOST_create_plane({0, 0, 2}, {0, 0, 1}));
    b->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_face);
    b->SetSurface(HOST_create_point(0, 0, 0));
    b->SetZcConstant(9);
    // Both snapshots must differ first, or the equality after the undo would prove nothing.
    EXPECT_NE(DrillSurfacesAttributes(b), before);
    EXPECT_NE(DrillSurfacesAttributes(b->GetPlaneBuilder()), planeBefore);
    f.undo_to(mark);
    EXPECT_EQ(DrillSurfacesAttributes(b), before);
    EXPECT_EQ(DrillSurfacesAttributes(b->GetPlaneBuilder()), planeBefore);
}

} // namespace
