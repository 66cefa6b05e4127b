// Cutter compensation of an operation: what it reads and writes of items 230 to 2402 and 1061, its checks,
// the tracking point of the tool it follows, and what each class of operation can do.
#include "corvane/cutter.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// An operation whose tool has three tracking points.
struct Tracked {
    // Members initialise in the order they are declared, and the later ones read the earlier:
    // `points` runs add(), which dereferences `tool`, and `o` takes both `g` and `tool`. Moving a
    // member up would use pointers that are not set yet.
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T1");
    // Indexed from zero, while the builder's tracking point type counts from one: points[1] is
    // type 2, points[2] is type 3. Type 0 stands for no tracking point.
    std::vector<tag_t> points = add({"TP_1", "TP_2", "TP_3"});
    OPR* o = f.operation("O", g, {.tool = tool});

    std::vector<tag_t> add(std::initializer_list<const char*> names)
    {
        std::vector<tag_t> tags;
        for (const char* name : names)
            tags.push_back(HOST_add_tracking_point(tool, name)->GetObjectTag());
        return tags;
    }
};

// The journal line expected when a single tag goes into item 1061. The operation's name is fixed
// in the text, so it only fits operations named O.
std::string TagArray(tag_t tag) { return "set_tag_array(O, 1061, [" + std::to_string(tag) + "])"; }

TEST(Cutcom, ReadsTheCompensationItemsWithOnlyTypesOneAndTwo)
{
    // Besides the two types that are kept, the list has 0, values above the range and a negative
    // one; those must all come back as 0 instead of being passed through.
    for (int stored : {0, 1, 2, 3, 5, 7, -1}) {
        SCOPED_TRACE(stored);
        HOST_reset();
        Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        o->set_int(230, stored);
        o->set_real(231, 12.5);
        // Stored as 2, not 1, and still expected to read as true below, so a read that compared
        // with 1 would fail here.
        o->set_int(235, 2);
        o->set_int(386, 1);
        o->set_int(2401, 0);
        o->set_length(232, 0.4);
        CB::Cutcom* b = CB::CutcomFactory::Create(o);
        EXPECT_EQ(b->GetType(), stored == 1 || stored == 2 ? stored : 0);
        EXPECT_EQ(b->GetMinimumAngle(), 12.5);
        EXPECT_TRUE(b->GetOutputPlane());
        EXPECT_TRUE(b->GetSuppress());
        EXPECT_FALSE(b->GetOutputContactPoint());
        EXPECT_EQ(b->GetTrackingPointType(), 0);
        ASSERT_NE(b->GetMinimumMoveBuilder(), nullptr);
        EXPECT_EQ(b->GetMinimumMoveBuilder()->GetParamIndex(), 232);
        EXPECT_DOUBLE_EQ(b->GetMinimumMoveBuilder()->GetValue(), 0.4);
        // Even a stored 7 or -1 validates, because the read has already turned it into 0; the
        // check sees the builder's value, not the item's.
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
}

TEST(Cutcom, ReadsItsItemsInOrder)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    o->set_int(2402, 1);
    Fixture::start_journal();
    // Tracing is on only around Create, so the reads recorded are those of building the object and
    // not of the setup.
    HOST_read_trace_enable(true);
    CB::CutcomFactory::Create(o);
    HOST_read_trace_enable(false);
    Lines firsts;
    // Reduces the trace to the first read of each listed item, so an item that is read twice does
    // not disturb the order. Item 1061 is not in the list, so its place is left open even though
    // the switch 2402 is on.
    for (const std::string& line : Fixture::journal_lines())
        for (int index : {230, 232, 231, 235, 386, 2401, 2402}) {
            // The closing parenthesis makes the index match whole: without it a search for a short
            // index would also hit a longer one that starts with the same digits.
            std::string item = "(O, " + std::to_string(index) + ")";
            if (line.find(item) != std::string::npos &&
                std::none_of(firsts.begin(), firsts.end(), [&](const std::string& l) { return l == item; }))
                firsts.push_back(item);
        }
    EXPECT_EQ(firsts, (Lines{"(O, 230)", "(O, 232)", "(O, 231)", "(O, 235)", "(O, 386)", "(O, 2401)", "(O, 2402)"}));
}

