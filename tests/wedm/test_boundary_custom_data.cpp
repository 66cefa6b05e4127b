// A wire-EDM boundary's custom data: its tabs, its points and events read from the core's extended data, the
// operation's items of the first boundary, the records handed to the core, and what goes with the builder.
#include "wedm/CamBuilder_TabPointDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"

#include "corvane/operations.hpp"
#include "corvane/path.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "geometry/CamBuilder_SetCustomBoundaryDataToCgapList.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using Lines = std::vector<std::string>;

// Name of the pool used while kept records are turned into tabs and events. The tests count pools
// by this text, so it must match the name used by the builder exactly.
constexpr const char* kPopulatePool = "populate Data in CamBuilder_CustomBoundaryDataBuilder";

std::string TagText(tag_t t) { return std::to_string(t); }

// Plain values for one tab. The tests fill it by position, as in {start, method, width, end,
// threadMethod, threadPoint}, so reordering the fields would silently change what the cases mean.
// A 0 in a tag field is NULL_TAG.
struct TabValues {
    tag_t start;
    int method;
    double width;
    tag_t end;
    int threadMethod;
    tag_t threadPoint;
};

// Members are initialised in the order they are declared, and the operation and the event set are
// made from f, so f has to stay first. The four points differ in tag, which lets a test tell from
// a tag alone where a value came from.
struct BoundaryDataTest : ::testing::Test {
    Fixture f;
    WEOP* w = f.make_operation<WEOP>("W", f.geometry("G"));
    tag_t p1 = HOST_create_point(1, 0, 0);
    tag_t p2 = HOST_create_point(2, 0, 0);
    tag_t p3 = HOST_create_point(3, 0, 0);
    tag_t p4 = HOST_create_point(4, 0, 0);
    tag_t axis = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    tag_t udes = PATH_ud_entityFactory::object(f.part(), 3, false)->GetObjectTag();

    // Makes a tab and overwrites its creation defaults with the six given values. Nothing is
    // validated here, so a case can build an invalid tab, and the tab belongs to no list until the
    // test appends it.
    CB::TabPointDataBuilder* Tab(const TabValues& v)
    {
        CB::TabPointDataBuilder* tab = CB::TabPointDataBuilderFactory::Create(w);
        tab->SetStartPoint(v.start);
        tab->SetTabMethod(v.method);
        tab->SetTabWidth(v.width);
        tab->SetEndPoint(v.end);
        tab->SetTabThreadMethod(v.threadMethod);
        tab->SetTabThreadPoint(v.threadPoint);
        return tab;
    }
    // Makes an event not yet in a list. It accepts both a point and a method other than 0, a
    // combination the record tests use to show which of the two wins.
    CB::InPathEventDataBuilder* Event(tag_t point, int pass, int method, double distance, tag_t set)
    {
        CB::InPathEventDataBuilder* e = CB::InPathEventDataBuilderFactory::Create(w);
        e->SetPoint(point);
        e->SetPass(pass);
        e->SetMethod(method);
        e->SetDistance(distance);
        e->SetUdeSet(set);
        return e;
    }
    // The cast is unchecked, so the caller must pass a list of tabs and an index below its count.
    static CB::TabPointDataBuilder* TabAt(UICOMPJA_list* list, int i)
    {
        return static_cast<CB::TabPointDataBuilder*>(list->element(i));
    }
    static CB::InPathEventDataBuilder* EventAt(UICOMPJA_list* list, int i)
    {
        return static_cast<CB::InPathEventDataBuilder*>(list->element(i));
    }
    // The operation's items of the four points: thread hole, retract, lead-in (on), lead-out (off).
    void SetPointItems()
    {
        // Each point has an option item and a point item, here 47 with 1203, 32 with 1204, 935
        // with 952 and 936 with 953. The thread hole and retract points also have an axis item,
        // 958 and 959.
        w->set_int(47, 1);
        w->set_tag_value(1203, p1);
        w->set_tag_value(958, axis);
        w->set_int(32, 1);
        w->set_tag_value(1204, p2);
        w->set_tag_value(959, axis);
        w->set_int(935, 1);
        w->set_tag_value(952, p3);
        // The lead-out is off but its item still holds p4. Tests rely on this mismatch: the
        // builder reads p4, while a commit writes 0 to item 953.
        w->set_int(936, 0);
        w->set_tag_value(953, p4);
    }
};

TEST_F(BoundaryDataTest, ClassesRegisterWithTheirParentsAndAttributes)
{
    struct Row {
        int* classId;
        const char* name;
        const char* parent;
        int attributes;
    } rows[] = {
        {&CB::WedmCustomBoundaryDataBuilderClassId, "VORN::CamBuilder::WedmCustomBoundaryDataBuilder",
         "VORN::CamBuilder::CamBuilder", 10},
        {&CB::TabPointDataBuilderClassId, "VORN::CamBuilder::TabPointDataBuilder", "VORN::CamBuilder::CamBaseBuilder",
         7},
        {&CB::WedmCutOrderBuilderClassId, "VORN::CamBuilder::WedmCutOrderBuilder", "VORN::JAX_BASE_BUILDER", 3},
    };
    // Each row is checked through the class id, so the name, the parent and the attribute count
    // all come from the registration itself. Adding an attribute to one of these classes means
    // changing its count here.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*row.classId, &info));
        EXPECT_EQ(info.name, row.name);
        EXPECT_EQ(info.parent, row.parent);
        EXPECT_EQ(info.attributeCount, row.attributes);
    }
    EXPECT_EQ(mtest::JournalName(CB::TabPointDataBuilderFactory::Create(w)), "CAM.TabPointDataBuilder");
}

