// The cut parameters of wire operations: the wire and its planes, the stepover between passes with its item 270
// codes, and the list of passes bounded by the wire.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/builder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"
#include "wedm/CamBuilder_WedmCutParameters.hpp"
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"
#include "wedm/CamBuilder_WedmMultipleStepoverBuilder.hpp"
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"
#include "wedm/CamBuilder_WedmUserDefinedBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using mtest::JournalName;
using CutLines = std::vector<std::string>;
using StepoverType = CB::JA_STEPOVER_BUILDER_stepover_types;

TEST(WedmClasses, RegisterUnderTheirParents)
{
    Fixture f;
    const struct {
        // The table keeps the address of each class id, and the loop reads the id through it when
        // the check runs.
        int* classId;
        const char* name;
        const char* parent;
        int attributes;
    } cases[] = {
        {&CB::WedmMachineControlBuilderClassId, "WedmMachineControlBuilder", "OperationBuilder", 1},
        {&CB::WedmUserDefinedBuilderClassId, "WedmUserDefinedBuilder", "UserDefinedOprBuilder", 0},
        {&CB::WedmArcOutputTypeCiBuilderClassId, "WedmArcOutputTypeCiBuilder", "CamCiBaseBuilder", 1},
        {&CB::WedmStatusControlCiBuilderClassId, "WedmStatusControlCiBuilder", "CamCiBaseBuilder", 1},
        {&CB::WedmCutParametersClassId, "WedmCutParameters", "CutParameters", 7},
        {&CB::WedmStepoverBuilderClassId, "WedmStepoverBuilder", "StepoverBuilder", 0},
        {&CB::WedmMultipleStepoverBuilderClassId, "WedmMultipleStepoverBuilder", "MultipleStepoverBuilder", 1},
    };
    for (const auto& c : cases) {
        HOST_ClassInfo info;
        // The name is added to the failure text, since the table row would not be known otherwise.
        // A failed lookup stops the test before info is read.
        ASSERT_TRUE(HOST_class_info(*c.classId, &info)) << c.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::") + c.parent) << c.name;
        EXPECT_EQ(info.attributeCount, c.attributes) << c.name;
    }
}

// The order of the members matters: g is made through f, and w needs both. The helpers below work
// on w, which the journal calls W.
struct WedmCutTest : ::testing::Test {
    Fixture f;
    NCGRP* g = f.geometry("G");
    WEOP* w = f.make_operation<WEOP>("W", g);

    // The code is read when a builder is made, so this has to be called before Stepover or Cut for
    // the builder to see it.
    void TypeCode(int code) { w->set_int(270, code); }
    // Writes the two arrays behind the pass list. The lengths are taken from each vector
    // separately, so a test can store arrays that do not match.
    void Rows(std::vector<int> passes, std::vector<double> distances, std::vector<int> intents = {})
    {
        // Intents left out are filled with 0, which makes the distances lengths and not percents.
        // For distances {0.3} the intents become {0}.
        intents.resize(distances.size());
        w->set_int_array(275, static_cast<int>(passes.size()), passes.data());
        w->set_tool_dep_real_array(1690, static_cast<int>(distances.size()), distances.data(), intents.data());
    }
    CB::WedmStepoverBuilder* Stepover() { return CB::WedmStepoverBuilderFactory::Create(w); }
    CB::WedmCutParameters* Cut() { return CB::WedmCutParametersFactory::Create(w); }
    // The list is bound to the same two items that Rows fills, and it reads them when it is made.
    CB::WedmMultipleStepoverBuilder* List() { return CB::WedmMultipleStepoverBuilderFactory::Create(w, 275, 1690); }

    // Index of the first line that starts so; the line count when there is none.
    static long At(const CutLines& lines, const std::string& start, long from = 0)
    {
        // rfind with position 0 can match at the start of the line alone, so this is a prefix
        // test. The result counts from the first line even when the search starts later, so
        // positions from different searches can be compared. from may not be larger than the line
        // count.
        return std::find_if(lines.begin() + from, lines.end(),
                            [&](const std::string& l) { return l.rfind(start, 0) == 0; }) -
               lines.begin();
    }
};

