// The spun-outline settings of a turning boundary: the dialog's order of the creation methods, the reading of the
// method and the section-plane rows, the coordinate system, the part builder's option seen from the blank's, and
// the host's deletion without an update.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/spun_outline.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Spun = CB::SpunOutlineGeom;

// The members are built in declaration order, and it matters: the group comes from the fixture and
// the boundary is made under the group. GoogleTest constructs the struct anew for each test, so
// items set on the boundary in one test are not there in the next. Tests use the boundary as the
// owner a builder reads from and the plain group as an owner that is no turning boundary.
struct SpunOutlineGeomTest : ::testing::Test {
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    TURN_bnd* boundary = f.make<TURN_bnd>("B", g);

    // Rows of a builder for a method: start angle (by angle) or point (by points), increment, number.
    struct Row {
        double startAngle;
        tag_t point;
        double increment;
        int number;
        // Compares the doubles exactly, so the tests use increments and angles that come back from
        // the builder unchanged.
        bool operator==(const Row&) const = default;
    };
    // Asks the count first to size the four buffers, then checks that the list call returns the
    // same count. Start angles are filled with -1.0 and points with 0 beforehand, so a column the
    // method does not use shows that filler: a row by points is expected as {-1.0, p1, 0.5, 4}, a
    // row by angle as {5, 0, 5, 8}.
    static std::vector<Row> Rows(Spun* b, int method)
    {
        const int n = b->GetPlanesListCount(method);
        std::vector<double> starts(n, -1.0), increments(n);
        std::vector<unsigned> points(n, 0);
        std::vector<int> numbers(n);
        EXPECT_EQ(b->GetPlanesList(method, starts.data(), increments.data(), numbers.data(), points.data()), n);
        std::vector<Row> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back({starts[i], points[i], increments[i], numbers[i]});
        return rows;
    }
};

TEST_F(SpunOutlineGeomTest, DialogShowsTheMethodsInItsOwnOrder)
{
    Spun* b = CB::SpunOutlineGeomFactory::Create(boundary, 3450);
    // Methods 1 to 4 are shown one lower, and 0 (none) comes last as 4. The values 9 and -1,
    // outside the known methods, are shown as 0, the same as method 1.
    const struct {
        int option;
        int shown;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 4}, {9, 0}, {-1, 0}};
    for (const auto& c : cases) {
        b->SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(c.option));
        EXPECT_EQ(b->GetUiOption(), c.shown) << c.option;
    }
    // The way back covers methods 0 to 4 only: 9 and -1 share the shown value 0 with method 1, so
    // they cannot be recovered from it.
    for (const auto& c : cases) {
        if (c.option < 0 || c.option > 4)
            continue;
        // Starting from 9, which no dialog value maps to, proves that the setter wrote the method.
        // Shown 4, for example, has to turn 9 into 0.
        b->SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(9));
        b->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(c.shown));
        EXPECT_EQ(b->GetSpunOutlineOption(), c.option) << c.shown;
    }

    // A value outside the dialog keeps the method and still marks the builder for commit.
    b->SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(2));
    // Cleared first, so that the flag found set below can only come from the dialog setter.
    b->SetDoCommit(false);
    b->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(7));
    EXPECT_EQ(b->GetSpunOutlineOption(), 2);
    EXPECT_TRUE(b->GetDoCommit());
    b->destroy();
}

// Two different fallbacks: a boundary whose method item does not apply gives 1, while an owner
// that is no turning boundary gives 0.
TEST_F(SpunOutlineGeomTest, MethodIsOneWhereTheItemDoesNotApply)
{
    // The stored 2 differs from the expected 1, so the test fails if the builder reads the item in
    // spite of its status.
    boundary->set_int(3450, 2);
    mtest::Fixture::not_applicable(boundary, {3450});
    Spun* b = CB::SpunOutlineGeomFactory::Create(boundary, 3450);
    EXPECT_EQ(b->GetSpunOutlineOption(), 1);
    b->destroy();

    // Not a turning boundary: nothing is read.
    g->set_int(3450, 3);
    // The group holds a 3 in the same item, so the 0 below shows that the item was passed over
    // rather than found empty.
    b = CB::SpunOutlineGeomFactory::Create(g, 3450);
    EXPECT_EQ(b->GetSpunOutlineOption(), 0);
    b->destroy();
}

