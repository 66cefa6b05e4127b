// Stepovers of cylinder and thread milling: the types each offers and their items, the type item's
// mapping both ways, the number of stepovers, percent of remaining with its pair, and the checks.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "holes/CamBuilder_CylinderMillingStepover.hpp"
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using Type = CB::JA_STEPOVER_BUILDER_stepover_types;

// Lets the case tables hold stepover types as plain numbers and still hand SetStepoverType its
// enumeration; the cast does no range check.
Type T(int type) { return static_cast<Type>(type); }

// The enumerators index kHelicalStepoversKindNames in the failure messages, so a new kind needs
// its name at the same position there, and a branch in Make and TypeItem.
enum HelicalStepoversKind { AxialCM, RadialCM, ThreadAxial, ThreadRadial };
const char* const kHelicalStepoversKindNames[] = {"axial cylinder", "radial cylinder", "thread axial", "thread radial"};

// Gives the four stepovers behind one base pointer so that a table can run over them. The second
// argument of the thread factory picks the direction, 0 for axial and 1 for radial. ThreadRadial
// is reached through the default branch, so a kind added without its own case would silently be
// built as thread radial.
CB::StepoverBuilder* Make(HelicalStepoversKind kind, PARAM* param)
{
    switch (kind) {
    case AxialCM: return CB::AxialCMStepoverFactory::Create(param);
    case RadialCM: return CB::RadialCMStepoverFactory::Create(param);
    case ThreadAxial: return CB::ThreadMillingStepoverBuilderFactory::Create(param, 0);
    default: return CB::ThreadMillingStepoverBuilderFactory::Create(param, 1);
    }
}
// The item that holds the stepover type depends on the direction and not on cylinder or thread:
// 7236 for the two axial kinds, 270 for the two radial ones.
int TypeItem(HelicalStepoversKind kind) { return kind == AxialCM || kind == ThreadAxial ? 7236 : 270; }

// The constant stepover's value, in whichever builder the stepover keeps it.
void SetConstant(CB::StepoverBuilder* s, double value)
{
    // A stepover may answer null from either getter, so both are tried and the one that exists
    // takes the value. If both are null nothing is set, and a validation that follows finds no
    // constant to reject.
    if (CB::InheritableDoubleBuilder* distance = s->GetDistanceBuilder())
        distance->SetValue(value);
    if (CB::InheritableDoubleBuilder* distance = s->GetInheritableDistance())
        distance->SetValue(value);
}

// The members are initialised in the order they stand, so the fixture must come before the group
// and the group before the operation. The operation's name "O" is what the expected journal lines
// carry.
struct HelicalStepover : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);
};

