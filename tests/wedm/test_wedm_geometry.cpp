// Wire EDM geometry: the group that carries the wire parameter set for its operations, and the family of wire
// geometry builders with plain values, their kinds and placeholders.
#include "wedm/CamBuilder_WedmGeomBuilder.hpp"

#include "corvane/bnd_custom_data.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmCornerControlBuilder.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCutParameters.hpp"
#include "wedm/CamBuilder_WedmCuttingBuilder.hpp"
#include "wedm/CamBuilder_WedmExtGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmFeatureGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmIntGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmLeadInOutBuilder.hpp"
#include "wedm/CamBuilder_WedmMoveControlBuilder.hpp"
#include "wedm/CamBuilder_WedmNocoreGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmOpenGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmOperationBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using Lines = std::vector<std::string>;

// Boundaries of a wire geometry, kept on the given PARAM as the core keeps them; answers the boundary items.
std::vector<tag_t> WireGeometryBoundaries(PARAM* holder, int count)
{
    // The list is built in a private pool that is deleted right after the write, and the records
    // are read back only after that. What the callers get therefore comes from the holder and not
    // from pool memory.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "wire geometry boundaries");
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list(list, false, false, 0);
    for (int i = 0; i < count; ++i)
        CAMGEOM_init_item(list, CAMGEOM_create_item(list), HOST_create_point(i, 0, 0), 0.01, CAMGEOM_HOLES_none,
                          MATERIAL_SIDE_none);
    NCGEOM_write_camgeom_list_of_type(holder, list, 3001, nullptr, nullptr, nullptr);
    CMEM_private_delete_pool(pool);
    holder->set_tag_value(962, holder->GetObjectTag());
    std::vector<tag_t> items;
    // Records are numbered from 1, while the points were created from 0. With a count of 2 the
    // points lie at x = 0 and x = 1, records 1 and 2 are read, and they land in items[0] and
    // items[1]. The answer has as many entries as were asked for, because an item the read left
    // alone would be pushed as NULL_TAG.
    for (int i = 1; i <= count; ++i) {
        tag_t item = NULL_TAG;
        int type = 0;
        OPER_read_geom_list_record(holder->GetObjectTag(), i, &item, &type);
        items.push_back(item);
    }
    return items;
}

// Answers the index of the first line that begins with the prefix, or -1 when there is none. Since
// -1 is below every real index, a missing line on the right of an order check fails it, but one on
// the left lets it pass. A caller that compares positions needs some other check that the left
// line is there.
int WireGeometryLineAt(const Lines& lines, const std::string& prefix)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

// ---- The group

struct WedmGeomGroupTest : ::testing::Test {
    // The fixture has to stay declared before the group, because members are initialised in
    // declaration order and the group is made through the fixture.
    Fixture f;
    Cam::WireGeometryGroup* g = MakeGroup(f.make<Cam::WireGeometryGroup>("G"));

    // One rough pass and plain convex corners, so that a group without edits validates.
    static Cam::WireGeometryGroup* MakeGroup(Cam::WireGeometryGroup* group)
    {
        group->set_int(930, 1);
        // One rough pass and no finish pass is the smallest pass set that validates. With the
        // rough passes at 0 too, validation answers 3777473, as the "no pass" row further down
        // shows.
        HOST_set_wire_passes(group, 1, 0);
        HOST_set_wire_field(group, HOST_WIRE_CORNER_CONTROL_MODE, 1);
        return group;
    }
};