TEST(Cutcom, CommitsTheCompensationItemsOnlyForTypesOneAndTwo)
{
    Tracked t;
    t.o->set_int(230, 1);
    CB::Cutcom* b = CB::CutcomFactory::Create(t.o);
    b->SetType(CB::JA_CUTCOM_types_on_2);
    b->GetMinimumMoveBuilder()->SetValue(0.25);
    b->SetMinimumAngle(30);
    b->SetOutputPlane(true);
    b->SetSuppress(false);
    b->SetOutputContactPoint(true);
    b->SetTrackingPointType(2);
    // The order matters as well as the values: the type comes first and the tag last, after its
    // switch 2402. Only the value of the minimum move was set, so item 232 is reported as changed
    // for the number and unchanged for the unit. Tracking type 2 picks the tool's second point,
    // points[1].
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(O, 230, 2)", "commit_real(O, 232, changed, 0.25)",
                     "commit_unit(O, 232, unchanged, 0)", "set_real(O, 231, 30)",
                     "set_int(O, 235, 1)", "set_int(O, 386, 0)", "set_int(O, 2401, 1)", "set_int(O, 2402, 1)",
                     TagArray(t.points[1])}));
    // A fresh builder gets 2 back by finding the tag in 1061 among the tool's points, which shows
    // that the write and the read count alike.
    EXPECT_EQ(CB::CutcomFactory::Create(t.o)->GetTrackingPointType(), 2);
}

TEST(Cutcom, AnUnknownTypeFailsAndWithChecksSkippedIsWrittenAsNone)
{
    for (int type : {3, 5}) {
        SCOPED_TRACE(type);
        HOST_reset();
        Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        CB::Cutcom* b = CB::CutcomFactory::Create(o);
        b->SetType(static_cast<CB::JA_CUTCOM_types>(type));
        b->GetMinimumMoveBuilder()->SetValue(-5); // not looked at for such a type
        EXPECT_EQ(b->validate_nothrow(), 3875290);
        Fixture::start_journal();
        // The failed check must come before any write: the empty journal shows that the operation
        // is not left half committed.
        EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3875290);
        EXPECT_EQ(Fixture::journal_lines(), Lines{});
        b->SetSkipValidationOnCommit(true);
        // With checks skipped, type 3 or 5 is stored as 0 and the commit follows the path of type
        // 0: items 232, 231, 235 and 386 are left alone, while 2401 and 2402 are still written.
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
                  (Lines{"set_int(O, 230, 0)", "set_int(O, 2401, 0)", "set_int(O, 2402, 0)"}));
    }
}

