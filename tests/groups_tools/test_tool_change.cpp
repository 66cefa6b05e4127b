// The tool-change item: switches read by their rule, values, the commit of each machining mode, undo.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "corvane/post.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using CB::ToolChangeCiBuilder;
using Lines = std::vector<std::string>;

// The journal class name, freed.
using mtest::JournalName;

// One entry: its switch item, value item, and the builder's switch.
struct Entry {
    const char* name;
    // The two are parameter indices: the entry "number" has its switch in 1159 and its value in
    // 1038.
    int toggle, value;
    // Pointers to members let one loop run the same check over every entry, as in
    // (make()->*e.has)().
    bool (ToolChangeCiBuilder::*has)() const;
    void (ToolChangeCiBuilder::*set)(bool);
};
// Read records the switches in this order and the random test draws from it. It does not decide
// the order of a commit's writes, which the commit test spells out for itself.
const Entry kEntries[] = {
    {"number", 1159, 1038, &ToolChangeCiBuilder::HasToolNumber, &ToolChangeCiBuilder::SetToolNumber},
    {"X offset", 1104, 1035, &ToolChangeCiBuilder::HasToolXoffset, &ToolChangeCiBuilder::SetToolXoffset},
    {"Y offset", 1105, 1036, &ToolChangeCiBuilder::HasToolYoffset, &ToolChangeCiBuilder::SetToolYoffset},
    {"Z offset", 1160, 1034, &ToolChangeCiBuilder::HasToolZoffset, &ToolChangeCiBuilder::SetToolZoffset},
    {"adjust register", 1107, 1040, &ToolChangeCiBuilder::HasToolAdjustReg, &ToolChangeCiBuilder::SetToolAdjustReg},
    {"holder", 1161, 1156, &ToolChangeCiBuilder::HasToolHolder, &ToolChangeCiBuilder::SetToolHolder},
    {"cutcom register", 1108, 1041, &ToolChangeCiBuilder::HasToolCutcomReg, &ToolChangeCiBuilder::SetToolCutcomReg},
    {"text", 1162, 1158, &ToolChangeCiBuilder::HasToolText, &ToolChangeCiBuilder::SetToolText},
    {"angle", 2765, 2764, &ToolChangeCiBuilder::HasToolAngle, &ToolChangeCiBuilder::SetToolAngle},
    {"radius", 2767, 2766, &ToolChangeCiBuilder::HasToolRadius, &ToolChangeCiBuilder::SetToolRadius},
};

// A value of the item's own: 5, or a text.
void SetValue(PARAM* p, int item, bool nonZero)
{
    // The kind of value comes from the item's own attributes, because the value items differ: 1038
    // is an integer, 1035 a real and 1158 a text.
    param_index_att_s att;
    PARAM_ask_att_by_index(item, &att);
    // Each kind has its own zero: an empty text counts as zero just as 0 does for a number, so one
    // table of cases serves all entries.
    if (att.type == PARAM_TYPE_TEXT)
        p->set_string(item, nonZero ? "T" : "");
    else if (att.type == PARAM_TYPE_INT)
        p->set_int(item, nonZero ? 5 : 0);
    else
        p->set_real(item, nonZero ? 5 : 0);
}

// The writes to one item among the lines.
Lines Of(const Lines& lines, int item)
{
    Lines of;
    // The item must stand between ", " and a comma or closing bracket, so 1159 is found in
    // "set_int(O, 1159, 1)" but not inside a longer number.
    for (const std::string& line : lines)
        if (line.find(", " + std::to_string(item) + ",") != std::string::npos ||
            line.find(", " + std::to_string(item) + ")") != std::string::npos)
            of.push_back(line);
    // The lines keep their journal order, so comparing the result with expected lines checks order
    // as well as content.
    return of;
}