TEST_F(WedmGeomGroupTest, NullParamIsRefused)
{
    auto e = mtest::Raised([] { CB::WedmGeomBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_STREQ(e.what(), "WedmGeomBuilder class received no PARAM object.");
}

TEST_F(WedmGeomGroupTest, RegionMethodIsOneWithoutTabsWhereTheOperationReadsTheCore)
{
    // The stored region method is 3 throughout. The group builder reports 1 while the core has no
    // tabs and 3 once it has one, so the tab count decides whether the stored value is shown.
    HOST_set_wire_field(g, HOST_WIRE_REGION_METHOD, 3);
    CB::WedmGeomBuilder* b = CB::WedmGeomBuilderFactory::Create(g);
    EXPECT_EQ(b->GetRegionMethod(), 1);
    b->destroy();
    WEOP__set_num_tabs(g, 1);
    // A new builder is made after the tab count changes, so that the value is read again from the
    // changed group.
    b = CB::WedmGeomBuilderFactory::Create(g);
    EXPECT_EQ(b->GetRegionMethod(), 3);
    b->destroy();

    // The operation has no tabs set either, yet its builder answers the stored 3. The replacement
    // by 1 belongs to the geometry builders and must not be moved into code that the operation
    // builder shares.
    WEOP* w = f.make_operation<WEOP>("W", f.geometry("WG"));
    HOST_set_wire_field(w, HOST_WIRE_REGION_METHOD, 3);
    CB::WedmOperationBuilder* op = CB::WedmOperationBuilderFactory::Create(w);
    EXPECT_EQ(op->GetRegionMethod(), 3);
    op->destroy();
}

TEST_F(WedmGeomGroupTest, NoBoundaryIsBoundToTheGroupPoints)
{
    // The group's own tabs and thread-hole point: the first boundary takes the tabs, never the point.
    tag_t tabPoints[2] = {HOST_create_point(10, 0, 0), HOST_create_point(11, 0, 0)};
    int ones[2] = {1, 1};
    double widths[2] = {2.0, 2.0};
    // The tab data are parallel arrays: three of points, two of ints and one of widths, all of
    // length 2. The tab count set below has to agree with that length.
    for (int item : {954, 955, 963})
        g->set_tag_array(item, 2, tabPoints);
    g->set_int_array(967, 2, ones);
    g->set_int_array(968, 2, ones);
    g->set_real_array(956, 2, widths);
    WEOP__set_num_tabs(g, 2);
    g->set_int(47, 1);
    // The group gets a real thread-hole point here. The NULL_TAG expected later from the
    // boundary's own point builder then proves that the point was not taken over, which it could
    // not do if the group had none.
    g->set_tag_value(1203, HOST_create_point(7, 7, 0));

    CB::WedmGeomBuilder* b = nullptr;
    // The journal is filtered to the list calls, and none may show up: creating the builder fills
    // its custom boundary list without recording that work.
    Lines lines = Fixture::journal_of([&] { b = CB::WedmGeomBuilderFactory::Create(g); });
    EXPECT_EQ(mtest::Only(lines, {"ObjectList", "UICOMPJA"}), Lines{});
    // A group without boundary records still gets one custom data builder, with NULL_TAG as its
    // item, to carry the group's tabs. The builders of the family differ here, as they start with
    // an empty list when there are no boundaries. The count is asserted, so that element 0 is not
    // asked of an empty list.
    ASSERT_EQ(b->GetCustomBoundaryData()->count(), 1);
    auto* only = static_cast<CB::WedmCustomBoundaryDataBuilder*>(b->GetCustomBoundaryData()->element(0));
    EXPECT_EQ(only->GetBndItem(), NULL_TAG);
    EXPECT_EQ(only->GetTabPointList()->count(), 2);
    EXPECT_EQ(only->GetThreadHolePointBuilder()->GetPoint(), NULL_TAG);
    b->destroy();

    // With records: one builder each, the first takes the group's tabs, none its points.
    HOST_set_wire_parent_geom(g, g);
    std::vector<tag_t> items = WireGeometryBoundaries(g, 2);
    b = CB::WedmGeomBuilderFactory::Create(g);
    ASSERT_EQ(b->GetCustomBoundaryData()->count(), 2);
    auto* first = static_cast<CB::WedmCustomBoundaryDataBuilder*>(b->GetCustomBoundaryData()->element(0));
    EXPECT_EQ(first->GetBndItem(), items[0]);
    EXPECT_EQ(first->GetTabPointList()->count(), 2);
    EXPECT_EQ(first->GetThreadHolePointBuilder()->GetPoint(), NULL_TAG);
    b->destroy();
}

TEST_F(WedmGeomGroupTest, EventsOnTheEndOfPathSlotAndTheGroupItems)
{
    // No event has been defined on this group, so the events builder exists with its slot and type
    // but its set is null. Code that uses the set has to allow for that.
    CB::WedmGeomBuilder* b = CB::WedmGeomBuilderFactory::Create(g);
    CB::PostEventsCiBuilder* events = b->GetInPathEventsBuilder();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->GetParamIndex(), 115);
    EXPECT_EQ(static_cast<int>(events->GetEventType()), 2);
    EXPECT_EQ(events->GetUdeSet(), nullptr);
    EXPECT_NE(b->GetNcmWedmBuilder(), nullptr);
    EXPECT_NE(b->GetWedmArcOutputTypeCiBuilder(), nullptr);
    EXPECT_NE(b->GetWedmStatusControlCiBuilder(), nullptr);
    EXPECT_NE(b->GetCutParameters(), nullptr);
    EXPECT_EQ(mtest::JournalName(b), "CAM.WedmGeomBuilder");

    // Values set on the inner builders reach the group's items through the outer commit alone; the
    // inner builders are not committed by hand. The angle arrives in item 913 and the radius in
    // item 907.
    b->GetLeadOutCircleAngleBuilder()->SetValue(45.0);
    b->GetLeadInRadiusBuilder()->SetValue(0.5);
    b->commit();
    EXPECT_DOUBLE_EQ(g->ask_double(913), 45.0);
    EXPECT_DOUBLE_EQ(g->ask_double(907), 0.5);
    b->destroy();
}

TEST_F(WedmGeomGroupTest, CommitStepsAndTheMovesStopPointLast)
{
    CB::WedmGeomBuilder* b = CB::WedmGeomBuilderFactory::Create(g);
    // Two edits compete for one stop flag: the group's own flag is set to 1, and the method of the
    // inner builder for the moves is set to 0. The order of the commit steps decides which one the
    // core ends up with.
    b->SetStopPointFlag(static_cast<JA_WEDM_GEOM_BUILDER_stop_point_flag_types>(1));
    b->GetNcmWedmBuilder()->SetGlobalStopPointMethod(static_cast<CB::JA_NCM_WEDM_BUILDER_global_stop_point_method_types>(0));
    b->SetConvexCorner(static_cast<JA_WEDM_GEOM_BUILDER_convex_corner_types>(1));
    b->SetCornerSmoothing(static_cast<JA_WEDM_GEOM_BUILDER_corner_smoothing_type>(0));
    b->SetBackburnPasses(static_cast<JA_WEDM_GEOM_BUILDER_backburn_passes_types>(2));
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    // Set on the group, cleared on its moves: cleared in the core.
    EXPECT_NE(WireGeometryLineAt(lines, "WEOP__set_stop_flag(G, 1)"), -1);
    // The journal shows a 1 being written, yet the field reads 0 after the commit, so a later step
    // of the same commit has overwritten it. If the moves were committed before the group's flag,
    // the field would end as 1.
    EXPECT_EQ(HOST_wire_field(g, HOST_WIRE_STOP_FLAG), 0);
    // Two backburn passes are stored as a pair, 1 in item 964 and 1 in item 966, and reading adds
    // the two up again.
    EXPECT_EQ(g->ask_int(966), 1);
    EXPECT_EQ(g->ask_int(964), 1);
    // Corner mode, the corner radius, then filleting, then the loops; feeds; the points; smooth leads.
    const int mode = WireGeometryLineAt(lines, "WEOP__set_corner_control_mode(G, 3)");
    const int fillet = WireGeometryLineAt(lines, "WEOP__set_do_filleting(G, false)");
    // The presence of the mode line is checked first because the comparison that follows would
    // also hold for -1. After that each comparison vouches for the next: filleting has to come
    // after a real index, and the smooth lead-in after filleting.
    EXPECT_NE(mode, -1);
    EXPECT_LT(mode, fillet);
    EXPECT_LT(fillet, WireGeometryLineAt(lines, "WEOP__set_smooth_lead_in_flag(G"));
    b->destroy();
}

TEST_F(WedmGeomGroupTest, CommitLetsGoOfTheListTheCustomDataInterfaceHolds)
{
    UICOMPJA_list* held = UICOMPJA_listFactory::object(nullptr);
    // One builder goes into the held list, so the count of 0 expected after the commit is a real
    // change from 1.
    held->append(CB::WedmCustomBoundaryDataBuilderFactory::Create(g, NULL_TAG, nullptr));
    g->SetBndCustomDataList(held);
    CB::WedmGeomBuilder* b = CB::WedmGeomBuilderFactory::Create(g);
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    // The commit empties the held list and clears the core's pointer to it, but the list object
    // itself survives. That is why the test still asks it for its count and destroys it at the
    // end.
    EXPECT_EQ(held->count(), 0);
    EXPECT_EQ(g->GetBndCustomDataList(), nullptr);
    // Clearing the pointer is the very last thing the commit records, after everything else has
    // been written.
    EXPECT_EQ(lines.back(), "Cam::IBndCustomData::SetBndCustomDataList(G, 0)");
    b->destroy();
    held->cascade_destroy();

    // A group without the interface commits without touching a list of the core.
    NCGRP* plainGroup = f.geometry("PLAIN");
    plainGroup->set_int(930, 1);
    HOST_set_wire_passes(plainGroup, 1, 0);
    HOST_set_wire_field(plainGroup, HOST_WIRE_CORNER_CONTROL_MODE, 1);
    b = CB::WedmGeomBuilderFactory::Create(plainGroup);
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"Cam::IBndCustomData", "ObjectList"}), Lines{});
    b->destroy();
}

// One validation row: the edit is applied to a fresh builder, and expected is the error number
// that validation must answer, with 0 for valid.
struct WedmGeomGroupCheck {
    const char* name;
    std::function<void(CB::WedmGeomBuilder*)> edit;
    int expected;
};