// Reading and writing have separate tables because the mapping is not one to one. On the axial
// cylinder the item values 0, 4 and 6 read as type 1, while type 1 is written as 6; types it does
// not offer, such as 3 and 11, are written as 1.
TEST_F(HelicalStepover, TypeItemMapsToTheTypeAndBackPerDirection)
{
    struct Case {
        HelicalStepoversKind kind;
        int value; // of the type item
        int type;
    };
    // The same item value can mean different types per kind: 7 is type 4 on the axial cylinder but
    // falls back to type 1 on thread axial, and 8 is type 11 on thread radial but type 1 on the
    // radial cylinder.
    const Case read[] = {
        {AxialCM, 2, 5},      {AxialCM, 3, 16},     {AxialCM, 7, 4},      {AxialCM, 6, 1},
        {AxialCM, 0, 1},      {AxialCM, 4, 1},      {RadialCM, 3, 4},     {RadialCM, 4, 1},
        {RadialCM, 8, 1},     {ThreadAxial, 2, 5},  {ThreadAxial, 3, 3},  {ThreadAxial, 4, 14},
        {ThreadAxial, 7, 1},  {ThreadRadial, 3, 4}, {ThreadRadial, 8, 11}, {ThreadRadial, 4, 1},
        {ThreadRadial, 11, 1},
    };
    for (const Case& c : read) {
        OPR* o = f.operation("P", g);
        // The item must hold its value before Make, since the type is checked without a later
        // UpdateData. A new operation per row keeps the rows apart.
        o->set_int(TypeItem(c.kind), c.value);
        CB::StepoverBuilder* s = Make(c.kind, o);
        EXPECT_EQ(s->GetStepoverType(), c.type) << kHelicalStepoversKindNames[c.kind] << " " << c.value;
        EXPECT_EQ(s->GetStepoverTypeParamIndex(), TypeItem(c.kind)) << kHelicalStepoversKindNames[c.kind];
    }
    // The columns are as in the read table, so the expected item value stands before the type:
    // {AxialCM, 16's row} aside, {ThreadAxial, 4, 14} says that type 14 is stored as 4.
    const Case write[] = {
        {AxialCM, 6, 1},      {AxialCM, 7, 4},       {AxialCM, 2, 5},      {AxialCM, 3, 16},
        {AxialCM, 1, 3},      {AxialCM, 1, 11},      {RadialCM, 3, 4},     {RadialCM, 1, 1},
        {RadialCM, 1, 3},     {ThreadAxial, 3, 3},   {ThreadAxial, 2, 5},  {ThreadAxial, 4, 14},
        {ThreadAxial, 1, 1},  {ThreadAxial, 1, 4},   {ThreadRadial, 3, 4}, {ThreadRadial, 8, 11},
        {ThreadRadial, 1, 1}, {ThreadRadial, 1, 14},
    };
    for (HelicalStepoversKind kind : {AxialCM, RadialCM, ThreadAxial, ThreadRadial}) {
        // One builder per kind takes its rows in turn on the shared operation, so a row starts
        // from the item value the row before it left.
        CB::StepoverBuilder* s = Make(kind, op);
        for (const Case& c : write) {
            if (c.kind != kind)
                continue;
            s->SetStepoverType(T(c.type));
            // CommitStepoverType is called by itself, which tests the mapping apart from the
            // values that CommitTo writes and from validation.
            s->CommitStepoverType();
            EXPECT_EQ(op->ask_int(TypeItem(kind)), c.value) << kHelicalStepoversKindNames[kind] << " " << c.type;
        }
    }

    // A type item that does not apply is neither read nor written.
    OPR* bare = f.operation("P", g);
    // The stored 2 would read as type 5 if the item applied. The type comes back as 0 instead,
    // while the item's index is still reported.
    bare->set_int(7236, 2);
    Fixture::not_applicable(bare, {7236});
    CB::StepoverBuilder* s = Make(AxialCM, bare);
    EXPECT_EQ(s->GetStepoverType(), 0);
    EXPECT_EQ(s->GetStepoverTypeParamIndex(), 7236);
    s->SetStepoverType(T(1));
    s->CommitStepoverType();
    // Type 1 would have been written as 6 here, so the surviving 2 shows that the commit skipped
    // the item.
    EXPECT_EQ(bare->ask_int(7236), 2);
}

// Six is the value type 1 is written as, so the round trip is exact. An item holding 0 or 4 also
// reads as type 1 but would come back as 6.
TEST_F(HelicalStepover, AConstantAxialCylinderStepoverStoredAsSixCommitsBackUnchanged)
{
    op->set_int(7236, 6);
    op->set_length(7245, 2.0);
    auto* s = CB::AxialCMStepoverFactory::Create(op);
    ASSERT_EQ(s->GetStepoverType(), 1);
    // The returned name belongs to the caller, which has to release it with SM_free.
    char* name = s->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.StepoverBuilder");
    SM_free(name);
    // The text of the whole operation is compared, so the commit may neither change the two items
    // set above nor add another one, such as the number of stepovers in 7235.
    const std::string before = HOST_param_text(op);
    s->CommitTo();
    EXPECT_EQ(HOST_param_text(op), before);
}