TEST_F(WedmCutTest, ItemCodesReadAsStepoverTypes)
{
    // Codes 2 and 0 both read as type 12, so several codes share one type and the code read cannot
    // be recovered from the type.
    const struct {
        int code;
        int type;
    } cases[] = {{1, 1}, {3, 4}, {5, 13}, {2, 12}, {0, 12}};
    for (const auto& c : cases) {
        TypeCode(c.code);
        CB::WedmStepoverBuilder* b = Stepover();
        EXPECT_EQ(b->GetStepoverType(), c.type) << c.code;
        EXPECT_EQ(b->GetStepoverTypeParamIndex(), 270);
        // The builder journals under its parent's name, not under its registered class name.
        EXPECT_EQ(JournalName(b), "CAM.StepoverBuilder");
        b->destroy();
    }
}

TEST_F(WedmCutTest, StepoverTypesWriteTheirItemCodes)
{
    // This is not the exact reverse of reading. A type 12 that was read from code 2 is written as
    // 4, and type 7 also goes out as 4.
    const struct {
        int type;
        int code;
    } cases[] = {{1, 1}, {4, 3}, {12, 4}, {13, 5}, {7, 4}};
    CB::WedmStepoverBuilder* b = Stepover();
    // The types are set without matching values, so the checks are turned off to let each commit
    // reach its writes. The first line is enough, since the code is written before the values.
    b->SetSkipValidationOnCommit(true);
    for (const auto& c : cases) {
        b->SetStepoverType(static_cast<StepoverType>(c.type));
        CutLines lines = Fixture::journal_of([&] { b->CommitTo(); });
        ASSERT_FALSE(lines.empty()) << c.type;
        EXPECT_EQ(lines.front(), "set_int(W, 270, " + std::to_string(c.code) + ")") << c.type;
    }
    // A type written as a percent of the wire commits as one: those with a commit of their own elsewhere
    // (a number of stepovers, a variable average) write the percent and raise nothing.
    for (int type : {5, 8}) {
        b->SetStepoverType(static_cast<StepoverType>(type));
        // The start value is not 0, so the check below cannot pass unless the commit really ran.
        int raised = -1;
        // ErrorNumber sits inside the journalled call, so a raise would be turned into a number
        // and the lines would still be returned.
        CutLines lines = Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); });
        EXPECT_EQ(raised, 0) << type;
        ASSERT_FALSE(lines.empty()) << type;
        EXPECT_EQ(lines.front(), "set_int(W, 270, 4)") << type;
    }
    // A type index set to an item that holds no integer (18, a feed) is refused before anything is written.
    b->SetStepoverTypeParamIndex(18);
    // The skip flag is still on from the start of the test, and both validation and commit refuse.
    // This check is therefore not one the flag turns off.
    EXPECT_EQ(b->validate_nothrow(), 1630002);
    int raised = 0;
    EXPECT_TRUE(Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); }).empty());
    EXPECT_EQ(raised, 1630002);
}

TEST_F(WedmCutTest, TypeItemThatDoesNotApplyIsLeftAlone)
{
    // Status 2 makes the item not apply. The builder then keeps neither a type nor an index, and
    // both read 0.
    HOST_set_item_status(w, 270, 2);
    CB::WedmStepoverBuilder* b = Stepover();
    EXPECT_EQ(b->GetStepoverType(), 0);
    EXPECT_EQ(b->GetStepoverTypeParamIndex(), 0);
    // Requests for an update may still be journalled, so the test allows those lines and no
    // others.
    for (const std::string& line : Fixture::journal_of([&] { b->CommitTo(); }))
        EXPECT_EQ(line.rfind("PARAM_set_need_update(", 0), 0u) << line;

    // The second half covers an item that applies when read and stops applying before the commit.
    // Type 12 would write code 4, but the index remembered from the read is not enough to let the
    // write through.
    HOST_set_item_status(w, 270, -1);
    CB::WedmStepoverBuilder* bound = Stepover();
    bound->SetStepoverType(static_cast<StepoverType>(12));
    HOST_set_item_status(w, 270, 2);
    CutLines lines = Fixture::journal_of([&] { bound->CommitTo(); });
    // At returns the line count when nothing matches, so equality here means that the type was not
    // written.
    EXPECT_EQ(At(lines, "set_int(W, 270"), static_cast<long>(lines.size()));
}