TEST_F(WedmGeomGroupTest, ValidationInTheOperationOrderWithoutTheCutParameters)
{
    using B = CB::WedmGeomBuilder;
    // Rows with two bad values pin the order of the checks, since the first failing check gives
    // the answer. The first row sets both the smooth lead-in and the cutoff distance to -1 and
    // expects 3777459, not 3777462. Moving a check changes which number a user sees, even when
    // every check is kept.
    const WedmGeomGroupCheck rows[] = {
        {"smooth lead-in before all", [](B* b) { b->GetSmoothLeadInDistanceBuilder()->SetValue(-1);
                                                 b->GetCutoffDistanceBuilder()->SetValue(-1); }, 3777459},
        {"smooth lead-out", [](B* b) { b->GetSmoothLeadOutDistanceBuilder()->SetValue(-1); }, 3777460},
        {"cutoff distance", [](B* b) { b->GetCutoffDistanceBuilder()->SetValue(-1);
                                       b->GetBackburnDistanceBuilder()->SetValue(-1); }, 3777462},
        {"cutoff stock", [](B* b) { b->GetCutoffStockBuilder()->SetValue(-1); }, 3777463},
        {"backburn distance", [](B* b) { b->GetBackburnDistanceBuilder()->SetValue(-1); }, 3777454},
        {"no-core stock before passes", [](B* b) { b->GetNocoreStockBuilder()->SetValue(-1);
                                                   b->GetRoughPassesBuilder()->SetValue(-1); }, 3777456},
        {"rough passes", [](B* b) { b->GetRoughPassesBuilder()->SetValue(-1); }, 3777474},
        {"finish passes", [](B* b) { b->GetFinishPassesBuilder()->SetValue(-1); }, 3777475},
        {"no pass", [](B* b) { b->GetRoughPassesBuilder()->SetValue(0); }, 3777473},
        {"passes at the int limit", [](B* b) { b->GetRoughPassesBuilder()->SetValue(INT_MAX);
                                               // INT_MAX plus 1 does not fit an int. The row
                                               // expects a valid result, so the check for "no pass
                                               // at all" must not rest on an int sum that could
                                               // wrap.
                                               b->GetFinishPassesBuilder()->SetValue(1); }, 0},
        {"loop radius", [](B* b) { b->SetConvexCorner(static_cast<JA_WEDM_GEOM_BUILDER_convex_corner_types>(2)); },
         3777477},
        {"corner radius", [](B* b) { b->SetCornerSmoothing(static_cast<JA_WEDM_GEOM_BUILDER_corner_smoothing_type>(1)); },
         3777481},
    };
    for (const WedmGeomGroupCheck& row : rows) {
        // Every row gets its own builder and none is committed, so a bad value never reaches the
        // group and cannot disturb the next row.
        CB::WedmGeomBuilder* b = CB::WedmGeomBuilderFactory::Create(g);
        row.edit(b);
        EXPECT_EQ(b->validate_nothrow(), row.expected) << row.name;
        b->destroy();
    }
    // The wire diameter of the cut parameters has no say for a group.
    CB::WedmGeomBuilder* b = CB::WedmGeomBuilderFactory::Create(g);
    // The negative diameter goes straight into the core's item. The builder made after it is the
    // one that reads it and must still validate. The family's builders treat the diameter
    // differently and refuse a negative one for cut type 2.
    g->set_double(1000, -1);
    b->destroy();
    b = CB::WedmGeomBuilderFactory::Create(g);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->destroy();
}

// What the commit of the group's cut parameters would refuse, after writing the wire and plane items, validation
// reports at the place of the operation's cut-parameter step; the rest of the cut parameters has no say.
TEST_F(WedmGeomGroupTest, ValidationReportsWhatTheStepoverCommitWouldRefuse)
{
    using B = CB::WedmGeomBuilder;
    auto stepover = [](B* b) { return static_cast<CB::WedmCutParameters*>(b->GetCutParameters())->GetWedmStepoverBuilder(); };
    // The two skip rows use the same data, one entry of 2 passes at 0.3, which is wider than the
    // wire of 0.25. Skipping on the pass list alone still ends in 3777457, so that check is made
    // by the stepover above it. Skipping on the stepover turns the same data valid.
    const struct {
        const char* name;
        int typeCode; // item 270
        int rows;     // of 2 passes at 0.3 on a wire of 0.25, items 275 and 1690
        std::function<void(B*, CB::WedmStepoverBuilder*)> edit;
        int expected;
    } cases[] = {
        {"percent of wire past 100", 4, 0, [](B*, CB::WedmStepoverBuilder* s) { s->GetWireBuilder()->SetValue(150); },
         3777458},
        {"constant percent of 150", 1, 0,
         [](B*, CB::WedmStepoverBuilder* s) {
             // Intent 1 makes the distance count as a percentage, so 150 is refused with the same
             // number as a percent-of-wire value past 100. The last case keeps the default intent
             // with 0.3 on a wire of 0.25, which is 120 percent of the wire, and is accepted: the
             // limit applies to percentages and not to plain distances.
             s->GetDistanceBuilder()->SetIntent(static_cast<CB::JA_CAM_TYPEDEFS_param_value_intent>(1));
             s->GetDistanceBuilder()->SetValue(150);
         },
         3777458},
        {"thirty passes", 3, 30, [](B*, CB::WedmStepoverBuilder*) {}, 3776501},
        {"a pass list that skips its own checks", 3, 1,
         [](B*, CB::WedmStepoverBuilder* s) { s->GetMultipleBuilder()->SetSkipValidationOnCommit(true); }, 3777457},
        {"a stepover that skips its checks", 3, 1,
         [](B*, CB::WedmStepoverBuilder* s) { s->SetSkipValidationOnCommit(true); }, 0},
        {"passes first", 4, 0,
         [](B* b, CB::WedmStepoverBuilder* s) {
             // Both the stepover and the rough passes are bad, and the answer is the passes'
             // number. The next case pairs the same stepover with a bad loop radius and gets the
             // stepover's number. Together they fix the place of the stepover check between the
             // passes and the loops.
             s->GetWireBuilder()->SetValue(150);
             b->GetRoughPassesBuilder()->SetValue(-1);
         },
         3777474},
        {"the loops after", 4, 0,
         [](B* b, CB::WedmStepoverBuilder* s) {
             s->GetWireBuilder()->SetValue(150);
             b->SetConvexCorner(static_cast<JA_WEDM_GEOM_BUILDER_convex_corner_types>(2));
         },
         3777458},
        {"a constant distance wider than the wire", 1, 0,
         [](B*, CB::WedmStepoverBuilder* s) { s->GetDistanceBuilder()->SetValue(0.3); }, 0},
    };
    for (const auto& c : cases) {
        // These cases commit, and the accepted ones write to the core, so each has a group of its
        // own rather than the shared one.
        Cam::WireGeometryGroup* group = MakeGroup(f.make<Cam::WireGeometryGroup>(c.name));
        group->set_real(1000, 0.25);
        group->set_int(270, c.typeCode);
        // The arrays have one entry per row of the case. With 0 rows they are empty and are
        // written with a length of 0, so the stored pass list is empty as well.
        std::vector<int> passes(static_cast<std::size_t>(c.rows), 2), intents(passes.size(), 0);
        std::vector<double> distances(passes.size(), 0.3);
        group->set_int_array(275, c.rows, passes.data());
        group->set_tool_dep_real_array(1690, c.rows, distances.data(), intents.data());
        B* b = CB::WedmGeomBuilderFactory::Create(group);
        c.edit(b, stepover(b));
        EXPECT_EQ(b->validate_nothrow(), c.expected) << c.name;
        Lines lines;
        // The commit must give the same number as validation did, with 0 standing for no error.
        // When it raises, the assignment to lines never happens, which is why the refusal branch
        // asks the fixture for the journal instead of using lines.
        const int raised = mtest::ErrorNumber([&] { lines = Fixture::journal_of([&] { b->commit(); }); });
        EXPECT_EQ(raised, c.expected) << c.name;
        if (c.expected != 0) {
            // The three prefixes cover the recorded writes looked for here. An empty result shows
            // that the refusal came before the first of them, so a failed commit does not leave
            // the group half written.
            EXPECT_EQ(mtest::Only(Fixture::journal_lines(), {"commit_", "set_", "WEOP__set"}), Lines{})
                << c.name << ": nothing written before the refusal";
        }
        b->destroy();
    }
}