TEST_F(SpunOutlineGeomTest, ReadsRowsFromTheBoundaryParametersBeforeTheItems)
{
    // Real points are made because the rows by points carry their tags, which are compared below.
    const tag_t p1 = HOST_create_point(1, 0, 0), p2 = HOST_create_point(2, 0, 0);
    SPUNOUTLINE_parms parms;
    parms.method = 3;
    parms.points = {p1, p2};
    parms.increments = {0.5, 1.5};
    parms.numbers = {4, 6};
    HOST_set_spun_outline_parms(boundary, false, parms);
    // The items contradict the parameters on purpose, with method 2 and start angles 10 and 20. A
    // builder that preferred the items would report 2 instead of 3.
    boundary->set_int(3450, 2);
    const double starts[] = {10, 20};
    boundary->set_double_array(3452, 2, starts);

    Spun* b = CB::SpunOutlineGeomFactory::Create(boundary, 3450);
    EXPECT_EQ(b->GetSpunOutlineOption(), 3);
    // The start angles left in item 3452 must not turn up as rows by angle beside the rows taken
    // from the parameters.
    EXPECT_EQ(b->GetPlanesListCount(2), 0);
    EXPECT_EQ(Rows(b, 3), (std::vector<Row>{{-1.0, p1, 0.5, 4}, {-1.0, p2, 1.5, 6}}));
    b->destroy();

    // The blank with method 4 keeps its items' method; the part's parameters are not its own.
    boundary->set_int(3451, 4);
    b = CB::SpunOutlineGeomFactory::Create(boundary, 3451);
    EXPECT_EQ(b->GetSpunOutlineOption(), 4);
    b->destroy();
}

TEST_F(SpunOutlineGeomTest, ReadsRowsFromItsOwnItemsOnlyWhenTheCountsAgree)
{
    // The number of start angles sets the number of rows, and the other two arrays must be at
    // least that long. Two starts with three increments give 2 rows, the third increment being
    // ignored; two starts with one number give 0 rows, not 1. The part reads its arrays from 3452,
    // 3454 and 3455, the blank from 3456, 3458 and 3459.
    const struct {
        const char* what;
        int index;
        int methodItem;
        int increments, numbers, starts;
        int startCount, incrementCount, numberCount;
        int rows;
    } cases[] = {
        {"part, complete", 3450, 3450, 3454, 3455, 3452, 2, 2, 2, 2},
        {"part, more increments", 3450, 3450, 3454, 3455, 3452, 2, 3, 2, 2},
        {"part, a number short", 3450, 3450, 3454, 3455, 3452, 2, 2, 1, 0},
        {"blank, complete", 3451, 3451, 3458, 3459, 3456, 3, 3, 3, 3},
        {"blank, no start angles", 3451, 3451, 3458, 3459, 3456, 0, 3, 3, 0},
    };
    for (const auto& c : cases) {
        // A new boundary per case keeps the arrays of the case before from filling in for one that
        // this case leaves out.
        TURN_bnd* b = f.make<TURN_bnd>(c.what, g);
        b->set_int(c.methodItem, 2);
        const double values[] = {5, 6, 7};
        const int numbers[] = {8, 9, 10};
        // With a count of 0 the start item is left unset, not set to an empty array.
        if (c.startCount)
            b->set_double_array(c.starts, c.startCount, values);
        b->set_double_array(c.increments, c.incrementCount, values);
        b->set_int_array(c.numbers, c.numberCount, numbers);
        Spun* s = CB::SpunOutlineGeomFactory::Create(b, c.index);
        // The method is read even when the arrays disagree; only the rows are dropped.
        EXPECT_EQ(s->GetSpunOutlineOption(), 2) << c.what;
        EXPECT_EQ(s->GetPlanesListCount(2), c.rows) << c.what;
        if (c.rows > 0) {
            // Start and increment are both 5 because the two items were filled from the same
            // values. The point is the 0 that Rows put there.
            EXPECT_EQ(Rows(s, 2).front(), (Row{5, 0, 5, 8})) << c.what;
        }
        s->destroy();
    }
}