TEST_F(WedmCutTest, ValidationChecksTheWireFirstThenTheStepover)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The percent rows show a bound of 100 with a small tolerance: 100.0000000001 passes and
    // 100.001 gives 3777458. The length rows compare with the wire and give 3777457.
    const struct {
        const char* what;
        // Runs before the builders are made, because they read the items then. The edits that
        // follow go to the builders and not to the items.
        std::function<void(WEOP*)> before;                // on the items
        std::function<void(CB::WedmCutParameters*)> edit; // on the builders
        // The stepover is validated alone and then as a part of the cut parameters. The two can
        // differ, since a diameter edited on the cut parameters is not known to the stepover
        // before a commit.
        int stepover;
        int cut;
    } cases[] = {
        {"wire below zero before a bad stepover", [](WEOP* op) { op->set_int(270, 2); },
         [](CB::WedmCutParameters* c) {
             // Both values are wrong here. The stepover alone reports its 150 percent with
             // 3777458, while the cut parameters stop at the wire with 3777476.
             c->GetWireDiameterBuilder()->SetValue(-1.0);
             c->GetWedmStepoverBuilder()->GetWireBuilder()->SetValue(150.0);
         },
         3777458, 3777476},
        {"wire NaN", [](WEOP* op) { op->set_int(270, 2); },
         [nan](CB::WedmCutParameters* c) { c->GetWireDiameterBuilder()->SetValue(nan); }, 0, 3777476},
        {"constant percent of 150", [](WEOP* op) { op->set_int(270, 1); },
         [](CB::WedmCutParameters* c) {
             CB::InheritableToolDepBuilder* d = c->GetWedmStepoverBuilder()->GetDistanceBuilder();
             // Intent 1 makes the distance a percent, so 150 is measured against 100 and not
             // against the wire. The stepover can see this by itself, and both results are
             // 3777458.
             d->SetIntent(static_cast<CB::JA_CAM_TYPEDEFS_param_value_intent>(1));
             d->SetValue(150.0);
         },
         3777458, 3777458},
        {"constant 0.3 on a wire of 0.25", [](WEOP* op) { op->set_int(270, 1); },
         [](CB::WedmCutParameters* c) {
             // 0.3 is longer than the edited wire of 0.25. The stepover alone answers 0, and the
             // cut parameters, which hold the edited diameter, answer 3777457.
             c->GetWireDiameterBuilder()->SetValue(0.25);
             c->GetWedmStepoverBuilder()->GetDistanceBuilder()->SetValue(0.3);
         },
         0, 3777457},
        {"constant 0.25 on a wire of 0.25", [](WEOP* op) { op->set_int(270, 1); },
         [](CB::WedmCutParameters* c) {
             // A stepover equal to the wire is allowed; the bound is inclusive.
             c->GetWireDiameterBuilder()->SetValue(0.25);
             c->GetWedmStepoverBuilder()->GetDistanceBuilder()->SetValue(0.25);
         },
         0, 0},
        {"percent of wire at its bound", [](WEOP* op) { op->set_int(270, 4); },
         [](CB::WedmCutParameters* c) { c->GetWedmStepoverBuilder()->GetWireBuilder()->SetValue(100.0000000001); },
         0, 0},
        {"percent of wire past its bound", [](WEOP* op) { op->set_int(270, 4); },
         [](CB::WedmCutParameters* c) { c->GetWedmStepoverBuilder()->GetWireBuilder()->SetValue(100.001); },
         3777458, 3777458},
        {"a pass list that skips its own checks",
         [](WEOP* op) {
             // The diameter is set on the item this time. The list's flag makes the stepover pass
             // with 0, but the cut parameters check the row of 0.3 against 0.25 regardless and
             // answer 3777457.
             op->set_real(1000, 0.25);
             op->set_int(270, 3);
             const int passes[] = {2}, intents[] = {0};
             const double distances[] = {0.3};
             op->set_int_array(275, 1, passes);
             op->set_tool_dep_real_array(1690, 1, distances, intents);
         },
         [](CB::WedmCutParameters* c) { c->GetWedmStepoverBuilder()->GetMultipleBuilder()->SetSkipValidationOnCommit(true); },
         0, 3777457},
        {"percent of wire without its item",
         [](WEOP* op) {
             op->set_int(270, 4);
             // Code 4 asks for a percent of the wire, but without item 273 there is no builder to
             // hold it. Validation then passes with nothing to check.
             HOST_set_item_status(op, 273, 2);
         },
         [](CB::WedmCutParameters* c) { ASSERT_EQ(c->GetWedmStepoverBuilder()->GetWireBuilder(), nullptr); }, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case has its own operation, so items set for one do not reach the next.
        WEOP* op = f.make_operation<WEOP>(c.what, g);
        c.before(op);
        CB::WedmCutParameters* cut = CB::WedmCutParametersFactory::Create(op);
        c.edit(cut);
        EXPECT_EQ(cut->GetWedmStepoverBuilder()->validate_nothrow(), c.stepover) << c.what;
        EXPECT_EQ(cut->validate_nothrow(), c.cut) << c.what;
    }
}