TEST(Cutcom, TypesOneAndTwoNeedAMinimumMoveNotBelowZero)
{
    struct Case {
        const char* name;
        int type;
        double value; // NaN: inherited
        int code;
    };
    const double inherited = std::numeric_limits<double>::quiet_NaN();
    // The limit lies at -0.001 and is itself refused: -0.0005 passes, -0.001 does not. Only a
    // value set on the operation counts, and only for types 1 and 2.
    const Case cases[] = {
        {"type 1, negative", 1, -0.5, 3875291},
        {"type 2, within the tolerance below zero", 2, -0.0005, 0},
        {"type 2, at minus the tolerance", 2, -0.001, 3875291},
        {"type 2, inherited negative", 2, inherited, 0},
        {"type 0, negative", 0, -0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Fixture f;
        NCGRP* g = f.group("G");
        OPR* o = f.operation("O", g);
        // Set on the group, not on the operation, so the case without a value of its own inherits
        // -3 and must still pass.
        g->set_length(232, -3);
        CB::Cutcom* b = CB::CutcomFactory::Create(o);
        b->SetType(static_cast<CB::JA_CUTCOM_types>(c.type));
        // NaN is the one value that differs from itself, so this is false only for the inherited
        // case, which then never calls SetValue.
        if (c.value == c.value)
            b->GetMinimumMoveBuilder()->SetValue(c.value);
        EXPECT_EQ(b->validate_nothrow(), c.code);
    }
}

TEST(Cutcom, ReadsTheTrackingPointAmongTheTools)
{
    struct Case {
        const char* name;
        int switchItem;  // item 2402
        int point;       // item 1061: -1 none, -2 a tag that is not the tool's, else the tool's k-th
        bool tool;
        int type;
    };
    // With the switch at exactly 1 and a tool that has points, a missing or foreign tag falls back
    // to the first point, type 1. Any other switch value, or no tool, gives 0 whatever 1061 holds.
    const Case cases[] = {
        {"the second point", 1, 1, true, 2},
        {"the third point", 1, 2, true, 3},
        {"a point that is not the tool's", 1, -2, true, 1},
        {"no point of the operation", 1, -1, true, 1},
        {"the switch off", 0, 1, true, 0},
        {"the switch at 2", 2, 1, true, 0},
        {"no tool", 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Tracked t;
        OPR* o = c.tool ? t.o : t.f.operation("BARE", t.g);
        o->set_int(2402, c.switchItem);
        if (c.point != -1) {
            // A live object that is not in the tool's list, so the fallback comes from the failed
            // search and not from a dead tag.
            tag_t tag = c.point == -2 ? HOST_create<TRACKPOINT>("ELSEWHERE")->GetObjectTag()
                                      : t.points[static_cast<std::size_t>(c.point)];
            o->set_tag_array(1061, 1, &tag);
        }
        EXPECT_EQ(CB::CutcomFactory::Create(o)->GetTrackingPointType(), c.type);
    }
    {
        SCOPED_TRACE("a tool without tracking points");
        HOST_reset();
        Fixture f;
        OPR* o = f.operation("O", f.group("G"), {.tool = f.tool("T")});
        // The switch alone is not enough: with no points to choose from, the result is 0 and not
        // the fallback 1.
        o->set_int(2402, 1);
        EXPECT_EQ(CB::CutcomFactory::Create(o)->GetTrackingPointType(), 0);
    }
}

TEST(Cutcom, WritesTheToolsTrackingPointAndNeverReadsPastItsEnd)
{
    struct Case {
        const char* name;
        int type;
        bool tool;
        Lines tail; // after item 2401
    };
    // Built once and shared by all cases, without a host reset between them, so what one case
    // writes is still there for the next.
    Tracked t;
    OPR* bare = t.f.operation("O", t.g); // another operation named O: the lines read alike
    const tag_t kept = t.points[2];
    // Type 5 exceeds the three points of the tool, and the last case has no tool at all. Both
    // still write the switch as 1 but must leave 1061 untouched.
    const Case cases[] = {
        {"the contact point", 0, true, {"set_int(O, 2402, 0)"}},
        {"the second point", 2, true, {"set_int(O, 2402, 1)", TagArray(t.points[1])}},
        {"a point beyond the tool's", 5, true, {"set_int(O, 2402, 1)"}},
        {"a point without a tool", 2, false, {"set_int(O, 2402, 1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OPR* o = c.tool ? t.o : bare;
        // Put back for each case, since the second one replaces it with points[1]. The third point
        // is used so that a wrong write would show as a different tag.
        o->set_tag_array(1061, 1, &kept);
        CB::Cutcom* b = CB::CutcomFactory::Create(o);
        b->SetTrackingPointType(c.type);
        Lines expected{"set_int(O, 230, 0)", "set_int(O, 2401, 0)"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), expected);
        // A tail of one line means that no tag was written, so the operation must still hold the
        // tag it had before.
        if (c.tail.size() == 1) {
            EXPECT_EQ(PARAM_ask_tag_vla_nth(o, 1061, 0), kept);
        }
        b->cascade_destroy();
    }
}

// A tracking point of the tool that names no object (deleted since it was listed) would go into 1061 after the
// compensation items: validation refuses it and the commit writes nothing, whatever the skip flag. A stale point
// the operation holds already goes back as it is.
TEST(Cutcom, AToolTrackingPointNamingNoObjectIsRefusedBeforeTheFirstWrite)
{
    constexpr tag_t kDead = 99999;
    Tracked t;
    // The host's refusal of dead tags is lifted only to plant one in the tool's list, then
    // restored so that a commit writing it would fail.
    HOST_fail_dead_tag_writes(false);
    // Appended behind the three live points, which makes it the fourth, the one that type 4
    // selects.
    PARAM_append_tag_to_vla(t.tool, 1060, kDead);
    HOST_fail_dead_tag_writes(true);
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        CB::Cutcom* b = CB::CutcomFactory::Create(t.o);
        b->SetTrackingPointType(4);
        b->SetSkipValidationOnCommit(skip);
        EXPECT_EQ(b->validate_nothrow(), 580105);
        const Lines lines =
            Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 580105); });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        // The dead tag is still in the tool's list, yet type 3 validates: only the selected point
        // is checked, not the whole list.
        b->SetTrackingPointType(3);
        EXPECT_EQ(b->validate_nothrow(), 0);
        b->cascade_destroy();
    }
    HOST_fail_dead_tag_writes(false);
    // Now the operation holds the same dead tag that type 4 selects, so the commit changes nothing
    // in 1061 and must pass where it was refused above.
    t.o->set_tag_array(1061, 1, &kDead);
    HOST_fail_dead_tag_writes(true);
    CB::Cutcom* b = CB::CutcomFactory::Create(t.o);
    b->SetTrackingPointType(4);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->CommitTo();
    EXPECT_EQ(PARAM_ask_tag_vla_nth(t.o, 1061, 0), kDead);
    b->cascade_destroy();
}

