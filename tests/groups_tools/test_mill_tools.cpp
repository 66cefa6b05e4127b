// The end mill, barrel and T-cutter: registration and null PARAMs, the mill's subtype, the spherical mill's sync of
// neck and flute length, the commit's order and library link, and the records each kind hands to the core's checks.
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_BarrelToolBuilder.hpp"
#include "groups_tools/CamBuilder_MillToolBuilder.hpp"
#include "groups_tools/CamBuilder_TToolBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
// Filler the tests expect in each record entry that a check is handed without a value. The
// comparisons below are exact, so an entry filled by mistake shows up even when its value is 0.
constexpr double kMillToolsUnset = -939;
constexpr int kMillToolsMillType = 2;
// Factor for the angles in the um025r record. Its last digit differs from the 57.29577951308232
// that the tests use for the degrees a value builder shows, so keep the two apart when editing
// expected values.
constexpr double kMillToolsDeg = 57.29577951308235;
// Together with 57.29577951308232 this gives the expected angle after a trip to degrees and back.
// The product is not exactly 1, which is why such angles are compared with EXPECT_DOUBLE_EQ.
constexpr double kMillToolsRad = 0.017453292519943285;

class MillToolsTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");

    // Type and subtype are put on the CUTTER before Create, so the builder starts with the subtype
    // asked for. Without a second argument the fixture's T1 is used and changed. The test that
    // receives the builder has to destroy it.
    CB::MillToolBuilder* Mill(int subtype, CUTTER* t = nullptr)
    {
        t = t ? t : tool;
        HOST_set_tool_type(t, kMillToolsMillType, subtype);
        return CB::MillToolBuilderFactory::Create(t);
    }
    // A spherical mill of diameter 10 and length 40.
    CB::MillToolBuilder* Spherical()
    {
        // The four values already satisfy the spherical relation: a neck of 10 on a diameter of 10
        // gives a flute length of (cos(asin(1)) + 1) × 5 = 5. A test can therefore tell a value
        // moved by the sync from one that was wrong at the start.
        tool->set_real(1000, 10);
        tool->set_real(1001, 40);
        tool->set_real(1002, 5);
        tool->set_real(1012, 10);
        return Mill(6);
    }
};