TEST_F(WedmCutTest, PassListIsBoundedByRowsAndWire)
{
    // The diameter has to be set before the list is made, because the list keeps the value it
    // finds then.
    w->set_real(1000, 0.25);
    CB::WedmMultipleStepoverBuilder* list = List();
    EXPECT_EQ(list->GetMaximumCount(), 29);
    EXPECT_EQ(JournalName(list), "CAM.MultipleStepoverBuilder");
    // These rows are 1 pass of 0.1 each, within the wire of 0.25, so the number of rows is all
    // that can fail below.
    while (list->GetItemsNumber() < 29)
        list->AddNewItem(-1, 1, 0.1, 0);
    EXPECT_EQ(list->validate_nothrow(), 0);
    // The thirtieth row is accepted by the call and refused by validation with 3776501. Row
    // indexes start at 0, so deleting row 29 brings the list back to its limit.
    list->AddNewItem(-1, 1, 0.1, 0);
    EXPECT_EQ(list->validate_nothrow(), 3776501);
    list->DeleteItem(29);

    // The intent chooses the range. A percent must lie from 0 to 100, or 3777458 is given; a
    // length must lie from 0 to the wire, here 0.25, or 3777457 is given. Both upper ends are
    // allowed.
    const struct {
        int intent;
        double distance;
        int code;
    } rows[] = {{1, 150.0, 3777458}, {1, 100.0, 0}, {1, -0.1, 3777458}, {0, 0.3, 3777457},
                {0, 0.25, 0},        {0, -0.1, 3777457}};
    for (const auto& r : rows) {
        // The same row is overwritten each time and the others stay valid, so the code comes from
        // this row.
        list->ModifyItem(3, 2, r.distance, r.intent);
        EXPECT_EQ(list->validate_nothrow(), r.code) << r.intent << ", " << r.distance;
    }

    // The wire is read once, when the list is made.
    list->ModifyItem(3, 2, 0.25, 0);
    // Against a wire of 0.1 the row of 0.25 would fail. It passes because it is still measured
    // against the 0.25 read earlier.
    w->set_real(1000, 0.1);
    EXPECT_EQ(list->validate_nothrow(), 0);
}

TEST_F(WedmCutTest, RowsWithoutPassesAtTheEndAreDropped)
{
    const struct {
        const char* what;
        std::vector<int> passes;
        std::vector<double> distances;
        // Rows are dropped from the end while they have no passes, whatever their distance, down
        // to one row. {2, 0, 0} leaves 1, while {0, 2} keeps both because its last row has passes.
        // Arrays of two lengths give an empty list.
        int rows;
    } cases[] = {
        {"two empty rows at the end", {2, 0, 0}, {0.1, 0, 0}, 1},
        {"a row of no passes but a distance", {2, 0}, {0.1, 0.2}, 1},
        {"no passes before passes", {0, 2}, {0.1, 0.1}, 2},
        {"the minimum row stays", {0, 0}, {0, 0}, 1},
        {"arrays of two lengths are not read", {2, 0}, {0.1}, 0},
    };
    for (const auto& c : cases) {
        Rows(c.passes, c.distances);
        CB::WedmMultipleStepoverBuilder* list = List();
        EXPECT_EQ(list->GetItemsNumber(), c.rows) << c.what;
        list->destroy();
    }
}