// ---- Tabs

TEST_F(BoundaryDataTest, TabValidationAndPointTest)
{
    // The cases fix the order of the checks as well as the rules. A missing thread point (3777469)
    // is reported before a missing start point (3777464). Methods 0 and 2 need an end point, while
    // width matters to method 1 alone, so method 2 passes with width 0.0. The width test is a
    // tolerance around zero, not a sign test: 1e-9 and -1e-9 pass and 1e-11 counts as 0.
    struct Case {
        const char* what;
        TabValues tab;
        int rc;
        bool pointsDefined;
    } cases[] = {
        {"no start point", {0, 1, 5.0, 0, 0, 0}, 3777464, false},
        {"no start point, thread method 1 without thread point", {0, 1, 5.0, 0, 1, 0}, 3777469, false},
        {"method 2 without end point", {p1, 2, 5.0, 0, 0, 0}, 3777465, true},
        {"method 0 without end point", {p1, 0, 5.0, 0, 0, 0}, 3777465, false},
        {"method 2 with end point", {p1, 2, 0.0, p2, 0, 0}, 0, true},
        {"method 1, width 0", {p1, 1, 0.0, 0, 0, 0}, 3777466, true},
        {"method 1, width 1e-9", {p1, 1, 1e-9, 0, 0, 0}, 0, true},
        {"method 1, width -1e-9", {p1, 1, -1e-9, 0, 0, 0}, 0, true},
        {"method 1, width 1e-11", {p1, 1, 1e-11, 0, 0, 0}, 3777466, true},
        {"thread method 1 without thread point", {p1, 1, 5.0, 0, 1, 0}, 3777469, false},
        {"thread method 1 with thread point", {p1, 1, 5.0, 0, 1, p3}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CB::TabPointDataBuilder* tab = Tab(c.tab);
        EXPECT_EQ(tab->validate_nothrow(), c.rc);
        // This is a looser question than validation. Method 2 without an end point fails
        // validation yet counts as defined, and so does a zero width. A missing start point, a
        // missing thread point under thread method 1, or method 0 without an end point makes it
        // false.
        EXPECT_EQ(tab->IsValidPointDefined(), c.pointsDefined);
        // Its commit only validates (raising the number), and writes nothing.
        Lines lines = Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { tab->CommitTo(); }), c.rc); });
        EXPECT_TRUE(lines.empty());
        // With validation skipped, the same tab commits without raising, whatever is wrong with
        // it.
        tab->SetSkipValidationOnCommit(true);
        EXPECT_EQ(mtest::ErrorNumber([&] { tab->CommitTo(); }), 0);
    }
}

TEST(TabPointDataDefaults, NewTabIsGivenByTheWidthOfItsUnits)
{
    // The default width is the same length in both units: 0.2 inch times 25.4 is 5.08 mm. A part
    // in millimetres must therefore not start with 0.2.
    for (auto [units, width] : {std::pair{Fixture::Inch, 0.2}, std::pair{Fixture::Millimetre, 5.08}}) {
        Fixture f(units);
        OPR* o = f.operation("W", f.geometry("G"));
        CB::TabPointDataBuilder* tab = CB::TabPointDataBuilderFactory::Create(o);
        EXPECT_EQ(tab->GetTabMethod(), 1);
        EXPECT_DOUBLE_EQ(tab->GetTabWidth(), width);
        EXPECT_EQ(tab->GetStartPoint(), NULL_TAG);
        EXPECT_EQ(tab->GetEndPoint(), NULL_TAG);
        EXPECT_EQ(tab->GetTabThreadMethod(), 0);
        EXPECT_EQ(tab->GetTabThreadPoint(), NULL_TAG);
        EXPECT_EQ(tab->GetParamObject(), o);
        EXPECT_EQ(tab->ask_owning_part(), PART_ask_part_of_object_p(o));
    }
    Fixture f;
    // Taken just before the failing creation, so an unchanged count afterwards shows that the
    // raise leaves no half-made tab behind.
    int before = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::TabPointDataBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "TabPointBuilder class received no PARAM  object.");
    EXPECT_EQ(HOST_live_object_count(), before);
}

// ---- The records handed to the core