// The order of the questions shows which builders a factory tries to make. Thread axial asks for
// 7238 twice because two of its builders, percent of tool flat and percent of thread length, sit
// on that one item.
TEST_F(HelicalStepover, HooksRunPerOfferedTypeInOrderAndSkipItemsThatDoNotApply)
{
    struct Case {
        HelicalStepoversKind kind;
        std::vector<int> items; // asked for applicability, in order
    } const cases[] = {
        {AxialCM, {7236, 7245, 7235, 7238, 7246}},
        {RadialCM, {270, 272, 275}},
        {ThreadAxial, {7236, 7237, 7235, 7238, 7238}},
        {ThreadRadial, {270, 272, 275, 273, 323}},
    };
    // With the read trace on, the applicability questions enter the journal. It is switched off
    // after the loop, because other tests compare journals line by line and list writes only.
    HOST_read_trace_enable(true);
    for (const Case& c : cases) {
        // The journal starts afresh for each kind, so the items gathered below come from that one
        // Make call.
        Fixture::start_journal();
        Make(c.kind, op);
        std::vector<int> asked;
        // The prefix "ask_status(O, " is 14 characters long, so substr(14) begins at the item
        // number and stoi stops at the first character that is no digit.
        for (const std::string& line : Fixture::journal_lines())
            if (line.rfind("ask_status(O, ", 0) == 0)
                asked.push_back(std::stoi(line.substr(14)));
        EXPECT_EQ(asked, c.items) << kHelicalStepoversKindNames[c.kind];
    }
    HOST_read_trace_enable(false);

    // Every offered type's builder, each on its item; none where the item does not apply.
    auto* axial = CB::AxialCMStepoverFactory::Create(op);
    // This has to be an ASSERT, as the next line dereferences the builder.
    ASSERT_NE(axial->GetDistanceBuilder(), nullptr);
    EXPECT_EQ(axial->GetDistanceBuilder()->GetParamIndex(), 7245);
    EXPECT_EQ(axial->GetPercentFluteLength()->GetParamIndex(), 7238);
    EXPECT_NE(axial->GetMultipleBuilder(), nullptr);
    EXPECT_EQ(axial->GetNumberParamIndex(), 7235);
    EXPECT_EQ(axial->GetInheritableDistance(), nullptr);

    auto* radial = CB::ThreadMillingStepoverBuilderFactory::Create(op, 1);
    EXPECT_EQ(radial->GetInheritableDistance()->GetParamIndex(), 272);
    EXPECT_EQ(radial->GetPercentOfRemainingBuilder()->GetParamIndex(), 273);
    EXPECT_NE(radial->GetMultipleBuilder(), nullptr);
    EXPECT_FALSE(radial->GetMultipleBuilder()->IsIntentAvailable());
    EXPECT_EQ(radial->GetDistanceBuilder(), nullptr);
    // The radial thread stepover has no item for a number of stepovers and says so with index 0,
    // where the axial cylinder answers 7235.
    EXPECT_EQ(radial->GetNumberParamIndex(), 0);

    OPR* bare = f.operation("P", g);
    // The list joins the items of both directions, so the one operation serves the axial cylinder
    // and the radial thread stepover. The type items 7236 and 270 stay applicable.
    Fixture::not_applicable(bare, {7245, 7235, 7238, 7246, 272, 273, 275, 323});
    // The item holds 4, yet the builder must report 0 stepovers, which shows that an item that
    // does not apply is not read.
    bare->set_int(7235, 4);
    auto* none = CB::AxialCMStepoverFactory::Create(bare);
    EXPECT_EQ(none->GetDistanceBuilder(), nullptr);
    EXPECT_EQ(none->GetPercentFluteLength(), nullptr);
    EXPECT_EQ(none->GetMultipleBuilder(), nullptr);
    EXPECT_EQ(none->GetNumOfStepovers(), 0);
    auto* noneRadial = CB::ThreadMillingStepoverBuilderFactory::Create(bare, 1);
    EXPECT_EQ(noneRadial->GetInheritableDistance(), nullptr);
    EXPECT_EQ(noneRadial->GetPercentOfRemainingBuilder(), nullptr);
    EXPECT_EQ(noneRadial->GetMaxPercentOfRemainingBuilder(), nullptr);
    EXPECT_EQ(noneRadial->GetMinPercentOfRemainingBuilder(), nullptr);
    EXPECT_EQ(noneRadial->GetMultipleBuilder(), nullptr);
}

