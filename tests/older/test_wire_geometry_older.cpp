// The older release's common wire geometry builder, which keeps every wire value plain (the stepover, backburn,
// no-core and lead-out values among them), and its external and internal kinds.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/om.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmExtGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmIntGeomBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using WireGeomLines = std::vector<std::string>;

// The lines from the first that starts with `first` to the first after it that starts with `last`.
WireGeomLines WireGeomSpan(const WireGeomLines& lines, const std::string& first, const std::string& last)
{
    // Three cases matter to callers. With no line starting with `first` the result is empty; with
    // no later line starting with `last` it runs to the end of the journal; and a line that
    // matches both prefixes is returned alone.
    WireGeomLines span;
    for (const std::string& line : lines) {
        // An empty span means the start has not been met yet. After the first push this test is
        // off, so every following line is kept whatever its prefix, and an unexpected call in the
        // middle shows up in the comparison.
        if (span.empty() && line.rfind(first, 0) != 0)
            continue;
        // The line is stored before the end test, so the closing line belongs to the span.
        span.push_back(line);
        if (line.rfind(last, 0) == 0)
            break;
    }
    return span;
}

// The common builder's own values as the object manager holds them, the layout left out.
std::vector<std::string> WireGeomValues(CB::WedmBasedGeomBuilder* b)
{
    // The object's attribute list is filtered by the names registered for the common class itself.
    // An attribute that belongs to another class in the hierarchy therefore does not enter the
    // comparison.
    std::vector<std::string> own;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(CB::WedmBasedGeomBuilderClassId))
        own.push_back(row->name);
    std::vector<std::string> values;
    // The order is that of the object's own attribute list, and each entry is "name=value" text.
    // Two results can be compared with one equality, and a mismatch names the attribute.
    for (const HOST_Attribute& a : HOST_attributes(b))
        if (a.name != "m_layoutCiBuilder" && std::find(own.begin(), own.end(), a.name) != own.end())
            values.push_back(a.name + "=" + a.value);
    return values;
}

// Each test gets a fresh session and one operation W. Builders read the operation once, at Create,
// so a test that changes the operation directly has to create another builder to see the change.
struct WireGeometryOlderTest : ::testing::Test {
    // Must stay declared before `w`: members are initialised in declaration order, and the
    // initialiser of `w` calls into the fixture.
    Fixture f;
    WEOP* w = MakeValid(f.make_operation<WEOP>("W", f.geometry("G")));

    // One rough pass and a stepover percent in range, so that a geometry without edits validates.
    static WEOP* MakeValid(WEOP* op)
    {
        // Validation refuses zero rough passes for cut types 0 and 2 (3777451) and a stepover
        // percent of 0 (3777458). Without these two values, tests that commit would fail before
        // reaching what they check.
        HOST_set_wire_passes(op, 1, 0);
        op->set_double(273, 50.0);
        return op;
    }

    // Every value the common builder reads, each distinct.
    void Distinct()
    {
        // The flag starts at 1 so that a later SetBackburnFlag(0) is a real difference from the
        // core. The writes that wait for a difference depend on this.
        HOST_set_wire_field(w, HOST_WIRE_BACKBURN_FLAG, 1);
        // The pass count is spread over two items, and the builder reads it as their sum: 964 = 1
        // and 966 = 1 give 2 backburn passes.
        w->set_int(966, 1);
        w->set_int(964, 1);
        HOST_set_wire_passes(w, 3, 2);
        HOST_set_wire_double(w, HOST_WIRE_BACKBURN_DISTANCE, 0.75);
        w->set_double(1000, 0.25);
        HOST_set_wire_double(w, HOST_WIRE_UPPER_PLANE, 12.5);
        HOST_set_wire_double(w, HOST_WIRE_LOWER_PLANE, -3.5);
        HOST_set_wire_field(w, HOST_WIRE_CUT_DIRECTION, 1);
        HOST_set_wire_field(w, HOST_WIRE_STOP_FLAG, 1);
        HOST_set_wire_field(w, HOST_WIRE_STOP_TYPE, 2);
        HOST_set_wire_double(w, HOST_WIRE_STOP_DISTANCE, 4.5);
        HOST_set_wire_double(w, HOST_WIRE_NOCORE_STOCK, 0.125);
        w->set_int(270, 5);
        w->set_double(273, 40.0);
        w->set_double(272, 1.5);
        HOST_set_wire_field(w, HOST_WIRE_SMOOTH_LEAD_IN_FLAG, 1);
        HOST_set_wire_double(w, HOST_WIRE_SMOOTH_LEAD_IN_DISTANCE, 0.5);
        HOST_set_wire_field(w, HOST_WIRE_SMOOTH_LEAD_OUT_FLAG, 1);
        HOST_set_wire_double(w, HOST_WIRE_SMOOTH_LEAD_OUT_DISTANCE, 0.625);
        // The items stand in the order from, thread hole, retract, go home, lead-in, lead-out.
        // They receive 1 to 6, so a getter wired to the wrong item returns a wrong number.
        const int statuses[6] = {27, 47, 32, 34, 935, 936};
        for (int i = 0; i < 6; ++i)
            w->set_int(statuses[i], i + 1);
        // Each point lies at x = its item number. The tool axis items get a point too, because the
        // tests only compare the tags and do not look at what kind of object is behind them.
        for (int item : {1205, 1215, 1203, 958, 1204, 959, 1206, 1216, 952, 953})
            w->set_tag_value(item, HOST_create_point(item, 0, 0));
        // The tab count has to be above zero here. With no tabs the builder reports region method
        // 1, and the 3 stored just below would not be seen.
        WEOP__set_num_tabs(w, 2);
        HOST_set_wire_field(w, HOST_WIRE_REGION_METHOD, 3);
        HOST_set_wire_field(w, HOST_WIRE_CUTOFF_FLAG, 1);
        HOST_set_wire_double(w, HOST_WIRE_CUTOFF_DISTANCE, 2.25);
        HOST_set_wire_double(w, HOST_WIRE_CUTOFF_STOCK, 0.375);
    }
};