TEST_F(WedmCutTest, CommitWritesInOrderWithoutValidating)
{
    TypeCode(1);
    HOST_set_wire_field(w, HOST_WIRE_WIRE_POS, 1);
    CB::WedmCutParameters* cut = Cut();
    EXPECT_EQ(JournalName(cut), "CAM.WedmCutParameters");
    EXPECT_EQ(cut->GetWirePosition(), 1);
    cut->GetWireDiameterBuilder()->SetValue(0.25);
    cut->GetUpperPlaneBuilder()->SetValue(10.0);
    cut->GetLowerPlaneBuilder()->SetValue(-10.0);
    cut->GetOverlapDistanceBuilder()->SetValue(0.5);
    // 0.3 is chosen to be longer than the wire of 0.25. Validation fails, and the commit below
    // must still write everything.
    cut->GetWedmStepoverBuilder()->GetDistanceBuilder()->SetValue(0.3);
    cut->SetPartInTol(0.01);
    ASSERT_EQ(cut->validate_nothrow(), 3777457);

    CutLines lines = Fixture::journal_of([&] { cut->CommitTo(); });
    // The positions are looked up by prefix, so the test fixes the order of the writes and leaves
    // room for other lines in between.
    const long wire = At(lines, "commit_real(W, 1000"), upper = At(lines, "commit_real(W, 902"),
               lower = At(lines, "commit_real(W, 901"), overlap = At(lines, "commit_real(W, 914"),
               type = At(lines, "set_int(W, 270, 1)"), distance = At(lines, "commit_real(W, 272, changed, 0.3)"),
               tolerances = At(lines, "set_2d(W, 109"), flag = At(lines, "set_int(W, 937, 1)"),
               overlapAgain = At(lines, "commit_real(W, 914", overlap + 1),
               position = At(lines, "WEOP__set_wire_pos(W, 1)"),
               direction = At(lines, "WEOP__set_cut_direction(W, 0)");
    const long end = static_cast<long>(lines.size());
    // A line that was not found has the line count as its position. This is ruled out first, as it
    // could otherwise pass for a line that comes late.
    for (long at : {wire, upper, lower, overlap, type, distance, tolerances, flag, overlapAgain, position, direction})
        ASSERT_LT(at, end) << ::testing::PrintToString(lines);
    EXPECT_LT(wire, upper);
    EXPECT_LT(upper, lower);
    EXPECT_LT(lower, overlap);
    EXPECT_LT(overlap, type);
    EXPECT_LT(type, distance);
    EXPECT_LT(distance, tolerances);
    EXPECT_LT(tolerances, flag);
    // Item 914 is written twice, first with the planes and again after the flag. The second search
    // starts one line past the first hit to tell them apart.
    EXPECT_LT(flag, overlapAgain);
    EXPECT_LT(overlapAgain, position);
    // The cut direction is the very last line of the commit, which a later test relies on when it
    // looks at the last line alone.
    EXPECT_EQ(direction, end - 1);
    EXPECT_DOUBLE_EQ(w->ask_real(272), 0.3) << "a failing stepover is written all the same";
}

