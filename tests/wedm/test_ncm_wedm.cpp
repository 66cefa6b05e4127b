// The non-cutting moves of wire operations: lead-in and lead-out, the from and go-home points, cutter compensation
// and the global stop point, between the core's accessors and the operation's items.
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"

#include "corvane/operations.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "kelmora/builder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using mtest::JournalName;
using mtest::Only;
using Lines = std::vector<std::string>;

// Turns a plain number into one of the builder's enumerations, so that the tests can also hand the
// setters numbers their tables do not list, such as 7, 9 or -1.
template <class E>
E As(int value)
{
    return static_cast<E>(value);
}

// Every test starts with a new group and a new wire operation under it. The members are
// initialised in the order they are declared, and each initialiser uses the ones before it, so f
// must stay ahead of g, and g ahead of w.
struct NcmWedmTest : ::testing::Test {
    Fixture f;
    NCGRP* g = f.geometry("G");
    WEOP* w = f.make_operation<WEOP>("W", g);

    // Writes a core field of the operation directly, past the builder. A builder asks the core
    // while it is being created, so a value meant to be read has to be set before Make().
    void Core(HOST_wire_field_t field, int value) { HOST_set_wire_field(w, field, value); }
    CB::NcmWedmBuilder* Make() { return CB::NcmWedmBuilderFactory::Create(w); }
};

TEST_F(NcmWedmTest, RegistersAndNamesItself)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::NcmWedmBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::NcmWedmBuilder");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::NcmSubopBuilder");
    // The count matches the values these tests read: eight enumerations, nine doubles, the cutcom
    // register, its flag and the two points, 8 + 9 + 1 + 1 + 2 = 21. An attribute added to the
    // class changes this number.
    EXPECT_EQ(info.attributeCount, 21);
    EXPECT_EQ(JournalName(Make()), "CAM.NcmWedmBuilder");
}

