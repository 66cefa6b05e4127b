// The dialog settings of each geometry type and the tests on its custom options.
#include "geometry/CamBuilder_GeometryOptions.hpp"

#include "ambrel/customer_defaults.hpp"
#include "corvane/operations.hpp"
#include "corvane/preferences.hpp"
#include "dostrel/memory.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Checks the objects that GeometryOptionsFactory makes for each geometry type. A test opens a
// Fixture, gets its objects through options() and compares what the getters answer with a table of
// expected values. One table covers the dialog settings by type, one the wall preselection by kind
// of PARAM, and one the answers derived from the custom option bits. The last test covers undo and
// what is left after an object goes. Types are passed as plain int and cast here, so a table can
// also hold -1 and 12, the values on either side of the types with a title.
CB::GeometryOptions* options(int type, PARAM* param = nullptr)
{
    return CB::GeometryOptionsFactory::Create(static_cast<CB::ui_geom_type>(type), param);
}

// Every geometry type of the session's defaults answers a value of its own.
void DistinctSessionDefaults()
{
    // The values 101 to 107 differ from each other and from 6, the selection type expected where
    // no session default applies. An options object that read the wrong default, or none, would
    // therefore fail its row.
    CP_set_part_geom_type(static_cast<CCD_GEOMETRY_type_t>(101));
    CP_set_surface_area_drive_geom_type(static_cast<CCD_GEOMETRY_type_t>(102));
    CP_set_check_geom_type(static_cast<CCD_GEOMETRY_type_t>(103));
    CP_set_blank_geom_type(static_cast<CCD_GEOMETRY_type_t>(104));
    CP_set_cutArea_geom_type(static_cast<CCD_GEOMETRY_type_t>(105));
    CP_set_wall_geom_type(static_cast<CCD_GEOMETRY_type_t>(106));
    CP_set_aux_floor_geom_type(static_cast<CCD_GEOMETRY_type_t>(107));
}