TEST_F(BoundaryDataTest, RecordsPackTheValidTabsAndEventsAfterTheFourPoints)
{
    // With axis type 0 the thread hole and retract points take their axes from items 958 and 959.
    // With type 2 they would have none, and the axis checks below would fail.
    HOST_set_wire_field(w, HOST_WIRE_AXIS_TYPE, 0);
    SetPointItems();
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
    // Ties the four points to the operation's items. The records below carry p1 to p4, which a
    // builder left unflagged would not read from those items.
    b->FlagAsFirstBnd();
    UICOMPJA_list* tabs = b->GetTabPointList();
    // The middle one of these three tabs is invalid, so the third tab must come out as record 1,
    // with no gap left where the second one was.
    tabs->append(Tab({p1, 1, 2.5, p2, 1, p3}));
    tabs->append(Tab({0, 1, 2.5, 0, 0, 0})); // no start point
    tabs->append(Tab({p4, 2, 0.5, p1, 0, 0}));
    UICOMPJA_list* events = b->GetInPathEventList();
    // Four events cover the ways to be placed: by method without an event set, by point, by method
    // with a point also set, and by neither. The second and third are valid and become records 0
    // and 1.
    CB::InPathEventDataBuilder* invalidByMethod = Event(p1, 1, 1, 1.0, NULL_TAG); // no event set
    CB::InPathEventDataBuilder* atPoint = Event(p2, 2, 0, 2.0, udes);
    CB::InPathEventDataBuilder* byMethod = Event(p3, 3, 1, 3.0, udes);
    events->append(invalidByMethod);
    events->append(atPoint);
    events->append(byMethod);
    events->append(Event(NULL_TAG, 4, 0, 4.0, udes)); // neither method nor point

    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
    // Keeps the list from deleting b in its destructor, so the builder does not belong to the
    // list.
    list->SetDeleteListItemsInDestructor(false);
    list->append(b);
    // Measured once the builders and the list exist, so a difference after the call could come
    // only from the hand-over itself.
    long memory = HOST_memory_outstanding();
    // Set before the hand-over, because the call changes the events and the core's copy, and the
    // end of the test undoes both.
    UNDO_PYX_mark_t m = f.mark();
    CB::SetCustomBoundaryDataToCgapList(w, list);
    // The builder was made with boundary item 0, so its records are looked up under 0.
    const HOST_BoundaryPoints* kept = HOST_kept_boundary_points(w, 0);
    ASSERT_NE(kept, nullptr);
    // Every record lived in the pool of the call, gone with it.
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);

    ASSERT_EQ(kept->avoidance.size(), 4u);
    const std::vector<WE_APP_BND_avd_point_data_s>& avoidance = kept->avoidance;
    struct {
        tag_t point, axis;
        // Rows are in type order: thread hole, retract, lead-in, lead-out. The last two carry no
        // axis. The lead-out has option 0 but its record still names p4, so being off does not
        // blank the point here.
        int option;
    } expectedPoints[] = {{p1, axis, 1}, {p2, axis, 1}, {p3, NULL_TAG, 1}, {p4, NULL_TAG, 0}};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(avoidance[t].type, t);
        EXPECT_EQ(avoidance[t].point, expectedPoints[t].point);
        EXPECT_EQ(avoidance[t].axis, expectedPoints[t].axis);
        EXPECT_EQ(avoidance[t].option, expectedPoints[t].option);
    }

    // Two records from three tabs. Record 1 holds the values of the third tab: p4, method 2, width
    // 0.5 and end point p1.
    ASSERT_EQ(kept->tabs.size(), 2u);
    const std::vector<WE_APP_BND_tab_point_data_s>& tab = kept->tabs;
    EXPECT_EQ(tab[0].start, p1);
    EXPECT_EQ(tab[0].method, 1);
    EXPECT_EQ(tab[0].width, 2.5);
    EXPECT_EQ(tab[0].end, p2);
    EXPECT_EQ(tab[0].threadMethod, 1);
    EXPECT_EQ(tab[0].threadPoint, p3);
    EXPECT_EQ(tab[1].start, p4);
    EXPECT_EQ(tab[1].method, 2);
    EXPECT_EQ(tab[1].width, 0.5);
    EXPECT_EQ(tab[1].end, p1);

    ASSERT_EQ(kept->events.size(), 2u);
    const std::vector<WE_APP_BND_ude_point_data_s>& event = kept->events;
    EXPECT_EQ(event[0].point, p2);
    EXPECT_EQ(event[0].pass, 2);
    EXPECT_EQ(event[0].method, 0);
    EXPECT_EQ(event[0].distance, 2.0);
    EXPECT_EQ(event[0].udeSet, udes);
    // This event was given p3 along with method 1. The method places it, so the record carries no
    // point, while pass 3 and distance 3.0 are kept.
    EXPECT_EQ(event[1].point, NULL_TAG);
    EXPECT_EQ(event[1].pass, 3);
    EXPECT_EQ(event[1].method, 1);
    EXPECT_EQ(event[1].distance, 3.0);
    // Placed by their method, both events lose their point on the builder, the invalid one too; an undo gives it
    // back.
    EXPECT_EQ(byMethod->GetPoint(), NULL_TAG);
    EXPECT_EQ(invalidByMethod->GetPoint(), NULL_TAG);
    EXPECT_EQ(atPoint->GetPoint(), p2);
    // Invalid entries are left out of the records but stay in the builder's lists, so the user's
    // input is not lost by the hand-over.
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(events->count(), 4);
    f.undo_to(m);
    EXPECT_EQ(byMethod->GetPoint(), p3);
    EXPECT_EQ(invalidByMethod->GetPoint(), p1);
    EXPECT_EQ(HOST_kept_boundary_points(w, 0), nullptr); // the core's copy goes with the undo too
}