class ToolChangeTest : public ::testing::Test {
protected:
    // Declared first because the group and the operation below are made through it, and members
    // are initialised in the order of declaration.
    mtest::Fixture f;
    NCGRP* group = f.group("G");
    // The name "O" is what the expected journal lines contain, and the group is the parent from
    // which the operation inherits.
    OPR* op = f.operation("O", group);
    // Gives a new builder over the same operation at each call, so tests set the items first and
    // then call it.
    ToolChangeCiBuilder* make() { return CB::ToolChangeCiBuilderFactory::Create(op); }
};

// An own switch decides alone, so 0 beats a value of 5. Without one, the operation's own value
// decides: 5 gives on, 0 gives off, and a 5 that only the group holds gives off.
TEST_F(ToolChangeTest, SwitchIsItsOwnValueElseAValueOfTheOperationsOwnThatIsNotZero)
{
    const struct Case {
        const char* what;
        int toggle;            // -1: no value of its own
        int value;             // -1: none; else 0 or not 0
        bool valueInGroup;     // the value comes from the group
        bool on;
    } cases[] = {
        {"switch 0, value 5", 0, 1, false, false},
        {"switch 1, no value", 1, -1, false, true},
        {"no switch, value 5", -1, 1, false, true},
        {"no switch, value 0", -1, 0, false, false},
        {"no switch, value 5 inherited", -1, 1, true, false},
        {"no switch, no value", -1, -1, false, false},
    };
    for (const Entry& e : kEntries)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(e.name) + ": " + c.what);
            // All entries and cases share one operation and one group, so both levels are emptied
            // first; a 5 left in the group would otherwise leak into the next case.
            op->reset_to_inherited();
            group->reset_to_inherited();
            if (c.toggle >= 0)
                op->set_int(e.toggle, c.toggle);
            // The cast gives both branches of the conditional the common type PARAM*. A case value
            // of 1 only means "not zero"; SetValue turns it into 5 or "T".
            if (c.value >= 0)
                SetValue(c.valueInGroup ? static_cast<PARAM*>(group) : op, e.value, c.value != 0);
            EXPECT_EQ((make()->*e.has)(), c.on);
        }
}

TEST_F(ToolChangeTest, ReadsManualChangeTextHeadAndValueBuilders)
{
    // With nothing set anywhere, the text reads as an empty string and not as null.
    EXPECT_FALSE(make()->CanManualToolChange());
    EXPECT_STREQ(make()->GetToolTextValue(), "");
    // These values go to the group only. The builder must not take them over, so the head
    // designation reads 0 although the group holds 3.
    group->set_logical(1155, true);
    group->set_string(1158, "GROUP");
    group->set_int(1157, 3);
    ToolChangeCiBuilder* b = make();
    EXPECT_FALSE(b->CanManualToolChange()) << "only a value of the operation's own counts";
    EXPECT_STREQ(b->GetToolTextValue(), "");
    EXPECT_EQ(b->GetHeadDesignation(), 0);

    op->set_logical(1155, true);
    op->set_string(1158, "OWN");
    op->set_int(1157, 4);
    // acos(0) is half of pi, about 1.5708 radians, which the angle builder has to show as 90.
    op->set_real(2764, std::acos(0.0));
    b = make();
    EXPECT_TRUE(b->CanManualToolChange());
    EXPECT_STREQ(b->GetToolTextValue(), "OWN");
    EXPECT_EQ(b->GetHeadDesignation(), 4);
    EXPECT_NEAR(b->GetToolAngleBuilder()->GetValue(), 90.0, 1e-9) << "radians shown in degrees";
    // The value builders are held through their common base, so one loop can check that each
    // getter is tied to the item its entry in kEntries names.
    const struct {
        CB::InheritableBaseBuilder* builder;
        int item;
    } values[] = {{b->GetToolNumberBuilder(), 1038},  {b->GetToolXoffsetBuilder(), 1035},
                  {b->GetToolYoffsetBuilder(), 1036}, {b->GetToolZoffsetBuilder(), 1034},
                  {b->GetToolAdjustRegBuilder(), 1040}, {b->GetToolHolderBuilder(), 1156},
                  {b->GetToolCutcomRegBuilder(), 1041}, {b->GetToolAngleBuilder(), 2764},
                  {b->GetToolRadiusBuilder(), 2766}};
    for (const auto& v : values) {
        // The assertion leaves the test on a null builder, because the next line dereferences it.
        ASSERT_NE(v.builder, nullptr) << v.item;
        EXPECT_EQ(v.builder->GetParamIndex(), v.item);
    }
    EXPECT_EQ(JournalName(b), "CAM.ToolChangeCiBuilder");
}