TEST(GeometryOptions, SettingsByType)
{
    mtest::Fixture f;
    // Set before the first options object is made, so that each one meets these values.
    DistinctSessionDefaults();
    struct Case {
        int type;
        const char *title, *cue, *help;
        // Rows are filled by position and these are all int, so two swapped numbers still compile.
        // Keep the order in step with the rows.
        int selection, face, curve, geometrySubTypes, featureSubTypes, filter;
    };
    // Types 0 and 8 share texts, selection type and rules and differ only in their filters, 191
    // and 5 against 44 and 0; types 2 and 9 pair up in a similar way. A literal 1 as face or curve
    // method marks a type that takes no site rule. The rows for -1 and 12 expect empty texts, not
    // null, and zero filters.
    const Case cases[] = {
        {0, "Part Geometry", "Select Part Geometry", "UI_CAM_PART_GEOM", 101, CCD_ask_part_faceSIRule(),
         CCD_ask_part_curveSIRule(), 191, 5, 3},
        {1, "Drive Geometry", "Select Drive Geometry", "UI_CAM_DRIVE_GEOM", 102, CCD_ask_surfaceAreaDrive_faceSIRule(), 1,
         129, 0, 1},
        {2, "Check Geometry", "Select Check Geometry", "UI_CAM_CHECK_GEOM", 103, CCD_ask_check_faceSIRule(),
         CCD_ask_check_curveSIRule(), 191, 5, 1},
        {3, "Blank Geometry", "Select Blank Geometry", "UI_CAM_BLANK_GEOM", 104, CCD_ask_blank_faceSIRule(),
         CCD_ask_blank_curveSIRule(), 191, 5, 3},
        {4, "Trim Geometry", "Select Trim Geometry", "", 6, 1, 1, 191, 5, 3},
        {5, "Cut Area", "Select Cut Area Geometry", "UI_CAM_CUT_AREA_GEOM", 105, CCD_ask_cutArea_faceSIRule(),
         CCD_ask_cutArea_curveSIRule(), 61, 4, 3},
        {6, "Drive Area", "Select Drive Area Geometry", "", 6, 1, 1, 63, 5, 3},
        {7, "Wall Geometry", "Select Wall Geometry", "UI_CAM_WALL_GEOM_SELECT", 106, CCD_ask_walls_faceSIRule(), 1, 41,
         4, 3},
        {8, "Part Geometry", "Select Part Geometry", "UI_CAM_PART_GEOM", 101, CCD_ask_part_faceSIRule(),
         CCD_ask_part_curveSIRule(), 44, 0, 3},
        {9, "Check Geometry", "Select Check Geometry", "UI_CAM_CHECK_GEOM", 103, CCD_ask_check_faceSIRule(),
         CCD_ask_check_curveSIRule(), 44, 5, 1},
        {10, "Auxiliary Floor Geometry", "Select Auxiliary Floor Geometry", "UI_CAM_AUX_FLOOR_GEOM", 107,
         CCD_ask_auxfloor_faceSIRule(), 1, 41, 4, 3},
        {11, "Floor Geometry", "Select Floor Geometry", "UI_CAM_FLOOR_GEOM", 6, 1, 1, 9, 0, 1},
        {-1, "", "", "", 6, 1, 1, 0, 0, 0},
        {12, "", "", "", 6, 1, 1, 0, 0, 0},
    };
    // The site's rules are distinct too, so that each one shows where it went.
    std::vector<int> rules = {CCD_ask_part_faceSIRule(),   CCD_ask_part_curveSIRule(),  CCD_ask_check_faceSIRule(),
                              CCD_ask_check_curveSIRule(), CCD_ask_blank_faceSIRule(),  CCD_ask_blank_curveSIRule(),
                              CCD_ask_cutArea_faceSIRule(), CCD_ask_cutArea_curveSIRule(), CCD_ask_walls_faceSIRule(),
                              CCD_ask_auxfloor_faceSIRule(), CCD_ask_surfaceAreaDrive_faceSIRule(), 1};
    // Sorting puts equal values side by side, so adjacent_find returns end() only when there is no
    // duplicate. The literal 1 is in the list too: a rule equal to it could not be told from the
    // plain default.
    std::sort(rules.begin(), rules.end());
    ASSERT_EQ(std::adjacent_find(rules.begin(), rules.end()), rules.end());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CB::GeometryOptions* o = options(c.type);
        EXPECT_STREQ(o->GetTitle(), c.title);
        EXPECT_STREQ(o->GetCue(), c.cue);
        EXPECT_STREQ(o->GetHelpContext(), c.help);
        EXPECT_EQ(o->GetDefaultSelectionType(), c.selection);
        EXPECT_EQ(o->GetDefaultFaceMethod(), c.face);
        EXPECT_EQ(o->GetDefaultWireFrameMethod(), c.curve);
        EXPECT_EQ(o->GetFilterGeometrySubTypes(), c.geometrySubTypes);
        EXPECT_EQ(o->GetFilterFeatureSubTypes(), c.featureSubTypes);
        EXPECT_EQ(o->GetFilterTypes(), c.filter);
        // Left for the geometry.
        EXPECT_EQ(o->GetCustomOptions(), 0);
        EXPECT_EQ(o->GetStockOptions(), 0);
        EXPECT_EQ(o->GetDefaultBodyMethod(), 0);
        // With a null PARAM, only type 7 is preselected.
        EXPECT_EQ(o->HasPreselect(), c.type == 7);
        o->cascade_destroy();
    }
}