TEST_F(SpunOutlineGeomTest, CoordinateSystemIsTheWorkPlaneForTypeTwo)
{
    // Points serve as the two coordinate systems because the test compares nothing but their tags.
    const tag_t machine = HOST_create_point(0, 0, 1), plane = HOST_create_point(0, 1, 0);
    boundary->set_tag(59, machine);
    boundary->set_tag(63, plane);
    Spun* b = CB::SpunOutlineGeomFactory::Create(boundary, 3450);
    // Type 2 takes the tag from item 63 and is shown as 0; types 1 and 0 take it from item 59 and
    // are shown as they are. Types 2 and 0 therefore share the shown type 0, and only the tag
    // tells them apart.
    const struct {
        int type;
        tag_t tag;
        int shownType;
    } cases[] = {{2, plane, 0}, {1, machine, 1}, {0, machine, 0}};
    for (const auto& c : cases) {
        // The type changes after the builder was made, so this also requires the builder to ask
        // the boundary at the time of the call, not to keep what it found at creation.
        boundary->set_int(64, c.type);
        // 99 is none of the expected answers, so a call that left the output alone would be
        // noticed.
        unsigned tag = 99;
        PARAM_scs_type_t type{};
        b->GetCsysInfo(&tag, &type);
        EXPECT_EQ(tag, c.tag) << c.type;
        EXPECT_EQ(type, c.shownType) << c.type;
    }
    b->destroy();

    // Without a turning boundary both outputs are still written: the null tag and type 2, a value
    // none of the boundary cases above shows.
    Spun* other = CB::SpunOutlineGeomFactory::Create(g, 3450);
    unsigned tag = 99;
    PARAM_scs_type_t type{};
    other->GetCsysInfo(&tag, &type);
    EXPECT_EQ(tag, NULL_TAG);
    EXPECT_EQ(type, 2);
    EXPECT_FALSE(other->HasBoundary());
    other->destroy();
}

TEST_F(SpunOutlineGeomTest, BoundaryIsTheTagOfItsPartOrBlankGeometry)
{
    // Both builders exist before any tag is stored, so the answers below have to follow the items
    // as they change.
    Spun* part = CB::SpunOutlineGeomFactory::Create(boundary, 3450);
    Spun* blank = CB::SpunOutlineGeomFactory::Create(boundary, 3451);
    EXPECT_FALSE(part->HasBoundary());
    EXPECT_FALSE(blank->HasBoundary());

    // The core keeps a tag in each item: the part builder looks at 3003 only, the blank builder at 3004.
    const tag_t solid = HOST_create_point(0, 0, 0);
    boundary->set_tag(3003, solid);
    EXPECT_TRUE(part->HasBoundary());
    EXPECT_FALSE(blank->HasBoundary());
    boundary->set_tag(3004, solid);
    boundary->set_tag(3003, NULL_TAG);
    EXPECT_FALSE(part->HasBoundary());
    EXPECT_TRUE(blank->HasBoundary());
    // Asking the builders has left the tag in the item as it was.
    EXPECT_EQ(boundary->ask_tag(3004), solid);
    part->destroy();
    blank->destroy();
}

TEST_F(SpunOutlineGeomTest, BlankAsksThePartBuilderForItsMethod)
{
    boundary->set_int(3450, 3);
    boundary->set_int(3451, 4);
    Spun* part = CB::SpunOutlineGeomFactory::Create(boundary, 3450);
    Spun* blank = CB::SpunOutlineGeomFactory::Create(boundary, 3451);
    // The part builder answers with its own method and leaves no note, which the count of one note
    // below confirms.
    EXPECT_EQ(part->GetPartSpunOutlineOption(), 3);

    // With no part builder set, the blank falls back to its own method, 4, and leaves a note for
    // the user of the session to find.
    EXPECT_EQ(blank->GetPartSpunOutlineOption(), 4);
    // An assert, because the next line indexes the first note.
    ASSERT_EQ(HOST_notes().size(), 1u);
    EXPECT_EQ(HOST_notes()[0].text,
              "The blank spun outline geometry builder didn't get the part spun outline geometry builder.");
    EXPECT_FALSE(blank->HasPartPlaneDefinition());

    // From here on the answer is the part's 3 instead of the blank's own 4, and the count of notes
    // stays at one.
    blank->SetPartSpunOutline(part);
    EXPECT_EQ(blank->GetPartSpunOutlineOption(), 3);
    EXPECT_EQ(HOST_notes().size(), 1u);
    // Having the part builder is not enough: its method is by points, and it has no point rows
    // yet.
    EXPECT_FALSE(blank->HasPartPlaneDefinition());
    const unsigned points[] = {HOST_create_point(1, 1, 0)};
    const double increments[] = {1};
    const int numbers[] = {2};
    // Rows by points need no start angles, so null is passed for them. The blank was linked before
    // this row was added and still sees it, because it asks the part builder at the time of the
    // call.
    part->SetPlanesList(3, 1, nullptr, increments, numbers, points);
    EXPECT_TRUE(blank->HasPartPlaneDefinition());
    // The blank goes first, so that it does not hold a pointer to a destroyed part builder.
    blank->destroy();
    part->destroy();
}