TEST_F(BoundaryDataTest, AvoidancePointDataIgnoresANullRecordAndUnknownTypes)
{
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
    // Filled with 7 throughout, so a write to one of the four checked fields would show, even a
    // write of 0.
    WE_APP_BND_avd_point_data_s record{7, 7, 7, 7, {}};
    // The known types are 0 to 3, so these are the first value above, the one just below and one
    // far outside.
    for (int type : {4, -1, 100})
        b->GetAvoidancePointData(static_cast<CB::WedmCustomBoundaryDataBuilder::AvoidancePointType>(type), &record);
    EXPECT_EQ(record.point, 7u);
    EXPECT_EQ(record.type, 7);
    EXPECT_EQ(record.axis, 7u);
    EXPECT_EQ(record.option, 7);
    // There is nothing to compare here: the test passes if a valid type with a null record returns
    // without a crash.
    b->GetAvoidancePointData(CB::WedmCustomBoundaryDataBuilder::LeadIn, nullptr);
}

// ---- Creation from the core's extended data

TEST_F(BoundaryDataTest, CreationTakesTabsEventsAndFourPointsFromTheKeptRecord)
{
    SetPointItems();
    // The record lists the points in the reverse order of the operation's items, with other
    // options and axes. The thread hole, for example, must read p4 from the record and not p1 from
    // item 1203, so a mix-up of the two sources shows.
    std::vector<WE_APP_BND_avd_point_data_s> points = {
        {p4, 0, axis, 1, {}}, {p3, 1, NULL_TAG, 0, {}}, {p2, 2, axis, 1, {}}, {p1, 3, NULL_TAG, 1, {}}};
    // Kept under item 77, the same number given to the builder below, which is how creation finds
    // the record. Tabs are listed as start, method, width, end, thread method and thread point,
    // events as point, pass, method, distance and event set.
    HOST_keep_boundary_points(w, 77, points,
                              {{p1, 2, 1.5, p2, 1, p3, {}}, {p4, 1, 0.25, NULL_TAG, 0, NULL_TAG, {}}},
                              {{p2, 5, 1, 2.5, udes, {}}});
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 77, nullptr);

    UICOMPJA_list* tabs = b->GetTabPointList();
    ASSERT_EQ(tabs->count(), 2);
    CB::TabPointDataBuilder* t0 = TabAt(tabs, 0);
    EXPECT_EQ(t0->GetStartPoint(), p1);
    EXPECT_EQ(t0->GetTabMethod(), 2);
    EXPECT_EQ(t0->GetTabWidth(), 1.5);
    EXPECT_EQ(t0->GetEndPoint(), p2);
    EXPECT_EQ(t0->GetTabThreadMethod(), 1);
    EXPECT_EQ(t0->GetTabThreadPoint(), p3);
    EXPECT_EQ(t0->GetParamObject(), w);
    EXPECT_EQ(TabAt(tabs, 1)->GetTabWidth(), 0.25);
    UICOMPJA_list* events = b->GetInPathEventList();
    ASSERT_EQ(events->count(), 1);
    CB::InPathEventDataBuilder* e = EventAt(events, 0);
    // The event has method 1 and still shows its point after reading. The point is dropped when
    // records are handed to the core, not when they are read.
    EXPECT_EQ(e->GetPoint(), p2);
    EXPECT_EQ(e->GetPass(), 5);
    EXPECT_EQ(e->GetMethod(), 1);
    EXPECT_EQ(e->GetDistance(), 2.5);
    EXPECT_EQ(e->GetUdeSet(), udes);
    // Both populations made their pool and deleted it.
    EXPECT_EQ(HOST_cmem_pools_made(kPopulatePool), 2);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);

    // Record 0 is the thread hole, 1 the retract point, 2 the lead-in, 3 the lead-out.
    struct {
        CB::WedmPointDefinitionBuilder* point;
        const WE_APP_BND_avd_point_data_s& record;
    } expected[] = {{b->GetThreadHolePointBuilder(), points[0]},
                    {b->GetRetractPointBuilder(), points[1]},
                    {b->GetLeadInPointBuilder(), points[2]},
                    {b->GetLeadOutPointBuilder(), points[3]}};
    for (const auto& x : expected) {
        SCOPED_TRACE(x.record.type);
        ASSERT_NE(x.point, nullptr);
        EXPECT_EQ(x.point->GetPoint(), x.record.point);
        EXPECT_EQ(x.point->GetAxis(), x.record.axis);
        EXPECT_EQ(x.point->GetPointOption(), x.record.option);
        // Index 0 means the axis is not tied to an item, even for the thread hole and retract
        // points, which get 958 and 959 on a flagged first boundary.
        EXPECT_EQ(x.point->GetAxisIndex(), 0);
    }
    // Points of a record remember no item: the commit writes the cut order alone.
    EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), Lines{"set_int(W, 933, 0)"});
}

