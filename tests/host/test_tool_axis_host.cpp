// The stand-in's tool-axis services: the global WCS record, the contouring tool-axis record, the planar frame and
// floor, the normals found in geometry lists and the interpolation data.
#include "corvane/face_normals.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/planar_axis.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "pellarn/taxps.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/taxis_interpolate.hpp"
#include "wendal/globat.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;
using Lines = std::vector<std::string>;

// The rows given are X = (0, 1, 0), Y = (0, 0, 1) and Z = (1, 0, 0). The global record keeps them
// transposed, so X lies in elements 0, 3 and 6, Y in 1, 4 and 7, Z in 2, 5 and 8. Code that reads
// the record directly has to step by three to get one axis.
TEST(GlobalRecord, HoldsTheWcsAxesAsColumns)
{
    const double origin[3] = {1, 2, 3}, rows[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    HOST_set_wcs(origin, rows);
    EXPECT_EQ((std::vector<double>(globat.wcsMatrix, globat.wcsMatrix + 9)),
              (std::vector<double>{0, 0, 1, 1, 0, 0, 0, 1, 0}));
    // The Z axis read through the service has to agree with elements 2, 5 and 8 of the record, its
    // third column; reading elements 6 to 8 instead would give (0, 1, 0).
    double z[3], matrix[9];
    WCS_ask_z_axis(z);
    EXPECT_EQ((std::vector<double>(z, z + 3)), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ((std::vector<double>{globat.wcsMatrix[2], globat.wcsMatrix[5], globat.wcsMatrix[8]}),
              (std::vector<double>{1, 0, 0}));
    // This service turns the columns back into rows, so what it answers equals what was set, not
    // the layout of the record.
    WCS_ask_matrix(matrix);
    EXPECT_EQ((std::vector<double>(matrix, matrix + 9)), (std::vector<double>(rows, rows + 9)));
    EXPECT_EQ(globat.wcsOrigin[2], 3.0);
}

// The record belongs to its operation: the journal names the operation S, and the operation's text
// shows the record's type and tag. Type 0 stands for no fixed axis, both before the first write
// and after a clear.
TEST(ToolAxisRecord, WritesAreJournalledUndoneAndShownWithTheOperation)
{
    Fixture f;
    auto* s = f.make_operation<SCOPR>("S", f.group("G"));
    TAXPS_s* r = SCOPR_ask_taxps(s);
    EXPECT_EQ(r->type, 0);
    const tag_t d = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    const double axis[3] = {0, 0, 1};
    // The mark comes before both writes, so one undo has to take back the type, the tag and the
    // axis together.
    UNDO_PYX_mark_t mark = f.mark();
    EXPECT_EQ(Fixture::journal_of([&] {
                  r->set_fixed_axis_tag(d);
                  r->set_fixed_axis(axis);
              }),
              (Lines{"TAXPS_s::set_fixed_axis_tag(S, " + std::to_string(d) + ")",
                     "TAXPS_s::set_fixed_axis(S, (0, 0, 1))"}));
    EXPECT_EQ(r->type, TAXPS_s::kFixedAxis);
    // The text call also collects the tags it shows; the direction's tag must be found in the text
    // and in this list.
    std::vector<tag_t> tags;
    EXPECT_NE(HOST_param_text(s, &tags).find(" taxps type=2 tag=" + std::to_string(d)), std::string::npos);
    EXPECT_NE(std::find(tags.begin(), tags.end(), d), tags.end());
    f.undo_to(mark);
    EXPECT_EQ(r->type, 0);
    EXPECT_EQ(r->fixedAxisTag, 0u);

    // The axis is set again without a tag, then cleared: both the type and the stored components
    // go back to zero.
    r->set_fixed_axis(axis);
    r->clear_fixed_axis();
    EXPECT_EQ(r->type, 0);
    EXPECT_EQ(r->fixedAxis[2], 0.0);
    // An operation of another class and a null pointer are told apart by their error numbers.
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_ask_taxps(f.operation("O", f.group("G2"))); }), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(mtest::ErrorNumber([] { SCOPR_ask_taxps(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

// The nine values of the machine frame are its axes row by row, so elements 6 to 8 are Z. An
// operation given nothing starts with Z and floor normal at (0, 0, 1) and has no cut area list.
TEST(PlanarAxis, FrameFloorAndListsByOperation)
{
    Fixture f;
    auto* p = f.make_operation<PMOP>("P", f.group("G"));
    double m[9], n[3];
    PMOP_ask_machcs(p, m);
    PMOP_ask_floor(p, n);
    EXPECT_EQ((std::vector<double>(m + 6, m + 9)), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ((std::vector<double>(n, n + 3)), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(p->ask_cut_area_list(), nullptr);
    // Only X and Y are given; Z is their cross product, (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    HOST_set_machcs(p, {0, 1, 0}, {0, 0, 1});
    PMOP_ask_machcs(p, m);
    EXPECT_EQ((std::vector<double>(m + 6, m + 9)), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(mtest::ErrorNumber([] { PMOP_ask_floor(nullptr, nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(FaceNormals, TheFirstPlanarMemberOfTheListAndScriptedBoundaries)
{
    Fixture f;
    const tag_t a = HOST_create_point(0, 0, 0), b = HOST_create_point(1, 0, 0);
    // Only b is made planar, so the search has to pass over a, the first member. The normal given
    // has length 2 and comes back as a unit vector, which is why 1.0 is expected below.
    HOST_set_planar_face(b, {0, 0, 2});
    CMEM_pool_t pool = CMEM_private_create_pool(8, "lists");
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_item(list, CAMGEOM_create_item(list), CAMGEOM_create_collector(2, std::vector<tag_t>{a, b}.data()),
                      0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    // The nines are no possible unit normal, so a call that answers true without writing the
    // normal is noticed.
    double normal[3] = {9, 9, 9};
    tag_t face = 0;
    ASSERT_TRUE(CAMGEOM_get_first_planar_face_normal(list, normal, &face));
    EXPECT_EQ(face, b);
    EXPECT_EQ(normal[2], 1.0);
    EXPECT_FALSE(CAMGEOM_get_first_planar_face_normal(nullptr, normal, &face));

    // Without a script no boundary normal is found. This call still counts as a query, which with
    // the scripted one below makes the two expected.
    EXPECT_FALSE(GM_get_first_boundary_normal(list, false, normal, &face));
    HOST_script_boundary_normal(list, {1, 0, 0}, a);
    ASSERT_TRUE(GM_get_first_boundary_normal(list, true, normal, &face));
    EXPECT_EQ(face, a);
    EXPECT_EQ(HOST_boundary_normal_queries().size(), 2u);
    CMEM_private_delete_pool(pool);
}

TEST(InterpolationData, FactoryStatusAndWhatAnOperationWasGiven)
{
    Fixture f;
    auto* s = f.make_operation<SCOPR>("S", f.group("G"));
    int status = 1;
    // With no operation there is no object, and the status preset to 1 is overwritten with 0.
    EXPECT_EQ(Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(nullptr, nullptr, &status), nullptr);
    EXPECT_EQ(status, 0);

    status = 1;
    Cam::IToolAxisInterpolate* data = Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(s, nullptr, &status);
    EXPECT_EQ(status, 1);
    const tag_t point = HOST_create_point(0, 0, 0), vector = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(data->AddVector(0, point, vector, 0));
    data->SetInterpolateType(1);
    EXPECT_TRUE(data->HasValidData());
    UNDO_PYX_mark_t mark = f.mark();
    data->WriteToOperation(s);
    EXPECT_TRUE(HOST_interpolate_written(s, nullptr));
    f.undo_to(mark);
    EXPECT_FALSE(HOST_interpolate_written(s, nullptr));
    // The undo took the data off the operation but left the object usable, so it can be written
    // again. Having been written does not keep it alive: after Destroy none remains.
    data->WriteToOperation(s);
    data->Destroy(1);
    EXPECT_EQ(HOST_interpolate_data_alive(), 0);

    // A status of -1 still comes with an object, one of type 1 with one item, so a caller must
    // destroy it even then. Only the second script, with true, makes the factory answer null.
    HOST_script_interpolate_factory(-1);
    status = 1;
    data = Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(s, nullptr, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(data->AskInterpolateType(), 1);
    EXPECT_EQ(data->AskItemNumber(), 1);
    data->Destroy(1);
    HOST_script_interpolate_factory(0, true);
    EXPECT_EQ(Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(s, nullptr, &status), nullptr);
    EXPECT_EQ(status, 0);

    TAXDS_intp_s* record = HOST_create_taxds_intp(1, 0);
    // Counted after the record is made, so the deletion has to lower it by exactly one; the
    // pointer is passed by address and is null afterwards.
    const long outstanding = HOST_memory_outstanding();
    TAXDS_delete_interpolate(&record);
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), outstanding - 1);
}

} // namespace