TEST_F(MillToolsTest, RegistrationJournalNamesAndNullParams)
{
    struct Case {
        const char* name;
        // A pointer, so that the id is read when the case runs and not when the table is built.
        int* classId;
        int attributes;
        std::function<void()> createNull;
        std::function<CB::MillingToolBuilder*(PARAM*)> create;
    };
    const Case cases[] = {
        {"MillToolBuilder", &CB::MillToolBuilderClassId, 9, [] { CB::MillToolBuilderFactory::Create(nullptr); },
         [](PARAM* p) { return CB::MillToolBuilderFactory::Create(p); }},
        {"BarrelToolBuilder", &CB::BarrelToolBuilderClassId, 2, [] { CB::BarrelToolBuilderFactory::Create(nullptr); },
         [](PARAM* p) { return CB::BarrelToolBuilderFactory::Create(p); }},
        {"TToolBuilder", &CB::TToolBuilderClassId, 0, [] { CB::TToolBuilderFactory::Create(nullptr); },
         [](PARAM* p) { return CB::TToolBuilderFactory::Create(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the failing Create and compared afterwards: a creation that raises must not
        // leave a half-built object behind.
        const int live = HOST_live_object_count();
        auto e = mtest::Raised(c.createNull);
        EXPECT_EQ(e.Number(), -1);
        EXPECT_EQ(e.Message(), std::string(c.name) + " class received no PARAM object.");
        EXPECT_EQ(e.File(), std::string("CamBuilder_") + c.name);
        EXPECT_EQ(HOST_live_object_count(), live);

        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::MillingToolBuilder");
        EXPECT_EQ(info.flags, 4096);
        EXPECT_EQ(info.attributeCount, c.attributes);

        // The journal name carries the prefix "CAM.", unlike the registered class name above with
        // its full namespace. It comes back as memory the caller has to release with SM_free,
        // hence the copy into a std::string before the free.
        CB::MillingToolBuilder* b = c.create(f.tool("T"));
        char* name = b->ask_journal_class_name();
        EXPECT_EQ(std::string(name), std::string("CAM.") + c.name);
        SM_free(name);
        b->destroy();
    }
}

TEST_F(MillToolsTest, CutterSubtypeMapsAndIsStoredWithoutUndo)
{
    // The CUTTER's subtype s is stored as s - 1; stored 1 to 5 read as 2 to 6, anything else as 1.
    const std::map<int, int> shown = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 1}, {-4, 1}};
    // Both ends of the range are covered: 0 is stored as -1 and 7 as 6, which both fall outside 1
    // to 5 and read as 1.
    for (auto [subtype, expected] : shown) {
        CB::MillToolBuilder* b = Mill(subtype, f.tool("T"));
        EXPECT_EQ(b->GetCutterSubtype(), expected) << subtype;
        b->destroy();
    }

    CB::MillToolBuilder* b = Mill(3);
    // The mark comes before both edits. The undo has to take back the coolant flag, while the
    // subtype has to read the same before and after it.
    UNDO_PYX_mark_t m = f.mark();
    b->SetCutterSubtype(static_cast<CB::JA_MILL_TOOL_BUILDER_cutter_subtypes>(7));
    EXPECT_EQ(b->GetCutterSubtype(), CB::JA_MILL_TOOL_BUILDER_cutter_subtypes_corner_radius);
    b->SetCoolantThrough(true); // logs the builder from here on
    f.undo_to(m);
    EXPECT_FALSE(b->GetCoolantThrough());
    EXPECT_EQ(b->GetCutterSubtype(), CB::JA_MILL_TOOL_BUILDER_cutter_subtypes_corner_radius);
    b->SetCutterSubtype(CB::JA_MILL_TOOL_BUILDER_cutter_subtypes_chamfer);
    EXPECT_EQ(b->GetCutterSubtype(), CB::JA_MILL_TOOL_BUILDER_cutter_subtypes_chamfer);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // The subtype goes back to the CUTTER in the CUTTER's own numbering, so a chamfer arrives as 5
    // and not as the 4 the builder stores.
    EXPECT_EQ(CUTTER_ask_subtype(tool), 5);
    b->destroy();
}

TEST_F(MillToolsTest, SphericalMillKeepsNeckAndFluteTogether)
{
    // The relation with r as half the diameter: neck = sin(acos(flute / r - 1)) × diameter, and in
    // reverse flute = (cos(asin(neck / diameter)) + 1) × r. An edit of the flute moves the neck;
    // an edit of the neck or the diameter moves the flute.
    CB::MillToolBuilder* b = Spherical();
    CB::InheritableDoubleBuilder* flute = b->GetTLFluteLNBuilder();
    CB::InheritableDoubleBuilder* neck = b->GetTLShankDiaBuilder();

    flute->SetValue(5); // sin(acos(0)) × 10
    EXPECT_DOUBLE_EQ(neck->GetValue(), 10);
    // A neck of 8.66 fits two flute lengths, 2.5 and 7.5, on either side of the sphere's middle.
    // The reverse formula yields the larger one, so answering the neck's notification would
    // overwrite what the user just entered.
    flute->SetValue(2.5); // sin(acos(-0.5)) × 10; the neck's own notification does not turn the flute into 7.5
    EXPECT_NEAR(neck->GetValue(), 8.660254, 1e-6);
    EXPECT_EQ(flute->GetValue(), 2.5);
    // The record the check saw: diameter, length, the flute and the new neck.
    const HOST_MillKindCheck& check = HOST_spherical_mill_checks().back();
    EXPECT_EQ(check.reals[0], 10);
    EXPECT_EQ(check.reals[2], 40);
    EXPECT_EQ(check.reals[7], 2.5);
    EXPECT_NEAR(check.reals[13], 8.660254, 1e-6);
    // Entries 1, 3 and 4, which RecordsOfEachSubtype finds filled for a spherical mill under
    // validation, stay unset in the record of this sync.
    for (int k : {1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14})
        EXPECT_EQ(check.reals[k], kMillToolsUnset) << k;

    // With sin = 6 / 10 the cosine is 0.8, so the flute becomes 1.8 × 5 = 9.
    neck->SetValue(6);
    EXPECT_DOUBLE_EQ(flute->GetValue(), (std::cos(std::asin(0.6)) + 1) * 5);
    // A new diameter keeps the neck and recomputes the flute: 6 / 12 gives a cosine of about
    // 0.866, hence a flute of about 11.196.
    b->GetTLDiameterBuilder()->SetValue(12);
    EXPECT_DOUBLE_EQ(flute->GetValue(), (std::cos(std::asin(0.5)) + 1) * 6);
    EXPECT_EQ(neck->GetValue(), 6);

    // A failing check leaves the other value.
    HOST_script_spherical_mill_check(4);
    const double before = neck->GetValue();
    // At diameter 12 a flute of 3 would move the neck to about 10.39 if the check had answered 0,
    // so an unchanged 6 shows that the answer was respected.
    flute->SetValue(3);
    EXPECT_EQ(neck->GetValue(), before);
    HOST_script_spherical_mill_check(0);

    // Only while the builder's subtype is still the spherical one.
    b->SetCutterSubtype(CB::JA_MILL_TOOL_BUILDER_cutter_subtypes_ball);
    const std::size_t checks = HOST_spherical_mill_checks().size();
    // A sync would turn the neck into 12 here. The unchanged number of checks shows that it stops
    // before asking, not that a check turned it down.
    flute->SetValue(6);
    EXPECT_EQ(neck->GetValue(), before);
    EXPECT_EQ(HOST_spherical_mill_checks().size(), checks);
    b->destroy();
}

TEST_F(MillToolsTest, SphericalSyncOutsideItsDomainChangesNothing)
{
    struct Case {
        const char* name;
        double diameter, flute, neck;
        int changed; // 0 flute, 1 neck, 2 diameter
    };
    // The cases sit where the formulas break down: a diameter of zero or nearly zero as divisor, a
    // flute of 12 on diameter 10 giving acos(1.4), a flute of -1 giving acos(-1.2), a neck of 11
    // giving asin(1.1). With diameter -10 and neck 4 the ratio of -0.4 would pass, so the sign of
    // the diameter has to be tested by itself. A NaN makes every ordered comparison false, so a
    // guard that only looks for values out of range would let it through.
    const Case cases[] = {
        {"diameter 0", 0, 5, 10, 0},
        {"diameter 0, the diameter set", 0, 5, 10, 2},
        {"diameter within the tolerance", 1e-12, 5, 10, 1},
        {"negative diameter", -10, 5, 4, 1},
        {"flute above the diameter", 10, 12, 6, 0},
        {"negative flute", 10, -1, 6, 0},
        {"neck above the diameter", 10, 5, 11, 1},
        {"neck below minus the diameter", 10, 5, -11, 2},
        {"a NaN flute", 10, std::nan(""), 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CB::MillToolBuilder* b = Mill(6, f.tool("T"));
        CB::InheritableDoubleBuilder* flute = b->GetTLFluteLNBuilder();
        CB::InheritableDoubleBuilder* neck = b->GetTLShankDiaBuilder();
        CB::InheritableDoubleBuilder* diameter = b->GetTLDiameterBuilder();
        // Set without notifying; then the one changed is set again, which notifies.
        for (CB::InheritableDoubleBuilder* v : {diameter, flute, neck})
            v->SetUnconvertedValue(v == diameter ? c.diameter : v == flute ? c.flute : c.neck);
        // Counted after the silent setup, so that only the one notifying edit can add a check.
        const std::size_t checks = HOST_spherical_mill_checks().size();
        CB::InheritableDoubleBuilder* changed = c.changed == 0 ? flute : c.changed == 1 ? neck : diameter;
        changed->SetValue(changed == diameter ? c.diameter : changed == flute ? c.flute : c.neck);
        EXPECT_EQ(HOST_spherical_mill_checks().size(), checks);
        // Only the values that were not edited are compared. The edited one may hold a NaN, which
        // is not equal even to itself.
        if (changed != neck) {
            EXPECT_EQ(neck->GetValue(), c.neck);
        }
        if (changed != flute) {
            EXPECT_EQ(flute->GetValue(), c.flute);
        }
        b->destroy();
    }
}

TEST_F(MillToolsTest, SphericalSyncIsUndoneWithTheEdit)
{
    CB::MillToolBuilder* b = Spherical();
    b->SetSkipValidationOnCommit(true);
    UNDO_PYX_mark_t m = f.mark();
    b->GetTLFluteLNBuilder()->SetValue(2.5);
    // This edit lies outside the sync's domain, since the neck of about 8.66 is now larger than
    // the diameter. The undo therefore has to take back one edit that moved the neck and one that
    // moved nothing else.
    b->GetTLDiameterBuilder()->SetValue(8);
    f.undo_to(m);
    EXPECT_EQ(b->GetTLFluteLNBuilder()->GetValue(), 5);
    EXPECT_EQ(b->GetTLShankDiaBuilder()->GetValue(), 10);
    EXPECT_EQ(b->GetTLDiameterBuilder()->GetValue(), 10);
    // The registration survives the undo.
    b->GetTLFluteLNBuilder()->SetValue(2.5);
    EXPECT_NEAR(b->GetTLShankDiaBuilder()->GetValue(), 8.660254, 1e-6);
    b->destroy();
}

// The (call, item) of the journal lines about the mill's own items, in order.
std::vector<std::pair<std::string, int>> MillItemLines(const Lines& lines)
{
    std::vector<std::pair<std::string, int>> out;
    for (const std::string& line : lines) {
        // Lines without an item number, such as "CUTTER_remove_libref(T1)", do not contain this
        // text and are skipped.
        const auto open = line.find("(T1, ");
        if (open == std::string::npos)
            continue;
        // The searched text is 5 characters long, so the number starts at open + 5, and atoi stops
        // at the first character after the digits. Text that is no number gives 0, which the range
        // below drops.
        const int item = std::atoi(line.c_str() + open + 5);
        if ((item >= 1004 && item <= 1010) || item == 7357)
            out.emplace_back(line.substr(0, open), item);
    }
    return out;
}

TEST_F(MillToolsTest, CommitWritesEachValueAfterItsLibraryCheck)
{
    HOST_set_library_tool(tool, true);
    tool->set_int(1042, 0); // a direction of its own: writing it again keeps the link
    tool->set_real(1000, 10);
    tool->set_real(1005, 1);
    tool->set_real(1004, 0.2);
    CB::MillToolBuilder* b = Mill(3);
    // The tool holds the tip angle in radians and the builder shows degrees: 0.2 becomes about
    // 11.46.
    EXPECT_DOUBLE_EQ(b->GetTLTipAngBuilder()->GetValue(), 0.2 * 57.29577951308232);
    // The ask_real lines examined below depend on this trace. It is on only around this commit, so
    // that reads do not fill the journals of other tests.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    b->commit();
    const Lines lines = Fixture::journal_lines();
    HOST_read_trace_enable(false);
    EXPECT_TRUE(CUTTER_is_library_tool(tool));

    // Each item: the library check's read first, its write last, one item after the other.
    const std::vector<int> order = {1005, 1004, 1006, 1007, 1008, 1009, 1010, 7357};
    const auto calls = MillItemLines(lines);
    std::vector<int> written;
    // From each write, walk back over the unbroken run of calls about the same item; that run has
    // to start with a read. If calls about another item came in between, the run would be cut
    // short and start with something else, so this also proves that the items are not interleaved.
    for (std::size_t k = 0; k < calls.size(); ++k) {
        if (calls[k].first != "commit_real")
            continue;
        written.push_back(calls[k].second);
        const int item = calls[k].second;
        std::size_t first = k;
        while (first > 0 && calls[first - 1].second == item)
            --first;
        EXPECT_EQ(calls[first].first, "ask_real") << item;
    }
    // Comparing the whole list checks the order and also that each item is written exactly once.
    // Note that 1005 comes before 1004.
    EXPECT_EQ(written, order);
    const auto set = std::find(lines.begin(), lines.end(), "CUTTER_set_subtype(T1, 3)");
    ASSERT_NE(set, lines.end());
    // The subtype has to be on the CUTTER before the first of the mill's values is read for its
    // library check.
    EXPECT_LT(set - lines.begin(), std::find(lines.begin(), lines.end(), "ask_real(T1, 1005)") - lines.begin());
    // Nothing edited: every value is written as unchanged, the tip angle in radians.
    for (const std::string& line : lines) {
        // rfind with position 0 is a test for the prefix. Passing the single line through
        // MillItemLines reuses its item filter, so writes of other items are not held to this
        // rule.
        if (line.rfind("commit_real(", 0) == 0 && !MillItemLines({line}).empty()) {
            EXPECT_NE(line.find(", unchanged, "), std::string::npos) << line;
        }
    }
    // The angle has been to degrees and back, and the stored value has to survive that.
    EXPECT_DOUBLE_EQ(tool->ask_real(1004), 0.2);
    b->destroy();
}

TEST_F(MillToolsTest, ANewSubtypeBreaksTheLinkAndABallTakesHalfTheDiameter)
{
    for (int subtype : {4, 6}) {
        SCOPED_TRACE(subtype);
        CUTTER* t = f.tool("T");
        HOST_set_library_tool(t, true);
        // As in the test above, a stored direction keeps that item from breaking the link, which
        // leaves the new subtype as the cause.
        t->set_int(1042, 0);
        t->set_string(1067, "LIB");
        t->set_real(1000, 10);
        t->set_real(1005, 1);
        CB::MillToolBuilder* b = Mill(1, t);
        b->SetSkipValidationOnCommit(true);
        // Both subtypes replace the corner radius by half the diameter: the stored 1 becomes 10 /
        // 2 = 5, in the builder as well as on the tool.
        b->SetCutterSubtype(static_cast<CB::JA_MILL_TOOL_BUILDER_cutter_subtypes>(subtype));
        b->commit();
        EXPECT_EQ(CUTTER_ask_subtype(t), subtype);
        EXPECT_FALSE(CUTTER_is_library_tool(t));
        EXPECT_STREQ(b->GetTLLibref(), "");
        EXPECT_EQ(b->GetTLCor1RadBuilder()->GetValue(), 5);
        EXPECT_EQ(t->ask_real(1005), 5);
        b->destroy();
    }
    // The same subtype keeps the link and the radius.
    HOST_set_library_tool(tool, true);
    tool->set_int(1042, 0);
    tool->set_real(1000, 10);
    tool->set_real(1005, 1);
    // Subtype 1 is what the CUTTER already has, so the commit finds no change and has no reason to
    // touch the link or the radius of 1.
    CB::MillToolBuilder* b = Mill(1);
    b->commit();
    EXPECT_TRUE(CUTTER_is_library_tool(tool));
    EXPECT_EQ(tool->ask_real(1005), 1);
    b->destroy();
}

TEST_F(MillToolsTest, ALaterCommitOfTheSameBuilderKeepsTheNewLink)
{
    HOST_set_library_tool(tool, true);
    tool->set_string(1067, "LIB");
    tool->set_real(1000, 10);
    CB::MillToolBuilder* b = Mill(1);
    b->SetSkipValidationOnCommit(true);
    b->SetCutterSubtype(CB::JA_MILL_TOOL_BUILDER_cutter_subtypes_ball);
    b->commit();
    EXPECT_FALSE(CUTTER_is_library_tool(tool));
    // Tool and builder both hold the ball by now, so the second commit has no new subtype to react
    // to. If it reacted to the earlier change again, it would remove the reference set here.
    b->SetTLLibref("LIB2");
    const std::vector<std::string> lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CUTTER_remove_libref(T1)"), 0);
    char text[64] = {};
    tool->ask_string(1067, text, sizeof text);
    EXPECT_STREQ(text, "LIB2");
    b->destroy();
}

// A value edited away from the library's breaks the link within the commit: the library reference the commit wrote
// goes with the catalogue number, and the first reference is kept, so that the next commit changes nothing.
TEST_F(MillToolsTest, ALinkBrokenByAValueLeavesNothingForTheNextCommit)
{
    HOST_set_library_tool(tool, true);
    tool->set_int(1042, 0);
    tool->set_string(1067, "LIB");
    tool->set_string(1043, "CAT");
    tool->set_real(1000, 10);
    tool->set_real(1005, 1);
    CB::MillToolBuilder* b = Mill(1);
    b->SetSkipValidationOnCommit(true);
    // The only difference from the stored values: the radius goes from 1 to 2 while subtype and
    // direction stay the same, so nothing else can break the link.
    b->GetTLCor1RadBuilder()->SetValue(2);
    struct Stored {
        bool libref;
        std::string first, catalogue;
        // The defaulted comparison covers all three fields, so one EXPECT_EQ shows whether the
        // second commit changed anything.
        bool operator==(const Stored&) const = default;
    };
    auto stored = [&] {
        char first[64] = {}, catalogue[64] = {};
        tool->ask_string(1085, first, sizeof first);
        tool->ask_string(1043, catalogue, sizeof catalogue);
        // Item 1067 is tested for having a value at all, because an empty text would look the same
        // as a removed one.
        return Stored{tool->has_value(1067), first, catalogue};
    };
    b->commit();
    EXPECT_FALSE(CUTTER_is_library_tool(tool));
    EXPECT_STREQ(b->GetTLLibref(), "");
    const Stored afterFirst = stored();
    EXPECT_EQ(afterFirst, (Stored{false, "LIB", ""}));
    b->commit();
    EXPECT_EQ(stored(), afterFirst);
    b->destroy();
}

TEST_F(MillToolsTest, CheckAnswersBecomeErrorNumbers)
{
    // No CUTTER: the kinds' checks answer 1.
    NCGRP* group = f.group("G");
    // A braced list needs one element type, hence the casts to the common base.
    for (CB::MillingToolBuilder* b :
         {static_cast<CB::MillingToolBuilder*>(CB::MillToolBuilderFactory::Create(group)),
          static_cast<CB::MillingToolBuilder*>(CB::BarrelToolBuilderFactory::Create(group)),
          static_cast<CB::MillingToolBuilder*>(CB::TToolBuilderFactory::Create(group))}) {
        EXPECT_EQ(b->validate_nothrow(), 3776001);
        b->destroy();
    }
    EXPECT_TRUE(HOST_um025r_calls().empty());

    CB::MillToolBuilder* b = Mill(1);
    // A positive answer is added to 3776000, so 5 becomes 3776005. The commit runs the same
    // validation and raises that number, as skipping was not requested. A negative answer such as
    // -3 counts as passed.
    HOST_script_um025r(5);
    EXPECT_EQ(b->validate_nothrow(), 3776005);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3776005);
    HOST_script_um025r(-3);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The type changes after the builder was made, so the validation has to look at the CUTTER's
    // current type. The unchanged call count shows that um025r is not even asked.
    HOST_set_tool_type(tool, 15, 1); // not checked at all
    HOST_script_um025r(5);
    const std::size_t calls = HOST_um025r_calls().size();
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(HOST_um025r_calls().size(), calls);
    // Reset because a positive answer from um025r would end the validation before the checks
    // scripted below are reached.
    HOST_script_um025r(0);
    b->destroy();

    // The chamfer and spherical checks come after um025r, for their subtypes only.
    struct Case {
        int subtype;
        // The two scripted answers and the number validation should return. Giving both checks an
        // answer shows which one is asked: with 7 and 9, subtype 6 returns 3776009 and subtype 2
        // returns 0.
        int chamfer, spherical, expected;
    };
    for (const Case& c : {Case{5, 7, 0, 3776007}, Case{5, -1, 9, 0}, Case{6, 7, 9, 3776009}, Case{2, 7, 9, 0}}) {
        SCOPED_TRACE(c.subtype);
        HOST_script_chamfer_mill_check(c.chamfer);
        HOST_script_spherical_mill_check(c.spherical);
        CB::MillToolBuilder* m = Mill(c.subtype, f.tool("T"));
        EXPECT_EQ(m->validate_nothrow(), c.expected);
        m->destroy();
    }
    HOST_script_um025r(2); // before the kinds' own checks
    CB::MillToolBuilder* m = Mill(5, f.tool("T"));
    const std::size_t chamfers = HOST_chamfer_mill_checks().size();
    EXPECT_EQ(m->validate_nothrow(), 3776002);
    EXPECT_EQ(HOST_chamfer_mill_checks().size(), chamfers);
    m->destroy();

    // One script serves the barrel and the T-cutter. um025r is still scripted to answer 2, so
    // getting 3776003 shows that the number comes from their own check.
    HOST_script_barrel_or_t_check(3);
    for (CB::MillingToolBuilder* k : {static_cast<CB::MillingToolBuilder*>(CB::BarrelToolBuilderFactory::Create(tool)),
                                      static_cast<CB::MillingToolBuilder*>(CB::TToolBuilderFactory::Create(tool))}) {
        EXPECT_EQ(k->validate_nothrow(), 3776003);
        k->destroy();
    }
    HOST_script_barrel_or_t_check(-8);
    CB::BarrelToolBuilder* barrel = CB::BarrelToolBuilderFactory::Create(tool);
    EXPECT_EQ(barrel->validate_nothrow(), 0);
    barrel->destroy();
}

// A mill of every value set, one distinct number per item.
void SetMillValues(CUTTER* t)
{
    // Because no two numbers are the same, a record entry filled from the wrong item cannot match
    // by chance. Call this before the builder is created, as the tests do.
    const std::pair<int, double> values[] = {{1000, 10}, {1001, 40}, {1002, 20}, {1003, 0.1}, {1004, 0.3},
                                             {1005, 1.5}, {1006, 3.5}, {1007, 1.25}, {1008, 0.75}, {1009, 2.5},
                                             {1010, 6.5}, {1012, 8}, {1013, 0.5}, {1014, 0.25}, {7357, 1.75}};
    for (auto [item, value] : values)
        t->set_real(item, value);
    t->set_int(1017, 4);
}

TEST_F(MillToolsTest, RecordsOfEachSubtype)
{
    // Written as the same two multiplications instead of plain 0.1, so that the expected value
    // carries the same rounding as the one in the record.
    const double taper = 0.1 * 57.29577951308232 * kMillToolsRad; // shown in degrees, sent in radians
    const double tip = 0.3 * 57.29577951308232 * kMillToolsRad;
    struct Case {
        int subtype;
        std::map<int, double> reals; // besides [0] diameter, [2] length, [3] taper, [7] flute length
    };
    // Each subtype sends only the entries it uses. The ball and the spherical mill send half the
    // diameter, 5, as corner radius although 1.5 is stored. The chamfer mill sends a tip angle of
    // 0 instead of the stored 0.3. The ball sends no tip angle at all.
    const Case cases[] = {
        {1, {{1, 1.5}, {4, tip}}},
        {2, {{1, 1.5}, {4, tip}, {5, 3.5}, {6, 1.25}}},
        {3, {{1, 1.5}, {4, tip}, {5, 3.5}, {6, 1.25}, {9, 0.75}, {10, 2.5}, {11, 6.5}}},
        {4, {{1, 5}}},
        {5, {{1, 1.5}, {4, 0}, {12, 1.75}}},
        {6, {{1, 5}, {4, tip}, {13, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtype);
        CUTTER* t = f.tool("T");
        SetMillValues(t);
        CB::MillToolBuilder* b = Mill(c.subtype, t);
        const std::size_t chamfers = HOST_chamfer_mill_checks().size();
        const std::size_t spheres = HOST_spherical_mill_checks().size();
        EXPECT_EQ(b->validate_nothrow(), 0);

        std::map<int, double> reals = c.reals;
        reals[0] = 10;
        reals[2] = 40;
        reals[3] = taper;
        reals[7] = 20;
        double expected[15];
        for (int k = 0; k < 15; ++k)
            expected[k] = reals.count(k) ? reals[k] : kMillToolsUnset;

        const HOST_MillKindCheck& legacy = HOST_um025r_calls().back();
        EXPECT_EQ(legacy.type, kMillToolsMillType);
        EXPECT_EQ(legacy.ints[0], kMillToolsMillType);
        EXPECT_EQ(legacy.ints[1], kMillToolsMillType);
        // The record has the subtype counted from 0, so subtypes 1 to 6 arrive as 0 to 5.
        EXPECT_EQ(legacy.ints[6], c.subtype - 1);
        EXPECT_EQ(legacy.ints[7], 4);
        // Without values of their own the registers, Z offset and tool number stay unset; direction 0 too.
        for (int k : {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14})
            EXPECT_EQ(legacy.ints[k], kMillToolsUnset) << k;
        // The um025r record is the 15-entry one rearranged: flute length and Z offset move up to 5
        // and 6, entry 7 stays unset, the second corner's values close the list, and both angles
        // turn into degrees. Entries 12 and 13, chamfer length and neck, have no place in it. An
        // unset angle is multiplied too.
        const double record13[13] = {expected[0],        expected[1], expected[2], expected[3] * kMillToolsDeg,
                                     expected[4] * kMillToolsDeg, expected[7], expected[8], kMillToolsUnset,
                                     expected[5],        expected[6], expected[9], expected[10],
                                     expected[11]};
        for (int k = 0; k < 13; ++k)
            EXPECT_DOUBLE_EQ(legacy.reals[k], record13[k]) << k;

        // Only these two subtypes get a second check, exactly one per validation. It sees all 15
        // entries in their own order, with the angles still in radians.
        if (c.subtype == 5 || c.subtype == 6) {
            const auto& checks = c.subtype == 5 ? HOST_chamfer_mill_checks() : HOST_spherical_mill_checks();
            ASSERT_EQ(checks.size(), (c.subtype == 5 ? chamfers : spheres) + 1);
            for (int k = 0; k < 15; ++k)
                EXPECT_DOUBLE_EQ(checks.back().reals[k], expected[k]) << k;
        } else {
            EXPECT_EQ(HOST_chamfer_mill_checks().size(), chamfers);
            EXPECT_EQ(HOST_spherical_mill_checks().size(), spheres);
        }
        b->destroy();
    }
}

TEST_F(MillToolsTest, TheBallHasNoTipAngleAndTheCommonEntriesFollowTheTool)
{
    // Subtype 4 leaves real[4] unset: the legacy record then carries it converted like a set one.
    CB::MillToolBuilder* b = Mill(4);
    b->validate_nothrow();
    // The filler is treated as an angle, so the entry holds about -53800.7 instead of -939. Code
    // that looks for -939 would not recognise it as unset.
    EXPECT_DOUBLE_EQ(HOST_um025r_calls().back().reals[4], -939 * kMillToolsDeg);
    b->destroy();

    CUTTER* t = f.tool("T");
    t->set_real(1034, 2.5);
    t->set_int(1040, 7);
    t->set_int(1041, 8);
    t->set_int(1038, 9);
    // A direction other than 0 is passed on, whereas RecordsOfEachSubtype finds that entry unset
    // for direction 0.
    t->set_int(1042, 2);
    b = Mill(1, t);
    b->validate_nothrow();
    const HOST_MillKindCheck& legacy = HOST_um025r_calls().back();
    EXPECT_EQ(legacy.reals[6], 2.5); // real[8], the Z offset
    EXPECT_EQ(legacy.ints[2], 7);
    EXPECT_EQ(legacy.ints[3], 8);
    EXPECT_EQ(legacy.ints[5], 2);
    EXPECT_EQ(legacy.ints[11], 9);
    b->destroy();
}

TEST_F(MillToolsTest, BarrelIsCheckedAsStored)
{
    SetMillValues(tool);
    tool->set_real(1011, 30);
    tool->set_real(1015, 12);
    HOST_set_tool_type(tool, 7, 1);
    CB::BarrelToolBuilder* b = CB::BarrelToolBuilderFactory::Create(tool);
    EXPECT_EQ(b->GetTLBarrelRadBuilder()->GetValue(), 30);
    EXPECT_EQ(b->GetTLYcenBarrelBuilder()->GetValue(), 12);
    // These edits live only in the builder. The record below still has 30 and 12, because the
    // barrel's check reads the values stored on the tool; 50 and 20 reach the tool with the
    // commit.
    b->GetTLBarrelRadBuilder()->SetValue(50);
    b->GetTLYcenBarrelBuilder()->SetValue(20);
    EXPECT_EQ(b->validate_nothrow(), 0);
    const HOST_MillKindCheck& check = HOST_barrel_or_t_checks().back();
    EXPECT_EQ(check.type, 7);
    // The layout differs from the mill's: length is entry 4 and flute length entry 5, with the
    // barrel radius in 1 and its centre in 6. Entry 8 stays unset because this tool has no Z
    // offset.
    const std::map<int, double> reals = {{0, 10}, {1, 30}, {2, 0.5}, {3, 0.25}, {4, 40}, {5, 20}, {6, 12}, {7, 8}};
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(check.reals[k], reals.count(k) ? reals.at(k) : kMillToolsUnset) << k;
    EXPECT_EQ(check.ints[0], 7);
    EXPECT_EQ(check.ints[6], 0);
    EXPECT_EQ(check.ints[7], 4);

    // The commit writes the edited barrel after the base's values.
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    const auto at = [&](const std::string& prefix) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    // Has to be asserted first: for a missing line the search returns lines.end(), and the
    // comparison after this one would hold without proving anything.
    ASSERT_NE(at("commit_real(T1, 1011"), lines.end());
    EXPECT_LT(at("set_logical(T1, 1183"), at("commit_real(T1, 1011"));
    EXPECT_LT(at("commit_real(T1, 1011"), at("commit_real(T1, 1015"));
    EXPECT_EQ(tool->ask_real(1011), 50);
    EXPECT_EQ(tool->ask_real(1015), 20);
    b->destroy();
}

TEST_F(MillToolsTest, TCutterRecord)
{
    SetMillValues(tool);
    tool->set_real(1034, 1.5);
    HOST_set_tool_type(tool, 8, 1);
    CB::TToolBuilder* b = CB::TToolBuilderFactory::Create(tool);
    EXPECT_EQ(b->validate_nothrow(), 0);
    const HOST_MillKindCheck& check = HOST_barrel_or_t_checks().back();
    EXPECT_EQ(check.type, 8);
    // The same layout as the barrel's, with entries 1 and 6 left unset for the barrel-only values
    // and the Z offset in entry 8.
    const std::map<int, double> reals = {{0, 10}, {2, 0.5}, {3, 0.25}, {4, 40}, {5, 20}, {7, 8}, {8, 1.5}};
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(check.reals[k], reals.count(k) ? reals.at(k) : kMillToolsUnset) << k;
    EXPECT_EQ(check.ints[7], 4);
    b->destroy();
}

TEST_F(MillToolsTest, UndoOfTheValuesLeavesBuilderAndToolAsBefore)
{
    SetMillValues(tool);
    CB::MillToolBuilder* b = Mill(3);
    b->SetSkipValidationOnCommit(true);
    UNDO_PYX_mark_t m = f.mark();
    for (CB::InheritableDoubleBuilder* v :
         {b->GetTLCor1RadBuilder(), b->GetTLTipAngBuilder(), b->GetTLXCenCor1Builder(), b->GetTLYCenCor1Builder(),
          b->GetTLCor2RadBuilder(), b->GetTLXcenCor2Builder(), b->GetTLYcenCor2Builder(),
          b->GetTLChamferLengthBuilder()})
        v->SetValue(99);
    b->SetCutterSubtype(CB::JA_MILL_TOOL_BUILDER_cutter_subtypes_ball);
    b->commit();
    // Item 1008 is the one to look at, because a change to the ball overwrites the radius in 1005
    // with half the diameter.
    EXPECT_EQ(tool->ask_real(1008), 99);
    // One undo has to reach both sides: the values edited in the builder and what the commit wrote
    // to the CUTTER, its subtype included.
    f.undo_to(m);
    EXPECT_EQ(b->GetTLCor2RadBuilder()->GetValue(), 0.75);
    EXPECT_EQ(b->GetTLCor1RadBuilder()->GetValue(), 1.5);
    EXPECT_EQ(tool->ask_real(1008), 0.75);
    EXPECT_EQ(tool->ask_real(1005), 1.5);
    EXPECT_EQ(CUTTER_ask_subtype(tool), 3);
    b->destroy();
}

// A stored subtype of INT_MIN goes into the check's record without an overflow.
TEST_F(MillToolsTest, TheSmallestSubtypeReachesTheChecks)
{
    // The record carries the subtype less 1, and INT_MIN - 1 does not fit an int; signed overflow
    // is undefined behaviour in C++. The test expects the validation to finish with 0 and does not
    // compare the record's entry.
    CUTTER_set_subtype(tool, INT_MIN);
    CB::BarrelToolBuilder* barrel = CB::BarrelToolBuilderFactory::Create(tool);
    EXPECT_EQ(barrel->validate_nothrow(), 0);
    barrel->destroy();
}

} // namespace