// UpdateData fills the builders in place, so pointers a caller took earlier stay usable after a
// refresh.
TEST_F(HelicalStepover, ARefreshReadsTheItemsIntoTheBuildersItMadeBefore)
{
    op->set_length(7245, 1.0);
    op->set_int(7235, 3);
    auto* s = CB::AxialCMStepoverFactory::Create(op);
    CB::InheritableToolDepBuilder* distance = s->GetDistanceBuilder();
    CB::MultipleStepoverBuilder* list = s->GetMultipleBuilder();
    // The three items get values that differ from those at creation, so a builder that kept its
    // old state would show: the distance goes from 1 to 4, the number from 3 to 5, and item value
    // 2 makes the type 5.
    op->set_length(7245, 4.0);
    op->set_int(7235, 5);
    op->set_int(7236, 2);
    // Counted after creation, so the comparison reveals objects made or dropped by the refresh
    // alone.
    const int live = HOST_live_object_count();
    s->UpdateData();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(s->GetDistanceBuilder(), distance);
    EXPECT_DOUBLE_EQ(distance->GetValue(), 4.0);
    EXPECT_EQ(s->GetMultipleBuilder(), list);
    EXPECT_EQ(s->GetNumOfStepovers(), 5);
    EXPECT_EQ(s->GetStepoverType(), 5);
}

// Item value 2 is type 5 on thread axial. The journal is compared whole, so for this type the
// commit writes the type and the number and leaves the distance and percent items alone.
TEST_F(HelicalStepover, NumberOfStepoversIsItem7235)
{
    op->set_int(7236, 2);
    op->set_int(7235, 4);
    auto* s = CB::ThreadMillingStepoverBuilderFactory::Create(op, 0);
    EXPECT_EQ(s->GetNumOfStepovers(), 4);
    s->SetNumOfStepovers(9);
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }),
              (Lines{"set_int(O, 7236, 2)", "set_int(O, 7235, 9)", "PARAM_set_need_update(false)",
                     "PARAM_set_need_update(true)"}));
}

// Item 323 holds two numbers, the minimum first and the maximum second. The two builders report
// index 0 because neither has an item of its own; the stepover splits the pair on reading and
// joins it again on commit.
TEST_F(HelicalStepover, PercentOfRemainingTakesItsMinimumAndMaximumFromTheItemPair)
{
    op->set_int(270, 8);
    op->set_real(273, 40.0);
    const double pair[2] = {0.5, 2.0};
    op->set_2d(323, pair);
    auto* s = CB::ThreadMillingStepoverBuilderFactory::Create(op, 1);
    ASSERT_EQ(s->GetStepoverType(), 11);
    CB::InheritableDoubleBuilder* minimum = s->GetMinPercentOfRemainingBuilder();
    CB::InheritableDoubleBuilder* maximum = s->GetMaxPercentOfRemainingBuilder();
    ASSERT_NE(minimum, nullptr);
    ASSERT_NE(maximum, nullptr);
    EXPECT_EQ(minimum->GetParamIndex(), 0);
    EXPECT_EQ(maximum->GetParamIndex(), 0);
    EXPECT_DOUBLE_EQ(minimum->GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(maximum->GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(s->GetPercentOfRemainingBuilder()->GetValue(), 40.0);

    minimum->SetValue(0.75);
    maximum->SetValue(3.0);
    // Both new limits go out in a single set_2d. The percent was not edited, and its line is
    // marked unchanged.
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }),
              (Lines{"set_int(O, 270, 8)", "commit_real(O, 273, unchanged, 40)", "set_2d(O, 323, (0.75, 3))",
                     "PARAM_set_need_update(false)", "PARAM_set_need_update(true)"}));

    // A missing builder writes 0.
    minimum->cascade_destroy();
    s->SetSkipValidationOnCommit(true);
    // CommitSubtype is called directly for type 11. The maximum is still the 3.0 set above, so the
    // pair becomes (0, 3).
    s->CommitSubtype(T(11));
    double written[2] = {};
    op->ask_2d(323, written);
    EXPECT_DOUBLE_EQ(written[0], 0.0);
    EXPECT_DOUBLE_EQ(written[1], 3.0);
}