// Each core value maps to the builder's own numbering as it is read.
TEST_F(NcmWedmTest, CoreValuesAreMappedWhenRead)
{
    using Get = std::function<int(CB::NcmWedmBuilder*)>;
    // The getters return different enumeration types; casting each result to int lets one table
    // hold them all.
    const Get leadOut = [](CB::NcmWedmBuilder* b) { return static_cast<int>(b->GetLeadOutMethod()); };
    const Get leadIn = [](CB::NcmWedmBuilder* b) { return static_cast<int>(b->GetLeadInMethod()); };
    const Get cutcomOn = [](CB::NcmWedmBuilder* b) { return static_cast<int>(b->GetCutcomOn()); };
    const Get cutcomOff = [](CB::NcmWedmBuilder* b) { return static_cast<int>(b->GetCutcomOff()); };
    const Get sameAs = [](CB::NcmWedmBuilder* b) { return static_cast<int>(b->GetLeadOutSameAsLeadIn()); };
    const Get nonTilt = [](CB::NcmWedmBuilder* b) { return static_cast<int>(b->GetNonTiltLeadIn()); };
    const Get stopMethod = [](CB::NcmWedmBuilder* b) { return static_cast<int>(b->GetGlobalStopPointMethod()); };
    const Get stopType = [](CB::NcmWedmBuilder* b) { return static_cast<int>(b->GetGlobalStopPointType()); };
    // One row is one reading: the core fields to set, item 230, the getter and the number expected
    // from it. Fields a row does not name are 0. A same-as flag of exactly 1 gives lead-out method
    // 0 whatever the type is; with any other flag the type decides, 1 giving 2, 2 giving 3 and the
    // rest 1.
    const struct Case {
        const char* what;
        std::vector<std::pair<HOST_wire_field_t, int>> core;
        // Gates the cutcom-on value: with 0 the getter gives 0 even at position 1, and with 1
        // positions 0 and 1 become 1 and 2 while position 3 falls back to 0. The cutcom-off value
        // is gated by a core field instead.
        int item230;
        Get get;
        int expected;
    } cases[] = {
        {"same as lead-in", {{HOST_WIRE_LEADOUT_SAMEAS_LEADIN, 1}, {HOST_WIRE_LEADOUT_TYPE, 1}}, 0, leadOut, 0},
        {"same-as flag", {{HOST_WIRE_LEADOUT_SAMEAS_LEADIN, 1}}, 0, sameAs, 1},
        {"same-as flag 2", {{HOST_WIRE_LEADOUT_SAMEAS_LEADIN, 2}}, 0, sameAs, 0},
        {"lead-out type 1", {{HOST_WIRE_LEADOUT_TYPE, 1}}, 0, leadOut, 2},
        {"lead-out type 2", {{HOST_WIRE_LEADOUT_TYPE, 2}}, 0, leadOut, 3},
        {"lead-out type 5", {{HOST_WIRE_LEADOUT_TYPE, 5}}, 0, leadOut, 1},
        {"lead-out type 0, same-as 2", {{HOST_WIRE_LEADOUT_SAMEAS_LEADIN, 2}}, 0, leadOut, 1},
        {"lead-in type 1", {{HOST_WIRE_LEADIN_TYPE, 1}}, 0, leadIn, 1},
        {"lead-in type 2", {{HOST_WIRE_LEADIN_TYPE, 2}}, 0, leadIn, 2},
        {"lead-in type 7", {{HOST_WIRE_LEADIN_TYPE, 7}}, 0, leadIn, 0},
        {"item 230 off", {{HOST_WIRE_CUTCOM_ON_POS, 1}}, 0, cutcomOn, 0},
        {"on position 0", {{HOST_WIRE_CUTCOM_ON_POS, 0}}, 1, cutcomOn, 1},
        {"on position 1", {{HOST_WIRE_CUTCOM_ON_POS, 1}}, 1, cutcomOn, 2},
        {"on position 3", {{HOST_WIRE_CUTCOM_ON_POS, 3}}, 1, cutcomOn, 0},
        {"cutcom off 0", {{HOST_WIRE_CUTCOM_OFF, 0}, {HOST_WIRE_CUTCOM_OFF_POS, 1}}, 0, cutcomOff, 0},
        {"off position 0", {{HOST_WIRE_CUTCOM_OFF, 1}, {HOST_WIRE_CUTCOM_OFF_POS, 0}}, 0, cutcomOff, 1},
        {"off position 1", {{HOST_WIRE_CUTCOM_OFF, 1}, {HOST_WIRE_CUTCOM_OFF_POS, 1}}, 0, cutcomOff, 2},
        {"off position 4", {{HOST_WIRE_CUTCOM_OFF, 1}, {HOST_WIRE_CUTCOM_OFF_POS, 4}}, 0, cutcomOff, 0},
        {"non-tilt lead-in", {{HOST_WIRE_NON_TILT_LEADIN, 1}}, 0, nonTilt, 1},
        {"stop flag 1", {{HOST_WIRE_STOP_FLAG, 1}}, 0, stopMethod, 1},
        {"stop flag 2", {{HOST_WIRE_STOP_FLAG, 2}}, 0, stopMethod, 0},
        {"stop type 1", {{HOST_WIRE_STOP_TYPE, 1}}, 0, stopType, 1},
        {"stop type 3", {{HOST_WIRE_STOP_TYPE, 3}}, 0, stopType, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one operation, so every field is cleared first. Otherwise the same-as
        // flag of the first row would live on and turn the lead-out methods of later rows into 0.
        for (int field = 0; field < HOST_WIRE_FIELD_COUNT; ++field)
            Core(static_cast<HOST_wire_field_t>(field), 0);
        for (auto [field, value] : c.core)
            Core(field, value);
        w->set_int(230, c.item230);
        // A new builder for each row, because the values are taken from the core at creation.
        EXPECT_EQ(c.get(Make()), c.expected);
    }
}

// The values of items: doubles and the register through value builders, the register flag and the two points.
TEST_F(NcmWedmTest, ItemsAndPointsAreRead)
{
    // Listed in the order of the builders array below, not by number: 974 and 975 are the cutcom
    // angles and stand between the items of their lead-in and lead-out. Both arrays must be
    // changed together.
    const int doubles[] = {904, 905, 974, 906, 909, 910, 975, 911, 917};
    // Each item gets a value of its own, 904 holding 0.5 up to 917 holding 8.5, so two swapped
    // items show up. Halves are exact in binary, which makes the plain equality below sound.
    for (int k = 0; k < 9; ++k)
        w->set_real(doubles[k], k + 0.5);
    w->set_int(1041, 12);
    w->set_int(1108, 1);
    const tag_t from = HOST_create_point(1, 0, 0);
    const tag_t axis = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    // Item 27 is the option of the from point. The go-home point's option is left alone, so the
    // two points must come back with different options.
    w->set_int(27, 1);
    w->set_tag_value(1205, from);
    w->set_tag_value(1215, axis);
    w->set_tag_value(1216, axis);

    CB::NcmWedmBuilder* b = Make();
    CB::InheritableDoubleBuilder* builders[] = {
        b->GetLeadInDistanceBuilder(),  b->GetLeadInAngleBuilder(),        b->GetLeadInCutcomAngleBuilder(),
        b->GetLeadInCutcomDistanceBuilder(), b->GetLeadOutDistanceBuilder(), b->GetLeadOutAngleBuilder(),
        b->GetLeadOutCutcomAngleBuilder(), b->GetLeadOutCutcomDistanceBuilder(),
        b->GetGlobalStopPointDistanceBuilder()};
    for (int k = 0; k < 9; ++k) {
        ASSERT_NE(builders[k], nullptr);
        EXPECT_EQ(builders[k]->GetParamIndex(), doubles[k]);
        EXPECT_EQ(builders[k]->GetValue(), k + 0.5);
    }
    ASSERT_NE(b->GetCutcomRegBuilder(), nullptr);
    EXPECT_EQ(b->GetCutcomRegBuilder()->GetValue(), 12);
    EXPECT_EQ(b->GetCutcomRegFlag(), 1);
    CB::WedmPointDefinitionBuilder* fromPoint = b->GetFromPointBuilder();
    CB::WedmPointDefinitionBuilder* goHome = b->GetGoHomePointBuilder();
    ASSERT_NE(fromPoint, nullptr);
    ASSERT_NE(goHome, nullptr);
    EXPECT_EQ(fromPoint->GetPointOption(), 1);
    EXPECT_EQ(fromPoint->GetPoint(), from);
    EXPECT_EQ(fromPoint->GetAxis(), axis);
    EXPECT_EQ(fromPoint->GetAxisIndex(), 1215);
    // The option is still 0, yet the axis item is reported: the axis index depends on the core's
    // axis type and not on the option.
    EXPECT_EQ(goHome->GetPointOption(), 0);
    EXPECT_EQ(goHome->GetAxisIndex(), 1216);

    // Axis type 2: neither point has an axis item.
    Core(HOST_WIRE_AXIS_TYPE, 2);
    // The axis type is asked at creation, so the change needs a second builder. Item 1215 still
    // holds the direction, but GetAxis() gives the null tag because the point no longer refers to
    // that item.
    CB::NcmWedmBuilder* noAxis = Make();
    EXPECT_EQ(noAxis->GetFromPointBuilder()->GetAxisIndex(), 0);
    EXPECT_EQ(noAxis->GetFromPointBuilder()->GetAxis(), NULL_TAG);
    EXPECT_EQ(noAxis->GetGoHomePointBuilder()->GetAxisIndex(), 0);
}

// The core is asked in the order of the attributes.
TEST_F(NcmWedmTest, CoreIsAskedInAttributeOrder)
{
    // Lets the reads into the journal too, as this test compares questions and not writes.
    HOST_read_trace_enable(true);
    Lines asked = Only(Fixture::journal_of([&] { Make(); }), {"WEOP__ask", "ask_int(W, 230)", "ask_int(W, 1108)"});
    // The same-as flag is asked twice, once for its own attribute and once to work out the
    // lead-out method, which goes on to the type only because the flag is not 1. The axis type is
    // asked once for each point. The on and off positions are missing since item 230 and the
    // cutcom-off field are 0, so the answer is settled without them.
    EXPECT_EQ(asked, (Lines{"WEOP__ask_non_tilt_leadin(W)", "WEOP__ask_leadin_type(W)",
                            "WEOP__ask_leadout_sameas_leadin(W)", "WEOP__ask_leadout_sameas_leadin(W)",
                            "WEOP__ask_leadout_type(W)", "WEOP__ask_axis_type(W)", "WEOP__ask_axis_type(W)",
                            "ask_int(W, 230)", "ask_int(W, 1108)", "WEOP__ask_cutcom_off(W)",
                            "WEOP__ask_stop_flag(W)", "WEOP__ask_stop_type(W)"}));
}

// The lead-out method decides the core's same-as-lead-in flag and lead-out type.
TEST_F(NcmWedmTest, LeadOutIsCommittedByItsTable)
{
    // Method 0 sets the flag and copies the lead-in method; 1, 2 and 3 clear it and write types 0,
    // 1 and 2. A method outside the table clears the flag but also takes the lead-in method, which
    // is why -1 ends as type 7.
    const struct {
        int method;
        int same;
        int type;
    } rows[] = {{0, 1, 7}, {1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {7, 0, 7}, {-1, 0, 7}};
    CB::NcmWedmBuilder* b = Make();
    // 7 is not a listed lead-in method, so the core's lead-in type is written as 0 while the
    // lead-out rows receive the stored 7. That tells a copy of the stored method from a copy of
    // the written type.
    b->SetLeadInMethod(As<CB::JA_NCM_WEDM_BUILDER_lead_in_method_types>(7));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        b->SetLeadOutMethod(As<CB::JA_NCM_WEDM_BUILDER_lead_out_method_types>(row.method));
        // The same-as flag written here follows the lead-out method alone: SetLeadOutSameAsLeadIn
        // is not called in this test, yet method 0 writes 1.
        EXPECT_EQ(Only(Fixture::journal_of([&] { b->CommitTo(); }), {"WEOP__set_lead"}),
                  (Lines{"WEOP__set_leadin_type(W, 0)",
                         "WEOP__set_leadout_sameas_leadin(W, " + std::to_string(row.same) + ")",
                         "WEOP__set_leadout_type(W, " + std::to_string(row.type) + ")"}));
    }
    // Same as the lead-in copies the stored lead-in method.
    b->SetLeadInMethod(As<CB::JA_NCM_WEDM_BUILDER_lead_in_method_types>(2));
    b->SetLeadOutMethod(As<CB::JA_NCM_WEDM_BUILDER_lead_out_method_types>(0));
    b->CommitTo();
    // Read back from the core itself: with a listed lead-in method, both types end as 2.
    EXPECT_EQ(WEOP__ask_leadin_type(w), 2);
    EXPECT_EQ(WEOP__ask_leadout_type(w), 2);
    EXPECT_EQ(WEOP__ask_leadout_sameas_leadin(w), 1);
}

// Cutter compensation on and off: items 230 and 1108 and the core's positions, by their tables.
TEST_F(NcmWedmTest, CutcomIsCommittedByItsTables)
{
    // On 0 clears both items and the core's cutcom-off, and the off step then writes 0 again even
    // when off is 1. On 1 and 2 switch item 230 on, store the register flag and write position 0
    // or 1. On 5 writes position 0 and leaves the items alone. Off 0 writes no position; off 1 and
    // 2 write positions 0 and 1; off 9 writes 0 for both.
    const struct {
        int on;
        int off;
        Lines lines;
    } rows[] = {
        {0, 0,
         {"set_int(W, 230, 0)", "set_int(W, 1108, 0)", "WEOP__set_cutcom_off(W, 0)", "WEOP__set_cutcom_off(W, 0)"}},
        {1, 0,
         {"set_int(W, 230, 1)", "set_int(W, 1108, 3)", "WEOP__set_cutcom_on_pos(W, 0)", "WEOP__set_cutcom_off(W, 0)"}},
        {2, 0,
         {"set_int(W, 230, 1)", "set_int(W, 1108, 3)", "WEOP__set_cutcom_on_pos(W, 1)", "WEOP__set_cutcom_off(W, 0)"}},
        {5, 0, {"WEOP__set_cutcom_on_pos(W, 0)", "WEOP__set_cutcom_off(W, 0)"}},
        {0, 1,
         {"set_int(W, 230, 0)", "set_int(W, 1108, 0)", "WEOP__set_cutcom_off(W, 0)", "WEOP__set_cutcom_off(W, 0)",
          "WEOP__set_cutcom_off_pos(W, 0)"}},
        {1, 2,
         {"set_int(W, 230, 1)", "set_int(W, 1108, 3)", "WEOP__set_cutcom_on_pos(W, 0)", "WEOP__set_cutcom_off(W, 1)",
          "WEOP__set_cutcom_off_pos(W, 1)"}},
        {2, 9,
         {"set_int(W, 230, 1)", "set_int(W, 1108, 3)", "WEOP__set_cutcom_on_pos(W, 1)", "WEOP__set_cutcom_off(W, 0)",
          "WEOP__set_cutcom_off_pos(W, 0)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.on) + ", " + std::to_string(row.off));
        // Neither item is given 7 by any row, so a 7 found after the commit proves that the item
        // was not written.
        w->set_int(230, 7);
        w->set_int(1108, 7);
        CB::NcmWedmBuilder* b = Make();
        // This is the 3 expected in item 1108 when on is 1 or 2; with on 0 the commit writes 0 in
        // its place.
        b->SetCutcomRegFlag(3);
        b->SetCutcomOn(As<CB::JA_NCM_WEDM_BUILDER_cutcom_on_types>(row.on));
        b->SetCutcomOff(As<CB::JA_NCM_WEDM_BUILDER_cutcom_off_types>(row.off));
        EXPECT_EQ(Only(Fixture::journal_of([&] { b->CommitTo(); }),
                       {"set_int(W, 230", "set_int(W, 1108", "WEOP__set_cutcom"}),
                  row.lines);
        if (row.on == 5) {
            EXPECT_EQ(w->ask_int(230), 7);
            EXPECT_EQ(w->ask_int(1108), 7);
        }
    }
}

// Everything in the order of the commit, the core's stop flag and type last but the distance; the values the core
// and the items held come back unchanged.
TEST_F(NcmWedmTest, CommitWritesInOrderAndGivesBackWhatWasRead)
{
    // Each value is its item number divided by 100, so a journal line shows at once whether the
    // right value went to the right item: 904 holds 9.04.
    const int doubles[] = {904, 905, 906, 909, 910, 911, 917, 974, 975};
    for (int item : doubles)
        w->set_real(item, item / 100.0);
    w->set_int(1041, 12);
    w->set_int(230, 1);
    w->set_int(1108, 1);
    w->set_int(27, 1);
    w->set_int(34, 0);
    // The core values are ones the tables list, since only those survive the way in and out.
    // Lead-out type 1 is read as method 2 and written as 1 again, while a lead-in type of 7 would
    // be read as 0 and come back as 0.
    Core(HOST_WIRE_NON_TILT_LEADIN, 1);
    Core(HOST_WIRE_LEADIN_TYPE, 2);
    Core(HOST_WIRE_LEADOUT_TYPE, 1);
    Core(HOST_WIRE_CUTCOM_ON_POS, 1);
    Core(HOST_WIRE_CUTCOM_OFF, 1);
    Core(HOST_WIRE_CUTCOM_OFF_POS, 0);
    Core(HOST_WIRE_STOP_FLAG, 1);
    Core(HOST_WIRE_STOP_TYPE, 1);
    // A copy of all core fields, compared after the commit, so that a change to a field the
    // journal lines do not name is noticed as well.
    int core[HOST_WIRE_FIELD_COUNT];
    for (int field = 0; field < HOST_WIRE_FIELD_COUNT; ++field)
        core[field] = HOST_wire_field(w, static_cast<HOST_wire_field_t>(field));

    CB::NcmWedmBuilder* b = Make();
    // The journal is compared whole, without a filter, so an additional write fails the test as
    // much as a missing or misplaced one. The points and axes were not set and are written as null
    // tags, although the from point's option is 1.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"WEOP__set_non_tilt_leadin(W, true)",
                     "WEOP__set_leadin_type(W, 2)",
                     "commit_real(W, 904, unchanged, 9.04)",
                     "commit_real(W, 905, unchanged, 9.05)",
                     "commit_real(W, 974, unchanged, 9.74)",
                     "commit_real(W, 906, unchanged, 9.06)",
                     "WEOP__set_leadout_sameas_leadin(W, 0)",
                     "WEOP__set_leadout_type(W, 1)",
                     "commit_real(W, 909, unchanged, 9.09)",
                     "commit_real(W, 910, unchanged, 9.1)",
                     "set_int(W, 27, 1)",
                     "set_tag_value(W, 1205, 0)",
                     "set_tag_value(W, 1215, 0)",
                     "set_int(W, 34, 0)",
                     "set_tag_value(W, 1206, 0)",
                     "set_tag_value(W, 1216, 0)",
                     "commit_real(W, 975, unchanged, 9.75)",
                     "commit_real(W, 911, unchanged, 9.11)",
                     "set_int(W, 230, 1)",
                     "set_int(W, 1108, 1)",
                     "WEOP__set_cutcom_on_pos(W, 1)",
                     "commit_int(W, 1041, unchanged, 12)",
                     "WEOP__set_cutcom_off(W, 1)",
                     "WEOP__set_cutcom_off_pos(W, 0)",
                     "WEOP__set_stop_flag(W, 1)",
                     "WEOP__set_stop_type(W, 1)",
                     "commit_real(W, 917, unchanged, 9.17)"}));
    for (int field = 0; field < HOST_WIRE_FIELD_COUNT; ++field)
        EXPECT_EQ(HOST_wire_field(w, static_cast<HOST_wire_field_t>(field)), core[field]) << field;
}