// ---- The family

struct WedmGeomFamilyTest : ::testing::Test {
    Fixture f;
    // Two params serve the family: one that also offers the custom boundary list interface, and a
    // plain wire operation. As with the group, both depend on the fixture being initialised first.
    Cam::WireGeometry* w = MakeWireGeometry(f.make<Cam::WireGeometry>("W"));
    WEOP* plain = MakeWireGeometry(f.make<WEOP>("P"));

    // A template, so that each member keeps the exact type it was made with; the first one needs
    // it for the custom data calls.
    template <class T>
    static T* MakeWireGeometry(T* param)
    {
        HOST_set_wire_passes(param, 1, 0);
        return param;
    }
};

TEST_F(WedmGeomFamilyTest, ReadsPlainValues)
{
    // Items 966 and 964 are both 1, and the builder reports their sum, 2, as the backburn passes.
    w->set_int(966, 1);
    w->set_int(964, 1);
    HOST_set_wire_field(w, HOST_WIRE_AXIS_TYPE, 2);
    const tag_t axis = HOST_create_point(1, 2, 3);
    w->set_tag_value(1215, axis);
    HOST_set_wire_double(w, HOST_WIRE_UPPER_PLANE, 12.5);
    HOST_set_wire_field(w, HOST_WIRE_SMOOTH_LEAD_IN_FLAG, 1);
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(w);
    EXPECT_EQ(b->GetBackburnPasses(), 2);
    EXPECT_EQ(b->GetFromPointToolAxis(), axis);
    EXPECT_DOUBLE_EQ(b->GetUpperPlane(), 12.5);
    EXPECT_EQ(b->GetSmoothLeadInFlag(), 1);
    // No tabs are set, so the region method reads as 1, by the same rule as in the group.
    EXPECT_EQ(b->GetRegionMethod(), 1);
    EXPECT_EQ(b->GetCustomBoundaryData()->count(), 0);
    // The list the builder made is the very object the core's interface now holds, not a second
    // one with equal contents.
    EXPECT_EQ(w->GetBndCustomDataList(), b->GetCustomBoundaryData());
    EXPECT_EQ(b->GetFeedsBuilder(), nullptr);
    EXPECT_NE(b->GetWedmStepoverBuilder(), nullptr);
    // Layout, then corner control, cutting, lead in/out and move control, in tag order.
    const tag_t order[] = {b->GetLayoutCiBuilder()->GetObjectTag(), b->GetWedmCornerControlBuilder()->GetObjectTag(),
                           b->GetWedmCuttingBuilder()->GetObjectTag(), b->GetWedmLeadInOutBuilder()->GetObjectTag(),
                           b->GetWedmMoveControlBuilder()->GetObjectTag()};
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    b->destroy();

    // Boundaries of the parent wire geometry, one builder each, none the first.
    NCGRP* parent = f.geometry("WG");
    // The boundaries are written on the parent and not on the operation, so finding two of them
    // shows that the builder follows the link to the parent.
    HOST_set_wire_parent_geom(w, parent);
    std::vector<tag_t> items = WireGeometryBoundaries(parent, 2);
    b = CB::WedmBasedGeomBuilderFactory::Create(w);
    ASSERT_EQ(b->GetCustomBoundaryData()->count(), 2);
    EXPECT_EQ(static_cast<CB::WedmCustomBoundaryDataBuilder*>(b->GetCustomBoundaryData()->element(1))->GetBndItem(),
              items[1]);
    b->destroy();
}

// The value to set, then what items 964 and 966 must hold, then what a new builder reads from
// them. The test at the int limits stores the pair directly and leaves the first field at 0,
// unused.
struct WedmBackburnRow {
    int value, on, both, readBack;
};

TEST_F(WedmGeomFamilyTest, BackburnPassesWrittenAsCountAndHalf)
{
    // In these rows item 964 becomes 1 and item 966 the value halved and rounded down, and reading
    // adds them. So 4 is stored as 1 and 2 and reads back as 3, and 3 is stored as 1 and 1 and
    // reads back as 2. Only 1 and 2 survive the round trip.
    for (const WedmBackburnRow& r : {WedmBackburnRow{3, 1, 1, 2}, {4, 1, 2, 3}, {2, 1, 1, 2}, {1, 1, 0, 1}}) {
        CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
        b->SetBackburnPasses(r.value);
        b->commit();
        b->destroy();
        EXPECT_EQ(plain->ask_int(964), r.on) << r.value;
        EXPECT_EQ(plain->ask_int(966), r.both) << r.value;
        b = CB::WedmBasedGeomBuilderFactory::Create(plain);
        EXPECT_EQ(b->GetBackburnPasses(), r.readBack) << r.value;
        // Unchanged: nothing written.
        Lines lines = Fixture::journal_of([&] { b->commit(); });
        // The pair may be written only after an edit. A value of 4 reads back as 3, and writing
        // that 3 out again would store 1 and 1, so each open and commit would shrink the stored
        // passes.
        EXPECT_EQ(mtest::Only(lines, {"set_int(P, 964", "set_int(P, 966"}), Lines{}) << r.value;
        b->destroy();
    }
}

// The two items' sum past the int range reads as the nearest int, and a commit without edits keeps both.
TEST_F(WedmGeomFamilyTest, BackburnPassesAtTheIntLimits)
{
    // Here 1 + INT_MAX reads as INT_MAX and -1 + INT_MIN as INT_MIN. The clamped value cannot be
    // split back into its pair: halving INT_MAX would put 1073741823 into item 966. The commit
    // therefore has to leave both items alone when nothing was edited.
    for (const WedmBackburnRow& r : {WedmBackburnRow{0, 1, INT_MAX, INT_MAX}, {0, -1, INT_MIN, INT_MIN}}) {
        plain->set_int(964, r.on);
        plain->set_int(966, r.both);
        CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
        EXPECT_EQ(b->GetBackburnPasses(), r.readBack);
        b->commit();
        b->destroy();
        EXPECT_EQ(plain->ask_int(964), r.on);
        EXPECT_EQ(plain->ask_int(966), r.both);
    }
}