// Two builders share item 7238. If both were written on commit, the later one would overwrite the
// other, so the type in force has to decide whose value is stored.
TEST_F(HelicalStepover, ThreadAxialPercentItemIsWrittenOnlyByTheTypeInForce)
{
    op->set_real(7238, 30.0);
    auto* s = CB::ThreadMillingStepoverBuilderFactory::Create(op, 0);
    CB::InheritableDoubleBuilder* toolFlat = s->GetPercentToolFlatBuilder();
    CB::InheritableDoubleBuilder* threadLength = s->GetPercentThreadLength();
    ASSERT_NE(toolFlat, nullptr);
    ASSERT_NE(threadLength, nullptr);
    EXPECT_NE(toolFlat, threadLength);
    EXPECT_EQ(toolFlat->GetParamIndex(), 7238);
    EXPECT_EQ(threadLength->GetParamIndex(), 7238);
    // Different values, 25 and 60, tell which of the two builders wrote the item.
    toolFlat->SetValue(25.0);
    threadLength->SetValue(60.0);
    // The order of the rows matters. Type 1 uses neither percent builder, so the 60 it expects is
    // the value the row for type 14 left in the item.
    struct Case {
        int type;
        double written;
    } const cases[] = {{3, 25.0}, {14, 60.0}, {1, 60.0}};
    for (const Case& c : cases) {
        s->SetStepoverType(T(c.type));
        s->CommitTo();
        EXPECT_DOUBLE_EQ(op->ask_real(7238), c.written) << c.type;
    }
}

TEST_F(HelicalStepover, ChecksOfTheTypeInForceAtTheirTolerances)
{
    HOST_set_length_tolerance(0.01);
    HOST_set_number_tolerance(0.001);
    // The limits are built from the tolerances as the comparison functions report them, so the
    // rows stay on the edge of each check. With a length tolerance of 0.01, a constant of -0.01
    // passes and -0.015 is refused.
    const double L = EQ_ask_length_tolerance();
    const double N = EQ_ask_number_tolerance();
    auto* cylinder = CB::RadialCMStepoverFactory::Create(op);
    auto* thread = CB::ThreadMillingStepoverBuilderFactory::Create(op, 1);
    // The maximum of three is what makes the fourth row of the last case too many.
    cylinder->GetMultipleBuilder()->SetMaximumCount(3);
    thread->GetMultipleBuilder()->SetMaximumCount(3);

    // The edit is a function so that one row can be applied to both steppers' builders, and each
    // has an expected code of its own. In AddNewItem the second argument is the count and the
    // third the distance, as the refused rows show.
    struct Case {
        const char* what;
        int type;
        std::function<void(CB::StepoverBuilder*)> edit;
        int cylinderCode, threadCode;
    } const cases[] = {
        {"constant at -L", 1, [&](CB::StepoverBuilder* s) { SetConstant(s, -L); }, 0, 0},
        {"constant below -L", 1, [&](CB::StepoverBuilder* s) { SetConstant(s, -1.5 * L); }, 3776510, 3776510},
        {"rows", 4, [](CB::StepoverBuilder* s) { s->GetMultipleBuilder()->AddNewItem(-1, 2, 1.0, 0); }, 0, 0},
        {"negative count", 4, [](CB::StepoverBuilder* s) { s->GetMultipleBuilder()->AddNewItem(-1, -1, 1.0, 0); },
         3776502, 3776502},
        {"distance at -L", 4, [&](CB::StepoverBuilder* s) { s->GetMultipleBuilder()->AddNewItem(-1, 0, -L, 0); }, 0, 0},
        {"distance below -L", 4,
         [&](CB::StepoverBuilder* s) { s->GetMultipleBuilder()->AddNewItem(-1, 0, -1.5 * L, 0); }, 3776504, 3776504},
        {"more rows than the list holds", 4,
         [](CB::StepoverBuilder* s) {
             // Three rows fill the list up to the maximum set above; the fourth makes validation
             // answer 3776501.
             for (int k = 0; k < 4; ++k)
                 s->GetMultipleBuilder()->AddNewItem(-1, 1, 1.0, 0);
         },
         3776501, 3776501},
    };
    for (const Case& c : cases) {
        // The casts give the braced list one element type, since the two factories return pointers
        // to different classes.
        for (CB::StepoverBuilder* s : {static_cast<CB::StepoverBuilder*>(cylinder),
                                       static_cast<CB::StepoverBuilder*>(thread)}) {
            // Each edit is undone before the next case. Otherwise the added rows would pile up,
            // and a refused one, such as the count of -1, would go on failing the cases after it.
            UNDO_PYX_mark_t mark = f.mark();
            s->SetStepoverType(T(c.type));
            c.edit(s);
            EXPECT_EQ(s->validate_nothrow(), s == cylinder ? c.cylinderCode : c.threadCode)
                << c.what << (s == cylinder ? " (cylinder)" : " (thread)");
            f.undo_to(mark);
        }
    }

    // The constant of each is its own builder: a cylinder has no inheritable distance and a thread
    // stepover no tool-dependent one, and a stepover without one passes.
    OPR* bare = f.operation("P", g);
    Fixture::not_applicable(bare, {272});
    auto* none = CB::ThreadMillingStepoverBuilderFactory::Create(bare, 1);
    none->SetStepoverType(T(1));
    EXPECT_EQ(none->validate_nothrow(), 0);

    // Percent of remaining: the percent against N, the minimum against L, the maximum against L above
    // the minimum.
    const double pair[2] = {1.0, 2.0};
    op->set_2d(323, pair);
    op->set_real(273, 50.0);
    auto* remaining = CB::ThreadMillingStepoverBuilderFactory::Create(op, 1);
    remaining->SetStepoverType(T(11));
    // With N at 0.001 and L at 0.01, a percent of 0.001 passes and 0.0005 gives 3776512. A minimum
    // of 0.01 passes and 0.005 gives 3776513. Above a minimum of 1, a maximum of 1.01 passes,
    // while 1 itself gives 3776506.
    struct Remaining {
        double percent, minimum, maximum;
        int code;
    } const checks[] = {
        {50, 1, 2, 0},         {N, 1, 2, 0},         {0.5 * N, 1, 2, 3776512}, {50, L, 2, 0},
        {50, 0.5 * L, 2, 3776513}, {50, 1, 1 + L, 0}, {50, 1, 1, 3776506},    {50, 1, 0.5, 3776506},
    };
    // No undo is needed here, because each row sets the three values anew.
    for (const Remaining& c : checks) {
        remaining->GetPercentOfRemainingBuilder()->SetValue(c.percent);
        remaining->GetMinPercentOfRemainingBuilder()->SetValue(c.minimum);
        remaining->GetMaxPercentOfRemainingBuilder()->SetValue(c.maximum);
        EXPECT_EQ(remaining->validate_nothrow(), c.code) << c.percent << " " << c.minimum << " " << c.maximum;
    }
    // Without a minimum the maximum is not looked at.
    remaining->GetMinPercentOfRemainingBuilder()->cascade_destroy();
    remaining->GetMaxPercentOfRemainingBuilder()->SetValue(-5.0);
    EXPECT_EQ(remaining->validate_nothrow(), 0);

    // Other types are the stepover's own checks.
    thread->SetStepoverType(T(14));
    EXPECT_EQ(thread->validate_nothrow(), 0);
}