TEST_F(BoundaryDataTest, WithoutFourRecordedPointsThePointsComeFromTheItemsUnremembered)
{
    SetPointItems();
    // One short of the four that are needed. All three name p4 with option 1, so the lead-out
    // option of 0 checked below can come only from item 936.
    std::vector<WE_APP_BND_avd_point_data_s> three(3, WE_APP_BND_avd_point_data_s{p4, 0, NULL_TAG, 1, {}});
    HOST_keep_boundary_points(w, 78, three, {}, {});
    for (int axisType : {0, 2}) {
        SCOPED_TRACE(axisType);
        HOST_set_wire_field(w, HOST_WIRE_AXIS_TYPE, axisType);
        // A record with too few points and an item without a record must end the same way, so both
        // go through identical checks.
        for (tag_t item : {78u, 79u}) { // three points; no record at all
            CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, item, nullptr);
            EXPECT_EQ(b->GetTabPointList()->count(), 0);
            EXPECT_EQ(b->GetInPathEventList()->count(), 0);
            EXPECT_EQ(b->GetThreadHolePointBuilder()->GetPointOption(), 1);
            // Axis type 2 suppresses the axis although item 958 holds one. The options do not
            // depend on the axis type.
            EXPECT_EQ(b->GetThreadHolePointBuilder()->GetAxis(), axisType == 2 ? NULL_TAG : axis);
            EXPECT_EQ(b->GetRetractPointBuilder()->GetAxis(), axisType == 2 ? NULL_TAG : axis);
            EXPECT_EQ(b->GetLeadInPointBuilder()->GetPointOption(), 1);
            EXPECT_EQ(b->GetLeadOutPointBuilder()->GetPointOption(), 0);
            // Nothing remembered: the point is the definition's own (none yet), and the commit writes no point.
            EXPECT_EQ(b->GetThreadHolePointBuilder()->GetPoint(), NULL_TAG);
            EXPECT_EQ(b->GetThreadHolePointBuilder()->GetAxisIndex(), 0);
            EXPECT_EQ(Fixture::journal_of([&] { b->commit(); }), Lines{"set_int(W, 933, 0)"});
        }
    }
    // The kept record has three points but no tabs and no events, and item 79 has no record, so
    // there was nothing to populate and no pool was made.
    EXPECT_EQ(HOST_cmem_pools_made(kPopulatePool), 0);
}

TEST_F(BoundaryDataTest, WithoutParamTheBuilderHasNothingAndCommitsNothing)
{
    // The record holds a tab under the same item 5, so the null lists below come from the missing
    // PARAM and not from a lack of data.
    HOST_keep_boundary_points(w, 5, {}, {{p1, 1, 1.0, 0, 0, 0, {}}}, {});
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(nullptr, 5, nullptr);
    EXPECT_EQ(b->GetTabPointList(), nullptr);
    EXPECT_EQ(b->GetInPathEventList(), nullptr);
    EXPECT_EQ(b->GetThreadHolePointBuilder(), nullptr);
    EXPECT_EQ(b->GetRetractPointBuilder(), nullptr);
    EXPECT_EQ(b->GetLeadInPointBuilder(), nullptr);
    EXPECT_EQ(b->GetLeadOutPointBuilder(), nullptr);
    EXPECT_EQ(b->GetWedmCutOrderBuilder(), nullptr);
    Fixture::start_journal();
    EXPECT_EQ(b->commit(), NULL_TAG);
    b->FlagAsFirstBnd();
    b->InitFirstBndTabPointsData();
    // Claims one record but passes no array. Without PARAM there is no list to fill, and the call
    // must return without touching the null pointer.
    b->PopulateTabData(1, nullptr);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    EXPECT_EQ(HOST_cmem_pools_made(nullptr), 0);
}

// ---- The first boundary: the operation's own items

TEST_F(BoundaryDataTest, FlaggedFirstThePointsReadAndCommitTheOperationsItems)
{
    // The expected lines fix the order of the commit: thread hole, retract, lead-in, lead-out,
    // then the cut order. Within a point it is option, point, axis. Type 0 gives eleven writes;
    // type 2 leaves out items 958 and 959 and gives nine. The lead-out is off, so 953 is written
    // as 0.
    struct Case {
        int axisType;
        Lines expected;
    } cases[] = {
        {0,
         {"set_int(W, 47, 1)", "set_tag_value(W, 1203, " + TagText(p1) + ")", "set_tag_value(W, 958, " + TagText(axis) + ")",
          "set_int(W, 32, 1)", "set_tag_value(W, 1204, " + TagText(p2) + ")", "set_tag_value(W, 959, " + TagText(axis) + ")",
          "set_int(W, 935, 1)", "set_tag_value(W, 952, " + TagText(p3) + ")", "set_int(W, 936, 0)",
          "set_tag_value(W, 953, 0)", "set_int(W, 933, 0)"}},
        {2,
         {"set_int(W, 47, 1)", "set_tag_value(W, 1203, " + TagText(p1) + ")", "set_int(W, 32, 1)",
          "set_tag_value(W, 1204, " + TagText(p2) + ")", "set_int(W, 935, 1)",
          "set_tag_value(W, 952, " + TagText(p3) + ")", "set_int(W, 936, 0)", "set_tag_value(W, 953, 0)",
          "set_int(W, 933, 0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axisType);
        // Needed on each pass, because the commit of the first case clears item 953 and the second
        // case expects to read p4 from it again.
        SetPointItems();
        // The axis type is set before the builder is made and flagged, since the axis indices
        // checked below depend on it.
        HOST_set_wire_field(w, HOST_WIRE_AXIS_TYPE, c.axisType);
        CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
        b->FlagAsFirstBnd();
        EXPECT_EQ(b->GetThreadHolePointBuilder()->GetAxisIndex(), c.axisType == 2 ? 0 : 958);
        EXPECT_EQ(b->GetRetractPointBuilder()->GetAxisIndex(), c.axisType == 2 ? 0 : 959);
        EXPECT_EQ(b->GetThreadHolePointBuilder()->GetPoint(), p1);
        // The getter returns p4 although the lead-out is off. The 0 appears only in what the
        // commit writes.
        EXPECT_EQ(b->GetLeadOutPointBuilder()->GetPoint(), p4);
        EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), c.expected);
    }
}