TEST_F(WedmGeomFamilyTest, CommitWritesDifferencesThenStatusesThenTabs)
{
    HOST_set_wire_field(plain, HOST_WIRE_STOP_FLAG, 1);
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
    Lines unchanged = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(unchanged, {"WEOP__set_rough", "WEOP__set_finish", "WEOP__set_cut_direction",
                                      "WEOP__set_stop_flag", "WEOP__set_stop_type", "WEOP__set_cutoff_flag",
                                      "WEOP__set_cutoff_distance", "set_tag"}),
              Lines{});
    // The stop distance is the exception among these writes: with the stop flag on in the core, it
    // is written even though nothing was edited.
    EXPECT_NE(WireGeometryLineAt(unchanged, "WEOP__set_stop_distance(P, 0)"), -1);

    // The same builder goes on to a second commit. The finish passes are not edited and so must be
    // absent from the journal, while the three changed values appear once each, in this order.
    b->SetRoughPasses(2);
    b->SetCutDirection(1);
    b->SetStopPointType(1);
    b->SetNumTabs(0);
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"WEOP__set_rough", "WEOP__set_finish", "WEOP__set_cut_direction",
                                  "WEOP__set_stop_type"}),
              (Lines{"WEOP__set_rough_passes(P, 2)", "WEOP__set_cut_direction(P, 1)", "WEOP__set_stop_type(P, 1)"}));
    // None of the six status items was edited, yet all six are written, so they do not follow the
    // rule of writing differences only.
    EXPECT_EQ(mtest::Only(lines, {"set_int(P, 27,", "set_int(P, 47,", "set_int(P, 32,", "set_int(P, 34,",
                                  "set_int(P, 935,", "set_int(P, 936,"})
                  .size(),
              6u);
    // Item 936 serves as the end of the statuses. The count of six above vouches that it is in the
    // journal, which makes the order checks below meaningful.
    const int lastStatus = WireGeometryLineAt(lines, "set_int(P, 936");
    EXPECT_LT(lastStatus, WireGeometryLineAt(lines, "WEOP__set_num_tabs(P"));
    EXPECT_LT(WireGeometryLineAt(lines, "WEOP__set_num_tabs(P"), WireGeometryLineAt(lines, "WEOP__set_region_method(P"));
    EXPECT_LT(WireGeometryLineAt(lines, "WEOP__set_intol(P"), WireGeometryLineAt(lines, "WEOP__set_cutoff_stock(P"));
    EXPECT_EQ(WEOP__ask_rough_passes(plain), 2);
    b->destroy();
}

TEST_F(WedmGeomFamilyTest, ChangedPointsAxesAndCutoffAreWrittenUntouchedOnesAreNot)
{
    // The thread-hole point is in the core before the builder reads it and is never edited. It is
    // the control for the two tags that are.
    const tag_t hole = HOST_create_point(5, 5, 0);
    plain->set_tag_value(1203, hole);
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
    const tag_t from = HOST_create_point(1, 0, 0), axis = HOST_create_point(0, 0, 1);
    b->SetFromPoint(from);
    b->SetFromPointToolAxis(axis);
    b->SetCutoffFlag(1);
    b->SetCutoffDistance(2.5);
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(plain->ask_tag(1205), from);
    EXPECT_EQ(plain->ask_tag(1215), axis);
    EXPECT_EQ(plain->ask_tag(1203), hole);
    // Exactly two tag writes, for items 1205 and 1215. A third would mean that the untouched
    // thread-hole point had been written back.
    EXPECT_EQ(mtest::Only(lines, {"set_tag"}).size(), 2u);
    EXPECT_EQ(HOST_wire_field(plain, HOST_WIRE_CUTOFF_FLAG), 1);
    EXPECT_DOUBLE_EQ(HOST_wire_double(plain, HOST_WIRE_CUTOFF_DISTANCE), 2.5);
    // After the statuses, before the tabs.
    EXPECT_LT(WireGeometryLineAt(lines, "set_int(P, 936"), WireGeometryLineAt(lines, "WEOP__set_cutoff_flag(P, 1)"));
    EXPECT_LT(WireGeometryLineAt(lines, "WEOP__set_cutoff_distance"), WireGeometryLineAt(lines, "WEOP__set_num_tabs"));
    b->destroy();
}

// Edited, committed, edited back and committed again: the second commit writes the value back, as it writes any
// edit since what the core held after the first; a third without an edit writes none of it. (The older form writes
// no point: its rows are the cutoff pair's.)
TEST_F(WedmGeomFamilyTest, AnEditBackAfterACommitIsWrittenBack)
{
    using B = CB::WedmBasedGeomBuilder;
    const tag_t hole = HOST_create_point(5, 5, 0), moved = HOST_create_point(6, 6, 0),
                from = HOST_create_point(1, 0, 0);
    const struct {
        const char* name;
        std::function<void(B*, bool)> set; // to the edit, or back to what was read
        // Flags, distances and tags are all turned into doubles, so that one table can compare
        // them. The values pass through unchanged, and exact equality is enough.
        std::function<double()> stored;
        double read, edited;
        const char* written; // the journal's name of the write
    } rows[] = {
        {"cutoff flag", [](B* b, bool edit) { b->SetCutoffFlag(edit ? 1 : 0); },
         [&] { return double(HOST_wire_field(plain, HOST_WIRE_CUTOFF_FLAG)); }, 0, 1, "WEOP__set_cutoff_flag"},
        {"cutoff distance", [](B* b, bool edit) { b->SetCutoffDistance(edit ? 2.5 : 0); },
         [&] { return HOST_wire_double(plain, HOST_WIRE_CUTOFF_DISTANCE); }, 0, 2.5, "WEOP__set_cutoff_distance"},
#if !MERROW_OLDER_BUILD
        {"from point", [&](B* b, bool edit) { b->SetFromPoint(edit ? from : NULL_TAG); },
         [&] { return double(plain->ask_tag(1205)); }, 0, double(from), "set_tag(P, 1205"},
        {"thread-hole point", [&](B* b, bool edit) { b->SetThreadHolePoint(edit ? moved : hole); },
         [&] { return double(plain->ask_tag(1203)); }, double(hole), double(moved), "set_tag(P, 1203"},
#endif
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The rows share one operation, so every item that a row may touch is put back to its
        // starting value before the builder reads it.
        plain->set_tag_value(1203, hole);
        plain->set_tag_value(1205, NULL_TAG);
        HOST_set_wire_field(plain, HOST_WIRE_CUTOFF_FLAG, 0);
        HOST_set_wire_double(plain, HOST_WIRE_CUTOFF_DISTANCE, 0);
        B* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
        r.set(b, true);
        b->commit();
        EXPECT_EQ(r.stored(), r.edited);
        // For the cutoff distance this goes 0, 2.5, 0. If the builder still compared with the 0 it
        // read at creation, the edit back would look like no change and the core would keep 2.5.
        // The value to compare with has to move along with each commit.
        r.set(b, false);
        b->commit();
        EXPECT_EQ(r.stored(), r.read);
#if !MERROW_OLDER_BUILD
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        EXPECT_TRUE(mtest::Only(lines, {r.written}).empty());
        B* fresh = CB::WedmBasedGeomBuilderFactory::Create(plain);
        // After the commits the builder must hold the same kept state as one newly created over
        // the same operation, so nothing of the earlier edits lingers in it.
        EXPECT_EQ(merrow::glue::KeptText(b), merrow::glue::KeptText(fresh));
        fresh->destroy();
#endif
        b->destroy();
        UPDATE_do_update();
    }
}