TEST_F(SpunOutlineGeomTest, PlanesListKeepsAngleAndPointRowsApart)
{
    Spun* b = CB::SpunOutlineGeomFactory::Create(boundary, 3450);
    const double starts[] = {0, 45}, increments[] = {2, 3};
    const int numbers[] = {180, 10};
    // These tags belong to no object made here. They are passed along with rows by angle to show
    // that such rows drop them: the rows read back have point 0.
    const unsigned points[] = {7, 8};
    b->SetPlanesList(2, 2, starts, increments, numbers, points);
    EXPECT_EQ(b->GetPlanesListCount(2), 2);
    EXPECT_EQ(b->GetPlanesListCount(3), 0);
    EXPECT_EQ(Rows(b, 2), (std::vector<Row>{{0, 0, 2, 180}, {45, 0, 3, 10}}));
    // Method 1 has no list of planes, so a count for it is refused and stays 0.
    EXPECT_FALSE(b->SetPlanesListCount(1, 3));
    EXPECT_EQ(b->GetPlanesListCount(1), 0);

    double start = -1, increment = -1;
    int number = -1;
    // The defaults come from the first row by angle, 0, 2 and 180, not from the second, 45, 3 and
    // 10.
    b->GetDefaultSettings(&start, &increment, &number);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(increment, 2);
    EXPECT_EQ(number, 180);
    b->destroy();
}

TEST_F(SpunOutlineGeomTest, RegistrationAndUndo)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::SpunOutlineGeomClassId, &info));
    // Adding or removing a registered attribute of the builder means changing this count, and the
    // snapshot below should cover a new one.
    EXPECT_EQ(info.attributeCount, 13);
    EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::CamCiBaseBuilder"));

    Spun* b = CB::SpunOutlineGeomFactory::Create(boundary, 3450);
    Spun* other = CB::SpunOutlineGeomFactory::Create(boundary, 3451);
    // Flattens the state into one list of doubles, so a single comparison covers it. Rows of both
    // kinds are appended, so an extra row changes the length too. The part builder counts only as
    // set or not set.
    auto snapshot = [&] {
        std::vector<double> s{double(b->GetSpunOutlineOption()), double(b->GetDoCommit()),
                              double(b->IsGeneratedFailure()), double(b->GetDelFeatureOnDestroy()),
                              double(b->GetParamIndex()), double(b->GetPartSpunOutline() != nullptr)};
        for (const Row& r : Rows(b, 2))
            s.insert(s.end(), {r.startAngle, r.increment, double(r.number)});
        for (const Row& r : Rows(b, 3))
            s.insert(s.end(), {double(r.point), r.increment, double(r.number)});
        return s;
    };
    const auto before = snapshot();
    const auto mark = f.mark();
    // Dialog value 2 is method 3, so this changes the method as well as going through the setter
    // that marks the builder for commit.
    b->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(2));
    b->SetGeneratedFailure(true);
    b->SetDelFeatureOnDestroy(true);
    b->SetParamIndex(3451);
    b->SetPartSpunOutline(other);
    const double starts[] = {1}, increments[] = {2};
    const int numbers[] = {3};
    const unsigned points[] = {4};
    b->SetPlanesList(2, 1, starts, increments, numbers, nullptr);
    b->SetPlanesList(3, 1, nullptr, increments, numbers, points);
    // Guards the check after the undo, which would pass without proving anything if the edits had
    // changed nothing.
    EXPECT_NE(snapshot(), before);
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), before);
    // The undo has taken the link to this builder away again, so it can be destroyed before the
    // one that held it.
    other->destroy();
    b->destroy();
}