TEST_F(WireGeometryOlderTest, RegisteredWithItsFortyTwoAttributesInOrder)
{
    HOST_ClassInfo info;
    // ASSERT rather than EXPECT, since the checks below read `info`, which is only meaningful once
    // the class has been found.
    ASSERT_TRUE(HOST_class_info(CB::WedmBasedGeomBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::ParamBuilder");
    std::vector<std::string> names;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(CB::WedmBasedGeomBuilderClassId))
        names.push_back(row->name);
    // The comparison is by position, so moving an attribute fails the test as surely as renaming
    // one. The layout builder comes last, after the 41 plain values.
    const std::vector<std::string> expected = {
        "m_backburnFlag",          "m_backburnPasses",        "m_roughPasses",
        "m_finishPasses",          "m_backburnDistance",      "m_wireDiameter",
        "m_upperPlane",            "m_lowerPlane",            "m_cutDirection",
        "m_stopPointFlag",         "m_stopPointType",         "m_stopPointDistance",
        "m_nocoreStock",           "m_stepoverType",          "m_stepoverPercent",
        "m_stepoverDistance",      "m_smoothLeadInFlag",      "m_smoothLeadInDistance",
        "m_smoothLeadOutFlag",     "m_smoothLeadOutDistance", "m_fromPointStatus",
        "m_fromPoint",             "m_fromPointToolAxis",     "m_threadHolePointStatus",
        "m_threadHolePoint",       "m_threadHolePointToolAxis", "m_retractPointStatus",
        "m_retractPoint",          "m_retractPointToolAxis",  "m_goHomePointStatus",
        "m_goHomePoint",           "m_goHomePointToolAxis",   "m_leadInPointStatus",
        "m_leadInPoint",           "m_leadOutPointStatus",    "m_leadOutPoint",
        "m_numTabs",               "m_regionMethod",          "m_cutoffFlag",
        "m_cutoffDistance",        "m_cutoffStock",           "m_layoutCiBuilder"};
    // 41 plain values plus the layout builder make 42.
    EXPECT_EQ(info.attributeCount, 42);
    EXPECT_EQ(names, expected);

    // The two kinds add no attributes of their own and name the common builder as parent, so what
    // they hold is what the common class registers.
    for (int* id : {&CB::WedmExtGeomBuilderClassId, &CB::WedmIntGeomBuilderClassId}) {
        HOST_ClassInfo kind;
        ASSERT_TRUE(HOST_class_info(*id, &kind));
        EXPECT_EQ(kind.parent, "VORN::CamBuilder::WedmBasedGeomBuilder") << kind.name;
        EXPECT_EQ(kind.attributeCount, 0) << kind.name;
    }
}

TEST_F(WireGeometryOlderTest, ReadsEveryValueInItsOrder)
{
    Distinct();
    // Read calls are traced only around Create. Switching the trace off again keeps the reads made
    // by the getter checks below out of the journal.
    HOST_read_trace_enable(true);
    CB::WedmBasedGeomBuilder* b = nullptr;
    const WireGeomLines lines = Fixture::journal_of([&] { b = CB::WedmBasedGeomBuilderFactory::Create(w); });
    HOST_read_trace_enable(false);
    // The 41 plain values take 42 reads, because backburn passes need both 966 and 964. The span
    // cuts away whatever else Create journals before the first of these reads or after the last.
    EXPECT_EQ(WireGeomSpan(lines, "WEOP__ask_backburn_flag", "WEOP__ask_cutoff_stock"),
              (WireGeomLines{"WEOP__ask_backburn_flag(W)",
                             "ask_int(W, 966)",
                             "ask_int(W, 964)",
                             "WEOP__ask_rough_passes(W)",
                             "WEOP__ask_finish_passes(W)",
                             "WEOP__ask_backburn_distance(W)",
                             "ask_real(W, 1000)",
                             "WEOP__ask_upper_plane(W)",
                             "WEOP__ask_lower_plane(W)",
                             "WEOP__ask_cut_direction(W)",
                             "WEOP__ask_stop_flag(W)",
                             "WEOP__ask_stop_type(W)",
                             "WEOP__ask_stop_distance(W)",
                             "WEOP__ask_nocore_stock(W)",
                             "ask_int(W, 270)",
                             "ask_real(W, 273)",
                             "ask_real(W, 272)",
                             "WEOP__ask_smooth_lead_in_flag(W)",
                             "WEOP__ask_smooth_lead_in_distance(W)",
                             "WEOP__ask_smooth_lead_out_flag(W)",
                             "WEOP__ask_smooth_lead_out_distance(W)",
                             "ask_int(W, 27)",
                             "ask_tag_value(W, 1205)",
                             "ask_tag_value(W, 1215)",
                             "ask_int(W, 47)",
                             "ask_tag_value(W, 1203)",
                             "ask_tag_value(W, 958)",
                             "ask_int(W, 32)",
                             "ask_tag_value(W, 1204)",
                             "ask_tag_value(W, 959)",
                             "ask_int(W, 34)",
                             "ask_tag_value(W, 1206)",
                             "ask_tag_value(W, 1216)",
                             "ask_int(W, 935)",
                             "ask_tag_value(W, 952)",
                             "ask_int(W, 936)",
                             "ask_tag_value(W, 953)",
                             "WEOP__ask_num_tabs(W)",
                             "WEOP__ask_region_method(W)",
                             "WEOP__ask_cutoff_flag(W)",
                             "WEOP__ask_cutoff_distance(W)",
                             "WEOP__ask_cutoff_stock(W)"}));
    // The layout builder has no line in the span above, so its creation is checked separately.
    // ASSERT stops the test here if it is missing.
    ASSERT_NE(b->GetLayoutCiBuilder(), nullptr);

    EXPECT_EQ(b->GetBackburnFlag(), 1);
    // Items 964 and 966 each hold 1, and the sum is 2.
    EXPECT_EQ(b->GetBackburnPasses(), 2);
    EXPECT_EQ(b->GetRoughPasses(), 3);
    EXPECT_EQ(b->GetFinishPasses(), 2);
    EXPECT_EQ(b->GetBackburnDistance(), 0.75);
    EXPECT_EQ(b->GetWireDiameter(), 0.25);
    EXPECT_EQ(b->GetUpperPlane(), 12.5);
    EXPECT_EQ(b->GetLowerPlane(), -3.5);
    EXPECT_EQ(b->GetCutDirection(), 1);
    EXPECT_EQ(b->GetStopPointFlag(), 1);
    EXPECT_EQ(b->GetStopPointType(), 2);
    EXPECT_EQ(b->GetStopPointDistance(), 4.5);
    EXPECT_EQ(b->GetNocoreStock(), 0.125);
    EXPECT_EQ(b->GetStepoverType(), 5);
    EXPECT_EQ(b->GetStepoverPercent(), 40.0);
    EXPECT_EQ(b->GetStepoverDistance(), 1.5);
    EXPECT_EQ(b->GetSmoothLeadInFlag(), 1);
    EXPECT_EQ(b->GetSmoothLeadInDistance(), 0.5);
    EXPECT_EQ(b->GetSmoothLeadOutFlag(), 1);
    EXPECT_EQ(b->GetSmoothLeadOutDistance(), 0.625);
    EXPECT_EQ(b->GetFromPointStatus(), 1);
    // The points are held as plain tags: the getter must return the very tag stored on the
    // operation, not a copy of the point.
    EXPECT_EQ(b->GetFromPoint(), w->ask_tag(1205));
    EXPECT_EQ(b->GetFromPointToolAxis(), w->ask_tag(1215));
    EXPECT_EQ(b->GetThreadHolePointStatus(), 2);
    EXPECT_EQ(b->GetThreadHolePoint(), w->ask_tag(1203));
    EXPECT_EQ(b->GetThreadHolePointToolAxis(), w->ask_tag(958));
    EXPECT_EQ(b->GetRetractPointStatus(), 3);
    EXPECT_EQ(b->GetRetractPoint(), w->ask_tag(1204));
    EXPECT_EQ(b->GetRetractPointToolAxis(), w->ask_tag(959));
    EXPECT_EQ(b->GetGoHomePointStatus(), 4);
    EXPECT_EQ(b->GetGoHomePoint(), w->ask_tag(1206));
    EXPECT_EQ(b->GetGoHomePointToolAxis(), w->ask_tag(1216));
    EXPECT_EQ(b->GetLeadInPointStatus(), 5);
    EXPECT_EQ(b->GetLeadInPoint(), w->ask_tag(952));
    EXPECT_EQ(b->GetLeadOutPointStatus(), 6);
    EXPECT_EQ(b->GetLeadOutPoint(), w->ask_tag(953));
    EXPECT_EQ(b->GetNumTabs(), 2);
    // The stored 3 comes through because the operation has two tabs; the end of this test shows
    // the other case.
    EXPECT_EQ(b->GetRegionMethod(), 3);
    EXPECT_EQ(b->GetCutoffFlag(), 1);
    EXPECT_EQ(b->GetCutoffDistance(), 2.25);
    EXPECT_EQ(b->GetCutoffStock(), 0.375);
    b->destroy();

    // Without tabs the region method is 1, whatever the core holds.
    WEOP__set_num_tabs(w, 0);
    // The tab count was changed on the operation after the first builder had read it, so a new
    // builder is needed to see it.
    b = CB::WedmBasedGeomBuilderFactory::Create(w);
    EXPECT_EQ(b->GetRegionMethod(), 1);
    b->destroy();
}

// Every write in its order; the conditional ones only where the core differs.
TEST_F(WireGeometryOlderTest, CommitWritesInItsOrder)
{
    Distinct();
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(w);
    // Distinct left this flag at 1 in the core, so 0 is a difference and causes two writes: the
    // backburn flag and, right after it, the roughpass flag.
    b->SetBackburnFlag(0);
    // Three passes are written as 964 = 1 and 966 = 3 / 2 = 1. Both items held 1 already, yet both
    // writes are expected, so it is the pass count of 3 against 2 that triggers them, not the
    // single items.
    b->SetBackburnPasses(3);
    b->SetRoughPasses(4);
    b->SetFinishPasses(1);
    b->SetCutDirection(0);
    // Equal to the core's value, so no stop flag write is expected. It still matters, because the
    // stop type set next is written only while this flag is on.
    b->SetStopPointFlag(1);
    b->SetStopPointType(1);
    b->SetCutoffFlag(0);
    const WireGeomLines lines = Fixture::journal_of([&] { b->commit(); });
    // The pass items are written as 964 then 966, the reverse of the read order. The six point
    // statuses follow each other directly, since the points and axes that are read between them
    // are not written back.
    EXPECT_EQ(WireGeomSpan(lines, "WEOP__set_backburn_flag", "WEOP__set_cutoff_stock"),
              (WireGeomLines{"WEOP__set_backburn_flag(W, 0)",
                             "WEOP__set_roughpass_flag(W, 0)",
                             "set_int(W, 964, 1)",
                             "set_int(W, 966, 1)",
                             "WEOP__set_rough_passes(W, 4)",
                             "WEOP__set_finish_passes(W, 1)",
                             "WEOP__set_backburn_distance(W, 0.75)",
                             "set_real(W, 1000, 0.25)",
                             "WEOP__set_upper_plane(W, 12.5)",
                             "WEOP__set_lower_plane(W, -3.5)",
                             "WEOP__set_cut_direction(W, 0)",
                             "WEOP__set_stop_type(W, 1)",
                             "WEOP__set_stop_distance(W, 4.5)",
                             "WEOP__set_nocore_stock(W, 0.125)",
                             "set_int(W, 270, 5)",
                             "set_real(W, 273, 40)",
                             "set_real(W, 272, 1.5)",
                             "WEOP__set_smooth_lead_in_flag(W, true)",
                             "WEOP__set_smooth_lead_in_distance(W, 0.5)",
                             "WEOP__set_smooth_lead_out_flag(W, true)",
                             "WEOP__set_smooth_lead_out_distance(W, 0.625)",
                             "set_int(W, 27, 1)",
                             "set_int(W, 47, 2)",
                             "set_int(W, 32, 3)",
                             "set_int(W, 34, 4)",
                             "set_int(W, 935, 5)",
                             "set_int(W, 936, 6)",
                             "WEOP__set_num_tabs(W, 2)",
                             "WEOP__set_region_method(W, 3)",
                             "WEOP__set_cutoff_flag(W, 0)",
                             "WEOP__set_cutoff_distance(W, 2.25)",
                             "WEOP__set_cutoff_stock(W, 0.375)"}));
    // No point or axis tag.
    EXPECT_EQ(mtest::Only(lines, {"set_tag"}), WireGeomLines{});
    // Backburn passes 3 read back as 2.
    EXPECT_EQ(w->ask_int(964) + w->ask_int(966), 2);
    b->destroy();
}

// A commit without edits writes back what it read, and leaves out the writes that wait for a difference.
TEST_F(WireGeometryOlderTest, UnchangedCommitWritesWhatItRead)
{
    Distinct();
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(w);
    // Taken before the commit, as the reference for the builder that is created afterwards from
    // the committed operation.
    const std::vector<std::string> read = WireGeomValues(b);
    const WireGeomLines lines = Fixture::journal_of([&] { b->commit(); });
    // These are the writes that happen only on a difference from the core, together with tag
    // writes. An unedited builder must produce none of them, even though Distinct gave the
    // operation values for all of these settings.
    EXPECT_EQ(mtest::Only(lines, {"WEOP__set_backburn_flag", "WEOP__set_roughpass", "set_int(W, 964",
                                  "set_int(W, 966", "WEOP__set_rough_passes", "WEOP__set_finish_passes",
                                  "WEOP__set_cut_direction", "WEOP__set_stop_flag", "WEOP__set_stop_type",
                                  "WEOP__set_cutoff_flag", "set_tag"}),
              WireGeomLines{});
    // The full sequence in the previous test has 32 lines. Nine of them are conditional: two
    // backburn flag writes, two pass items, rough passes, finish passes, cut direction, stop type
    // and cutoff flag. That leaves 23 unconditional ones, starting at the backburn distance.
    EXPECT_EQ(WireGeomSpan(lines, "WEOP__set_backburn_distance", "WEOP__set_cutoff_stock").size(), 23u);
    b->destroy();
    // A second builder reads the operation again, so equal values show that the 23 writes changed
    // nothing.
    CB::WedmBasedGeomBuilder* again = CB::WedmBasedGeomBuilderFactory::Create(w);
    EXPECT_EQ(WireGeomValues(again), read);
    again->destroy();
}

// Edited, committed, edited back and committed again: the second commit writes the cutoff pair back, as the current
// form does (the older one writes no point).
TEST_F(WireGeometryOlderTest, ACutoffEditedBackAfterACommitIsWrittenBack)
{
    // The same builder serves both commits, which is the point of the test: its idea of what the
    // core holds must not go stale after the first one.
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(w);
    const int flag = b->GetCutoffFlag();
    const double distance = b->GetCutoffDistance();
    // `1 - flag` gives the other of 0 and 1 whatever the operation starts with, so the first
    // commit is sure to have a difference to write.
    b->SetCutoffFlag(1 - flag);
    b->SetCutoffDistance(distance + 2.5);
    b->commit();
    EXPECT_EQ(HOST_wire_field(w, HOST_WIRE_CUTOFF_FLAG), 1 - flag);
    EXPECT_EQ(HOST_wire_double(w, HOST_WIRE_CUTOFF_DISTANCE), distance + 2.5);
    // The builder is now back at the values it read at Create, while the core holds the edited
    // ones. A commit that compared with the values read at Create would find no difference and
    // leave the edited flag in the core.
    b->SetCutoffFlag(flag);
    b->SetCutoffDistance(distance);
    b->commit();
    EXPECT_EQ(HOST_wire_field(w, HOST_WIRE_CUTOFF_FLAG), flag);
    EXPECT_EQ(HOST_wire_double(w, HOST_WIRE_CUTOFF_DISTANCE), distance);
    b->destroy();
}

// The stop type is written only with the builder's stop flag set.
TEST_F(WireGeometryOlderTest, StopTypeOnlyWithTheStopFlag)
{
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(w);
    // The stop flag is left as read, which is off for this operation. The changed type is held in
    // the builder, and the first commit must write neither.
    b->SetStopPointType(1);
    WireGeomLines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"WEOP__set_stop_flag", "WEOP__set_stop_type"}), WireGeomLines{});
    // The type is not set again. The value 1 from before the first commit is still in the builder
    // and goes out as soon as the flag is on, after the flag itself.
    b->SetStopPointFlag(1);
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"WEOP__set_stop_flag", "WEOP__set_stop_type"}),
              (WireGeomLines{"WEOP__set_stop_flag(W, 1)", "WEOP__set_stop_type(W, 1)"}));
    b->destroy();
}