// The stepover's commit hands its own flag to a pass list that skips its checks, and the list refuses after the
// wire and the planes are written; validation reports it first.
TEST_F(WedmCutTest, ValidationCatchesWhatTheStepoverCommitRefusesHalfWay)
{
    w->set_real(1000, 0.25);
    TypeCode(3);
    Rows({2}, {0.3});
    CB::WedmCutParameters* cut = Cut();
    CB::MultipleStepoverBuilder* list = cut->GetWedmStepoverBuilder()->GetMultipleBuilder();
    ASSERT_NE(list, nullptr);
    // With this flag the stepover's own validation passes, and the cut parameters' validation is
    // what still finds the row of 0.3.
    list->SetSkipValidationOnCommit(true);
    cut->GetUpperPlaneBuilder()->SetValue(10.0);
    cut->GetLowerPlaneBuilder()->SetValue(-10.0);
    cut->GetOverlapDistanceBuilder()->SetValue(0.5);
    EXPECT_EQ(cut->GetWedmStepoverBuilder()->validate_nothrow(), 0);
    EXPECT_EQ(cut->validate_nothrow(), 3777457);

    Fixture::start_journal();
    // This commit raises, unlike the one for a constant stepover of 0.3, which is written
    // unchecked.
    EXPECT_EQ(mtest::ErrorNumber([&] { cut->CommitTo(); }), 3777457);
    const CutLines lines = Fixture::journal_lines();
    const long overlap = At(lines, "commit_real(W, 914");
    // The overlap is written and item 937 is not, which places the raise between the two. The
    // values written before it stay in the journal.
    ASSERT_LT(overlap, static_cast<long>(lines.size())) << ::testing::PrintToString(lines);
    EXPECT_EQ(At(lines, "set_int(W, 937"), static_cast<long>(lines.size()));
}

TEST_F(WedmCutTest, CutDirectionKeepsOnlyTheTwoDirections)
{
    // Directions 1 and 2 are kept as they are, and 7 is read as 0. The commit then writes that 0
    // back, so the stored 7 does not survive.
    const struct {
        int core, direction;
        const char* written;
    } cases[] = {{1, 1, "WEOP__set_cut_direction(W, 1)"},
                 {2, 2, "WEOP__set_cut_direction(W, 2)"},
                 {7, 0, "WEOP__set_cut_direction(W, 0)"}};
    for (const auto& c : cases) {
        HOST_set_wire_field(w, HOST_WIRE_CUT_DIRECTION, c.core);
        CB::WedmCutParameters* cut = Cut();
        EXPECT_EQ(cut->GetCutDirection(), c.direction) << c.core;
        CutLines lines = Fixture::journal_of([&] { cut->CommitTo(); });
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.written);
        cut->destroy();
    }
    // The setters are tried as well: direction 9 and wire position 2 both end up as 0 in the
    // operation's fields.
    CB::WedmCutParameters* cut = Cut();
    cut->SetCutDirection(static_cast<CB::JA_WEDM_CUT_PARAMETERS_cut_direction_types>(9));
    cut->SetWirePosition(static_cast<CB::JA_WEDM_CUT_PARAMETERS_wire_position_types>(2));
    cut->CommitTo();
    EXPECT_EQ(HOST_wire_field(w, HOST_WIRE_CUT_DIRECTION), 0);
    EXPECT_EQ(HOST_wire_field(w, HOST_WIRE_WIRE_POS), 0);
}

TEST_F(WedmCutTest, StockPerPassIsCommittedUnchecked)
{
    // Code 5 gives type 13, the type whose values come from the stock-per-pass builder.
    TypeCode(5);
    w->set_real(1000, 0.25);
    Rows({1, 1}, {0.1, 0.2});
    CB::WedmStepoverBuilder* b = Stepover();
    ASSERT_EQ(b->GetStepoverType(), 13);
    CB::StockPerPassBuilder* stock = b->GetStockPerPassBuilder();
    ASSERT_NE(stock, nullptr);
    EXPECT_FALSE(stock->CanSkipValidationOnCommit());
    // The mark is set before the commit, because the commit itself turns on the skip flag of the
    // stock builder. That change has to be undone like an edit made by hand.
    UNDO_PYX_mark_t mark = f.mark();
    CutLines lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(stock->CanSkipValidationOnCommit());
    EXPECT_LT(At(lines, "set_int_array(W, 275"), static_cast<long>(lines.size())) << ::testing::PrintToString(lines);
    f.undo_to(mark);
    EXPECT_FALSE(stock->CanSkipValidationOnCommit());
}