TEST_F(NcmWedmTest, WithoutParamNothingIsWrittenAndValidationFails)
{
    // Counted before the failing creation, so a partly built builder left behind would raise the
    // number.
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::NcmWedmBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Non-Cutting Moves Builder class requires PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::NcmWedmBuilder* b = Make();
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The operation is destroyed under a builder that stays alive. Validation then reports the
    // missing PARAM by its own code, and the commit leaves the journal empty.
    w->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

// A commit that fails validation raises before writing; the skip flag lets it write all the same.
TEST_F(NcmWedmTest, CommitValidatesUnlessSkipped)
{
    CB::NcmWedmBuilder* b = Make();
    HOST_set_base_validation(b, 3775100);
    EXPECT_EQ(b->validate_nothrow(), 3775100);
    // The journal is started by hand and read after the raise has been caught, to show that
    // nothing was written before the error.
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775100);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    // The base still reports its error, so the writes that follow are due to the flag alone.
    b->SetSkipValidationOnCommit(true);
    EXPECT_FALSE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
    // The host base's code comes before the missing PARAM.
    w->cascade_destroy();
    // Both checks would fail now, 3775100 from the base and 3775002 for the PARAM; the result
    // shows which one wins.
    EXPECT_EQ(b->validate_nothrow(), 3775100);
}