#if !MERROW_OLDER_BUILD
// A point or axis edited to a tag that names no object is refused by validation, and the commit writes nothing.
TEST_F(WedmGeomFamilyTest, AnEditedPointNamingNoObjectIsRefusedBeforeAnyWrite)
{
    const struct {
        const char* name;
        // A plain function pointer is enough here, because the lambdas capture nothing.
        void (*set)(CB::WedmBasedGeomBuilder*, tag_t);
    } cases[] = {
        {"from point", [](CB::WedmBasedGeomBuilder* b, tag_t t) { b->SetFromPoint(t); }},
        {"thread-hole axis", [](CB::WedmBasedGeomBuilder* b, tag_t t) { b->SetThreadHolePointToolAxis(t); }},
    };
    for (const auto& c : cases) {
        CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
        c.set(b, 12345);
        EXPECT_EQ(b->validate_nothrow(), 580105) << c.name;
        // The journal is started by hand because the commit raises. It is then read from the
        // fixture after the error has been caught.
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105) << c.name;
        EXPECT_EQ(mtest::Only(Fixture::journal_lines(), {"commit_", "set_", "WEOP__set"}), Lines{}) << c.name;
        b->destroy();
    }
}

// A copy tells an edit from none as its original does: what the original read at creation is the copy's too
// (declared read, copied by the glue), so an item another writer changed since stays as that writer left it.
TEST_F(WedmGeomFamilyTest, ACopyWritesOnlyWhatWasEditedAsItsOriginalWould)
{
    const tag_t hole = HOST_create_point(5, 5, 0), moved = HOST_create_point(6, 6, 0);
    plain->set_tag_value(1203, hole);
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
    const tag_t from = HOST_create_point(1, 0, 0);
    b->SetFromPoint(from);
    // The core now holds the moved point, while the builder still remembers the old one as what it
    // read. The copy has to compare with that memory and not with the core: against the core the
    // old point would look like an edit and would overwrite the other writer's value.
    plain->set_tag_value(1203, moved);
    auto* copy = static_cast<CB::WedmBasedGeomBuilder*>(OM_deep_copy_object(b, nullptr));
    EXPECT_EQ(merrow::glue::KeptText(copy), merrow::glue::KeptText(b));
    // The original is gone before the copy commits, so the copy must work from its own state and
    // cannot lean on the original's.
    b->destroy();
    UPDATE_do_update();
    Lines lines = Fixture::journal_of([&] { copy->commit(); });
    EXPECT_EQ(plain->ask_tag(1205), from);
    EXPECT_EQ(plain->ask_tag(1203), moved) << "the copy wrote back a point it never edited";
    EXPECT_EQ(mtest::Only(lines, {"set_tag"}).size(), 1u);
    copy->destroy();
}
#endif

// One validation row for a given cut type. The tab count is set in the core and not through the
// builder, since the tab rule is tested against what the core holds.
struct WedmFamilyCheck {
    const char* name;
    int cutType;
    int coreTabs;
    std::function<void(CB::WedmBasedGeomBuilder*)> edit;
    int expected;
};

TEST_F(WedmGeomFamilyTest, ValidationByCutType)
{
    using B = CB::WedmBasedGeomBuilder;
    // The cut type selects the checks. In these rows type 2 refuses a bad wire diameter, finish
    // passes, smooth lead-in and cutoff stock, and lets a missing or negative rough pass go by;
    // type 0 refuses the bad passes and lets the diameter and cutoff stock go by. Tabs without a
    // region and without a cut direction are refused for types 0 and 1 but not for 2.
    const WedmFamilyCheck rows[] = {
        {"wire diameter, cut type 2", 2, 0, [](B* b) { b->SetWireDiameter(-1); }, 3777455},
        {"wire diameter, cut type 0", 0, 0, [](B* b) { b->SetWireDiameter(-1); }, 0},
        {"no pass, cut type 0", 0, 0, [](B* b) { b->SetRoughPasses(0); b->SetFinishPasses(0); }, 3777473},
        {"no pass, cut type 2", 2, 0, [](B* b) { b->SetRoughPasses(0); b->SetFinishPasses(0); }, 0},
        {"passes at the int range's end", 0, 0, [](B* b) { b->SetRoughPasses(INT_MAX), b->SetFinishPasses(1); }, 0},
        {"rough below 0", 0, 0, [](B* b) { b->SetRoughPasses(-1); }, 3777474},
        {"rough below 0, cut type 2", 2, 0, [](B* b) { b->SetRoughPasses(-1); }, 0},
        {"finish below 0", 2, 0, [](B* b) { b->SetFinishPasses(-1); }, 3777475},
        {"smooth lead-in, cut type 2", 2, 0, [](B* b) { b->SetSmoothLeadInDistance(-1); }, 3777459},
        {"cutoff stock, cut type 2", 2, 0, [](B* b) { b->SetCutoffStock(-1); }, 3777463},
        {"cutoff stock, cut type 0", 0, 0, [](B* b) { b->SetCutoffStock(-1); }, 0},
        // Tabs in the core with no region and no cut direction.
        {"tabs, cut type 0", 0, 1, [](B* b) { b->SetRegionMethod(0); b->SetCutDirection(0); }, 3777461},
        {"tabs, cut direction 1", 0, 1, [](B* b) { b->SetRegionMethod(0); b->SetCutDirection(1); }, 0},
        {"tabs, cut type 1", 1, 1, [](B* b) { b->SetRegionMethod(0); b->SetCutDirection(0); }, 3777461},
        {"tabs, cut type 2", 2, 1, [](B* b) { b->SetRegionMethod(0); b->SetCutDirection(0); }, 0},
    };
    for (const WedmFamilyCheck& row : rows) {
        // Both core values are set before the builder is made and for every row, so nothing is
        // carried over from the row before.
        HOST_set_wire_field(plain, HOST_WIRE_CUT_TYPE, row.cutType);
        WEOP__set_num_tabs(plain, row.coreTabs);
        CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
        row.edit(b);
        EXPECT_EQ(b->validate_nothrow(), row.expected) << row.name;
        b->destroy();
    }
    // The stepover's code otherwise.
    HOST_set_wire_field(plain, HOST_WIRE_CUT_TYPE, 2);
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
    // No number is written down here: whatever the stepover answers, the geometry builder must
    // pass on.
    EXPECT_EQ(b->validate_nothrow(), b->GetWedmStepoverBuilder()->validate_nothrow());
    // Commit validates whatever the skip flag says.
    b->SetFinishPasses(-1);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3777475);
    b->destroy();
}