// `value` is what the setter gets, `on` the expected item 964, `both` the expected item 966, and
// `readBack` what a new builder then reports.
struct WireBackburnOlderRow {
    int value, on, both, readBack;
};

TEST_F(WireGeometryOlderTest, BackburnPassesWrittenAsCountAndHalf)
{
    // Item 964 is 1 for any count above zero in these rows, and item 966 is the count halved with
    // the remainder dropped. Reading adds the two, so larger counts do not survive: 4 is stored as
    // 1 and 2 and comes back as 3, while 1 and 0 come back unchanged.
    for (const WireBackburnOlderRow& r : {WireBackburnOlderRow{3, 1, 1, 2}, {4, 1, 2, 3}, {1, 1, 0, 1}, {0, 0, 0, 0}}) {
        // Both items are reset so that each row starts from a builder reading 2 passes. No row
        // sets 2, so each one differs from the core and the conditional write takes place.
        w->set_int(964, 1);
        w->set_int(966, 1);
        CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(w);
        b->SetBackburnPasses(r.value);
        b->commit();
        b->destroy();
        EXPECT_EQ(w->ask_int(964), r.on) << r.value;
        EXPECT_EQ(w->ask_int(966), r.both) << r.value;
        // The first builder still holds the count it was given; only a new one shows what the two
        // items yield.
        b = CB::WedmBasedGeomBuilderFactory::Create(w);
        EXPECT_EQ(b->GetBackburnPasses(), r.readBack) << r.value;
        b->destroy();
    }
}