// Switching off writes a plain 0 if the operation has its own switch, or if it has neither switch
// nor value of its own. With an own value and no own switch, an inherited 0 stays inherited, while
// an inherited 1 has to be overridden by an own 0.
TEST_F(ToolChangeTest, SwitchOffKeepsAnInheritedZeroInheritedOtherwiseWritesZero)
{
    const struct Case {
        const char* what;
        int own;      // the operation's switch, -1 none
        int inherited; // the group's switch, -1 none
        bool value;   // the value item holds a value of the operation's own
        bool on;
        Lines writes;
        bool ownAfter; // the switch holds a value of the operation's own afterwards
    } cases[] = {
        {"own switch", 1, -1, true, false, {"set_int(O, 1159, 0)"}, true},
        {"inherited 0, own value", -1, 0, true, false, {"set_int_inheritable(O, 1159, true, 0)"}, false},
        {"inherited 1, own value", -1, 1, true, false, {"set_int_inheritable(O, 1159, false, 0)"}, true},
        {"neither", -1, 1, false, false, {"set_int(O, 1159, 0)"}, true},
        {"on", -1, -1, false, true, {"set_int(O, 1159, 1)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        op->reset_to_inherited();
        group->reset_to_inherited();
        if (c.own >= 0)
            op->set_int(1159, c.own);
        if (c.inherited >= 0)
            group->set_int(1159, c.inherited);
        // An own 7 without an own switch makes the entry read as on, so the SetToolNumber(false)
        // below is a real change in the two inherited cases.
        if (c.value)
            op->set_int(1038, 7);
        ToolChangeCiBuilder* b = make();
        b->SetToolNumber(c.on);
        // The commit writes other entries too, so only the lines for 1159 are compared.
        EXPECT_EQ(Of(mtest::Fixture::journal_of([&] { b->CommitTo(); }), 1159), c.writes);
        EXPECT_EQ(op->is_set(1159), c.ownAfter);
        // The effective value is asked for, so the case that stays inherited also reads 0 here,
        // from the group.
        EXPECT_EQ(op->ask_int(1159), c.on ? 1 : 0);
    }

    // On, where the switch does not apply: not written.
    mtest::Fixture::not_applicable(op, {1159});
    ToolChangeCiBuilder* b = make();
    b->SetToolNumber(true);
    EXPECT_TRUE(Of(mtest::Fixture::journal_of([&] { b->CommitTo(); }), 1159).empty());
}

// Every mode writes the common lines. Mode 2 adds offsets, adjust register and turret lines, mode
// 5 only the turret lines, and modes 7 and 0 the adjust register and the remaining entries. The
// whole journal is compared, so an extra line or another order fails.
TEST_F(ToolChangeTest, CommitWritesTheEntriesOfTheMachiningMode)
{
    const Lines common = {"set_int(O, 1159, 1)", "commit_int(O, 1038, changed, 11)", "set_logical(O, 1155, true)",
                          "set_int(O, 1162, 1)", R"(set_string(O, 1158, "TEXT"))"};
    const Lines xy = {"set_int(O, 1104, 1)", "commit_real(O, 1035, changed, 1.5)", "set_int(O, 1105, 1)",
                      "commit_real(O, 1036, changed, 2.5)"};
    const Lines adjust = {"set_int(O, 1107, 1)", "commit_int(O, 1040, changed, 12)"};
    // The angle is set as 90 below and reaches the item in radians, hence 1.570796327.
    const Lines turret = {"set_int(O, 2765, 1)", "commit_real(O, 2764, changed, 1.570796327)", "set_int(O, 2767, 1)",
                          "commit_real(O, 2766, changed, 4.5)", "set_int(O, 1157, 6)"};
    const Lines others = {"set_int(O, 1108, 1)", "commit_int(O, 1041, changed, 13)", "set_int(O, 1160, 1)",
                          "commit_real(O, 1034, changed, 3.5)", "set_int(O, 1161, 1)", "commit_int(O, 1156, changed, 14)"};
    // Strings the blocks together in the order given, which is the order the commit has to write
    // them in.
    auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const struct Case {
        int mode;
        Lines writes;
    } cases[] = {
        {2, join({common, xy, adjust, turret})},
        {5, join({common, turret})},
        {7, join({common, adjust, others})},
        {0, join({common, adjust, others})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh operation for each mode, again named "O" so that the expected lines fit. It is
        // destroyed at the end of the turn.
        OPR* o = f.operation("O", group);
        HOST_set_machining_mode(o, static_cast<CAM_machining_mode_t>(c.mode));
        ToolChangeCiBuilder* b = CB::ToolChangeCiBuilderFactory::Create(o);
        // All switches are turned on in every mode, so an entry absent from the expected lines is
        // left out because of the mode and not because it was off.
        for (const Entry& e : kEntries)
            (b->*e.set)(true);
        b->SetManualToolChange(true);
        b->SetToolTextValue("TEXT");
        b->SetHeadDesignation(6);
        // Every builder gets a different number, so a value written to the wrong item shows up in
        // the comparison.
        b->GetToolNumberBuilder()->SetValue(11);
        b->GetToolAdjustRegBuilder()->SetValue(12);
        b->GetToolCutcomRegBuilder()->SetValue(13);
        b->GetToolHolderBuilder()->SetValue(14);
        b->GetToolXoffsetBuilder()->SetValue(1.5);
        b->GetToolYoffsetBuilder()->SetValue(2.5);
        b->GetToolZoffsetBuilder()->SetValue(3.5);
        b->GetToolAngleBuilder()->SetValue(90);
        b->GetToolRadiusBuilder()->SetValue(4.5);
        EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), c.writes);
        o->destroy();
    }

    // Without a text, an empty one; the manual change only where it applies.
    mtest::Fixture::not_applicable(op, {1155});
    const Lines lines = mtest::Fixture::journal_of([&] { make()->CommitTo(); });
    EXPECT_TRUE(Of(lines, 1155).empty());
    // The text is written even when nobody set one, which leaves the item with an empty string.
    EXPECT_EQ(Of(lines, 1158), (Lines{R"(set_string(O, 1158, ""))"}));
}

// The builder outlives its operation here. Validation then gives 3775002 and a commit raises the
// same number; with validation skipped the commit runs through but has nothing to write to.
TEST_F(ToolChangeTest, WithoutParamValidationReportsItAndNothingIsWritten)
{
    ToolChangeCiBuilder* b = make();
    // Checked while the operation still exists, so the number below can only come from destroying
    // it.
    EXPECT_EQ(b->validate_nothrow(), 0);
    op->destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::Raised([&] { b->CommitTo(); }).Number(), 3775002);
    b->SetSkipValidationOnCommit(true);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

// Destroying a value builder makes its getter return null, and the commit must then leave out that
// value alone.
TEST_F(ToolChangeTest, AValueBuilderTheCallerDestroyedIsPassedOver)
{
    ToolChangeCiBuilder* b = make();
    b->GetToolNumberBuilder()->SetValue(8);
    b->GetToolNumberBuilder()->destroy();
    ASSERT_EQ(b->GetToolNumberBuilder(), nullptr);
    const Lines lines = mtest::Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(Of(lines, 1038).empty());
    // The switch is still written, as 0, because giving the value builder 8 did not turn the entry
    // on. The line for 1158, which comes later in a commit, shows that the commit went on past the
    // gap.
    EXPECT_EQ(Of(lines, 1159), (Lines{"set_int(O, 1159, 0)"}));
    EXPECT_EQ(Of(lines, 1158), (Lines{R"(set_string(O, 1158, ""))"}));
}

// The builder's own values and the operation's tool-change items, to compare before and after.
struct State {
    // Holds the switches as 0 or 1 in the order of kEntries, then the manual change flag, the head
    // designation and the tool number.
    std::vector<int> builder;
    std::string text;
    std::vector<std::string> items;
    bool operator==(const State&) const = default;
};

// Reads through getters and ask calls only, so taking a state before and after the edits does not
// itself change what is compared.
State Read(ToolChangeCiBuilder* b, OPR* o)
{
    State s;
    for (const Entry& e : kEntries)
        s.builder.push_back((b->*e.has)());
    s.builder.push_back(b->CanManualToolChange());
    s.builder.push_back(b->GetHeadDesignation());
    s.builder.push_back(b->GetToolNumberBuilder()->GetValue());
    s.text = b->GetToolTextValue();
    for (int item : {1159, 1038, 1104, 1035, 1105, 1036, 1160, 1034, 1107, 1040, 1161, 1156, 1108, 1041, 1162, 1158,
                     1155, 2765, 2764, 2767, 2766, 1157}) {
        // The status goes in front of the value, so an item that changed its status but kept an
        // equal value still counts as different.
        std::string v = std::to_string(o->ask_status(item));
        param_index_att_s att;
        PARAM_ask_att_by_index(item, &att);
        if (att.type == PARAM_TYPE_TEXT) {
            char text[PARAM_STRING_BUFSIZE];
            o->ask_string(item, text);
            v += text;
        } else if (att.type == PARAM_TYPE_INT) {
            v += "/" + std::to_string(o->ask_int(item));
        } else if (att.type == PARAM_TYPE_LOGICAL) {
            v += "/" + std::to_string(o->ask_logical(item));
        } else {
            v += "/" + std::to_string(o->ask_real(item));
        }
        s.items.push_back(v);
    }
    return s;
}

TEST_F(ToolChangeTest, RandomEditsAndCommitsUndoneToAMarkLeaveBuilderAndOperationAsBefore)
{
    // The start mixes inherited switches with own values: the X offset has an inherited 0 and an
    // own 2, the number an inherited 1 and an own 3. Commits can therefore pass through the
    // inheritance rules tested above.
    group->set_int(1104, 0);
    group->set_int(1159, 1);
    op->set_int(1038, 3);
    op->set_real(1035, 2);
    HOST_set_machining_mode(op, CAM_MACHINING_MODE_MILL);
    ToolChangeCiBuilder* b = make();
    const State before = Read(b, op);
    // A fixed seed gives the same edits on every run, so a failing round can be repeated.
    std::mt19937 random(39);
    for (int round = 0; round < 20; ++round) {
        UNDO_PYX_mark_t mark = f.mark();
        for (int step = 0; step < 12; ++step) {
            const int what = static_cast<int>(random() % 6);
            // Drawn in every step, even for the kinds that ignore it, such as the head
            // designation.
            const bool on = random() % 2;
            if (what == 0)
                (b->*kEntries[random() % std::size(kEntries)].set)(on);
            else if (what == 1)
                b->SetManualToolChange(on);
            else if (what == 2)
                b->SetHeadDesignation(static_cast<int>(random() % 9));
            else if (what == 3)
                b->SetToolTextValue(on ? "T" : "");
            else if (what == 4)
                b->GetToolNumberBuilder()->SetValue(static_cast<int>(random() % 9));
            else
                b->CommitTo();
        }
        // The builder is not made again after the undo, so its own fields have to return as well
        // as the operation's items.
        f.undo_to(mark);
        // Stops at the first difference, since each round starts from the state the previous undo
        // left behind.
        ASSERT_EQ(Read(b, op), before) << "round " << round;
    }
}

} // namespace