TEST(GeometryOptions, WallsArePreselectedExceptInPlanarMilling)
{
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
    struct Case {
        const char* name;
        PARAM* param;
        bool preselect;
    };
    // Only the PMOP_pm row turns the preselection off; a null PARAM counts like an ordinary
    // operation.
    const Case cases[] = {{"none", nullptr, true},
                          {"operation", f.operation("O", g), true},
                          {"face milling", f.make_operation<PMOP_fc>("F", g), true},
                          {"planar milling", f.make_operation<PMOP_pm>("P", g), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(options(7, c.param)->HasPreselect(), c.preselect);
        // Type 5 is the control: it stays false for each PARAM, so the answer depends on the type
        // as well.
        EXPECT_FALSE(options(5, c.param)->HasPreselect());
    }
}

TEST(GeometryOptions, TestsOnTheCustomOptions)
{
    mtest::Fixture f;
    CB::GeometryOptions* o = options(0);
    struct Case {
        int options;
        bool typeGroup, topology, column, toolPosition, draftAngle, startNextRow, materialSide;
        int valid;
    };
    // The last column keeps only the bits of 0x809a, which are 0x8000, 0x80, 0x10, 0x8 and 0x2. So
    // 0xbaa, made of 0x800, 0x200, 0x100, 0x80, 0x20, 0x8 and 0x2, leaves 0x8a. Bit 0x80 is kept
    // although it turns on none of the flags, and bit 0x1 does neither.
    const Case cases[] = {
        {0, false, false, false, false, false, false, false, 0},
        {0x10000, true, false, false, false, false, false, false, 0},
        {0x800, false, true, false, false, false, false, false, 0},
        {0x8000, false, false, true, false, false, false, false, 0x8000},
        {0x2, false, false, true, false, false, false, false, 0x2},
        {0x8, false, false, true, false, false, false, false, 0x8},
        {0x10, false, false, true, false, false, false, false, 0x10},
        {0x200, false, false, false, true, false, false, false, 0},
        {0x1, false, false, false, false, false, false, false, 0},
        {0x20, false, false, false, false, true, false, false, 0},
        {0x400, false, false, false, false, false, true, false, 0},
        {0x100, false, false, false, false, false, false, true, 0},
        {0x80, false, false, false, false, false, false, false, 0x80},
        {0x10800, true, true, false, false, false, false, false, 0},
        {0xbaa, false, true, true, true, true, false, true, 0x8a},
        {-1, true, true, true, true, true, true, true, 0x809a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // One object serves all rows, so the setter has to replace the old bits: 0x800 comes right
        // after 0x10000 and expects no type group.
        o->SetCustomOptions(c.options);
        // The stored value comes back whole, including bits that GetValidCustomParameters drops.
        EXPECT_EQ(o->GetCustomOptions(), c.options);
        EXPECT_EQ(o->HasTypeGroup(), c.typeGroup);
        EXPECT_EQ(o->HasTopology(), c.topology);
        EXPECT_EQ(o->HasCustomDataColumn(), c.column);
        EXPECT_EQ(o->HasToolPosition(), c.toolPosition);
        EXPECT_EQ(o->HasDraftAngle(), c.draftAngle);
        EXPECT_EQ(o->HasStartNextRow(), c.startNextRow);
        EXPECT_EQ(o->HasMaterialSide(), c.materialSide);
        EXPECT_EQ(o->GetValidCustomParameters(), c.valid);
    }
}

// The setters undo; options made after a mark go with the undo, texts and all.
TEST(GeometryOptions, UndoAndNothingLeft)
{
    mtest::Fixture f;
    CB::GeometryOptions* o = options(7);
    // Marked after the object is made, so the undo takes back the two setters and leaves the
    // object itself.
    UNDO_PYX_mark_t m = f.mark();
    o->SetCustomOptions(0x8a);
    o->SetStockOptions(0x1f);
    f.undo_to(m);
    EXPECT_EQ(o->GetCustomOptions(), 0);
    EXPECT_EQ(o->GetStockOptions(), 0);
    EXPECT_STREQ(o->GetTitle(), "Wall Geometry");
    UNDO_PYX_delete_to_mark(m, nullptr);

    // Both counts are read while the first object is still alive, so the test compares against
    // them and not against zero.
    const long memory = HOST_memory_outstanding();
    const int objects = HOST_live_object_count();
    m = f.mark();
    // The result is dropped on purpose: the undo below is what removes this object.
    options(0);
    f.undo_to(m);
    UNDO_PYX_delete_to_mark(m, nullptr);
    // The second way out, an explicit destroy with no mark set, must bring both counts back as
    // well.
    options(3)->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