// An item index the method cannot be written into: validation gives what writing it would raise, and the commit
// raises that before it changes the builder or the PARAM, whether validation runs or not.
TEST_F(SpunOutlineGeomTest, ItemTheMethodCannotGoIntoStopsTheCommitBeforeAnyChange)
{
    constexpr int kSpunRealItem = 990450;
    // The item is defined as a double, which gives the test an index that exists but cannot take
    // the integer method.
    HOST_define_item(kSpunRealItem, PARAM_TYPE_DOUBLE, false);
    // An index that is no item gives 1630001, and an item of the wrong type 1630002. The wrong
    // type does no harm where the item does not apply, because nothing is written then.
    const struct {
        const char* what;
        int index;
        bool applies;
        int error;
    } cases[] = {
        {"part", 3450, true, 0},
        {"blank", 3451, true, 0},
        {"index -2", -2, true, 1630001},
        {"index 0", 0, true, 1630001},
        {"a real item", kSpunRealItem, true, 1630002},
        {"a real item that does not apply", kSpunRealItem, false, 0},
    };
    int made = 0;
    for (const auto& c : cases) {
        // Skipping validation must not change the outcome: the commit has to find the same error
        // by itself.
        for (const bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (skip ? ", validation skipped" : ""));
            // Off a turning boundary the builder is made whatever its index.
            NCGRP* owner = f.group(("S" + std::to_string(made++)).c_str());
            if (!c.applies)
                HOST_set_item_status(owner, c.index, 2);
            Spun* b = CB::SpunOutlineGeomFactory::Create(owner, c.index);
            b->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(4)); // none: the clearing step
            b->SetSkipValidationOnCommit(skip);
            // The method and the three flags are compared as one value, to show that a refused
            // commit leaves them alone.
            auto state = [&] {
                return std::vector<int>{b->GetSpunOutlineOption(), b->GetDoCommit(), b->IsGeneratedFailure(),
                                        b->GetDelFeatureOnDestroy()};
            };
            const std::vector<int> before = state();
            EXPECT_EQ(b->validate_nothrow(), c.error);
            int raised = 0;
            // The error is caught inside the journalled call, so the lines are still returned when
            // the commit raises.
            const std::vector<std::string> lines =
                mtest::Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); });
            EXPECT_EQ(raised, c.error);
            if (c.error) {
                EXPECT_EQ(state(), before);
                EXPECT_EQ(lines, std::vector<std::string>{});
            } else {
                // A commit that succeeds clears its own mark and, with method none, sets the
                // builder to delete the feature when it is destroyed. This holds also where the
                // item does not apply and nothing is written.
                EXPECT_FALSE(b->GetDoCommit());
                EXPECT_TRUE(b->GetDelFeatureOnDestroy());
                // The one write expected, with 0 for none: for an owner named S0 and index 3450 it
                // reads set_int(S0, 3450, 0).
                const std::vector<std::string> written = {"set_int(" + std::string(owner->ask_name()) + ", " +
                                                          std::to_string(c.index) + ", 0)"};
                EXPECT_EQ(lines, c.applies ? written : std::vector<std::string>{});
            }
            b->destroy();
        }
    }
    // Over a boundary the index is read at once: no builder is made.
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::SpunOutlineGeomFactory::Create(boundary, -2); }), 1630001);
    // The builders of the loop were destroyed one by one, so a builder left behind by the refused
    // creation would show up here.
    EXPECT_TRUE(HOST_live_objects(CB::SpunOutlineGeomClassId).empty());
}

// ---- The host's deletion without an update ---------------------------------------------------------------------

TEST_F(SpunOutlineGeomTest, DeleteNoUpdateDeletesTheLoggedAndLeavesUpdatesPending)
{
    // The first two points are logged for deletion and the third for an update, so the call has
    // both kinds of work before it and must do only the first.
    const tag_t a = HOST_create_point(1, 0, 0), b = HOST_create_point(2, 0, 0), c = HOST_create_point(3, 0, 0);
    UPDATE_log_entity_to_delete(a);
    UPDATE_log_entity_to_delete(b);
    UPDATE_log_object_to_update(TAG_ask_pointer_of_tag(c));
    // Taken after the logging, so that the comparison below covers the deletion call alone.
    const int updates = HOST_update_count();
    const auto lines = mtest::Fixture::journal_of([] { UPDATE_do_delete_no_update(); });
    // The journal shows the call itself and no separate line for either deleted point.
    EXPECT_EQ(lines, (std::vector<std::string>{"UPDATE_do_delete_no_update()"}));
    // A deleted object's tag no longer leads to a pointer, which is how the test tells deleted
    // from kept.
    EXPECT_EQ(TAG_ask_pointer_of_tag(a), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(b), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(c), nullptr);
    EXPECT_EQ(HOST_update_count(), updates);
    EXPECT_EQ(HOST_delete_no_update_count(), 1);
    EXPECT_TRUE(HOST_logged_deletions().empty());

    // Held, it deletes nothing and the test sees what was logged.
    const tag_t d = HOST_create_point(4, 0, 0);
    // While deletions are held, the call is still counted, which makes two, but the log keeps its
    // entry and the point stays alive.
    HOST_hold_logged_deletions(true);
    UPDATE_log_entity_to_delete(d);
    UPDATE_do_delete_no_update();
    EXPECT_NE(TAG_ask_pointer_of_tag(d), nullptr);
    EXPECT_EQ(HOST_logged_deletions(), std::vector<tag_t>{d});
    EXPECT_EQ(HOST_delete_no_update_count(), 2);
}

} // namespace