TEST_F(BoundaryDataTest, APointOrCutOrderThatWouldRefuseStopsTheCommitBeforeItsFirstWrite)
{
    using Boundary = CB::WedmCustomBoundaryDataBuilder;
    // Each row spoils one part of an otherwise good builder. The lambdas capture nothing, so they
    // convert to plain function pointers, and the tag they may need comes in as an argument.
    struct Case {
        const char* name;
        void (*spoil)(Boundary*, tag_t notAPoint);
        int code;
    } cases[] = {
        // The lead-in point is committed after the thread hole and retract points have written theirs.
        {"lead-in point names a direction", [](Boundary* b, tag_t t) { b->GetLeadInPointBuilder()->SetPoint(t); },
         580106},
        {"cut order item unknown", [](Boundary* b, tag_t) { b->GetWedmCutOrderBuilder()->SetParamIndex(1 << 20); },
         1630001},
        {"cut order item holds a tag", [](Boundary* b, tag_t) { b->GetWedmCutOrderBuilder()->SetParamIndex(952); },
         1630002},
    };
    for (const Case& c : cases)
        for (bool skip : {false, true}) {
            // Both settings must give the same result: skipping validation must not let a commit
            // start that would fail halfway through its writes.
            SCOPED_TRACE(std::string(c.name) + (skip ? ", validation skipped" : ""));
            SetPointItems();
            Boundary* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
            b->FlagAsFirstBnd();
            // Gives the thread hole, which is written first, a pending change. A commit that
            // stopped halfway would leave item 47 at 0, whereas an untouched operation still holds
            // 1.
            b->GetThreadHolePointBuilder()->SetPointOption(
                static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_point_states>(0));
            // The axis is a live object but a direction, so as a lead-in point it is refused for
            // its kind and not for being unknown.
            c.spoil(b, axis);
            b->SetSkipValidationOnCommit(skip);
            EXPECT_EQ(b->validate_nothrow(), c.code);
            int raised = 0;
            EXPECT_EQ(Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->commit(); }); }), Lines{});
            EXPECT_EQ(raised, c.code);
            // Read from the operation itself, as a second proof beside the empty journal that
            // nothing was written.
            EXPECT_EQ(w->ask_int(47), 1);
            EXPECT_EQ(w->ask_tag_value(952), p3);
        }
}

TEST_F(BoundaryDataTest, FirstBoundaryTabsAreReadFromTheOperationsTabItems)
{
    // Stores three tabs as parallel arrays, where entry i of each array belongs to tab i. The
    // width array alone has a variable length, which lets a test make one array shorter than the
    // tab count.
    auto setTabItems = [&](int n) {
        std::vector<tag_t> starts = {p1, p2, p3}, ends = {p4, NULL_TAG, p1}, threads = {NULL_TAG, p3, NULL_TAG};
        std::vector<int> threadMethods = {0, 1, 0}, methods = {1, 2, 0};
        std::vector<double> widths = {1.0, 2.0, 3.0};
        w->set_tag_array(954, 3, starts.data());
        w->set_tag_array(955, 3, ends.data());
        w->set_tag_array(963, 3, threads.data());
        w->set_int_array(967, 3, threadMethods.data());
        w->set_real_array(956, n, widths.data()); // the core finds n widths
        w->set_int_array(968, 3, methods.data());
    };
    // The builder is made before the tab items are filled. The list pointer is fetched once and
    // stays good, because each later read empties and refills the same list.
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
    UICOMPJA_list* tabs = b->GetTabPointList();

    // The count is set as well as the arrays, since the operation holds it separately from them.
    WEOP__set_num_tabs(w, 3);
    setTabItems(3);
    b->InitFirstBndTabPointsData();
    ASSERT_EQ(tabs->count(), 3);
    // The arrays turned into rows, for example entry 1 of each gives {p2, 2, 2.0, none, 1, p3}.
    // That tab has method 2 and no end point, so it would fail validation, yet reading takes it as
    // it is.
    const TabValues read[] = {{p1, 1, 1.0, p4, 0, NULL_TAG}, {p2, 2, 2.0, NULL_TAG, 1, p3}, {p3, 0, 3.0, p1, 0, NULL_TAG}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CB::TabPointDataBuilder* t = TabAt(tabs, i);
        EXPECT_EQ(t->GetStartPoint(), read[i].start);
        EXPECT_EQ(t->GetTabMethod(), read[i].method);
        EXPECT_EQ(t->GetTabWidth(), read[i].width);
        EXPECT_EQ(t->GetEndPoint(), read[i].end);
        EXPECT_EQ(t->GetTabThreadMethod(), read[i].threadMethod);
        EXPECT_EQ(t->GetTabThreadPoint(), read[i].threadPoint);
    }
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);

    // A core that finds fewer entries lowers the count; the tabs read before go with the list's emptying.
    int before = HOST_live_object_count();
    // The tab count is still 3 and the other arrays still have three entries. Two widths are
    // enough to bring the result down to two tabs.
    setTabItems(2);
    b->InitFirstBndTabPointsData();
    EXPECT_EQ(tabs->count(), 2);
    // Three old tabs went and two new ones came, so there is one object fewer than before.
    EXPECT_EQ(HOST_live_object_count(), before - 1);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);

    // With no tabs the list is emptied but kept. The two remaining tabs go as well, which makes
    // three fewer than at the first count.
    WEOP__set_num_tabs(w, 0);
    b->InitFirstBndTabPointsData();
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_EQ(HOST_live_object_count(), before - 3);
}