// `cutType` and `coreTabs` are set on the operation before the builder is created, and `edit` then
// changes the builder. `expected` is the error number, with 0 for a pass.
struct WireCheckOlderRow {
    const char* name;
    int cutType;
    int coreTabs;
    std::function<void(CB::WedmBasedGeomBuilder*)> edit;
    int expected;
};

// Each rule has its own number, so a row shows which check fired and not just that one did. The
// limits are tried on both sides where they are least obvious, such as a stepover percent of 0,
// 100 and 100.5.
TEST_F(WireGeometryOlderTest, ValidationChecksInTheirOrder)
{
    using B = CB::WedmBasedGeomBuilder;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Percent must be above 0 and at most 100, for any stepover type. Zero rough passes are
    // refused for cut types 0 and 2 but allowed for 1, where -1 still fails. Number 3777461 needs
    // everything at once: tabs in the core, cut type 0 or 1, region method 0 and cut direction 0;
    // changing any one of these lets the geometry pass.
    const WireCheckOlderRow rows[] = {
        {"none", 0, 0, [](B*) {}, 0},
        {"rough below 0, cut type 1", 1, 0, [](B* b) { b->SetRoughPasses(-1); }, 3777452},
        {"rough 0, cut type 1", 1, 0, [](B* b) { b->SetRoughPasses(0); }, 0},
        {"rough 0, cut type 0", 0, 0, [](B* b) { b->SetRoughPasses(0); }, 3777451},
        {"rough 0, cut type 2", 2, 0, [](B* b) { b->SetRoughPasses(0); }, 3777451},
        {"finish below 0", 0, 0, [](B* b) { b->SetFinishPasses(-1); }, 3777453},
        {"backburn distance", 0, 0, [](B* b) { b->SetBackburnDistance(-0.002); }, 3777454},
        {"wire diameter", 0, 0, [](B* b) { b->SetWireDiameter(-1); }, 3777455},
        {"no-core stock", 0, 0, [](B* b) { b->SetNocoreStock(-1); }, 3777456},
        {"stepover percent 0", 0, 0, [](B* b) { b->SetStepoverPercent(0); }, 3777458},
        {"stepover percent 100.5", 0, 0, [](B* b) { b->SetStepoverPercent(100.5); }, 3777458},
        {"stepover percent 100", 0, 0, [](B* b) { b->SetStepoverPercent(100); }, 0},
        {"stepover percent 0, any type", 0, 0, [](B* b) { b->SetStepoverType(3), b->SetStepoverPercent(0); }, 3777458},
        {"smooth lead-in", 0, 0, [](B* b) { b->SetSmoothLeadInDistance(-1); }, 3777459},
        {"smooth lead-out", 0, 0, [](B* b) { b->SetSmoothLeadOutDistance(-1); }, 3777460},
        {"tabs, cut type 0", 0, 1, [](B* b) { b->SetRegionMethod(0), b->SetCutDirection(0); }, 3777461},
        {"tabs, cut type 1", 1, 1, [](B* b) { b->SetRegionMethod(0), b->SetCutDirection(0); }, 3777461},
        {"tabs, cut type 2", 2, 1, [](B* b) { b->SetRegionMethod(0), b->SetCutDirection(0); }, 0},
        {"tabs, region method 1", 0, 1, [](B* b) { b->SetRegionMethod(1), b->SetCutDirection(0); }, 0},
        {"tabs, cut direction 1", 0, 1, [](B* b) { b->SetRegionMethod(0), b->SetCutDirection(1); }, 0},
        {"no tabs in the core", 0, 0, [](B* b) { b->SetRegionMethod(0), b->SetCutDirection(0); }, 0},
        {"cutoff distance", 0, 0, [](B* b) { b->SetCutoffDistance(-1); }, 3777462},
        {"cutoff stock", 0, 0, [](B* b) { b->SetCutoffStock(-1); }, 3777463},
        // First failure wins.
        {"finish and cutoff stock", 0, 0, [](B* b) { b->SetCutoffStock(-1), b->SetFinishPasses(-1); }, 3777453},
        // A NaN passes each comparison.
        {"NaN values", 0, 0,
         [nan](B* b) {
             // Every comparison with NaN is false, so a test of the form "below 0" or "above 100"
             // does not fire. Turning a check round into "not at least 0" would reject NaN and
             // break this row.
             b->SetBackburnDistance(nan), b->SetWireDiameter(nan), b->SetNocoreStock(nan);
             b->SetStepoverPercent(nan), b->SetSmoothLeadInDistance(nan), b->SetSmoothLeadOutDistance(nan);
             b->SetCutoffDistance(nan), b->SetCutoffStock(nan);
         },
         0},
    };
    for (const WireCheckOlderRow& row : rows) {
        // Rows share one operation, so cut type and tabs are set anew for each and nothing carries
        // over. The edits themselves stay in the builder, because no row commits.
        HOST_set_wire_field(w, HOST_WIRE_CUT_TYPE, row.cutType);
        WEOP__set_num_tabs(w, row.coreTabs);
        CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(w);
        row.edit(b);
        EXPECT_EQ(b->validate_nothrow(), row.expected) << row.name;
        b->destroy();
    }
}

