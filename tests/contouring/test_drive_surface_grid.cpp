// The drive surfaces of a surface-area drive: the grid adapter over the drive data, the sets placed in rows and
// columns, what may be appended next, and the commit through the drive data's link to CAM geometry.
#include "contouring/CamBuilder_DriveGeometry.hpp"
#include "contouring/CamBuilder_ISurfBuilder.hpp"
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometrySet.hpp"
#include "contouring/support.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/record_manager.hpp"
#include "corvane/session.hpp"
#include "corvane/sgrid.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "kelmora/entity_display.hpp"
#include "kelmora/list.hpp"
#include "pellarn/scopr.hpp"
#include "support/raises.hpp"
#include "trevalt/dpmitp.hpp"
#include "trevalt/dpmsa.hpp"
#include "wendal/eq.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace VORN::CamBuilder {

extern int GridDriveClassId;

// A drive over the operation's surface-area data, as the drive geometry needs one.
class GridDrive : public SCDriveMethodBuilder, public ISurfBuilder {
    MERROW_OM_CLASS(GridDrive);

public:
    // The step points, cut percentages and directions are empty answers, there to complete the two
    // interfaces. What links this drive to real data is GetParamObj and GetDpm, together with the
    // fixed drive method.
    void GetStepPoints(int*) override {}
    void SetStepPoints(int*) override {}
    void* GetGeomList() override { return nullptr; }
    void SetGeomList(void*) override {}
    // The same drive code that the Grid fixture gives to its operation.
    int GetDmDriveMethod() override { return 30; }
    PARAM* GetParamObj() override { return GetParamObject(); }
    int GetToolPositionValue() override { return 1; }
    void SetToolPositionValue(int) override {}
    int GetDmCutPattern() override { return 0; }
    // Asked from the operation on each call, so exchanged drive data are found; without a
    // parameter object the answer is null.
    DPM* GetDpm() override { return GetParamObject() ? SCOPR_ask_dpm(GetParamObject()) : nullptr; }
    int GetMaterialSide() override { return 0; }
    void SetMaterialSide(int) override {}
    void GetCutPercentage(double*) override {}
    void SetCutPercentage(double*) override {}
    void SetCutDirection(int) override {}
    void SetStepoverDirection(int) override {}
    void UpdateIntp() override {}

protected:
    GridDrive(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    void InitCreate(PARAM* param, ParamBuilder* owner)
    {
        // The owner is set before the base initialises, so it is already known while that runs.
        SetParentBuilder(owner);
        SCDriveMethodBuilder::InitCreate(param);
    }
};
class GridDriveFactory {
public:
    static GridDrive* Create(PARAM* param, ParamBuilder* owner);
};

MERROW_CLASS_RECORD(GridDrive);
// The parameters and the arguments passed on repeat those of Create and InitCreate, so the three
// have to change together.
MERROW_FACTORY(GridDrive, (PARAM * param, ParamBuilder* owner), (param, owner));
// The base class is named by text here and must follow if the class ever gets another base.
MERROW_CLASS_SCHEMA(GridDrive, "VORN::CamBuilder::SCDriveMethodBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using Place = std::pair<int, int>;
using mtest::Fixture;

// Looks for a whole line anywhere in the journal; order and repetition are not checked.
bool DriveSurfaceGridHas(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// A surface-area operation with its drive, the drive's adapter and the editor over it.
struct Grid {
    // Must stay the first member: members are initialised in the order they are declared, and s is
    // made from f on the next line.
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 30);
    DPMSA* d = nullptr;
    CB::GridDrive* drive = nullptr;
    CB::DriveGeometry* adapter = nullptr;
    CB::SurfaceDriveGeometry* g = nullptr;
    tag_t body = HOST_create_body();

    Grid()
    {
        // The drive data have to be switched to drive 30 before the cast below, which relies on
        // their being surface-area data.
        SCOPR_change_dpm(s, 30);
        d = static_cast<DPMSA*>(SCOPR_ask_dpm(s));
        drive = CB::GridDriveFactory::Create(s, CB::ParamBuilderFactory::Create(s));
        Open();
    }
    // The adapter and editor again, over what the drive data hold now.
    void Open()
    {
        // Replaces the adapter and the editor while the operation, the drive data and the drive
        // stay. Sets fetched through the earlier editor do not belong to the new one, so tests
        // fetch them again after a call to Open.
        adapter = CB::DriveGeometryFactory::Create(drive, 3019, 1050);
        // The drive's step tolerances, as its defaults give them.
        adapter->SetDefaultInOutTols(0.01, 0.01);
        // Comes after the tolerances, because the empty set the editor starts with takes its own
        // from the adapter.
        g = CB::SurfaceDriveGeometryFactory::CreateFrom(adapter);
        // Makes the editor take the adapter with it when it is destroyed; the last test covers
        // both settings.
        g->SetDeleteCamGeomBuilderInDestroy(true);
    }
    // Each call adds another face to the one body, so surfaces from different calls are distinct.
    // Tests of a duplicate must keep the tag.
    tag_t Face() { return HOST_add_face(body); }

    CB::SurfaceDriveGeometrySet* Set(int index) const
    {
        // The index is not checked here, and the cast relies on the list holding nothing but
        // geometry sets.
        return static_cast<CB::SurfaceDriveGeometrySet*>(g->GetGeometryJaList()->element(index));
    }
    // Counts the empty set as well, so a new selection answers 1 although it has no surface.
    int Count() const { return g->GetGeometryJaList()->count(); }
    std::vector<Place> Places() const
    {
        // Row and column, both counted from 1, in list order. Empty sets are left out, so the
        // result can be shorter than Count.
        std::vector<Place> places;
        for (int i = 0; i < Count(); ++i)
            if (!Set(i)->IsEmptySelection())
                places.emplace_back(Set(i)->GetDriveRow(), Set(i)->GetDriveColumn());
        return places;
    }
    // Returns 0 when the surface was placed, otherwise the error number, for example 3776607 for a
    // surface that is refused.
    int Append(tag_t surface) { return g->AppendGeometrySet(surface, nullptr); }
    // The first row of columns surfaces, then the second row through SelectNextRow and appends.
    void Rows(int columns, int second)
    {
        // The argument second includes the surface SelectNextRow places, so the loop after that
        // call starts at 1: Rows(3, 2) gives three surfaces in row 1 and two in row 2.
        for (int i = 0; i < columns; ++i)
            ASSERT_EQ(Append(Face()), 0);
        // Fixes the width of the grid; appending alone would have made the first row longer.
        ASSERT_EQ(g->SelectNextRow(Face(), nullptr), 0);
        for (int i = 1; i < second; ++i)
            ASSERT_EQ(Append(Face()), 0);
    }
    std::vector<tag_t> Entities(RING_header_s* list) const
    {
        // A null list gives an empty result. Each node's data is cast to a CAM geometry item, so
        // other kinds of lists must not be passed.
        std::vector<tag_t> entities;
        for (RING_node_s* n = list ? list->first : nullptr; n; n = n->next)
            entities.push_back(static_cast<CAMGEOM_item_s*>(n->data)->entity);
        return entities;
    }
};

// A list of the surfaces written as CAM geometry of the drive data and linked to them.
tag_t LinkedGeometry(Grid& t, const std::vector<tag_t>& surfaces, bool record = true)
{
    // The list is needed just long enough to be written. The tag from CAMGEOM_write is what
    // remains, so the pool can go straight afterwards.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "linked geometry");
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    for (tag_t surface : surfaces)
        CAMGEOM_init_item(list, CAMGEOM_create_item(list), surface, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    const tag_t geometry = CAMGEOM_write(list, true, nullptr, nullptr, nullptr);
    CMEM_private_delete_pool(pool);
    // Without the record the drive data know the geometry's tag but nothing links the two, a state
    // the adapter reads as no geometry.
    if (record)
        DPM_write_geom_link_record(t.d, geometry);
    else
        HOST_set_dpm_cam_geom_tag(t.d, geometry);
    return geometry;
}

// Appending makes the first row longer until SelectNextRow closes it. From then on its length is
// the width of the grid, and a later row that is full wraps to the next one on its own.
TEST(SurfaceDriveGeometry, AppendsFillTheFirstRowThenWrapLaterRows)
{
    Grid t;
    // A new selection holds only the empty set.
    ASSERT_EQ(t.Count(), 1);
    EXPECT_TRUE(t.Set(0)->IsEmptySelection());
    EXPECT_EQ(t.g->GetMaxDriveColumn(), 0);
    EXPECT_FALSE(t.g->HasSelectedEntities());
    // With no surface placed there is no row that could be closed.
    EXPECT_FALSE(t.g->IsNextRowAllowed());

    CB::SurfaceDriveGeometrySet* first = nullptr;
    ASSERT_EQ(t.g->AppendGeometrySet(t.Face(), &first), 0);
    EXPECT_EQ(first, t.Set(0)); // the empty set takes the first surface
    ASSERT_EQ(t.Append(t.Face()), 0);
    ASSERT_EQ(t.Append(t.Face()), 0);
    EXPECT_EQ(t.Places(), (std::vector<Place>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(t.g->GetMaxDriveColumn(), 3);
    EXPECT_TRUE(t.g->HasSelectedEntities());
    EXPECT_TRUE(t.g->IsNextRowAllowed());
    EXPECT_EQ(t.g->validate_nothrow(), 0);

    CB::SurfaceDriveGeometrySet* next = nullptr;
    // Closes the first row at three columns and puts this surface at row 2, column 1.
    ASSERT_EQ(t.g->SelectNextRow(t.Face(), &next), 0);
    EXPECT_EQ(next->GetDriveRow(), 2);
    EXPECT_FALSE(t.g->IsNextRowAllowed());
    ASSERT_EQ(t.Append(t.Face()), 0);
    // Row 2 holds two surfaces of three, and an incomplete last row is reported as 3776606.
    EXPECT_EQ(t.g->ValidateList(), 3776606);
    EXPECT_EQ(t.g->validate_nothrow(), 3776606);
    ASSERT_EQ(t.Append(t.Face()), 0);
    EXPECT_EQ(t.g->validate_nothrow(), 0);
    EXPECT_EQ(t.g->GetMaxDriveColumn(), 3); // later rows leave the columns alone
    // Row 2 is full, so this surface goes to row 3, column 1 without another SelectNextRow. That
    // leaves row 3 with one surface of three, and validation fails again.
    ASSERT_EQ(t.Append(t.Face()), 0);
    EXPECT_EQ(t.Places(),
              (std::vector<Place>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}}));
    EXPECT_EQ(t.g->validate_nothrow(), 3776606);
}

TEST(SurfaceDriveGeometry, OneSurfaceInTheFirstRowIsOneColumn)
{
    // The first surface takes the empty set's place, which no list edit reports: the columns still follow it,
    // so that the second row holds one surface too.
    Grid t;
    ASSERT_EQ(t.Append(t.Face()), 0);
    EXPECT_EQ(t.g->GetMaxDriveColumn(), 1);
    ASSERT_EQ(t.g->SelectNextRow(t.Face(), nullptr), 0);
    EXPECT_EQ(t.g->validate_nothrow(), 0);
    // With a width of 1 each row is full after one surface, so this append already opens row 3.
    ASSERT_EQ(t.Append(t.Face()), 0);
    EXPECT_EQ(t.Places(), (std::vector<Place>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST(SurfaceDriveGeometry, NextRowNeedsACompleteSelectedLastSet)
{
    Grid t;
    // No surface at all.
    EXPECT_EQ(t.g->validate_nothrow(), 3776605);
    // An empty selection has its own number, 3776605, different from the 3776606 of an incomplete
    // row. The refused call also leaves the list as it was.
    EXPECT_EQ(t.g->SelectNextRow(t.Face(), nullptr), 3776605);
    EXPECT_EQ(t.Count(), 1);

    // The last surface taken out again: its set is empty, the one before it validates.
    ASSERT_EQ(t.Append(t.Face()), 0);
    ASSERT_EQ(t.Append(t.Face()), 0);
    // Taking the surface away empties the set but keeps it in the list, where it holds the place
    // for the next append.
    t.Set(1)->SetSurface(0);
    EXPECT_EQ(t.g->validate_nothrow(), 0);
    // Validation and the next row differ here: the surface that is left forms a valid row, but a
    // new row cannot start behind an empty last set.
    EXPECT_FALSE(t.g->IsNextRowAllowed());
    EXPECT_EQ(t.g->SelectNextRow(t.Face(), nullptr), 3776606);
    // The next surface fills that place again.
    ASSERT_EQ(t.Append(t.Face()), 0);
    EXPECT_EQ(t.Places(), (std::vector<Place>{{1, 1}, {1, 2}}));
    // Still two, because the emptied set was filled again instead of a third being added.
    EXPECT_EQ(t.Count(), 2);

}

TEST(SurfaceDriveGeometry, AnIncompleteRowStartsNoOther)
{
    Grid t;
    t.Rows(3, 2);
    EXPECT_EQ(t.g->validate_nothrow(), 3776606);
    // Answers the same number as validation and places nothing, so the five places below are
    // unchanged.
    EXPECT_EQ(t.g->SelectNextRow(t.Face(), nullptr), 3776606);
    EXPECT_EQ(t.Places(), (std::vector<Place>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}));
}

TEST(SurfaceDriveGeometry, ASurfaceTheGridRefusesIsNotAppended)
{
    Grid t;
    const tag_t face = t.Face();
    ASSERT_EQ(t.Append(face), 0);
    const int before = t.Count();
    // A face already in the grid is refused, and CanAppend gives the same answer for a place
    // without adding anything.
    EXPECT_EQ(t.Append(face), 3776607);
    EXPECT_EQ(t.g->CanAppend(face, 1, 2), 3776607);
    EXPECT_EQ(t.Count(), before);

    // The grid does not build with it: refused, the error swallowed.
    const tag_t refused = t.Face();
    // Error 985400 while building the grid is taken as a refusal of the surface; 985401, used
    // further down, goes through to the caller.
    HOST_fail_grid_build(refused, 985400);
    // Taken before the attempt, so that an object left over from the refused surface would show in
    // the count.
    const int live = HOST_live_object_count();
    EXPECT_EQ(t.Append(refused), 3776607);
    EXPECT_EQ(t.Count(), before);
    EXPECT_EQ(HOST_live_object_count(), live);
    // The trial must also leave the current list with just the accepted face.
    EXPECT_EQ(t.Entities(t.g->GetCurrentList()), std::vector<tag_t>{face});
    {
        // Asks the adapter directly: the item has to be in the list first, and the failed grid
        // build then turns into false instead of an error.
        RING_header_s* list = t.adapter->CreateList();
        RING_node_s* item = CB::GEOMETRY__CreateGeometryItem(list, refused, 0.001, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
        EXPECT_FALSE(t.adapter->VerifyItem(list, item));
    }

    // Any other error of the grid goes on.
    HOST_fail_grid_build(refused, 985401);
    EXPECT_EQ(mtest::Raised([&] { t.Append(refused); }).Number(), 985401);
    // Even when the error leaves the append, neither a set nor another object may stay behind.
    EXPECT_EQ(t.Count(), before);
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST(SurfaceDriveGeometry, DataTheItemCannotTakeRefuseTheSurface)
{
    Grid t;
    const tag_t face = t.Face();
    // An error of the core outside 900 to 5900: the item is taken out and the surface is not appended.
    HOST_fail_item_cutapp(face, 1990999);
    // Cleared so that the last note read below comes from the calls of this test.
    HOST_clear_reports();
    // The question alone already tries to create the item with its data, so it meets the same
    // failure as the append.
    EXPECT_EQ(t.g->CanAppend(face, 1, 1), 3776607);
    EXPECT_EQ(t.Append(face), 3776607);
    EXPECT_FALSE(t.g->HasSelectedEntities());
    EXPECT_TRUE(t.Entities(t.g->GetCurrentList()).empty());
    ASSERT_FALSE(HOST_notes().empty());
    // The note names the surface by its tag, here the tag of the face that was just refused.
    EXPECT_EQ(HOST_notes().back().text, "->Object (eid = " + std::to_string(face) + ") can not be initialized.\n");

    // 900 to 5900 go on, the item taken out all the same.
    HOST_fail_item_cutapp(face, 1234);
    // 1234 lies between 900 and 5900, so it reaches the caller instead of becoming 3776607.
    EXPECT_EQ(mtest::Raised([&] { t.Append(face); }).Number(), 1234);
    EXPECT_TRUE(t.Entities(t.g->GetCurrentList()).empty());
    EXPECT_FALSE(t.g->HasSelectedEntities());
}

TEST(SurfaceDriveGeometry, ASetWithoutTolerancesCannotBeRebuilt)
{
    Grid t;
    ASSERT_EQ(t.Append(t.Face()), 0);
    // Both values are cleared to leave the set with no usable tolerance at all.
    t.Set(0)->SetIntol(0);
    t.Set(0)->SetOuttol(0);
    const auto e = mtest::Raised([&] { t.g->RebuildCurrentGeomList(); });
    EXPECT_EQ(e.Number(), 3775005);
    EXPECT_EQ(e.Message(), std::string("The tolerance must be set in the geometry set."));
    // An append has to deal with the sets already present, so one set without tolerances stops
    // further surfaces too, with the error of the rebuild.
    EXPECT_EQ(mtest::Raised([&] { t.Append(t.Face()); }).Number(), 3775005);
}

TEST(SurfaceDriveGeometrySet, CustomDataStartFromTheAdapter)
{
    Grid t;
    // This is the empty set a new selection starts with, so the values below are pure defaults.
    CB::SurfaceDriveGeometrySet* set = t.Set(0);
    EXPECT_EQ(set->GetIntol(), 0.01);
    EXPECT_EQ(set->GetOuttol(), 0.01);
    for (int i = 0; i < 4; ++i) {
        // The defaults are 0, 1, 2, 3 for the orientation and 0, 0, 1, 1 for the boundary data.
        EXPECT_EQ(set->GetDriveOrient(i), i);
        EXPECT_EQ(set->GetDriveBndData(i), i < 2 ? 0.0 : 1.0);
    }
    // One index just past the four entries and one below them; reading and writing both raise an
    // error instead of touching memory outside the array.
    for (int index : {4, -1}) {
        const auto e = mtest::Raised([&] { set->GetDriveOrient(index); });
        EXPECT_EQ(e.Number(), 580100);
        EXPECT_EQ(e.Message(), "Index " + std::to_string(index) + " is out of range (0, 4).");
        EXPECT_EQ(mtest::Raised([&] { set->SetDriveBndData(index, 1); }).Number(), 580100);
    }
    // The parts of the custom data a drive surface has not.
    set->SetFinalStock(2);
    // The setters take these values without an error and drop them; the getters below go on
    // answering 0 and false.
    set->SetCustomPartOffset(true);
    EXPECT_EQ(set->GetFinalStock(), 0);
    EXPECT_FALSE(set->GetCustomPartOffset());
    EXPECT_EQ(set->GetValidCustomParameters(), 0);
    char* name = set->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.SurfaceDriveGeometrySet");
    SM_free(name);

    // The adapter's values: tolerances whose sum is above the length tolerance, stocks and feed.
    double stocks[5] = {1, 2, 3, 4, 5};
    // The set takes entry 0 as initial stock, entry 3 as drive stock and entry 4 as safe
    // clearance, so 1, 4 and 5 are expected below.
    t.adapter->SetDefaultStocks(stocks, 24);
    FEED_content_s feed{250, static_cast<FEED_unit_t>(2)};
    t.adapter->SetDefaultFeedRate(&feed);
    struct Case {
        double intol, outtol, expectIn, expectOut;
    };
    // Two quarters add up to half the length tolerance, which is under the limit, so both values
    // fall back to 0.001. The pair 0.5 and -0.5 falls back as well, since its sum is 0 although
    // one value is large.
    const double tiny = EQ_ask_length_tolerance() / 4;
    for (const Case& c : {Case{0.02, 0.03, 0.02, 0.03}, Case{tiny, tiny, 0.001, 0.001}, Case{0.5, -0.5, 0.001, 0.001},
                          Case{0, 0, 0.001, 0.001}}) {
        t.adapter->SetDefaultInOutTols(c.intol, c.outtol);
        // The adapter's defaults are taken over at creation, so each case needs a set of its own.
        CB::SurfaceDriveGeometrySet* s = CB::SurfaceDriveGeometrySetFactory::Create(t.g, nullptr);
        EXPECT_EQ(s->GetIntol(), c.expectIn) << c.intol;
        EXPECT_EQ(s->GetOuttol(), c.expectOut) << c.intol;
        EXPECT_EQ(s->GetInitialStock(), 1);
        EXPECT_EQ(s->GetDriveStock(), 4);
        EXPECT_EQ(s->GetSafeClearance(), 5);
        EXPECT_EQ(s->GetFeedValue(), 250);
        EXPECT_EQ(s->GetFeedUnit(), 2);
        s->cascade_destroy();
    }
    // No geometry: nothing at all.
    CB::SurfaceDriveGeometrySet* bare = CB::SurfaceDriveGeometrySetFactory::Create(nullptr, nullptr);
    EXPECT_EQ(bare->ask_owning_part(), nullptr);
    bare->cascade_destroy();
}

TEST(SurfaceDriveGeometrySet, ReadsTheItemDataBehindTheirFlags)
{
    Grid t;
    CB::SurfaceDriveGeometrySet* set = t.Set(0);
    // The set's values all differ from the item's below, so each check shows which of the two was
    // kept.
    set->SetIntol(0.01);
    set->SetOuttol(0.02);
    set->SetInitialStock(0.3);
    set->SetDriveStock(0.4);
    set->SetSafeClearance(0.5);
    set->SetFeedValue(60);
    set->SetFeedUnit(1);

    RING_header_s* list = t.adapter->CreateList();
    RING_node_s* node = CB::GEOMETRY__CreateGeometryItem(list, t.Face(), 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    // Taken from the list's own pool, so the data live as long as the list and are not freed
    // separately.
    CUTAPP_data_s* data = CUTAPP_create_data_pool(list->pool);
    *data = CUTAPP_data_s{};
    data->intol = 0.7;
    data->outtol = 0.8;
    data->initialStock = 1;
    data->stock = 2;
    data->safeClearance = 3;
    data->feedValue = 99;
    data->feedUnit = 3;
    // The first entry is the row and the second the column, so the set is expected at row 2,
    // column 5.
    data->orientation[0] = 2;
    data->orientation[1] = 5;
    for (int i = 0; i < 4; ++i)
        data->driveOrient[i] = 3 - i;

    // Flags off: only the place and orientation; no boundary data on the node.
    set->ReadItemData(data, node);
    EXPECT_FALSE(set->GetCustomTolerance());
    EXPECT_EQ(set->GetIntol(), 0.01);
    EXPECT_EQ(set->GetOuttol(), 0.02);
    EXPECT_EQ(set->GetInitialStock(), 0.3);
    EXPECT_EQ(set->GetDriveStock(), 0.4);
    EXPECT_EQ(set->GetSafeClearance(), 0.5);
    EXPECT_EQ(set->GetFeedValue(), 60);
    EXPECT_EQ(set->GetFeedUnit(), 1);
    EXPECT_EQ(Place(set->GetDriveRow(), set->GetDriveColumn()), Place(2, 5));
    EXPECT_EQ(set->GetDriveOrient(0), 3);
    // The node carries no boundary data yet, so the default 1.0 stays.
    EXPECT_EQ(set->GetDriveBndData(2), 1.0);

    data->customTolerance = data->customStock = data->customFeed = true;
    double bounds[4] = {0.1, 0.2, 0.3, 0.4};
    // Boundary data hang on the node under a key of their own, not in the item data, which is why
    // ReadItemData takes both.
    RING_put_node_app_data(node, CUTAPP_DRIVE_BND_KEY, bounds);
    set->ReadItemData(data, node);
    EXPECT_TRUE(set->GetCustomTolerance() && set->GetCustomStock() && set->GetCustomFeed());
    EXPECT_EQ(set->GetIntol(), 0.7);
    EXPECT_EQ(set->GetOuttol(), 0.8);
    EXPECT_EQ(set->GetInitialStock(), 1);
    EXPECT_EQ(set->GetDriveStock(), 2);
    EXPECT_EQ(set->GetSafeClearance(), 3);
    EXPECT_EQ(set->GetFeedValue(), 99);
    EXPECT_EQ(set->GetFeedUnit(), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(set->GetDriveBndData(i), bounds[i]);

    // No data: nothing changes.
    set->SetIntol(0.05);
    set->ReadItemData(nullptr, node);
    EXPECT_EQ(set->GetIntol(), 0.05);
}

TEST(SurfaceDriveGeometry, ItemsCarryTheSetsData)
{
    Grid t;
    const tag_t face = t.Face();
    CB::SurfaceDriveGeometrySet* set = nullptr;
    // The set that took the surface comes back through the pointer, so it can be changed without
    // searching the list.
    ASSERT_EQ(t.g->AppendGeometrySet(face, &set), 0);
    ASSERT_EQ(t.Append(t.Face()), 0);
    set->SetCustomTolerance(true);
    set->SetIntol(0.02);
    set->SetOuttol(0.04);
    set->SetCustomStock(true);
    set->SetDriveStock(0.5);
    set->SetInitialStock(0.6);
    set->SetSafeClearance(0.7);
    set->SetCustomFeed(true);
    set->SetFeedValue(120);
    set->SetFeedUnit(2);
    for (int i = 0; i < 4; ++i) {
        set->SetDriveOrient(i, 10 + i);
        set->SetDriveBndData(i, 0.25 * i);
    }
    // The rebuild makes the items from the sets, which is how the values given above reach the
    // list.
    ASSERT_TRUE(t.g->RebuildCurrentGeomList());
    RING_header_s* list = t.g->GetCurrentList();
    ASSERT_EQ(list->count, 2);
    // A list that was just rebuilt must count as current; the change further down makes it stale.
    EXPECT_TRUE(CAMGEOM_check_time_stamp(list, nullptr, nullptr));
    RING_node_s* node = list->first;
    const auto* item = static_cast<const CAMGEOM_item_s*>(node->data);
    EXPECT_EQ(item->entity, face);
    // The item has one tolerance, the mean of the set's two: (0.02 + 0.04) / 2 = 0.03.
    EXPECT_DOUBLE_EQ(item->tolerance, 0.03);
    EXPECT_EQ(item->geomClass, 30);
    EXPECT_EQ(item->holeStatus, CAMGEOM_HOLES_none);
    EXPECT_EQ(item->materialSide, MATERIAL_SIDE_none);
    const CUTAPP_data_s* data = CB::GEOMETRY__GetItemAppData(node);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->customTolerance);
    EXPECT_EQ(data->intol, 0.02);
    EXPECT_EQ(data->outtol, 0.04);
    EXPECT_TRUE(data->customStock);
    EXPECT_EQ(data->stock, 0.5);
    EXPECT_EQ(data->initialStock, 0.6);
    EXPECT_EQ(data->safeClearance, 0.7);
    EXPECT_TRUE(data->customFeed);
    EXPECT_EQ(data->feedValue, 120);
    EXPECT_EQ(data->feedUnit, 2);
    // A drive surface set has no avoidance, offset, scallop or draft values, so these parts of the
    // item data must hold fixed ones.
    EXPECT_FALSE(data->customAvoidance);
    EXPECT_EQ(data->avoidanceType, 3);
    EXPECT_FALSE(data->toolPosition || data->customOffset || data->customScallop || data->ignoreHoles);
    EXPECT_EQ(data->draftAngle, 0);
    EXPECT_EQ(Place(data->orientation[0], data->orientation[1]), Place(1, 1));
    EXPECT_EQ(std::vector<int>(data->driveOrient, data->driveOrient + 4), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_FALSE(data->afterToolPosition[0] || data->afterToolPosition[1] || data->afterToolPosition[2]);
    // Read from the node rather than the item data; the four values are 0.25 times their index.
    const auto* bounds = static_cast<const double*>(APP_DATA__ask_app_data(node->app, CUTAPP_DRIVE_BND_KEY));
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 4), (std::vector<double>{0, 0.25, 0.5, 0.75}));
    EXPECT_EQ(Place(CB::GEOMETRY__GetItemAppData(list->last)->orientation[0],
                    CB::GEOMETRY__GetItemAppData(list->last)->orientation[1]),
              Place(1, 2));

    // A set that changes makes the list stale; the rebuild builds the grid again.
    set->NotifyCustomDataChanged();
    // The notification alone does not rebuild the list; it makes the time stamp check fail until
    // the next rebuild.
    EXPECT_FALSE(CAMGEOM_check_time_stamp(list, nullptr, nullptr));
    const Lines again = Fixture::journal_of([&] { t.g->RebuildCurrentGeomList(); });
    EXPECT_TRUE(DriveSurfaceGridHas(again, "DPMSA_build_grid(" + std::to_string(face) + ")"));
}

TEST(DriveGeometry, ReadsTheLinkedGeometry)
{
    Grid t;
    const tag_t a = t.Face(), b = t.Face();
    // These step tolerances serve an item with none of its own, the second one here, which gets
    // (0.2 + 0.4) / 2 = 0.3.
    t.d->set_real(1761, 0.2);
    t.d->set_real(1762, 0.4);
    // A setting of the drive data that has to arrive in the grid data attached to the list.
    DPMSA_set_reverse_racetrack(t.d, true);
    const tag_t geometry = LinkedGeometry(t, {a, b});
    const std::vector<HOST_GeomItem> stored = HOST_camgeom_items(geometry);
    ASSERT_EQ(stored.size(), 2u);
    const double tolerances[2] = {0.01, 0.03};
    // The first item gets tolerances of its own, so its value is (0.01 + 0.03) / 2 = 0.02 and the
    // step tolerances do not count for it.
    MGAP_write_tolerances(stored[0].tag, tolerances);
    // Stored with the column first: 2, 1 is read back as row 1, column 2.
    MGAP_write_orientation(stored[1].tag, 2, 1);

    // The geometry was written after the fixture made its adapter, so a new adapter has to read
    // it.
    t.Open();
    RING_header_s* list = t.adapter->GetGeomList();
    EXPECT_EQ(t.Entities(list), (std::vector<tag_t>{a, b}));
    EXPECT_TRUE(CAMGEOM_check_time_stamp(list, nullptr, nullptr));
    // Item tolerances of their own, else the drive's step tolerances.
    EXPECT_DOUBLE_EQ(static_cast<CAMGEOM_item_s*>(list->first->data)->tolerance, 0.02);
    EXPECT_DOUBLE_EQ(static_cast<CAMGEOM_item_s*>(list->last->data)->tolerance, 0.3);
    const auto* grid = static_cast<const SGRID_data_s*>(APP_DATA__ask_app_data(list->app, SGRID_DATA_KEY));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->reverseRacetrack);
    // One set per item, in list order, at the place the item's data give.
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Set(0)->GetSurface(), a);
    EXPECT_TRUE(t.Set(0)->GetCustomTolerance());
    EXPECT_EQ(t.Set(0)->GetIntol(), 0.01);
    EXPECT_EQ(Place(t.Set(1)->GetDriveRow(), t.Set(1)->GetDriveColumn()), Place(1, 2));
    // The width follows from the places read, as the second item stands in column 2 of the first
    // row.
    EXPECT_EQ(t.g->GetMaxDriveColumn(), 2);
    // Filling the editor from stored geometry must not count as an edit, or opening alone would
    // lead to a write.
    EXPECT_FALSE(t.g->IsModified());

    // Old-style dialogs keep no lists of their own.
    HOST_set_run_old_style_geometry_dialogs(true);
    t.Open();
    EXPECT_EQ(t.adapter->GetGeomList()->count, 0);
    HOST_set_run_old_style_geometry_dialogs(false);

    // A geometry tag without a link record.
    DPM_break_cam_geom_link(t.d);
    // Passing false leaves out the link record, so the adapter finds no surfaces and the editor is
    // back to its empty set.
    LinkedGeometry(t, {t.Face()}, false);
    t.Open();
    EXPECT_EQ(t.adapter->GetGeomList()->count, 0);
    EXPECT_EQ(t.Count(), 1);
}

TEST(DriveGeometry, WritesAndLinksTheList)
{
    Grid t;
    const tag_t old = LinkedGeometry(t, {t.Face()});
    t.Open();
    // The list comes from the adapter and is used for all three stores below, each time with other
    // content.
    RING_header_s* list = t.adapter->CreateList();
    const tag_t face = t.Face();
    CB::GEOMETRY__CreateGeometryItem(list, face, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);

    Lines lines = Fixture::journal_of([&] { t.adapter->StoreGeomList(list); });
    const tag_t written = DPM_ask_cam_geom_tag(t.d);
    EXPECT_NE(written, old);
    // The new geometry is written and linked before the old one is deleted, so the drive data are
    // not left pointing at a geometry that has gone.
    EXPECT_EQ(lines, (Lines{"DPM_break_cam_geom_link(S.dpm)", "CAMGEOM_write(1)",
                            "DPM_write_geom_link_record(S.dpm, " + std::to_string(written) + ")",
                            "DPM_delete_cam_geom_tag(" + std::to_string(old) + ")"}));
    EXPECT_EQ(TAG_ask_pointer_of_tag(old), nullptr);
    // The link can be followed from the written geometry back to the drive data it belongs to.
    EXPECT_EQ(rm407(written, RM__record_type_count, RM__record_type_codes, 0), t.d->GetObjectTag());
    ASSERT_EQ(HOST_camgeom_items(written).size(), 1u);
    EXPECT_EQ(HOST_camgeom_items(written)[0].entity, face);

    // A condemned old geometry stays; an empty list is written as none and linked to nothing.
    HOST_set_condemned(written, true);
    CAMGEOM_delete_all_items_in_list(list);
    lines = Fixture::journal_of([&] { t.adapter->StoreGeomList(list); });
    EXPECT_EQ(lines, (Lines{"DPM_break_cam_geom_link(S.dpm)", "CAMGEOM_write(0)"}));
    EXPECT_NE(TAG_ask_pointer_of_tag(written), nullptr);
    // After an empty list the drive data name no geometry at all, which sets up the case below.
    EXPECT_EQ(DPM_ask_cam_geom_tag(t.d), NULL_TAG);
    // No old geometry: nothing to delete.
    CB::GEOMETRY__CreateGeometryItem(list, face, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    lines = Fixture::journal_of([&] { t.adapter->StoreGeomList(list); });
    // Three lines against four in the first store: the delete is missing because the drive data
    // had no geometry before.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back().rfind("DPM_write_geom_link_record(S.dpm, ", 0), 0u);
}

TEST(DriveGeometry, WithoutADriveStaysUnbound)
{
    Fixture f;
    HOST_clear_reports();
    CB::DriveGeometry* adapter = nullptr;
    // A missing drive raises no error. The caller gets an adapter and one note, and has to expect
    // null from its getters.
    EXPECT_EQ(mtest::ErrorNumber([&] { adapter = CB::DriveGeometryFactory::Create(nullptr, 3019, 1050); }), 0);
    ASSERT_NE(adapter, nullptr);
    ASSERT_EQ(HOST_notes().size(), 1u);
    EXPECT_EQ(HOST_notes()[0].text, "DriveGeometry class received invalid parameters.");
    EXPECT_EQ(adapter->GetDriveBuilder(), nullptr);
    EXPECT_EQ(adapter->GetDpmsa(), nullptr);
    EXPECT_EQ(adapter->GetGeomList(), nullptr);
    adapter->cascade_destroy();

    // The editor accepts a missing adapter too. It then has no list, refuses surfaces and commits
    // nothing.
    CB::SurfaceDriveGeometry* g = CB::SurfaceDriveGeometryFactory::CreateFrom(nullptr);
    EXPECT_EQ(g->GetCamGeomBuilder(), nullptr);
    EXPECT_EQ(g->GetGeometryJaList(), nullptr);
    EXPECT_EQ(g->ask_owning_part(), nullptr);
    EXPECT_EQ(g->AppendGeometrySet(HOST_create_body(), nullptr), 3776607);
    EXPECT_FALSE(g->RebuildCurrentGeomList());
    // Without a list the editor reports the same number as for a selection with no surface.
    EXPECT_EQ(g->validate_nothrow(), 3776605);
    const Lines lines = Fixture::journal_of([&] { g->CommitTo(); });
    EXPECT_TRUE(lines.empty());
    char* name = g->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.SurfaceDriveGeometry");
    SM_free(name);
    g->cascade_destroy();
}

TEST(SurfaceDriveGeometry, CommitWritesOnlyWhatChanged)
{
    Grid t;
    int committed = 0;
    // The callback is passed as a plain function pointer, so the lambda may not capture anything
    // and reaches the counter through this static. It is set again on each run because the counter
    // is a local.
    static int* counter = nullptr;
    counter = &committed;
    t.adapter->SetCallBack(reinterpret_cast<void*>(+[](CB::ICamGeometry*) { ++*counter; }), CB::ICamGeometry::AfterCommit);

    // No list of its own yet, nothing changed: nothing.
    Lines lines = Fixture::journal_of([&] { t.g->CommitTo(); });
    EXPECT_TRUE(lines.empty());

    const tag_t a = t.Face(), b = t.Face();
    ASSERT_EQ(t.Append(a), 0);
    // Only the empty set took the surface, which tells no one: the stale list says it changed.
    EXPECT_FALSE(t.g->IsModified());
    // While old-style dialogs run, the commit writes nothing even though the list is stale, so the
    // change is still waiting when the setting is turned off.
    HOST_set_run_old_style_geometry_dialogs(true);
    EXPECT_TRUE(Fixture::journal_of([&] { t.g->CommitTo(); }).empty());
    HOST_set_run_old_style_geometry_dialogs(false);
    lines = Fixture::journal_of([&] { t.g->CommitTo(); });
    EXPECT_TRUE(DriveSurfaceGridHas(lines, "CAMGEOM_write(1)"));
    EXPECT_FALSE(t.g->IsModified());
    // CommitTo has run three times by now and the callback once, so a commit that writes nothing
    // does not report itself.
    EXPECT_EQ(committed, 1);
    EXPECT_TRUE(t.adapter->IsCommitted());
    // Opened again to read the stored geometry afresh instead of looking at the list in memory.
    t.Open();
    EXPECT_EQ(t.Entities(t.adapter->GetGeomList()), std::vector<tag_t>{a});

    // Unmodified: nothing.
    EXPECT_TRUE(Fixture::journal_of([&] { t.g->CommitTo(); }).empty());

    // A set appended: the list notifies.
    ASSERT_EQ(t.Append(b), 0);
    EXPECT_TRUE(t.g->IsModified());
    lines = Fixture::journal_of([&] { t.g->CommitTo(); });
    // The whole list is written each time, both surfaces and not just the new one.
    EXPECT_TRUE(DriveSurfaceGridHas(lines, "CAMGEOM_write(2)"));
    EXPECT_FALSE(t.g->IsModified());
    t.Open();
    EXPECT_EQ(t.Places(), (std::vector<Place>{{1, 1}, {1, 2}}));

    // A set taken out of the list: that surface goes.
    t.g->GetGeometryJaList()->erase(0, true);
    // Removing a set from the list is enough to mark the selection changed; one of the two
    // surfaces is left to write.
    lines = Fixture::journal_of([&] { t.g->CommitTo(); });
    EXPECT_TRUE(DriveSurfaceGridHas(lines, "CAMGEOM_write(1)"));
    t.Open();
    EXPECT_EQ(t.Entities(t.adapter->GetGeomList()), std::vector<tag_t>{b});
}

TEST(SurfaceDriveGeometry, NotificationsMarkTheSelectionChanged)
{
    Grid t;
    ASSERT_EQ(t.Append(t.Face()), 0);
    CB::SurfaceDriveGeometrySet* set = t.Set(0);
    EXPECT_FALSE(t.g->IsModified());

    // What the set says while it tells its observers.
    struct Watcher : IGenericObserver {
        CB::SurfaceDriveGeometrySet* set = nullptr;
        std::vector<int> seen;
        // The type is recorded during the call because the set puts it back to 0 once its
        // observers have been told.
        void Notify(void*) override { seen.push_back(set->GetChangedType()); }
    } watcher;
    watcher.set = set;
    set->AddObserver(&watcher);
    set->NotifySurfaceChanged();
    set->NotifyCustomDataChanged();
    // A change of surface is type 2 and a change of custom data type 1, in the order of the two
    // calls.
    EXPECT_EQ(watcher.seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(set->GetChangedType(), 0);
    EXPECT_TRUE(t.g->IsModified());

    // Ignored while the flag is set.
    t.g->SetModified(false);
    // While this is on, the editor drops what its sets and its list report, so neither the custom
    // data nor the append marks it modified.
    t.g->SetIgnoredNotification(true);
    set->NotifyCustomDataChanged();
    ASSERT_EQ(t.Append(t.Face()), 0);
    EXPECT_FALSE(t.g->IsModified());
    // The second surface was appended to the first row, but the width follows the list's
    // notifications and so stays at 1.
    EXPECT_EQ(t.g->GetMaxDriveColumn(), 1);
    t.g->SetIgnoredNotification(false);

    // The empty set's changes are no change of the selection.
    CB::SurfaceDriveGeometrySet* empty = CB::SurfaceDriveGeometrySetFactory::Create(t.g, nullptr);
    // The set is not in the list, so the test itself has to make the editor its observer.
    empty->AddObserver(t.g);
    empty->NotifyCustomDataChanged();
    EXPECT_FALSE(t.g->IsModified());
    empty->cascade_destroy();
    // The counterpart to the empty set: the same call on a set with a surface does mark the
    // selection changed.
    set->NotifyCustomDataChanged();
    EXPECT_TRUE(t.g->IsModified());

    // A set placed by hand beyond the first row's columns is reported when checking is on.
    MACH__checking_level = 1;
    HOST_clear_reports();
    CB::SurfaceDriveGeometrySet* beyond = CB::SurfaceDriveGeometrySetFactory::Create(t.g, nullptr);
    beyond->SetSurface(t.Face());
    // Row 2, column 5 cannot fit a first row of one column, which is the condition the assertion
    // reports.
    beyond->SetDriveRow(2);
    beyond->SetDriveColumn(5);
    t.g->GetGeometryJaList()->append(beyond);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "GetMaxDriveColumn() >= column");
    // The misplaced set is reported but does not widen the grid.
    EXPECT_EQ(t.g->GetMaxDriveColumn(), 1);
}

TEST(SurfaceDriveGeometry, HighlightShowsTheRebuiltList)
{
    Grid t;
    ASSERT_EQ(t.Append(t.Face()), 0);
    ASSERT_EQ(t.Append(t.Face()), 0);
    // Only the last line is compared, so what the rebuild journals before it does not matter. The
    // first number is the count of items; the second is 2 for highlighting and 3 for taking it
    // away.
    EXPECT_EQ(Fixture::journal_of([&] { t.g->HighLightAllSets(true); }).back(), "CAMGEOM_change_list_color(2, 2, 78)");
    EXPECT_EQ(Fixture::journal_of([&] { t.g->HighLightAllSets(false); }).back(), "CAMGEOM_change_list_color(2, 3, 78)");
    int stockOptions = 0, customOptions = 0;
    // The stocks may be left out; the 24 given with them is what comes back as the stock options.
    t.adapter->SetDefaultStocks(nullptr, 24);
    t.g->GetValidCustomOption(&stockOptions, &customOptions);
    EXPECT_EQ(stockOptions, 24);
    // The number passed to the adapter when the fixture opened it.
    EXPECT_EQ(customOptions, 1050);
    // Both outputs may be null, for a caller that wants neither.
    t.g->GetValidCustomOption(nullptr, nullptr);
    EXPECT_EQ(t.g->GetParamObject(), t.s);
    EXPECT_EQ(t.g->GetParamIndex(), 3019);
    EXPECT_EQ(t.g->FindGeometrySet(t.Set(1)->GetSurface()), t.Set(1));
    EXPECT_EQ(t.g->GetPreviousSet(t.Set(1)), t.Set(0));
    // The first set has none before it and gets null, not itself.
    EXPECT_EQ(t.g->GetPreviousSet(t.Set(0)), nullptr);
}

TEST(SurfaceDriveGeometry, EditsUndoneLeaveNothingBehind)
{
    Grid t;
    ASSERT_EQ(t.Append(t.Face()), 0);
    // Committed before the mark, so that the state to return to already has a written and linked
    // geometry.
    t.g->CommitTo();
    const std::vector<tag_t> tags = HOST_live_tags();
    // Joins the editor's attributes with the text of the drive data, so one comparison covers
    // both.
    const std::string before = ctest::Attributes(t.g) + HOST_param_text(t.d);
    UNDO_PYX_mark_t mark = t.f.mark();
    ASSERT_EQ(t.Append(t.Face()), 0);
    ASSERT_EQ(t.g->SelectNextRow(t.Face(), nullptr), 0);
    t.Set(0)->SetIntol(0.5);
    t.Set(0)->NotifyCustomDataChanged();
    // This commit writes a new geometry and replaces the link, and the undo has to take that back
    // along with the edits.
    t.g->CommitTo();
    t.f.undo_to(mark);
    // Equal tags mean that sets and geometry made after the mark are gone and that those present
    // before it exist again.
    EXPECT_EQ(HOST_live_tags(), tags);
    EXPECT_EQ(ctest::Attributes(t.g) + HOST_param_text(t.d), before);
}

TEST(SurfaceDriveGeometry, DestroyTakesTheAdapterOnlyWhenAsked)
{
    // Built step by step instead of with Grid, which always asks for the adapter to be destroyed
    // with the editor.
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 30);
    SCOPR_change_dpm(s, 30);
    const tag_t body = HOST_create_body();
    const tag_t faces[2] = {HOST_add_face(body), HOST_add_face(body)};
    // The baselines come after the operation and the faces, which stay until the end, and before
    // the first builder is made.
    const long memory = HOST_memory_outstanding();
    const int live = HOST_live_object_count();

    CB::ParamBuilder* owner = CB::ParamBuilderFactory::Create(s);
    CB::GridDrive* drive = CB::GridDriveFactory::Create(s, owner);
    CB::DriveGeometry* adapter = CB::DriveGeometryFactory::Create(drive, 3019, 1050);
    adapter->SetDefaultInOutTols(0.01, 0.01);
    CB::SurfaceDriveGeometry* g = CB::SurfaceDriveGeometryFactory::CreateFrom(adapter);
    for (tag_t face : faces)
        ASSERT_EQ(g->AppendGeometrySet(face, nullptr), 0);
    g->HighLightAllSets(true);
    // The tag is kept because looking it up tells whether the adapter still exists, which the bare
    // pointer could not.
    const tag_t kept = adapter->GetObjectTag();
    g->cascade_destroy();
    ASSERT_NE(TAG_ask_pointer_of_tag(kept), nullptr);

    // The adapter that survived serves a second editor, this time with the flag set.
    g = CB::SurfaceDriveGeometryFactory::CreateFrom(adapter);
    g->SetDeleteCamGeomBuilderInDestroy(true);
    ASSERT_EQ(g->AppendGeometrySet(faces[0], nullptr), 0);
    g->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(kept), nullptr);
    // The adapter went with the second editor, so the drive and its owner are all that is left to
    // destroy before the counts are compared.
    drive->cascade_destroy();
    owner->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