TEST_F(BoundaryDataTest, SavingTheFirstBoundaryWritesTheTabsWithTheirPointsInListOrder)
{
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
    UICOMPJA_list* tabs = b->GetTabPointList();
    // Five tabs, of which the first, second and fifth are saved. What counts is whether the points
    // are defined, not whether the tab is valid: the third has no start point, and the fourth has
    // method 0 without an end point.
    tabs->append(Tab({p1, 1, 1.5, NULL_TAG, 0, NULL_TAG}));
    tabs->append(Tab({p2, 2, 2.5, NULL_TAG, 0, NULL_TAG})); // no end point: invalid, but its points are there
    tabs->append(Tab({NULL_TAG, 1, 3.5, NULL_TAG, 0, NULL_TAG}));
    tabs->append(Tab({p3, 0, 4.5, NULL_TAG, 0, NULL_TAG}));
    tabs->append(Tab({p4, 0, 5.5, p1, 1, p2}));
    // The count is written first, followed by six arrays that share one index. Skipped tabs leave
    // no gap, so the fifth tab becomes entry 2 in each array.
    Lines expected = {"WEOP__set_num_tabs(W, 3)",
                      "set_tag_array(W, 954, [" + TagText(p1) + ", " + TagText(p2) + ", " + TagText(p4) + "])",
                      "set_tag_array(W, 955, [0, 0, " + TagText(p1) + "])",
                      "set_tag_array(W, 963, [0, 0, " + TagText(p2) + "])",
                      "set_int_array(W, 967, [0, 0, 1])",
                      "set_real_array(W, 956, [1.5, 2.5, 5.5])",
                      "set_int_array(W, 968, [1, 2, 0])"};
    EXPECT_EQ(Fixture::journal_of([&] { b->SaveFirstBndTabPointsData(); }), expected);
    EXPECT_EQ(WEOP__ask_num_tabs(w), 3);

    // Read back, the saved tabs are the first boundary's tabs again.
    CB::WedmCustomBoundaryDataBuilder* again = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
    again->InitFirstBndTabPointsData();
    ASSERT_EQ(again->GetTabPointList()->count(), 3);
    // Entry 2 is the fifth tab of the first builder, recognised by its thread point p2.
    EXPECT_EQ(TabAt(again->GetTabPointList(), 1)->GetStartPoint(), p2);
    EXPECT_EQ(TabAt(again->GetTabPointList(), 2)->GetTabThreadPoint(), p2);

    // A point naming no object that its item does not hold is refused before anything is written.
    again->GetTabPointList()->append(Tab({p1, 1, 1.5, 99999, 0, NULL_TAG}));
    int raised = 0;
    EXPECT_EQ(Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { again->SaveFirstBndTabPointsData(); }); }),
              Lines{});
    EXPECT_EQ(raised, 580105);
    // The list now has four tabs, so a count still at 3 shows that the tab count, normally the
    // first write, was not reached.
    EXPECT_EQ(WEOP__ask_num_tabs(w), 3);
}

// ---- Destruction

TEST_F(BoundaryDataTest, DestructionLeavesNoTabEventOrListBehind)
{
    // Taken before the builder is made, so the final comparison covers it with its lists, tabs,
    // event and point builders.
    int before = HOST_live_object_count();
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
    b->GetTabPointList()->append(Tab({p1, 1, 1.0, 0, 0, 0}));
    b->GetTabPointList()->append(Tab({p2, 1, 1.0, 0, 0, 0}));
    b->GetInPathEventList()->append(Event(p1, 1, 0, 1.0, udes));
    // Tags are noted down now because the pointers are no longer usable after the destruction. A
    // tag can still be looked up and gives null once its object is gone.
    tag_t tabList = b->GetTabPointList()->GetObjectTag();
    tag_t eventList = b->GetInPathEventList()->GetObjectTag();
    tag_t tab = b->GetTabPointList()->element(0)->GetObjectTag();

    // Lists go with the builder. Emptying them records nothing; the events' own clean-up updates the part.
    for (const std::string& line : Fixture::journal_of([&] { b->cascade_destroy(); }))
        EXPECT_EQ(line.rfind("UPDATE_", 0), 0u) << line;
    EXPECT_EQ(TAG_ask_pointer_of_tag(tabList), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(eventList), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(tab), nullptr);
    // The test makes no list or tab outside this builder, so a search by class must find nothing.
    // This would also catch an object whose tag was not noted above.
    EXPECT_TRUE(HOST_live_objects(UICOMPJA_list::ClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::TabPointDataBuilderClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::InPathEventDataBuilderClassId).empty());
    EXPECT_EQ(HOST_live_object_count(), before);

    // Without PARAM the lists and sub-builders are null, and the destruction has to cope with
    // that.
    CB::WedmCustomBoundaryDataBuilderFactory::Create(nullptr, 0, nullptr)->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), before);
}