// `name` is the class name as it appears in the journal after "CAM.", and `create` hides the
// factory's own return type behind the common base.
struct WireKindOlderRow {
    const char* name;
    std::function<CB::WedmBasedGeomBuilder*(PARAM*)> create;
};

// The external and internal kinds commit through the common builder, validating whatever the skip flag says.
TEST_F(WireGeometryOlderTest, ExternalAndInternalCommitThroughTheCommonBuilder)
{
    Distinct();
    CB::WedmBasedGeomBuilder* common = CB::WedmBasedGeomBuilderFactory::Create(w);
    // An edit that differs from the core, so the reference journal contains conditional writes as
    // well as the unconditional ones.
    common->SetBackburnFlag(0);
    const WireGeomLines written = Fixture::journal_of([&] { common->commit(); });
    common->destroy();
    // The commit has just left 0 in the core. Unless it is put back to 1, the builders below would
    // read 0, see no difference and write a shorter journal than the reference.
    HOST_set_wire_field(w, HOST_WIRE_BACKBURN_FLAG, 1);

    // The explicit return type is needed: each factory returns its own kind, and the lambda
    // converts that pointer to the common base.
    const WireKindOlderRow rows[] = {
        {"WedmExtGeomBuilder", [](PARAM* p) -> CB::WedmBasedGeomBuilder* { return CB::WedmExtGeomBuilderFactory::Create(p); }},
        {"WedmIntGeomBuilder", [](PARAM* p) -> CB::WedmBasedGeomBuilder* { return CB::WedmIntGeomBuilderFactory::Create(p); }},
    };
    for (const WireKindOlderRow& row : rows) {
        CB::WedmBasedGeomBuilder* b = row.create(w);
        EXPECT_EQ(mtest::JournalName(b), std::string("CAM.") + row.name);
        b->SetBackburnFlag(0);
        tag_t committed = NULL_TAG;
        // The whole journal is compared here, not a span, so a kind that adds even one call of its
        // own before, between or after the common writes fails.
        EXPECT_EQ(Fixture::journal_of([&] { committed = b->commit(); }), written) << row.name;
        EXPECT_EQ(committed, w->GetObjectTag());
        // Restores the operation for the next row. The builder in use keeps its own 0.
        HOST_set_wire_field(w, HOST_WIRE_BACKBURN_FLAG, 1);

        // A value that fails validation with 3777463. The commit below is refused, so it does not
        // reach the core and the next row starts from the same operation.
        b->SetCutoffStock(-1);
        b->SetSkipValidationOnCommit(true);
        EXPECT_EQ(b->validate_nothrow(), 3777463) << row.name;
        // Starts afresh, so that the lines of the successful commit above are not counted.
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3777463) << row.name;
        // Validation runs before the first write, so a refused commit leaves the operation
        // untouched rather than half written.
        EXPECT_TRUE(Fixture::journal_lines().empty()) << row.name;
        b->destroy();
    }
}