// The plain cylinder stepover has no type setup of its own, so creation fails with 3775001 after
// it has begun. The unchanged object count shows that the half-made builder is removed.
TEST_F(HelicalStepover, PlainCylinderStepoverCannotBeCreated)
{
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([&] { CB::CylinderMillingStepoverFactory::Create(op); });
    EXPECT_EQ(e.Number(), 3775001);
    EXPECT_EQ(e.Message(), "Try to init stepover type with default implementation");
    EXPECT_EQ(HOST_live_object_count(), live);

    // The plain cylinder is in this table too: without a PARAM it raises 3775002 and not 3775001,
    // so the PARAM is checked before the types are set up.
    struct Case {
        const char* kind;
        std::function<void()> create;
    } const cases[] = {
        {"cylinder", [] { CB::CylinderMillingStepoverFactory::Create(nullptr); }},
        {"axial", [] { CB::AxialCMStepoverFactory::Create(nullptr); }},
        {"radial", [] { CB::RadialCMStepoverFactory::Create(nullptr); }},
        {"thread", [] { CB::ThreadMillingStepoverBuilderFactory::Create(nullptr, 0); }},
    };
    for (const Case& c : cases) {
        e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.kind;
        EXPECT_EQ(e.Message(), "StepoverBuilder class received no PARAM object.") << c.kind;
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