TEST(Cutcom, WhatAnOperationCanDoFollowsItsClass)
{
    struct Case {
        const char* name;
        std::function<OPR*(Fixture&, NCGRP*)> make;
        bool contact;
        bool tracking;
    };
    // Returns a maker for one subtype. The inner lambda captures it by value because it is stored
    // in the table and runs after this call has returned.
    auto profile = [](int subtype) {
        return [subtype](Fixture& f, NCGRP* g) -> OPR* {
            auto* o = f.make_operation<PMOP_pm>("O", g);
            HOST_set_subtype(o, subtype);
            return o;
        };
    };
    // For PMOP_pm the subtype decides: the three profile subtypes can do both, subtype 0 only the
    // contact output. The other classes are told apart by type alone, and PMOP and PMOP_fb can do
    // neither although their siblings PMOP_fc and PMOP_cv can output contact.
    const Case cases[] = {
        {"turning", [](Fixture& f, NCGRP* g) -> OPR* { return f.make_operation<TROPR>("O", g); }, true, false},
        {"plain operation", [](Fixture& f, NCGRP* g) { return f.operation("O", g); }, false, false},
        {"2-D single profile", profile(PMOP_SUBTYPE_2D_SINGLE_PROFILE), true, true},
        {"3-D curve profile", profile(PMOP_SUBTYPE_3D_CURVE_PROFILE), true, true},
        {"profile drive point", profile(PMOP_SUBTYPE_PROFILE_DRIVE_POINT), true, true},
        {"planar milling", profile(0), true, false},
        {"face milling", [](Fixture& f, NCGRP* g) -> OPR* { return f.make_operation<PMOP_fc>("O", g); }, true, false},
        {"cavity milling", [](Fixture& f, NCGRP* g) -> OPR* { return f.make_operation<PMOP_cv>("O", g); }, true, false},
        {"Z-level milling", [](Fixture& f, NCGRP* g) -> OPR* { return f.make_operation<PMOP>("O", g); }, false, false},
        {"another planar-type", [](Fixture& f, NCGRP* g) -> OPR* { return f.make_operation<PMOP_fb>("O", g); }, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Fixture f;
        CB::Cutcom* b = CB::CutcomFactory::Create(c.make(f, f.group("G")));
        EXPECT_EQ(b->CanOutputContact(), c.contact);
        EXPECT_EQ(b->CanSwitchTracking(), c.tracking);
    }
}

TEST(Cutcom, NeedsAPARAMAndWritesNothingOnceItIsGone)
{
    Fixture f;
    auto e = mtest::Raised([] { CB::CutcomFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Cutter Compensation class requires PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_Cutcom");
    // A refused Create must not leave a half-built builder alive in the host.
    EXPECT_EQ(HOST_live_objects(CB::CutcomClassId).size(), 0u);

    OPR* o = f.operation("O", f.group("G"));
    CB::Cutcom* b = CB::CutcomFactory::Create(o);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.Cutcom");
    // The caller owns the returned name and releases it with SM_free.
    SM_free(name);
    // An unknown type is left pending on purpose: once the operation is gone, the commit has to
    // return without writing and without raising an error for it.
    b->SetType(static_cast<CB::JA_CUTCOM_types>(4));
    o->destroy();
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    int count = 0;
    char** names = nullptr;
    // The options can still be asked for after the operation is destroyed, and shrink to a single
    // entry. The caller hands the array and its count back to FreeTrackingOptions.
    b->AskTrackingOptions(&count, &names);
    EXPECT_EQ(count, 1);
    b->FreeTrackingOptions(&count, &names);
}

} // namespace