TEST_F(WireGeometryOlderTest, NullParamsAndADeletedParam)
{
    const struct {
        const char* message;
        std::function<void()> create;
    } cases[] = {
        {"WedmBasedGeomBuilder class received no PARAM object.",
         [] { CB::WedmBasedGeomBuilderFactory::Create(nullptr); }},
        {"WedmExtGeomBuilder class received no PARAM object.", [] { CB::WedmExtGeomBuilderFactory::Create(nullptr); }},
        {"WedmIntGeomBuilder class received no PARAM object.", [] { CB::WedmIntGeomBuilderFactory::Create(nullptr); }},
    };
    for (const auto& c : cases) {
        // Taken before each attempt: a factory that raises must not leave a partly built object
        // alive, so the count has to be the same afterwards.
        const int live = HOST_live_object_count();
        auto e = mtest::Raised(c.create);
        // All three factories raise the same number; only the message tells which class was asked
        // for.
        EXPECT_EQ(e.Number(), 3775002) << c.message;
        EXPECT_EQ(e.Message(), c.message);
        EXPECT_EQ(HOST_live_object_count(), live) << c.message;
    }

    CB::WedmIntGeomBuilder* b = CB::WedmIntGeomBuilderFactory::Create(w);
    // The builder outlives its operation here. Validation and commit must then report the number
    // used for a null PARAM, and `w` must not be used again in this test.
    w->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002);
    // Destroying the builder has to work even though its operation has gone.
    b->destroy();
}