TEST_F(WedmGeomFamilyTest, Kinds)
{
    // Internal: an unchanged backburn flag writes neither flag, the distance always; a negative distance fails.
    CB::WedmIntGeomBuilder* in = CB::WedmIntGeomBuilderFactory::Create(plain);
    Lines lines = Fixture::journal_of([&] { in->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"WEOP__set_backburn", "WEOP__set_roughpass"}),
              Lines{"WEOP__set_backburn_distance(P, 0)"});
    // One edit of the backburn flag writes two flags with the same value, the backburn flag and
    // the rough pass flag. They have to change together.
    in->SetBackburnFlag(1);
    lines = Fixture::journal_of([&] { in->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"WEOP__set_backburn_flag", "WEOP__set_roughpass"}),
              (Lines{"WEOP__set_backburn_flag(P, 1)", "WEOP__set_roughpass_flag(P, 1)"}));
    in->SetBackburnDistance(-0.002);
    EXPECT_EQ(in->validate_nothrow(), 3777454);
    in->destroy();

    CB::WedmNocoreGeomBuilder* nocore = CB::WedmNocoreGeomBuilderFactory::Create(plain);
    nocore->SetNocoreStock(-1);
    EXPECT_EQ(nocore->validate_nothrow(), 3777456);
    // The refused builder stays usable: correcting the value on it is enough for the commit to
    // succeed.
    nocore->SetNocoreStock(0.25);
    nocore->commit();
    EXPECT_DOUBLE_EQ(HOST_wire_double(plain, HOST_WIRE_NOCORE_STOCK), 0.25);
    nocore->destroy();

    // External: its cutoff builders on 916 and 927 are made before the common ones and committed before them.
    CB::WedmExtGeomBuilder* ext = CB::WedmExtGeomBuilderFactory::Create(plain);
    // The tags stand in for the order of creation, a lower tag meaning the earlier object.
    EXPECT_LT(ext->GetCutoffFlagBuilder()->GetObjectTag(), ext->GetLayoutCiBuilder()->GetObjectTag());
    ext->GetCutoffDistanceBuilder()->SetValue(3.0);
    lines = Fixture::journal_of([&] { ext->commit(); });
    EXPECT_LT(WireGeometryLineAt(lines, "commit_real(P, 916"), WireGeometryLineAt(lines, "set_real(P, 1000"));
    ext->destroy();

    // Open: item 953 read into its lead-out point, and written back once changed.
    const tag_t out = HOST_create_point(9, 9, 0);
    plain->set_tag_value(953, out);
    CB::WedmOpenGeomBuilder* open = CB::WedmOpenGeomBuilderFactory::Create(plain);
    EXPECT_EQ(open->GetLeadOutPoint(), out);
    lines = Fixture::journal_of([&] { open->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"set_tag"}), Lines{});
    const tag_t moved = HOST_create_point(8, 8, 0);
    open->SetLeadOutPoint(moved);
    open->commit();
    EXPECT_EQ(plain->ask_tag(953), moved);
    open->destroy();

    CB::WedmFeatureGeomBuilder* feature = CB::WedmFeatureGeomBuilderFactory::Create(plain);
    // This kind adds no values of its own; its commit still answers the tag of the param it was
    // made for.
    EXPECT_EQ(feature->commit(), plain->GetObjectTag());
    feature->destroy();
}

// The open geometry writes its lead-out point only when edited since it was read or last committed: a copy commits
// what its original would, a second commit leaves another writer's point unless edited again, and an undo of a
// commit gives back the point read before it.
TEST_F(WedmGeomFamilyTest, OpenLeadOutPointAfterACopyOrACommit)
{
    // Three distinct points, so that the final value tells who wrote last: the one read at
    // creation, the one another writer stores, and the one edited in the builder.
    const tag_t read = HOST_create_point(9, 9, 0), other = HOST_create_point(8, 8, 0),
                edited = HOST_create_point(7, 7, 0);
    using Open = CB::WedmOpenGeomBuilder;
    // The original is destroyed in here, so the caller may not touch it afterwards. That is why
    // each run answers the builder that is left, and the loop destroys that one.
    auto copyOf = [](Open* original) {
        auto* copy = static_cast<Open*>(OM_deep_copy_object(original, nullptr));
        original->destroy();
        UPDATE_do_update();
        return copy;
    };
    const struct {
        const char* what;
        std::function<Open*(Open*)> run; // from a builder made over the point read; answers what is left
        tag_t stored;
    } rows[] = {
        {"a copy without edits, another writer since",
         [&](Open* b) {
             plain->set_tag_value(953, other);
             Open* copy = copyOf(b);
             EXPECT_EQ(mtest::Only(Fixture::journal_of([&] { copy->commit(); }), {"set_tag"}), Lines{});
             return copy;
         },
         other},
        {"a copy of an edit",
         [&](Open* b) {
             b->SetLeadOutPoint(edited);
             Open* copy = copyOf(b);
             copy->commit();
             return copy;
         },
         edited},
        {"a second commit without edits, another writer since",
         [&](Open* b) {
             // After the first commit the builder must compare with the edited point. If it still
             // compared with the point read at creation, the second commit would take the old edit
             // for a new one and overwrite the other writer's point.
             b->SetLeadOutPoint(edited);
             b->commit();
             plain->set_tag_value(953, other);
             b->commit();
             return b;
         },
         other},
        {"a copy after a commit, another writer since",
         [&](Open* b) {
             b->SetLeadOutPoint(edited);
             b->commit();
             plain->set_tag_value(953, other);
             // The copy has to inherit the comparison value as the commit left it. With the one
             // from creation it would write the edited point again.
             Open* copy = copyOf(b);
             copy->commit();
             return copy;
         },
         other},
        {"a commit undone, then made again",
         [&](Open* b) {
             b->SetLeadOutPoint(edited);
             // The mark is set after the edit and before the commit, so the undo takes back the
             // commit but not the edit. The builder's comparison value must be undone as well: if
             // it stayed at the edited point, the second commit would see no change and the core
             // would keep the point first read.
             const UNDO_PYX_mark_t mark = f.mark();
             b->commit();
             f.undo_to(mark);
             EXPECT_EQ(plain->ask_tag(953), read);
             b->commit();
             return b;
         },
         edited},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        plain->set_tag_value(953, read);
        r.run(CB::WedmOpenGeomBuilderFactory::Create(plain))->destroy();
        UPDATE_do_update();
        EXPECT_EQ(plain->ask_tag(953), r.stored);
    }
}