// One undo takes back all nine setters, so each of them has to record the old value before it
// changes the attribute.
TEST_F(NcmWedmTest, SettersAreUndone)
{
    CB::NcmWedmBuilder* b = Make();
    // The mark comes after the creation, so undoing returns the builder to the values it read and
    // leaves the builder itself in place.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetNonTiltLeadIn(As<CB::JA_NCM_WEDM_BUILDER_non_tilt_lead_in_types>(1));
    b->SetLeadInMethod(As<CB::JA_NCM_WEDM_BUILDER_lead_in_method_types>(2));
    b->SetLeadOutMethod(As<CB::JA_NCM_WEDM_BUILDER_lead_out_method_types>(3));
    b->SetLeadOutSameAsLeadIn(As<CB::JA_NCM_WEDM_BUILDER_lead_out_same_as_lead_in_types>(1));
    b->SetCutcomOn(As<CB::JA_NCM_WEDM_BUILDER_cutcom_on_types>(2));
    b->SetCutcomOff(As<CB::JA_NCM_WEDM_BUILDER_cutcom_off_types>(2));
    b->SetCutcomRegFlag(5);
    b->SetGlobalStopPointMethod(As<CB::JA_NCM_WEDM_BUILDER_global_stop_point_method_types>(1));
    b->SetGlobalStopPointType(As<CB::JA_NCM_WEDM_BUILDER_global_stop_point_types>(1));
    f.undo_to(mark);
    EXPECT_EQ(b->GetNonTiltLeadIn(), 0);
    EXPECT_EQ(b->GetLeadInMethod(), 0);
    // The starting value is 1 and not 0: the core's same-as flag and lead-out type are both 0, and
    // that pair is read as method 1.
    EXPECT_EQ(b->GetLeadOutMethod(), 1);
    EXPECT_EQ(b->GetLeadOutSameAsLeadIn(), 0);
    EXPECT_EQ(b->GetCutcomOn(), 0);
    EXPECT_EQ(b->GetCutcomOff(), 0);
    EXPECT_EQ(b->GetCutcomRegFlag(), 0);
    EXPECT_EQ(b->GetGlobalStopPointMethod(), 0);
    EXPECT_EQ(b->GetGlobalStopPointType(), 0);
}

// The moves go with their builders, and a group's moves read the group's settings.
TEST_F(NcmWedmTest, GoesWithItsSubBuildersAndWorksOverAGroup)
{
    // The count has to return to its start after the destruction, which fails if any value builder
    // or point builder created along with the moves stays behind.
    const int live = HOST_live_object_count();
    Make()->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);

    // The field is set on the group and the builder is created over the group, not over the
    // operation below it. The journal line names G, so the commit writes to the group too.
    HOST_set_wire_field(g, HOST_WIRE_LEADIN_TYPE, 1);
    CB::NcmWedmBuilder* b = CB::NcmWedmBuilderFactory::Create(g);
    EXPECT_EQ(b->GetLeadInMethod(), 1);
    EXPECT_EQ(Only(Fixture::journal_of([&] { b->CommitTo(); }), {"WEOP__set_leadin"}),
              Lines{"WEOP__set_leadin_type(G, 1)"});
}

} // namespace
