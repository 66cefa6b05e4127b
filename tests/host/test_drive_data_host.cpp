// Drive data of surface-contouring operations: a fresh object of the type's kind at each change, the
// centre and direction they hold, undo of all of it, and the condemned points of the part.
#include "corvane/geomstore.hpp"
#include "corvane/items.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "corvane/smart_object.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "pellarn/blade_edge.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "lurrin/csys.hpp"
#include "pellarn/taxps.hpp"
#include "trevalt/dpm.hpp"
#include "trevalt/dpmcv.hpp"
#include "trevalt/dpmitp.hpp"
#include "yandor/csys.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

using mtest::Fixture;

// Takes drive data through the calls that change them on an operation, then reads them back
// through the typed asks, the host's text and tag reads, the journal and the list of live objects.
// SCOPR_change_dpm comes before the setters are expected to keep anything, because the values are
// kept in the data the operation holds at that moment. The undo checks take a text before the mark
// and compare it after undo_to, so they cover the object and its values together. The remaining
// tests cover condemned points, the class of a containment, the reading of a coordinate system and
// the tags a parameter set lists.
TEST(DriveDataHost, ChangeMakesFreshDataOfTheTypesKind)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    EXPECT_EQ(SCOPR_ask_dpm(s), nullptr);
    EXPECT_EQ(SCOPR_ask_dpm_type(s), 0);
    struct Case {
        int type;
        int classId;
    };
    // Type 90 has no class of its own here and gets a plain DPM. Type 0 means no data, so its
    // class id 0 stands for the null pointer below. The 0 row comes last so that there are data of
    // type 90 for it to take away.
    const Case cases[] = {{70, DPMSP::ClassId}, {60, DPMRC::ClassId}, {30, DPMSA::ClassId}, {90, DPM::ClassId},
                          {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The type is kept as int item 291, so one change gives two lines: for 70, the call itself
        // and then set_int(S, 291, 70).
        EXPECT_EQ(Fixture::journal_of([&] { SCOPR_change_dpm(s, c.type); }),
                  (std::vector<std::string>{"SCOPR_change_dpm(S, " + std::to_string(c.type) + ")",
                                            "set_int(S, 291, " + std::to_string(c.type) + ")"}));
        EXPECT_EQ(SCOPR_ask_dpm_type(s), c.type);
        DPM* dpm = SCOPR_ask_dpm(s);
        // The count below asks for the base class and must find the subclasses too: one live
        // object for 70, 60, 30 and 90, and none for 0.
        EXPECT_EQ(dpm ? dpm->GetClassId() : 0, c.classId);
        // The data held before are gone.
        EXPECT_EQ(HOST_live_objects(DPM::ClassId).size(), dpm ? 1u : 0u);
    }
    // The same type again is fresh data: what the old held is gone.
    SCOPR_change_dpm(s, 70);
    const double center[3] = {1, 2, 3};
    SCOPR_set_center(s, center);
    // Going from 70 to 70 still replaces the object, so the centre (1, 2, 3) set just before must
    // read back as (0, 0, 0). The values are compared and not the pointers, since a new object may
    // be given the address of the old one.
    SCOPR_change_dpm(s, 70);
    double now[3];
    DPMSP_ask_center(static_cast<DPMSP*>(SCOPR_ask_dpm(s)), now);
    EXPECT_EQ(std::vector<double>(now, now + 3), (std::vector<double>{0, 0, 0}));

    // Data of another kind take no centre or direction; other PARAMs are refused.
    SCOPR_change_dpm(s, 30);
    // Type 30 holds DPMSA data, so the call has nowhere to put the direction; it is still
    // journalled, with true written as 1, and raises nothing.
    EXPECT_EQ(Fixture::journal_of([&] { SCOPR_set_bnd_dir(s, true); }),
              (std::vector<std::string>{"SCOPR_set_bnd_dir(S, 1)"}));
    OPR* o = f.operation("O", f.group("G2"));
    // A plain OPR is a PARAM but no SCOPR, which gives the class error; null gives the argument
    // error. Callers can tell the two apart.
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_ask_dpm(o); }), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_change_dpm(nullptr, 70); }), PARAM_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(mtest::ErrorNumber([&] { DPMRC_ask_bnd_dir(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);

    // The data go with the operation.
    s->cascade_destroy();
    EXPECT_TRUE(HOST_live_objects(DPM::ClassId).empty());
}

// Undo must give back the very object held at the mark and not an equal copy, so the pointer taken
// before the mark is compared again at the end. The steps between cover a value, the replacement
// of the object and a value on its successor.
TEST(DriveDataHost, UndoGivesBackTypeDataAndValues)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    SCOPR_change_dpm(s, 60);
    SCOPR_set_bnd_dir(s, true);
    DPM* radial = SCOPR_ask_dpm(s);
    // Taken once the type 60 data are set up and before the mark, so it describes the state the
    // undo has to reach.
    const std::string text = HOST_param_text(s);

    UNDO_PYX_mark_t mark = f.mark();
    // This changes the type 60 data while the operation still holds them. The next line replaces
    // them, so the undo has to restore both the object and its earlier value 1.
    SCOPR_set_bnd_dir(s, false);
    SCOPR_change_dpm(s, 70);
    const double center[3] = {4, 5, 6};
    SCOPR_set_center(s, center);
    f.undo_to(mark);

    EXPECT_EQ(SCOPR_ask_dpm_type(s), 60);
    EXPECT_EQ(SCOPR_ask_dpm(s), radial);
    EXPECT_EQ(DPMRC_ask_bnd_dir(static_cast<DPMRC*>(radial)), 1);
    EXPECT_EQ(HOST_param_text(s), text);
    // Data made after the mark could stay alive without the operation's text showing it, so the
    // live objects are counted as well.
    EXPECT_EQ(HOST_live_objects(DPMSP::ClassId).size(), 0u);

    // The operation lists its data among the tags it holds.
    std::vector<tag_t> tags;
    HOST_param_text(s, &tags);
    EXPECT_EQ(tags, std::vector<tag_t>{radial->GetObjectTag()});
}

TEST(DriveDataHost, CondemnedPointsAreCountedInTheirPart)
{
    Fixture f;
    const double at[3] = {1, 2, 3};
    tag_t part = HOST_create_part(0);
    tag_t point;
    // The journal line gives the coordinates and leaves out the part, which is why the part is
    // checked through the point itself at the end.
    EXPECT_EQ(Fixture::journal_of([&] { point = ES_create_point_in_part_condemn(part, at); }),
              (std::vector<std::string>{"ES_create_point_in_part_condemn((1, 2, 3))"}));
    EXPECT_EQ(HOST_condemned_points_made(), 1);
    double back[3];
    ES_ask_coordinates_of_point(point, back);
    EXPECT_EQ(std::vector<double>(back, back + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(PART_ask_part_of_object_p(TAG_ask_pointer_of_tag(point))->GetObjectTag(), part);
}

TEST(DriveDataHost, ContainmentIsAParamKind)
{
    Fixture f;
    auto* c = f.make<Cam::Containment>("C");
    // A containment can go where a PARAM is taken but not where a SCOPR is needed, so both sides
    // of the class tree are checked.
    EXPECT_TRUE(VORN::OM::IsSubClass(c->GetClassId(), PARAM::ClassId));
    EXPECT_FALSE(VORN::OM::IsSubClass(c->GetClassId(), SCOPR::ClassId));
}

TEST(DriveDataHost, ProjectionOfDriveDataOfAnyKind)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    const double point[3] = {1, 2, 3}, direction[3] = {0, 1, 0};
    const tag_t vector = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    // Without data: journalled, nothing kept.
    EXPECT_EQ(Fixture::journal_of([&] { SCOPR_set_proj_point(s, point); }),
              (std::vector<std::string>{"SCOPR_set_proj_point(S, (1, 2, 3))"}));
    // Type 90 gives a plain DPM and type 30 a DPMSA, so the projection values belong to the base
    // class. The second pass must read the defaults again although the first one set all three
    // values, because the change of type makes fresh data.
    for (int type : {90, 30}) {
        SCOPR_change_dpm(s, type);
        DPM* dpm = SCOPR_ask_dpm(s);
        double p[3], d[3];
        DPM_ask_proj_point(dpm, p);
        DPM_ask_proj_direction(dpm, d);
        EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{0, 0, 0}));
        // An unset direction reads as (0, 0, -1) and not as a zero vector, while the vector tag
        // starts out as NULL_TAG.
        EXPECT_EQ(std::vector<double>(d, d + 3), (std::vector<double>{0, 0, -1}));
        EXPECT_EQ(DPM_ask_proj_vec(dpm), NULL_TAG);

        // The tag names a direction made with (1, 0, 0), and the direction set after it is (0, 1,
        // 0). Both read back as given, so neither setter clears the other's value or derives its
        // own from it.
        EXPECT_EQ(Fixture::journal_of([&] {
                      SCOPR_set_proj_vec_tag(s, vector);
                      SCOPR_set_proj_direction(s, direction);
                      SCOPR_set_proj_point(s, point);
                  }),
                  (std::vector<std::string>{"SCOPR_set_proj_vec_tag(S, " + std::to_string(vector) + ")",
                                            "SCOPR_set_proj_direction(S, (0, 1, 0))",
                                            "SCOPR_set_proj_point(S, (1, 2, 3))"}));
        DPM_ask_proj_point(dpm, p);
        DPM_ask_proj_direction(dpm, d);
        EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(std::vector<double>(d, d + 3), (std::vector<double>{0, 1, 0}));
        EXPECT_EQ(DPM_ask_proj_vec(dpm), vector);
        // The data list the direction they hold among their tags.
        std::vector<tag_t> tags;
        HOST_param_text(dpm, &tags);
        EXPECT_EQ(tags, std::vector<tag_t>{vector});
    }
    EXPECT_EQ(mtest::ErrorNumber([&] { DPM_ask_proj_vec(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);

    // Undo gives the values back.
    DPM* dpm = SCOPR_ask_dpm(s);
    const std::string text = HOST_param_text(dpm);
    UNDO_PYX_mark_t mark = f.mark();
    const double other[3] = {7, 8, 9};
    SCOPR_set_proj_point(s, other);
    SCOPR_set_proj_direction(s, other);
    SCOPR_set_proj_vec_tag(s, NULL_TAG);
    // Without this check the comparison after the undo would also pass if the three setters had
    // done nothing.
    EXPECT_NE(HOST_param_text(dpm), text);
    f.undo_to(mark);
    EXPECT_EQ(HOST_param_text(dpm), text);
}

TEST(DriveDataHost, SurfaceAreaToolAxisDataAndDirectionsMade)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    // Both types give DPMSA data. Their tool axis record does not exist until a type is set: 12
    // makes it, and -1 takes it away so that the ask answers null again.
    for (int type : {30, 35}) {
        SCOPR_change_dpm(s, type);
        auto* data = static_cast<DPMSA*>(SCOPR_ask_dpm(s));
        // The static_cast above checks nothing, so the class is asserted before the pointer is
        // used as a DPMSA.
        ASSERT_EQ(data->GetClassId(), DPMSA::ClassId);
        EXPECT_EQ(DPMSA_ask_taxds(data), nullptr);
        HOST_set_taxds_type(data, 12);
        ASSERT_NE(DPMSA_ask_taxds(data), nullptr);
        EXPECT_EQ(DPMSA_ask_taxds(data)->type, 12);
        HOST_set_taxds_type(data, -1);
        EXPECT_EQ(DPMSA_ask_taxds(data), nullptr);
    }

    // DIRR_create_doubles counts what it makes; the test's own directions and copies are not counted.
    const double origin[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    const tag_t made = DIRR_create_doubles(NULL_TAG, 0, origin, z);
    HOST_create_direction({0, 0, 0}, {1, 0, 0});
    tag_t copy = NULL_TAG;
    PARAM_copy_smart_object(made, &copy);
    EXPECT_NE(copy, NULL_TAG);
    EXPECT_EQ(HOST_directions_made(), 1);
}

TEST(DriveDataHost, ToolAxisRecordDataAndSwarfAreUndoneWithTheStep)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    SCOPR_change_dpm(s, 30);
    auto* area = static_cast<DPMSA*>(SCOPR_ask_dpm(s));
    // This makes the record before the mark, so the undo below has to restore its fields and not
    // remove it.
    HOST_set_taxds_type(area, 11);
    // The swarf values are read through their own asks and appended, so the comparison does not
    // depend on the texts including them.
    auto state = [&](PARAM* data) {
        return HOST_param_text(s, nullptr) + HOST_param_text(data, nullptr) +
               std::to_string(SCOPR_ask_swarf_ruling_type(s)) + std::to_string(SCOPR_ask_swarf_tilt_angle(s));
    };
    const double x[3] = {1, 0, 0};
    const std::string before = state(area);
    UNDO_PYX_mark_t mark = f.mark();
    // The writes go to three places: the operation's own tool axis record, the record in its drive
    // data, and the swarf settings. A single undo has to reach them all.
    SCOPR_ask_taxps(s)->set_zig_zag_axis(x, 1, 2, 3, x, 4, 5, 6);
    SCOPR_ask_taxps(s)->set_type(81);
    DPMSA_ask_taxds(area)->set_zig_axis(0, x, 0.5, 0.6, 0.7);
    TAXDS_init_optimized(DPMSA_ask_taxds(area), 2, 0.1, 0.2, 0.3, true);
    SCOPR_set_swarf_ruling_type(s, 2);
    SCOPR_set_swarf_tilt_angle(s, 1.5);
    // The second of the three doubles passed to TAXDS_init_optimized lands in lead. Reading it
    // here shows that the write arrived before it is undone.
    EXPECT_EQ(DPMSA_ask_taxds(area)->lead, 0.2);
    EXPECT_NE(state(area), before);
    f.undo_to(mark);
    EXPECT_EQ(state(area), before);

    // The curve data's are the same record beside their interpolation definition.
    SCOPR_change_dpm(s, 20);
    auto* curve = static_cast<DPMCV*>(SCOPR_ask_dpm(s));
    HOST_dpmcv_set_taxds(curve, 60, {});
    const std::string curveBefore = state(curve);
    // A new mark is needed: going back to the first one would also undo the change to type 20 and
    // take the curve data away.
    mark = f.mark();
    EXPECT_EQ(Fixture::journal_of([&] { DPMCV_ask_taxds(curve)->reset_axis(); }),
              (std::vector<std::string>{"TAXDS_s::reset_axis(S.dpm)"}));
    // The reset takes the type from 60 to 0 but keeps the interpolation definition, so code that
    // resets the axis must not expect the definition to go with it.
    EXPECT_EQ(DPMCV_ask_taxds(curve)->type, 0);
    EXPECT_NE(DPMCV_ask_taxds(curve)->intp, nullptr);
    f.undo_to(mark);
    EXPECT_EQ(state(curve), curveBefore);
}

TEST(DriveDataHost, ThePartUtilitiesAnswerACoordinateSystem)
{
    Fixture f;
    const tag_t csys = HOST_create_csys({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    double matrix[9], origin[3];
    v6062(&csys, matrix, origin);
    EXPECT_EQ((std::vector<double>(origin, origin + 3)), (std::vector<double>{1, 2, 3}));
    // The matrix is stored axis by axis. The X axis (0, 1, 0) fills the first three places; stored
    // the other way, with Y as (-1, 0, 0) and Z as (0, 0, 1), they would read (0, -1, 0).
    EXPECT_EQ((std::vector<double>(matrix, matrix + 3)), (std::vector<double>{0, 1, 0}));
    const tag_t none = HOST_create_point(0, 0, 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { v6062(&none, matrix, origin); }), 580106);
}

// The reach walks read a parameter set's tags without its text: the same tags, in the same order, for every kind
// of store a parameter set holds.
TEST(DriveDataHost, ParamTagsAreTheTextsTagsWithoutTheText)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    HOST_define_item(9004, PARAM_TYPE_TAG_ARRAY, false);
    const tag_t a = HOST_create_direction({0, 0, 0}, {1, 0, 0}), b = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    // The null entry adds no tag: this list of three counts as two below.
    const tag_t listed[] = {b, NULL_TAG, a};
    s->set_tag_array(9004, 3, listed);
    s->set_tag_value(5208, a);
    s->ask_ncm(0);
    s->ask_ncm(3);
    HOST_store_geometry(s, 7097, {{.entity = HOST_create_point(1, 2, 3)}, {.entity = b}});
    SCOPR_ask_taxps(s)->set_fixed_axis_tag(b);
    HOST_make_blade_edges(s, true, true);
    SCOPR_change_dpm(s, 90);
    // This tag and the point in the link record belong to the drive data and are listed there. The
    // operation lists just the tag of the data, so neither is among the 11 counted below.
    SCOPR_set_proj_vec_tag(s, a);
    DPM_write_geom_link_record(SCOPR_ask_dpm(s), HOST_create_point(4, 5, 6));
    // Asking for the floor-wall data creates them, which gives this operation a tag to list.
    f.make_operation<PMOP_fc>("F", f.group("H"))->GetFloorWallData();

    int withTags = 0;
    for (tag_t t : HOST_live_tags()) {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
        // The live tags include directions and points, so the class is checked before the object
        // is cast to PARAM.
        if (!VORN::OM::IsSubClass(o->GetClassId(), PARAM::ClassId))
            continue;
        std::vector<tag_t> texts{7}, tags{7}; // appended to what is there
        HOST_param_text(static_cast<PARAM*>(o), &texts);
        HOST_param_tags(static_cast<PARAM*>(o), &tags);
        EXPECT_EQ(tags, texts) << OM_ask_class_name(o->GetClassId()) << " " << t;
        // The 7 put in first counts as one, so a size above 1 means that the set listed a tag of
        // its own.
        withTags += tags.size() > 1;
    }
    std::vector<tag_t> tags;
    HOST_param_tags(s, &tags);
    // Duplicates are kept: b counts three times, from the list, the stored geometry and the axis,
    // and a counts twice, from the list and item 5208.
    EXPECT_EQ(tags.size(), 11u); // two ncm, two stored, the axis, the data, two edges, the item, the list's two
    EXPECT_GE(withTags, 3); // the operation, its drive data, the face milling operation
    // A null set adds nothing and leaves the vector as it was, so the size stays at 11.
    HOST_param_tags(nullptr, &tags);
    EXPECT_EQ(tags.size(), 11u);
}