TEST_F(WedmCutTest, MultipleCommittedDirectlyIsUnchecked)
{
    w->set_real(1000, 0.25);
    TypeCode(3);
    Rows({2}, {0.3});
    CB::WedmStepoverBuilder* b = Stepover();
    CB::MultipleStepoverBuilder* list = b->GetMultipleBuilder();
    ASSERT_NE(list, nullptr);
    // The list and the stepover both refuse the row of 0.3 at first, so the write that follows
    // shows that the checks were passed over.
    ASSERT_EQ(list->validate_nothrow(), 3777457);
    EXPECT_EQ(b->validate_nothrow(), 3777457);
    CutLines lines = Fixture::journal_of([&] { b->CommitMultiple(); });
    EXPECT_TRUE(list->CanSkipValidationOnCommit());
    // Position 0 means that the pass array is the first thing written, with no type code ahead of
    // it.
    EXPECT_EQ(At(lines, "set_int_array(W, 275"), 0) << ::testing::PrintToString(lines);
    // The flag set by CommitMultiple stays on afterwards, so the same row that gave 3777457 before
    // now lets the stepover pass.
    EXPECT_EQ(b->validate_nothrow(), 0) << "a list that skips its checks passes the stepover";
}

TEST_F(WedmCutTest, NullParamRaisesThroughEachBase)
{
    // The messages name the base classes, so the null is refused in the base of each builder. The
    // cut parameters' base raises -1 where the other two raise 3775002.
    const struct {
        int number;
        const char* message;
        std::function<void()> create;
    } cases[] = {
        {-1, "Cutting Parameters Builder class requires PARAM object.",
         [] { CB::WedmCutParametersFactory::Create(nullptr); }},
        {3775002, "StepoverBuilder class received no PARAM object.",
         [] { CB::WedmStepoverBuilderFactory::Create(nullptr); }},
        {3775002, "MultipleStepoverBuilder class received no PARAM object.",
         [] { CB::WedmMultipleStepoverBuilderFactory::Create(nullptr, 275, 1690); }},
    };
    for (const auto& c : cases) {
        const int live = HOST_live_object_count();
        auto e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), c.number);
        EXPECT_EQ(e.Message(), c.message);
        // The count matches the one taken just before the call, so a refused create leaves no
        // partly built object.
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

TEST_F(WedmCutTest, ADeletedOperationCommitsNothing)
{
    CB::WedmCutParameters* cut = Cut();
    // The operation is removed under a living builder. Validation reports the missing PARAM with
    // 3775002, while the commit returns without a raise and without a line.
    w->cascade_destroy();
    EXPECT_EQ(cut->validate_nothrow(), 3775002);
    EXPECT_TRUE(Fixture::journal_of([&] { cut->CommitTo(); }).empty());
}

TEST_F(WedmCutTest, EditsAreUndoneToAMark)
{
    TypeCode(3);
    Rows({2, 1}, {0.1, 0.2});
    CB::WedmCutParameters* cut = Cut();
    CB::WedmStepoverBuilder* stepover = cut->GetWedmStepoverBuilder();
    CB::MultipleStepoverBuilder* list = stepover->GetMultipleBuilder();
    // The mark is set after the builders are made, so the undo takes back their edits and leaves
    // the builders themselves in place for the checks.
    UNDO_PYX_mark_t mark = f.mark();
    cut->SetCutDirection(static_cast<CB::JA_WEDM_CUT_PARAMETERS_cut_direction_types>(2));
    cut->SetWirePosition(static_cast<CB::JA_WEDM_CUT_PARAMETERS_wire_position_types>(1));
    cut->GetWireDiameterBuilder()->SetValue(0.3);
    stepover->SetStepoverType(static_cast<StepoverType>(1));
    list->AddNewItem(0, 5, 0.05, 0);
    // The commit carries the edits into the operation, so the undo has to restore the items and
    // wire fields as well as the builders.
    cut->CommitTo();
    f.undo_to(mark);
    EXPECT_EQ(cut->GetCutDirection(), 0);
    EXPECT_EQ(cut->GetWirePosition(), 0);
    // Type 4 is what code 3 was read as, and the item is back at 3, so builder and operation agree
    // again after the undo.
    EXPECT_EQ(stepover->GetStepoverType(), 4);
    EXPECT_EQ(list->GetItemsNumber(), 2);
    EXPECT_EQ(w->ask_int(270), 3);
    EXPECT_EQ(HOST_wire_field(w, HOST_WIRE_WIRE_POS), 0);
    EXPECT_FALSE(list->CanSkipValidationOnCommit());
}

} // namespace
