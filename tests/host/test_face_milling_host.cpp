// What face, floor and feature milling ask of the core: the floor-wall data of a face milling operation, the
// cutter compensation it reads, and the facet counts of facet bodies.
#include "corvane/clearance.hpp"
#include "corvane/facets.hpp"
#include "corvane/operations.hpp"
#include "corvane/planar.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;

// Checks who owns what around milling operations: floor-wall data made at the first ask, clearance
// objects held by an operation's own list, and the items and counts read beside them. The deletion
// tests share one pattern: keep the tag, set a mark, delete, see the tag resolve to null, undo,
// and see it resolve again. They go by tag because a pointer to a deleted object must not be
// followed.
TEST(FloorWallData, MadeOnceWithTheOperationAndGoesWithIt)
{
    Fixture f;
    NCGRP* g = f.group("G");
    auto* fc = f.make_operation<PMOP_fc>("F", g);
    PARAM* data = fc->GetFloorWallData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(fc->GetFloorWallData(), data);
    EXPECT_EQ(data->GetClassId(), PMOP_fc_data::ClassId);
    EXPECT_EQ(PART_ask_part_of_object_p(data), PART_ask_part_of_object_p(fc));
    // The journal names the data F.floorwall, after the operation F, so a line shows whose data
    // were written.
    EXPECT_EQ(Fixture::journal_of([&] {
                  data->set_logical(7381, true);
                  data->set_length(7382, 1.5);
              }),
              (std::vector<std::string>{"set_logical(F.floorwall, 7381, true)", "set_length(F.floorwall, 7382, 1.5)"}));
    std::vector<tag_t> tags;
    EXPECT_NE(HOST_param_text(fc, &tags).find("floor-wall data"), std::string::npos);
    EXPECT_NE(std::find(tags.begin(), tags.end(), data->GetObjectTag()), tags.end());

    // Deleted with the operation, and back with it by an undo.
    const tag_t tag = data->GetObjectTag();
    auto mark = f.mark();
    fc->cascade_destroy();
    // Between the destroy and the undo neither fc nor data may be followed. The undo brings the
    // operation back at its old address, so fc is used again after it.
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
    f.undo_to(mark);
    ASSERT_NE(TAG_ask_pointer_of_tag(tag), nullptr);
    EXPECT_EQ(fc->GetFloorWallData()->GetObjectTag(), tag);
    // Set before the mark, so the data must come back with their values and not merely exist.
    EXPECT_TRUE(fc->GetFloorWallData()->ask_logical(7381));
}

// Here the data are made after the mark, so the undo deletes them while the operation stays. The
// operation must then forget them, or the next ask would hand out a pointer to a deleted object.
TEST(FloorWallData, MadeAgainAfterAnUndoTookItAway)
{
    Fixture f;
    auto* fc = f.make_operation<PMOP_fc>("F", f.group("G"));
    auto mark = f.mark();
    const tag_t first = fc->GetFloorWallData()->GetObjectTag();
    f.undo_to(mark);
    EXPECT_EQ(TAG_ask_pointer_of_tag(first), nullptr);
    // The text is read before the next ask because GetFloorWallData would make the data again;
    // writing the text does not.
    EXPECT_EQ(HOST_param_text(fc).find("floor-wall data"), std::string::npos);
    PARAM* again = fc->GetFloorWallData();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetObjectTag(), first);
}

TEST(CutterCompensation, ReadFromItsItems)
{
    Fixture f;
    auto* p = f.make_operation<PMOP>("P", f.group("G"));
    // Each ask reads one item: 230 for cmtype, 232 for cmmove and 231 for cmangl. The values 1,
    // 0.25 and 30 differ, so two swapped items would show.
    p->set_int(230, 1);
    p->set_length(232, 0.25);
    p->set_real(231, 30.0);
    EXPECT_EQ(PMOP_ask_cmtype(p), 1);
    EXPECT_EQ(PMOP_ask_cmmove(p), 0.25);
    EXPECT_EQ(PMOP_ask_cmangl(p), 30.0);
    EXPECT_EQ(mtest::ErrorNumber([] { PMOP_ask_cmtype(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
    // The cast just gets the tool past the compiler. The call must check the class before it uses
    // the object as a PMOP.
    EXPECT_EQ(mtest::ErrorNumber([&] { PMOP_ask_cmangl(reinterpret_cast<PMOP*>(f.tool("T"))); }), PARAM_ERROR_BAD_CLASS);
}

TEST(Facets, CountsOfFacetBodiesOnly)
{
    Fixture f;
    const tag_t body = HOST_create_facet_body(NULL_TAG, "B");
    EXPECT_EQ(FACET_ask_number_of_facets(body), 0);
    HOST_set_number_of_facets(body, 20001);
    EXPECT_EQ(FACET_ask_number_of_facets(body), 20001);
    // The tool's tag is valid but names no facet body. Setting a count on it is refused with the
    // same error as asking for one.
    const tag_t other = f.tool("T")->GetObjectTag();
    EXPECT_EQ(mtest::ErrorNumber([&] { FACET_ask_number_of_facets(other); }), 580106);
    EXPECT_EQ(mtest::ErrorNumber([&] { HOST_set_number_of_facets(other, 1); }), 580106);
}

} // namespace

namespace {

// An object's own clearance list holds its clearance objects: dropping the list (its local value, or every local
// value) deletes them, undoably, as set_clearance_geometry deletes the ones it replaces.
TEST(ClearanceObjects, GoWithTheOwnListWhenItIsDropped)
{
    Fixture f;
    NCGRP* g = f.group("G");
    // The first pass drops item 6113 alone, the second all local values; both must delete the
    // plane the list holds.
    for (bool every : {false, true}) {
        SCOPED_TRACE(every);
        auto* o = f.make_operation<OPR>("O", g);
        Cam::Clrgeom* own = HOST_create_clearance(Cam::CLRGEOM_PLANE);
        o->set_clearance_geometry(1, &own);
        const tag_t tag = own->GetObjectTag();
        auto mark = f.mark();
        if (every)
            o->reset_to_inherited();
        else
            o->remove_local_value(6113);
        EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
        f.undo_to(mark);
        ASSERT_NE(TAG_ask_pointer_of_tag(tag), nullptr);
        // The undo must restore the operation's own list along with the object; otherwise the
        // operation would go back to its group's list.
        EXPECT_FALSE(o->is_clearance_geometry_inherited());
    }
    // An inherited list is the parent's: nothing of it goes.
    Cam::Clrgeom* parents = HOST_create_clearance(Cam::CLRGEOM_PLANE);
    g->set_clearance_geometry(1, &parents);
    auto* child = f.make_operation<OPR>("C", g);
    child->remove_local_value(6113);
    child->reset_to_inherited();
    EXPECT_NE(TAG_ask_pointer_of_tag(parents->GetObjectTag()), nullptr);
}

} // namespace
