// A wire EDM operation: its wire parameter set read and written, the boundaries of its parent wire geometry, the
// in-path events of each pass, validation, and what goes with the builder.
#include "wedm/CamBuilder_WedmOperationBuilder.hpp"

#include "corvane/geomlist.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "corvane/path.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InPathEventSetData.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#include "wedm/CamBuilder_TabPointDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#include "wendal/acom.hpp"

#include <gtest/gtest.h>
#include <climits>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using Lines = std::vector<std::string>;

// The pass record test looks pools up by these texts, so they have to match the names under which
// the builder makes its pools. With another spelling the expected count of one pool made would not
// come out.
constexpr const char* kPopulatePassPool = "Populate Data in WedmOperationBuilder";
constexpr const char* kCommitPassPool = "Commit Data in WedmOperationBuilder";

using PassFields = std::tuple<unsigned int, int, int, int, int>;
// Tuples compare field by field with ==, so a whole pass list can be checked in one expectation.
// The order is path tag, status, reserved, pass, kind, and the expected rows have to follow it.
std::vector<PassFields> FieldsOf(const std::vector<WE_UDE_pass_record_s>& records)
{
    std::vector<PassFields> out;
    for (const WE_UDE_pass_record_s& r : records)
        out.emplace_back(r.pathTag, r.status, r.reserved, r.pass, r.kind);
    return out;
}

// The members are initialized in the order they stand: the fixture, then the geometry made from
// it, then the wire operation made over that geometry. Moving one up would use another before it
// exists. Google Test makes a new object for each test, so changes to the operation do not carry
// over from one test to the next.
struct WedmOperationTest : ::testing::Test {
    Fixture f;
    NCGRP* wireGeometry = f.geometry("WG");
    WEOP* w = MakeWire(f.make_operation<WEOP>("W", wireGeometry));

    // One rough pass and plain convex corners, so that a builder without edits validates.
    static WEOP* MakeWire(WEOP* w)
    {
        w->set_int(930, 1);
        HOST_set_wire_field(w, HOST_WIRE_CORNER_CONTROL_MODE, 1);
        return w;
    }

    // The parent wire geometry holds one boundary per entity; answers the boundary items.
    std::vector<tag_t> GiveBoundaries(int count)
    {
        HOST_set_wire_parent_geom(w, wireGeometry);
        // The list needs this pool just until it has been written to the geometry, so the pool is
        // deleted after the write and not before.
        CMEM_pool_t pool = CMEM_private_create_pool(8, "test boundaries");
        RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
        CAMGEOM_init_list(list, false, false, 0);
        for (int i = 0; i < count; ++i)
            CAMGEOM_init_item(list, CAMGEOM_create_item(list), HOST_create_point(i, 0, 0), 0.01, CAMGEOM_HOLES_none,
                              MATERIAL_SIDE_none);
        NCGEOM_write_camgeom_list_of_type(wireGeometry, list, 3001, nullptr, nullptr, nullptr);
        CMEM_private_delete_pool(pool);
        wireGeometry->set_tag_value(962, wireGeometry->GetObjectTag());
        std::vector<tag_t> items;
        // Records are counted from 1 and the answered vector from 0, so record 1 becomes items[0].
        // The tests use these tags to tell which boundary a builder was made for.
        for (int i = 1; i <= count; ++i) {
            tag_t item = NULL_TAG;
            int type = 0;
            OPER_read_geom_list_record(wireGeometry->GetObjectTag(), i, &item, &type);
            items.push_back(item);
        }
        return items;
    }
    // The operation's own tabs, as the first boundary reads them.
    void GiveOperationTabs(int count)
    {
        // The arrays run in parallel, entry i of each belonging to tab i, so they share one
        // length. For a count of 2 the points are (10, 0, 0) and (11, 0, 0) and both widths are
        // 2.0.
        std::vector<tag_t> points;
        for (int i = 0; i < count; ++i)
            points.push_back(HOST_create_point(10 + i, 0, 0));
        std::vector<int> ints(static_cast<std::size_t>(count), 1);
        std::vector<double> widths(static_cast<std::size_t>(count), 2.0);
        w->set_tag_array(954, count, points.data());
        w->set_tag_array(955, count, points.data());
        w->set_tag_array(963, count, points.data());
        w->set_int_array(967, count, ints.data());
        w->set_real_array(956, count, widths.data());
        w->set_int_array(968, count, ints.data());
        WEOP__set_num_tabs(w, count);
    }
    // The cast to the boundary builder is not checked at run time: it holds as long as nothing
    // else is put in that list. The index counts from 0.
    static CB::WedmCustomBoundaryDataBuilder* BoundaryAt(CB::WedmOperationBuilder* b, int i)
    {
        return static_cast<CB::WedmCustomBoundaryDataBuilder*>(b->GetCustomBoundaryData()->element(i));
    }
    // The cast is unchecked here too. The index is a place in the list and not a pass number: with
    // two sets to a pass, pass 2 begins at index 2.
    static CB::InPathEventSetData* SetAt(CB::WedmOperationBuilder* b, int i)
    {
        return static_cast<CB::InPathEventSetData*>(b->GetInPathEventList()->element(i));
    }
    // Answers pass and method in list order, so that a comparison checks the order of the sets
    // along with their number. Two passes give (1, 1), (1, 2), (2, 1), (2, 2).
    static std::vector<std::pair<int, int>> PassesOf(CB::WedmOperationBuilder* b)
    {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < b->GetInPathEventList()->count(); ++i)
            out.emplace_back(SetAt(b, i)->GetPass(), SetAt(b, i)->GetMethod());
        return out;
    }
};