TEST_F(WireGeometryOlderTest, EverySetterIsUndoneToAMark)
{
    // Needed for the count below: a setter that was given the value already held would not show up
    // as a change.
    Distinct();
    CB::WedmBasedGeomBuilder* b = CB::WedmBasedGeomBuilderFactory::Create(w);
    const std::vector<HOST_Attribute> before = HOST_attributes(b);
    // Created before the mark, so undoing to the mark does not take the point away. Its tag is
    // new, and therefore differs from the ten tags that Distinct stored.
    const tag_t point = HOST_create_point(7, 7, 7);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetBackburnFlag(0);
    // The builder keeps the count as given; halving happens only at commit. So this is a plain
    // change from 2 to 4.
    b->SetBackburnPasses(4);
    b->SetRoughPasses(7);
    b->SetFinishPasses(6);
    b->SetBackburnDistance(9.5);
    b->SetWireDiameter(0.3);
    b->SetUpperPlane(1);
    b->SetLowerPlane(2);
    b->SetCutDirection(2);
    b->SetStopPointFlag(0);
    b->SetStopPointType(0);
    b->SetStopPointDistance(8);
    b->SetNocoreStock(0.9);
    b->SetStepoverType(1);
    b->SetStepoverPercent(10);
    b->SetStepoverDistance(11);
    b->SetSmoothLeadInFlag(0);
    b->SetSmoothLeadInDistance(12);
    b->SetSmoothLeadOutFlag(0);
    b->SetSmoothLeadOutDistance(13);
    b->SetFromPointStatus(0);
    // The same point serves all ten tag setters, six points and four tool axes, since it only has
    // to differ from what each one held.
    b->SetFromPoint(point);
    b->SetFromPointToolAxis(point);
    b->SetThreadHolePointStatus(0);
    b->SetThreadHolePoint(point);
    b->SetThreadHolePointToolAxis(point);
    b->SetRetractPointStatus(0);
    b->SetRetractPoint(point);
    b->SetRetractPointToolAxis(point);
    b->SetGoHomePointStatus(0);
    b->SetGoHomePoint(point);
    b->SetGoHomePointToolAxis(point);
    b->SetLeadInPointStatus(0);
    b->SetLeadInPoint(point);
    b->SetLeadOutPointStatus(0);
    b->SetLeadOutPoint(point);
    b->SetNumTabs(5);
    b->SetRegionMethod(0);
    b->SetCutoffFlag(0);
    b->SetCutoffDistance(14);
    b->SetCutoffStock(15);
    // Each of the 41 values changed, the layout kept.
    const std::vector<HOST_Attribute> edited = HOST_attributes(b);
    // The loop indexes both lists by position, so a different length has to stop the test first.
    ASSERT_EQ(edited.size(), before.size());
    int changed = 0;
    // Each comparison adds 0 or 1. A setter that stored into the wrong attribute would leave its
    // own value unchanged and bring the sum below 41.
    for (std::size_t i = 0; i < edited.size(); ++i)
        changed += edited[i].value != before[i].value;
    EXPECT_EQ(changed, 41);
    // No commit took place, so the undo has only the builder's own values to bring back.
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(b);
    ASSERT_EQ(after.size(), before.size());
    // Compares every listed attribute, the layout included, and prints the name of one that was
    // not restored.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << after[i].name;
    b->destroy();
}

} // namespace