// Undone, the destruction gives back the builder with its lists and what they hold.
TEST_F(BoundaryDataTest, DestructionIsUndoneWhole)
{
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, 0, nullptr);
    b->GetTabPointList()->append(Tab({p1, 1, 1.0, 0, 0, 0}));
    b->GetInPathEventList()->append(Event(p1, 1, 0, 1.0, udes));
    // The restored builder is found again through its tag. The old pointer b is not used after the
    // destruction.
    tag_t tag = b->GetObjectTag();
    // Counted with the builder complete, so that the undo must bring back exactly this many
    // objects, including the tab and the event.
    int before = HOST_live_object_count();
    UNDO_PYX_mark_t m = f.mark();
    b->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
    f.undo_to(m);
    auto* back = static_cast<CB::WedmCustomBoundaryDataBuilder*>(TAG_ask_pointer_of_tag(tag));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetTabPointList(), nullptr);
    ASSERT_NE(back->GetInPathEventList(), nullptr);
    // The lists must come back filled. An undo that restored them empty would pass the null checks
    // above and fail here.
    EXPECT_EQ(back->GetTabPointList()->count(), 1);
    EXPECT_EQ(back->GetInPathEventList()->count(), 1);
    EXPECT_EQ(HOST_live_object_count(), before);
}

// ---- A whole boundary list handed to the core

TEST_F(BoundaryDataTest, EveryBoundaryKeepsItsOwnRecordsInTheCore)
{
    // Taken before the list exists, because the last check expects the memory to return to this
    // level once the list is destroyed.
    long start = HOST_memory_outstanding();
    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
    // Boundary 101 gets one tab and one event, 102 gets two of each and 103 three. The differing
    // counts show whether one boundary's records were stored under another.
    for (tag_t item : {101u, 102u, 103u}) {
        CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, item, nullptr);
        for (tag_t i = 0; i < item - 100; ++i) {
            // Widths start at the item number, so item 103 has 103, 104 and 105, and the order
            // within a boundary can be checked as well.
            b->GetTabPointList()->append(Tab({p1, 1, static_cast<double>(item) + i, 0, 0, 0}));
            b->GetInPathEventList()->append(Event(p2, static_cast<int>(item), 0, static_cast<double>(i), udes));
        }
        // The list keeps its default of deleting its items, unlike the earlier record test, so
        // destroying it at the end also takes the three builders.
        list->append(b);
    }
    long memory = HOST_memory_outstanding();
    Lines lines = Fixture::journal_of([&] { CB::SetCustomBoundaryDataToCgapList(w, list); });
    // The operation has room for the tabs of one boundary in its own items. The single write with
    // a count of 1 matches the first boundary in the list, item 101, so the other two leave those
    // items alone.
    EXPECT_EQ(mtest::Only(lines, {"WEOP__set_num_tabs"}), Lines{"WEOP__set_num_tabs(W, 1)"});
    // The text stops before the value, so it matches a cut order write of either 0 or 1. There is
    // one for each of the three boundaries.
    EXPECT_EQ(mtest::Only(lines, {"set_int(W, 933"}).size(), 3u);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);

    for (tag_t item : {101u, 102u, 103u}) {
        SCOPED_TRACE(item);
        const HOST_BoundaryPoints* kept = HOST_kept_boundary_points(w, item);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->avoidance.size(), 4u);
        ASSERT_EQ(kept->tabs.size(), item - 100);
        ASSERT_EQ(kept->events.size(), item - 100);
        for (std::size_t i = 0; i < kept->tabs.size(); ++i) {
            EXPECT_EQ(kept->tabs[i].width, static_cast<double>(item) + i);
            // The pass was set to the item number, so it shows directly which boundary an event
            // came from.
            EXPECT_EQ(kept->events[i].pass, static_cast<int>(item));
        }
        // A builder made again for the boundary reads its own data back.
        CB::WedmCustomBoundaryDataBuilder* again = CB::WedmCustomBoundaryDataBuilderFactory::Create(w, item, nullptr);
        EXPECT_EQ(again->GetTabPointList()->count(), static_cast<int>(item - 100));
        EXPECT_EQ(again->GetInPathEventList()->count(), static_cast<int>(item - 100));
        // Destroyed on each pass, since a builder left over would keep the memory from returning
        // to its starting level.
        again->cascade_destroy();
    }
    // Takes the builders with their tabs and events along, which the memory check below confirms.
    list->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), start);
}

} // namespace