TEST_F(WedmGeomFamilyTest, NullParamsAndPlaceholders)
{
    struct Named {
        const char* text;
        std::function<void()> create;
    };
    // All the factories raise the same number for a null param, and the text names the class that
    // was asked for. The last four rows are the placeholder builders, which follow the same rule.
    const Named rows[] = {
        {"WedmBasedGeomBuilder class received no PARAM object.", [] { CB::WedmBasedGeomBuilderFactory::Create(nullptr); }},
        {"WedmExtGeomBuilder class received no PARAM object.", [] { CB::WedmExtGeomBuilderFactory::Create(nullptr); }},
        {"WedmIntGeomBuilder class received no PARAM object.", [] { CB::WedmIntGeomBuilderFactory::Create(nullptr); }},
        {"WedmOpenGeomBuilder class received no PARAM object.", [] { CB::WedmOpenGeomBuilderFactory::Create(nullptr); }},
        {"WedmNocoreGeomBuilder class received no PARAM object.",
         [] { CB::WedmNocoreGeomBuilderFactory::Create(nullptr); }},
        {"WedmFeatureGeomBuilder class received no PARAM object.",
         [] { CB::WedmFeatureGeomBuilderFactory::Create(nullptr); }},
        {"WedmCuttingBuilder class received no PARAM object.", [] { CB::WedmCuttingBuilderFactory::Create(nullptr); }},
        {"WedmLeadInOutBuilder class received no PARAM object.", [] { CB::WedmLeadInOutBuilderFactory::Create(nullptr); }},
        {"WedmCornerControlBuilder class received no PARAM object.",
         [] { CB::WedmCornerControlBuilderFactory::Create(nullptr); }},
        {"WedmMoveControlBuilder class received no PARAM object.",
         [] { CB::WedmMoveControlBuilderFactory::Create(nullptr); }},
    };
    for (const Named& row : rows) {
        auto e = mtest::Raised(row.create);
        EXPECT_EQ(e.Number(), 3775002) << row.text;
        EXPECT_STREQ(e.what(), row.text);
    }

    WEOP* gone = f.make<WEOP>("GONE");
    CB::WedmCuttingBuilder* cutting = CB::WedmCuttingBuilderFactory::Create(gone);
    EXPECT_EQ(cutting->validate_nothrow(), 0);
    EXPECT_EQ(cutting->commit(), gone->GetObjectTag());
    // The param is destroyed while the builder over it lives on. From then on the builder answers
    // the same number as a creation without a param, instead of reaching for the destroyed object.
    gone->cascade_destroy();
    EXPECT_EQ(cutting->validate_nothrow(), 3775002);
    // The skip flag does not cover a missing param: the commit still raises. The builder itself
    // outlives its param and has to be destroyed separately.
    cutting->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::Raised([&] { cutting->commit(); }).Number(), 3775002);
    cutting->destroy();
}

// The class id is held by address and read when its row is reached in the loop. The create
// function answers the common base type, so that one loop can serve every class.
struct WedmClassRow {
    int* classId;
    const char* journalName;
    int attributes;
    std::function<CB::ParamBuilder*(PARAM*)> create;
};

TEST_F(WedmGeomFamilyTest, ClassesNamesAndAttributeCounts)
{
    const WedmClassRow rows[] = {
        {&CB::WedmGeomBuilderClassId, "CAM.WedmGeomBuilder", 41, [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmGeomBuilderFactory::Create(p); }},
        {&CB::WedmBasedGeomBuilderClassId, "CAM.WedmBasedGeomBuilder", 44,
         [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmBasedGeomBuilderFactory::Create(p); }},
        {&CB::WedmExtGeomBuilderClassId, "CAM.WedmExtGeomBuilder", 2, [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmExtGeomBuilderFactory::Create(p); }},
        {&CB::WedmIntGeomBuilderClassId, "CAM.WedmIntGeomBuilder", 2, [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmIntGeomBuilderFactory::Create(p); }},
        {&CB::WedmOpenGeomBuilderClassId, "CAM.WedmOpenGeomBuilder", 1, [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmOpenGeomBuilderFactory::Create(p); }},
        {&CB::WedmNocoreGeomBuilderClassId, "CAM.WedmNocoreGeomBuilder", 1,
         [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmNocoreGeomBuilderFactory::Create(p); }},
        {&CB::WedmFeatureGeomBuilderClassId, "CAM.WedmFeatureGeomBuilder", 0,
         [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmFeatureGeomBuilderFactory::Create(p); }},
        {&CB::WedmCuttingBuilderClassId, "CAM.WedmCuttingBuilder", 0, [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmCuttingBuilderFactory::Create(p); }},
        {&CB::WedmLeadInOutBuilderClassId, "CAM.WedmLeadInOutBuilder", 0,
         [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmLeadInOutBuilderFactory::Create(p); }},
        {&CB::WedmCornerControlBuilderClassId, "CAM.WedmCornerControlBuilder", 0,
         [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmCornerControlBuilderFactory::Create(p); }},
        {&CB::WedmMoveControlBuilderClassId, "CAM.WedmMoveControlBuilder", 0,
         [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmMoveControlBuilderFactory::Create(p); }},
    };
    // Taken before the first builder is made and compared after the last is destroyed. A builder
    // that left one of its inner builders or lists alive would raise the count.
    const int liveBefore = HOST_live_object_count();
    for (const WedmClassRow& row : rows) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*row.classId, &info)) << row.journalName;
        // The count covers a class's own attributes: the external kind has 2, although it also
        // offers the common parts, such as the layout builder, beside the 44 of the common class.
        // Adding or removing an attribute means changing its number here.
        EXPECT_EQ(info.attributeCount, row.attributes) << row.journalName;
        CB::ParamBuilder* b = row.create(w);
        EXPECT_EQ(mtest::JournalName(b), row.journalName);
        b->destroy();
    }
    EXPECT_EQ(HOST_live_object_count(), liveBefore);
}

TEST_F(WedmGeomFamilyTest, SettersAreUndoneToAMark)
{
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(plain);
    // Nine values of different types in one vector, read through the getters. Each has a matching
    // setter call below; a value added here without one would not test its undo.
    auto snapshot = [&] {
        return std::vector<double>{double(b->GetBackburnPasses()), double(b->GetRoughPasses()), b->GetWireDiameter(),
                                   double(b->GetStopPointType()), b->GetCutoffStock(), double(b->GetFromPoint()),
                                   double(b->GetLeadOutPointStatus()), b->GetIntol(), double(b->GetRegionMethod())};
    };
    const std::vector<double> before = snapshot();
    // The mark comes before the setters, and no commit takes place, so what is undone is the state
    // of the builder itself and not that of the operation.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetBackburnPasses(3);
    b->SetRoughPasses(4);
    b->SetWireDiameter(0.3);
    b->SetStopPointType(1);
    b->SetCutoffStock(0.1);
    b->SetFromPoint(HOST_create_point(1, 1, 1));
    b->SetLeadOutPointStatus(1);
    b->SetIntol(0.02);
    b->SetRegionMethod(2);
    // The vectors differ as soon as one value has changed, so this only shows that the edits had
    // some effect. The equality after the undo is the strict side, as all nine values have to be
    // back.
    EXPECT_NE(snapshot(), before);
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), before);
    b->destroy();
}

} // namespace