TEST_F(WedmOperationTest, NullParamIsRefused)
{
    auto e = mtest::Raised([] { CB::WedmOperationBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_STREQ(e.what(), "WedmOperationBuilder class received no PARAM object.");
}

// The dynamic cast checks that the non-cutting builder is the wire EDM one, which a plain null
// check would not tell.
TEST_F(WedmOperationTest, NamesItself)
{
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
    EXPECT_EQ(mtest::JournalName(b), "CAM.WedmOperationBuilder");
    EXPECT_NE(b->GetCutParameters(), nullptr);
    EXPECT_NE(dynamic_cast<CB::NcmWedmBuilder*>(b->GetNonCuttingBuilder()), nullptr);
    EXPECT_NE(b->GetDisplayOptionBuilder(), nullptr);
    b->destroy();
}

// With no boundaries given to the parent geometry, the builder still offers one boundary, with a
// null item, and this one takes over the two tabs and the thread hole point stored on the
// operation.
TEST_F(WedmOperationTest, WithoutBoundaryRecordsOneFirstBoundaryForItemZero)
{
    GiveOperationTabs(2);
    w->set_int(47, 1);
    tag_t hole = HOST_create_point(7, 7, 0);
    w->set_tag_value(1203, hole);
    CB::WedmOperationBuilder* b = nullptr;
    Lines lines = Fixture::journal_of([&] { b = CB::WedmOperationBuilderFactory::Create(w); });
    // Filling the lists during creation must not show in the journal: no line may name either of
    // these two.
    EXPECT_EQ(mtest::Only(lines, {"ObjectList", "UICOMPJA"}), Lines{});
    // An ASSERT, since the element at index 0 is read right below and the test has to stop if it
    // is not there.
    ASSERT_EQ(b->GetCustomBoundaryData()->count(), 1);
    CB::WedmCustomBoundaryDataBuilder* only = BoundaryAt(b, 0);
    EXPECT_EQ(only->GetBndItem(), NULL_TAG);
    EXPECT_EQ(only->GetTabPointList()->count(), 2); // told InitFirstBndTabPointsData
    EXPECT_EQ(only->GetThreadHolePointBuilder()->GetPoint(), hole); // and flagged first
    b->destroy();
}

// Three records give three builders in record order. The operation's two tabs go to the first one
// alone, so the second reads none.
TEST_F(WedmOperationTest, WithRecordsOneBuilderEachAndTheFirstTakesTheOperationTabsOnlyWhenItHasNone)
{
    std::vector<tag_t> items = GiveBoundaries(3);
    GiveOperationTabs(2);
    w->set_int(32, 1);
    tag_t retract = HOST_create_point(8, 8, 0);
    w->set_tag_value(1204, retract);
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
    ASSERT_EQ(b->GetCustomBoundaryData()->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(BoundaryAt(b, i)->GetBndItem(), items[static_cast<std::size_t>(i)]);
    EXPECT_EQ(BoundaryAt(b, 0)->GetTabPointList()->count(), 2);
    EXPECT_EQ(BoundaryAt(b, 0)->GetRetractPointBuilder()->GetPoint(), retract);
    EXPECT_EQ(BoundaryAt(b, 1)->GetTabPointList()->count(), 0);
    b->destroy();

    // A first boundary with tabs of its own keeps them.
    WE_APP_BND_tab_point_data_s tab{HOST_create_point(1, 1, 0), 1, 3.0, HOST_create_point(2, 1, 0), 0, NULL_TAG, {}};
    // The operation still has its two tabs and the first boundary now has one. A count of 1
    // afterwards shows that the two neither replace the boundary's own tab nor add to it, which
    // would give 3.
    HOST_keep_boundary_points(w, items[0], {}, {tab}, {});
    b = CB::WedmOperationBuilderFactory::Create(w);
    EXPECT_EQ(BoundaryAt(b, 0)->GetTabPointList()->count(), 1);
    b->destroy();
}

// The value set, then items 966 (both) and 964 (on) as they stand after the commit, then the value
// a new builder reads from them. Value 2 writes 1 and 1, value 1 writes 0 and 1, and the other
// values tried, 3, 0 and -1, write 0 and 0 and read back as 0.
struct BackburnRow {
    int value, both, on, readBack;
};

TEST_F(WedmOperationTest, BackburnPassesGoToTwoItemsAndReadBack)
{
    // The rows share one operation, so their order matters: 1 after 2 shows that item 966 is
    // cleared again, and 0 after 1 shows the same for item 964.
    for (const BackburnRow& r : {BackburnRow{3, 0, 0, 0}, {2, 1, 1, 2}, {1, 0, 1, 1}, {0, 0, 0, 0}, {-1, 0, 0, 0}}) {
        SCOPED_TRACE(r.value);
        CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
        b->SetBackburnPasses(static_cast<JA_WEDM_OPERATION_BUILDER_backburn_passes_types>(r.value));
        b->commit();
        b->destroy();
        EXPECT_EQ(w->ask_int(966), r.both);
        EXPECT_EQ(w->ask_int(964), r.on);
        // A new builder is made for reading back, so that the answer comes from the operation and
        // not from what the first builder still held.
        b = CB::WedmOperationBuilderFactory::Create(w);
        EXPECT_EQ(b->GetBackburnPasses(), r.readBack);
        b->destroy();
    }
}

// The value set, the corner control mode it is stored as, and the value read back. The numbers are
// not the same on both sides: 0 is stored as 1 and 1 as 3. Value 5 shares mode 2 with value 2, so
// it comes back as 2.
struct CornerRow {
    int value, mode, readBack;
};

TEST_F(WedmOperationTest, ConvexCornerMapsToTheCoreModes)
{
    for (const CornerRow& r : {CornerRow{0, 1, 0}, {1, 3, 1}, {2, 2, 2}, {5, 2, 2}}) {
        SCOPED_TRACE(r.value);
        CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
        b->SetConvexCorner(static_cast<JA_WEDM_OPERATION_BUILDER_convex_corner_types>(r.value));
        // Convex corner 2 brings the loop radius and the loop angles under validation, and this
        // test sets none of them. Skipping validation keeps the test to the mapping.
        b->SetSkipValidationOnCommit(true);
        b->commit();
        b->destroy();
        EXPECT_EQ(HOST_wire_field(w, HOST_WIRE_CORNER_CONTROL_MODE), r.mode);
        b = CB::WedmOperationBuilderFactory::Create(w);
        EXPECT_EQ(b->GetConvexCorner(), r.readBack);
        b->destroy();
    }
}

TEST_F(WedmOperationTest, SmoothLeadOutReadsZeroWhenLeadOutIsLeadIn)
{
    HOST_set_wire_field(w, HOST_WIRE_SMOOTH_LEAD_OUT_FLAG, 1);
    HOST_set_wire_field(w, HOST_WIRE_SMOOTH_LEAD_IN_FLAG, 1);
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
    EXPECT_EQ(b->GetSmoothLeadOutOption(), 1);
    EXPECT_EQ(b->GetSmoothLeadInOption(), 1);
    b->destroy();
    // The test leaves the lead-out flag itself at 1, so the 0 read below comes from this setting
    // and not from a changed flag.
    HOST_set_wire_field(w, HOST_WIRE_LEADOUT_SAMEAS_LEADIN, 1);
    b = CB::WedmOperationBuilderFactory::Create(w);
    EXPECT_EQ(b->GetSmoothLeadOutOption(), 0);
    b->destroy();
}

TEST_F(WedmOperationTest, AxisTypeTwoGivesThePointsNoAxisItem)
{
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
    EXPECT_EQ(b->GetRetractPointBuilder()->GetAxisIndex(), 959);
    EXPECT_EQ(b->GetThreadHolePointBuilder()->GetAxisIndex(), 958);
    b->destroy();
    // A new builder follows, as the axis type decides at creation which axis item the two points
    // get: 959 and 958 before, 0 for both with type 2.
    HOST_set_wire_field(w, HOST_WIRE_AXIS_TYPE, 2);
    b = CB::WedmOperationBuilderFactory::Create(w);
    EXPECT_EQ(b->GetRetractPointBuilder()->GetAxisIndex(), 0);
    EXPECT_EQ(b->GetThreadHolePointBuilder()->GetAxisIndex(), 0);
    b->destroy();
}

// Checks the order of the commit's steps by the journal, not just the values left behind, because
// some fields are written more than once and the last write counts.
TEST_F(WedmOperationTest, CommitWritesTheParameterSetInItsSteps)
{
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
    b->SetBackburnFlag(1);
    b->SetStopPointFlag(static_cast<JA_WEDM_OPERATION_BUILDER_stop_point_flag_types>(1));
    b->SetStopPointType(static_cast<JA_WEDM_OPERATION_BUILDER_stop_point_types>(2));
    b->SetNumTabs(4);
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"WEOP__set_backburn_flag", "WEOP__set_roughpass_flag"}),
              (Lines{"WEOP__set_backburn_flag(W, 1)", "WEOP__set_roughpass_flag(W, 1)"}));
    // After the operation base's non-cutting moves: the flag, as it differs, then the type as given and as whether
    // it is 1; the non-cutting moves write theirs last.
    Lines stops = mtest::Only(lines, {"WEOP__set_stop"});
    // Type 2 is written as 2 and then as 0, since 2 is not 1. std::search looks for the three
    // lines as direct neighbours, so no other stop line may come between them.
    const Lines own{"WEOP__set_stop_flag(W, 1)", "WEOP__set_stop_type(W, 2)", "WEOP__set_stop_type(W, 0)"};
    EXPECT_NE(std::search(stops.begin(), stops.end(), own.begin(), own.end()), stops.end());
    EXPECT_EQ(stops.back(), "WEOP__set_stop_type(W, " + std::to_string(HOST_wire_field(w, HOST_WIRE_STOP_TYPE)) + ")");
    EXPECT_EQ(HOST_wire_field(w, HOST_WIRE_STOP_TYPE), 0);
    // The tabs are set before the boundaries' records go to the core, whose first boundary prevails.
    auto at = [&](const std::string& prefix) {
        // Asking rfind for position 0 tests whether the line begins with the prefix and does not
        // search the rest of it. The first such line gives the index.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at("WEOP__set_num_tabs(W, 4)"), at("set_int(W, 933"));
    // The 4 does not last: no tab points were given, and the boundary records written after it
    // leave the count at 0.
    EXPECT_EQ(WEOP__ask_num_tabs(w), 0);
    // The pass list comes last.
    EXPECT_EQ(lines.back().rfind("WE_UDE_update_pass_list(W", 0), 0u);
    b->destroy();
}

// The edit is a plain function pointer, which a lambda without captures converts to. It gets the
// operation as well as the builder, since the cut type is set on the operation directly. Expected
// is 0 for a valid builder and otherwise the number of the first fault found.
struct ValidationCase {
    const char* name;
    void (*edit)(WEOP* w, CB::WedmOperationBuilder* b);
    int expected;
};

void SetD(CB::InheritableDoubleBuilder* v, double value) { v->SetValue(value); }
void SetI(CB::InheritableIntBuilder* v, int value) { v->SetValue(value); }

// Convex corner 2 has to be set for the loop values to be looked at, so the helper sets it along
// with them. A case that wants another corner must change it after this call.
void Loops(CB::WedmOperationBuilder* b, double radius, double minimum, double maximum)
{
    b->SetConvexCorner(static_cast<JA_WEDM_OPERATION_BUILDER_convex_corner_types>(2));
    SetD(b->GetLoopRadius(), radius);
    SetD(b->GetMinimumLoopAngle(), minimum);
    SetD(b->GetMaximumLoopAngle(), maximum);
}

// The angles 0 and 90 pass validation, so the radius alone decides. A case about an angle calls
// this with radius 1 and then overwrites that angle.
void Smoothing(CB::WedmOperationBuilder* b, double radius)
{
    b->SetCornerSmoothing(static_cast<JA_WEDM_OPERATION_BUILDER_corner_smoothing_type>(1));
    SetD(b->GetCornerRadiusBuilder(), radius);
    SetD(b->GetCornerMinimumAngleBuilder(), 0);
    SetD(b->GetCornerMaximumAngleBuilder(), 90);
}

// Many cases plant a later fault beside the expected one, and so fix the order of the checks:
// smooth lead-in, smooth lead-out, cutoff distance, cutoff stock, backburn distance, no-core
// stock, rough passes. Moving a check changes the number a user sees first and fails one of these
// cases.
TEST_F(WedmOperationTest, ValidationReportsTheFirstFaultInOrder)
{
    const ValidationCase cases[] = {
        {"clean", [](WEOP*, CB::WedmOperationBuilder*) {}, 0},
        {"smooth lead-in first", [](WEOP*, CB::WedmOperationBuilder* b) {
             SetD(b->GetSmoothLeadInDistanceBuilder(), -1);
             SetD(b->GetSmoothLeadOutDistanceBuilder(), -1);
             SetD(b->GetCutoffDistanceBuilder(), -1);
         }, 3777459},
        {"smooth lead-out", [](WEOP*, CB::WedmOperationBuilder* b) {
             SetD(b->GetSmoothLeadOutDistanceBuilder(), -1);
             SetD(b->GetCutoffDistanceBuilder(), -1);
         }, 3777460},
        {"within tolerance", [](WEOP*, CB::WedmOperationBuilder* b) {
             // The smooth lead-out distance is checked with a tolerance that lets -0.0005 through.
             // The cutoff distance has none so wide: a case below expects -1e-9 to be refused.
             SetD(b->GetSmoothLeadOutDistanceBuilder(), -0.0005);
         }, 0},
        {"NaN lead-in", [](WEOP*, CB::WedmOperationBuilder* b) {
             // NaN compares false with everything, so a check that merely asks whether the value
             // is too small would let it through. The expected number shows that it has to count
             // as a fault.
             SetD(b->GetSmoothLeadInDistanceBuilder(), std::nan(""));
         }, 3777459},
        {"cutoff distance", [](WEOP*, CB::WedmOperationBuilder* b) {
             SetD(b->GetCutoffDistanceBuilder(), -1e-9);
             SetD(b->GetCutoffStockBuilder(), -1);
         }, 3777462},
        {"cutoff stock", [](WEOP*, CB::WedmOperationBuilder* b) {
             SetD(b->GetCutoffStockBuilder(), -1);
             SetD(b->GetBackburnDistanceBuilder(), -1);
         }, 3777463},
        {"backburn distance", [](WEOP*, CB::WedmOperationBuilder* b) {
             SetD(b->GetBackburnDistanceBuilder(), -1);
             SetD(b->GetNocoreStockBuilder(), -1);
         }, 3777454},
        {"no-core stock before passes", [](WEOP*, CB::WedmOperationBuilder* b) {
             SetD(b->GetNocoreStockBuilder(), -1);
             SetI(b->GetRoughPassesBuilder(), -1);
         }, 3777456},
        {"cut type 2 takes no rough passes", [](WEOP* w, CB::WedmOperationBuilder* b) {
             // The same pass numbers as in the next case, -1 rough and 0 finish. With cut type 2
             // they raise neither the rough pass fault nor the one for having no pass.
             HOST_set_wire_field(w, HOST_WIRE_CUT_TYPE, 2);
             SetI(b->GetRoughPassesBuilder(), -1);
             SetI(b->GetFinishPassesBuilder(), 0);
         }, 0},
        {"cut type 0 does", [](WEOP* w, CB::WedmOperationBuilder* b) {
             HOST_set_wire_field(w, HOST_WIRE_CUT_TYPE, 0);
             SetI(b->GetRoughPassesBuilder(), -1);
             SetI(b->GetFinishPassesBuilder(), 0);
         }, 3777474},
        {"finish passes", [](WEOP*, CB::WedmOperationBuilder* b) { SetI(b->GetFinishPassesBuilder(), -1); }, 3777475},
        {"no pass at all", [](WEOP*, CB::WedmOperationBuilder* b) {
             // Zero is allowed for either number of passes by itself; the fault is that both are
             // zero.
             SetI(b->GetRoughPassesBuilder(), 0);
             SetI(b->GetFinishPassesBuilder(), 0);
         }, 3777473},
        {"maximum loop angle too big", [](WEOP*, CB::WedmOperationBuilder* b) { Loops(b, 1, 10, 179.99999999995); },
         3777479},
        {"maximum loop angle NaN passes that check", [](WEOP*, CB::WedmOperationBuilder* b) {
             // NaN gets past the upper limit, where 179.99999999995 is already refused with
             // 3777479, and is caught by the next check, which wants the maximum above the
             // minimum. Both checks come before the radius and the minimum angle.
             Loops(b, 1, 10, std::nan(""));
         }, 3777480},
        {"maximum loop angle at the minimum", [](WEOP*, CB::WedmOperationBuilder* b) { Loops(b, 1, 10, 10); },
         3777480},
        {"loop radius", [](WEOP*, CB::WedmOperationBuilder* b) { Loops(b, 0, 10, 90); }, 3777477},
        {"minimum loop angle", [](WEOP*, CB::WedmOperationBuilder* b) { Loops(b, 1, 0, 90); }, 3777478},
        {"loops only for convex corner 2", [](WEOP*, CB::WedmOperationBuilder* b) {
             // These three zeros would be refused with corner 2. The corner is changed after the
             // helper, which itself sets 2, and then they no longer matter.
             Loops(b, 0, 0, 0);
             b->SetConvexCorner(static_cast<JA_WEDM_OPERATION_BUILDER_convex_corner_types>(5));
         }, 0},
        {"corner radius with indicator 1", [](WEOP*, CB::WedmOperationBuilder* b) { Smoothing(b, 0.0005); }, 3777481},
        {"corner radius with another indicator", [](WEOP*, CB::WedmOperationBuilder* b) {
             // The limit for the radius depends on the units. 0.0005 is refused with units 1 and
             // accepted here, while 0.00005 in the next case is refused here too, with a number of
             // its own.
             acom.units = 0;
             Smoothing(b, 0.0005);
         }, 0},
        {"small corner radius with another indicator", [](WEOP*, CB::WedmOperationBuilder* b) {
             acom.units = 0;
             Smoothing(b, 0.00005);
         }, 3777482},
        {"corner minimum angle", [](WEOP*, CB::WedmOperationBuilder* b) {
             Smoothing(b, 1);
             SetD(b->GetCornerMinimumAngleBuilder(), -1);
         }, 3777483},
        {"corner maximum angle", [](WEOP*, CB::WedmOperationBuilder* b) {
             Smoothing(b, 1);
             SetD(b->GetCornerMaximumAngleBuilder(), 0);
         }, 3777484},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The units are global and the operation is shared by the cases, so both are put back
        // before each one; otherwise a case that sets units 0 or cut type 2 would change those
        // after it.
        acom.units = 1;
        HOST_set_wire_field(w, HOST_WIRE_CUT_TYPE, 0);
        CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
        // One pass of each kind and convex corner 0 make a builder that validates, as the clean
        // case shows. What a case reports is then due to its edit.
        SetI(b->GetRoughPassesBuilder(), 1);
        SetI(b->GetFinishPassesBuilder(), 1);
        b->SetConvexCorner(static_cast<JA_WEDM_OPERATION_BUILDER_convex_corner_types>(0));
        c.edit(w, b);
        EXPECT_EQ(b->validate_nothrow(), c.expected);
        b->destroy();
    }
    // The last cases may leave other units behind, and the global outlives this test.
    acom.units = 1;
}

// The fields up to numPasses are stored on the operation before the builder is made; expected is
// the number of passes it then makes sets for.
struct PassRow {
    const char* name;
    int cutType, backburnOn, cutoff, backburn, rough, finish, numPasses;
    int expected;
};

TEST_F(WedmOperationTest, PassCountFollowsTheCutType)
{
    // Rough 2, finish 4 and a stored 3 differ, so that the result hints at its source: type 5
    // gives the rough 2, types 2 and 8 give 4 like the finish passes, type 9 gives the stored 3.
    // Type 4 gives its 5 rough passes with backburn on and a single pass without. A negative
    // stored count still gives one pass.
    const PassRow rows[] = {
        {"4 without backburn", 4, 0, 0, 0, 5, 0, 3, 1}, {"4 with backburn", 4, 1, 0, 0, 5, 0, 3, 5},
        {"0 cutoff", 0, 0, 1, 0, 0, 0, 3, 1},           {"0 no cutoff", 0, 0, 0, 0, 2, 0, 3, 3},
        {"1 backburn", 1, 0, 0, 1, 2, 4, 3, 4},         {"1 no backburn", 1, 0, 0, 0, 2, 4, 3, 3},
        {"2", 2, 0, 0, 0, 2, 4, 3, 4},                  {"8", 8, 0, 0, 0, 2, 4, 3, 4},
        {"5", 5, 0, 0, 0, 2, 4, 3, 2},                  {"9", 9, 0, 0, 0, 2, 4, 3, 3},
        {"7", 7, 0, 0, 0, 2, 4, 2, 2},                  {"negative", 9, 0, 0, 0, 2, 4, -3, 1},
    };
    for (const PassRow& r : rows) {
        SCOPED_TRACE(r.name);
        HOST_set_wire_field(w, HOST_WIRE_CUT_TYPE, r.cutType);
        // Two different settings: item 964, which the backburn passes also write, and further down
        // the backburn flag. The rows for type 4 vary the first, those for type 1 the second.
        w->set_int(964, r.backburnOn);
        HOST_set_wire_field(w, HOST_WIRE_CUTOFF_FLAG, r.cutoff);
        HOST_set_wire_field(w, HOST_WIRE_BACKBURN_FLAG, r.backburn);
        HOST_set_wire_passes(w, r.rough, r.finish);
        HOST_set_wire_field(w, HOST_WIRE_NUM_PASSES, r.numPasses);
        CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
        std::vector<std::pair<int, int>> expected;
        // A pass has two sets, method 1 before method 2, and the list runs through the passes in
        // rising order.
        for (int i = 1; i <= r.expected; ++i) {
            expected.emplace_back(i, 1);
            expected.emplace_back(i, 2);
        }
        EXPECT_EQ(PassesOf(b), expected);
        b->destroy();
    }
}

// A stored pass count far past any operation's (INT_MAX once had the builder ask for 32 GB and two builders per
// pass) makes sets for the first 1000 passes; the commit writes them.
TEST_F(WedmOperationTest, AStoredPassCountMakesSetsForAtMostAThousandPasses)
{
    // Cut type 5 takes its count from the rough passes and type 9 from the stored number, so both
    // sources are tried. 1000 rough passes fit exactly, and 1001 give the same 1000.
    const struct {
        int cutType, rough, numPasses, passes;
    } rows[] = {{5, 3, 0, 3}, {5, 1000, 0, 1000}, {5, 1001, 0, 1000}, {5, INT_MAX, 0, 1000}, {9, 2, INT_MAX, 1000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "cut type " << r.cutType << ", rough " << r.rough << ", passes "
                                          << r.numPasses);
        HOST_set_wire_field(w, HOST_WIRE_CUT_TYPE, r.cutType);
        HOST_set_wire_passes(w, r.rough, 0);
        HOST_set_wire_field(w, HOST_WIRE_NUM_PASSES, r.numPasses);
        CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
        ASSERT_EQ(b->GetInPathEventList()->count(), 2 * r.passes);
        // The second set of the last pass is there, and the pass after it has none, which is
        // answered with null. For 1000 passes that is pass 1001.
        EXPECT_NE(b->GetInPathEventSetData(r.passes, 2), nullptr);
        EXPECT_EQ(b->GetInPathEventSetData(r.passes + 1, 1), nullptr);
        b->destroy();
    }
}

// Cut type 5 with two rough passes gives passes 1 and 2, so four sets to read the records into.
TEST_F(WedmOperationTest, PassRecordsAreReadIntoTheirSetsAndWrittenBackForSetsWithEvents)
{
    HOST_set_wire_field(w, HOST_WIRE_CUT_TYPE, 5);
    HOST_set_wire_passes(w, 2, 0);
    PATH_ud_entity* first = PATH_ud_entityFactory::object(f.part(), 3, false);
    PATH_ud_entity* second = PATH_ud_entityFactory::object(f.part(), 3, false);
    // The rows are path tag, status, reserved, pass, kind. Passes 1 and 2 have sets; pass 2 of
    // kind 1 comes twice, with status 7 and then 8, and pass 6 has no set to go to.
    HOST_set_pass_list(w->GetObjectTag(), {{first->GetObjectTag(), 4, 0, 1, 2},
                                           {second->GetObjectTag(), 7, 0, 2, 1},
                                           {second->GetObjectTag(), 8, 0, 2, 1},
                                           {first->GetObjectTag(), 9, 0, 6, 1}});
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
    // Reading the records takes one temporary pool, which must be gone by the time the builder is
    // handed out.
    EXPECT_EQ(HOST_cmem_pools_alive(kPopulatePassPool), 0);
    EXPECT_EQ(HOST_cmem_pools_made(kPopulatePassPool), 1);
    ASSERT_NE(b->GetInPathEventSetData(1, 2), nullptr);
    EXPECT_EQ(b->GetInPathEventSetData(1, 2)->GetStatus(), 4);
    EXPECT_EQ(b->GetInPathEventSetData(2, 1)->GetStatus(), 8); // the last record of that pass and kind
    // No record was given for this set, so its status stays 0.
    EXPECT_EQ(b->GetInPathEventSetData(1, 1)->GetStatus(), 0);
    EXPECT_EQ(b->GetInPathEventSetData(3, 1), nullptr);
    EXPECT_EQ(b->GetInPathEventSetData(1, 2)->GetUdeSetBuilder()->GetUdePath(), first);

    b->commit();
    EXPECT_EQ(HOST_cmem_pools_alive(kCommitPassPool), 0);
    EXPECT_EQ(HOST_cmem_pools_made(kCommitPassPool), 1);
    // Four records were read and two are written. The first record for pass 2 was overwritten in
    // its set, the one for pass 6 had no set, and the sets without events write nothing. The
    // reserved field comes back as -1 instead of 0.
    EXPECT_EQ(FieldsOf(HOST_pass_list(w->GetObjectTag())),
              (std::vector<PassFields>{{first->GetObjectTag(), 4, -1, 1, 2}, {second->GetObjectTag(), 8, -1, 2, 1}}));
    b->destroy();
}

// The builder also accepts an operation that is not a wire one. It then makes no sets, and the
// commit leaves out the pass list.
TEST_F(WedmOperationTest, AParamThatIsNoWireOperationHasNoPasses)
{
    OPR* other = f.operation("O", wireGeometry);
    // The settings MakeWire gives a wire operation are repeated by hand, since this object is not
    // a WEOP. They let the commit get through validation.
    HOST_set_wire_passes(other, 1, 0);
    other->set_int(930, 1);
    HOST_set_wire_field(other, HOST_WIRE_CORNER_CONTROL_MODE, 1);
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(other);
    EXPECT_EQ(b->GetInPathEventList()->count(), 0);
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"WE_UDE_update_pass_list"}), Lines{});
    b->destroy();
}

TEST_F(WedmOperationTest, EndToEndBoundariesTabsAndUndo)
{
    std::vector<tag_t> items = GiveBoundaries(3);
    tag_t a = HOST_create_point(1, 2, 0), c = HOST_create_point(3, 2, 0);
    WE_APP_BND_tab_point_data_s tab1{a, 1, 1.0, a, 0, NULL_TAG, {}};
    // Its points are null, so the commit is expected to drop it and keep the order of the other
    // two: three tabs go in, a and c come out.
    WE_APP_BND_tab_point_data_s invalid{NULL_TAG, 1, 1.0, NULL_TAG, 0, NULL_TAG, {}};
    WE_APP_BND_tab_point_data_s tab3{c, 1, 3.0, c, 0, NULL_TAG, {}};
    tag_t udes = PATH_ud_entityFactory::object(f.part(), 3, false)->GetObjectTag();
    WE_APP_BND_ude_point_data_s event{a, 1, 2, 0.5, udes, {}};
    // The points go to the second boundary, away from the special treatment of the first, which
    // may take the operation's tabs.
    HOST_keep_boundary_points(w, items[1], {}, {tab1, invalid, tab3}, {event});
    // Counted after the points and the event object are made, so that the comparison at the end
    // concerns what the builder makes.
    const int liveBefore = HOST_live_object_count();

    // The mark is set before the builder is created and committed, so that going back to it takes
    // the whole commit away.
    UNDO_PYX_mark_t mark = f.mark();
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
    b->SetBackburnPasses(static_cast<JA_WEDM_OPERATION_BUILDER_backburn_passes_types>(2));
    SetD(b->GetCutoffStockBuilder(), 2.5);
    b->commit();
    EXPECT_EQ(w->ask_int(964), 1);
    EXPECT_DOUBLE_EQ(w->ask_double(922), 2.5);
    const HOST_BoundaryPoints* second = HOST_kept_boundary_points(w, items[1]);
    ASSERT_NE(second, nullptr);
    // No avoidance entries were given to this boundary, yet the commit writes four.
    EXPECT_EQ(second->avoidance.size(), 4u);
    ASSERT_EQ(second->tabs.size(), 2u);
    EXPECT_EQ(second->tabs[0].start, a);
    EXPECT_EQ(second->tabs[1].start, c);
    ASSERT_EQ(second->events.size(), 1u);
    EXPECT_EQ(second->events[0].udeSet, udes);
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), liveBefore);

    // The builder is destroyed by now; undoing concerns the operation, whose items 964 and 922
    // fall back from 1 and 2.5 to 0.
    f.undo_to(mark);
    EXPECT_EQ(w->ask_int(964), 0);
    EXPECT_DOUBLE_EQ(w->ask_double(922), 0.0);
}

TEST_F(WedmOperationTest, DestroyingLeavesNoBoundaryListBehind)
{
    GiveBoundaries(2);
    GiveOperationTabs(2);
    HOST_set_wire_field(w, HOST_WIRE_NUM_PASSES, 3);
    const int liveBefore = HOST_live_object_count();
    CB::WedmOperationBuilder* b = CB::WedmOperationBuilderFactory::Create(w);
    // Makes sure that the builder did create objects, as otherwise the equal counts below would
    // prove nothing.
    ASSERT_GT(HOST_live_object_count(), liveBefore);
    // Counted while the builder is alive and not before its creation, because reading the
    // boundaries leaves a pool that outlasts the builder.
    const int poolsBefore = HOST_cmem_pools_alive();
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), liveBefore);
    EXPECT_EQ(HOST_cmem_pools_alive(), poolsBefore);
    EXPECT_EQ(HOST_cmem_pools_alive("Operation Memory Pool"), 1); // the ring read at creation stays there
}

} // namespace
