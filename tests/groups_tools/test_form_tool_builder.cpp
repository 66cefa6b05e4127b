// The form tool and its edges: the edge table (rows in use, the one extra row a full table takes, deleting),
// the check that has the core build the outline and leaves the tool's items as they were, and the commit in order.
#include "corvane/param.hpp"
#include "corvane/turn_shape.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"
#include "groups_tools/CamBuilder_FormToolBuilder.hpp"
#include "hambry/cmem.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using Values = std::vector<double>;
using mtest::Fixture;
// Pi divided by 180. The tool keeps edge angles in radians and the builder takes and answers
// degrees, so a stored 20 * this constant is read back as 20.
constexpr double kFormToolBuilderToRadians = 0.017453292519943285;

// Reads a whole array item of the tool into a vector sized by the item's own length, so a test
// also sees stored rows that are not in use.
Values Array(const PARAM* param, int item)
{
    Values values(static_cast<std::size_t>(param->ask_array_length(item)));
    // An item of length 0 is not read at all: data() of an empty vector need not point anywhere.
    if (!values.empty())
        param->ask_double_array(item, -1, values.data());
    return values;
}

// gtest makes a new fixture object for each TEST_F, so every test starts from the table written in
// SetUp, whatever an earlier one committed.
class FormToolTest : public ::testing::Test {
protected:
    Fixture f;
    // Declared after f because its initialiser uses f, and members are initialised in the order of
    // their declaration.
    CUTTER* tool = f.tool("T1");

    // Five rows, three of them in use.
    void SetUp() override
    {
        tool->set_real(1106, 1);
        // The three arrays are parallel columns: row 2, counted from 0, has radius 3, angle 30
        // degrees and length 13.
        const Values radii = {1, 2, 3, 4, 5};
        const Values angles = {10 * kFormToolBuilderToRadians, 20 * kFormToolBuilderToRadians, 30 * kFormToolBuilderToRadians, 40 * kFormToolBuilderToRadians, 50 * kFormToolBuilderToRadians};
        const Values lengths = {11, 12, 13, 14, 15};
        tool->set_length_array(1170, 5, radii.data());
        tool->set_double_array(1171, 5, angles.data());
        tool->set_length_array(1172, 5, lengths.data());
        // The count says how many of the stored rows are in use. Rows 3 and 4 are stored but
        // unused, so two rows can be created before the table is full.
        tool->set_int(1174, 3);
        tool->set_real(1114, 2);
    }
    // A null argument means the fixture's tool, so the refusal of a null PARAM has to be tested on
    // the factory itself.
    CB::FormToolBuilder* Create(PARAM* param = nullptr) { return CB::FormToolBuilderFactory::Create(param ? param : tool); }
};

TEST(FormTool, RegistrationJournalNamesAndNullParams)
{
    Fixture f;
    struct Case {
        const char* name;
        int* classId;
        const char* parent;
        int attributes;
        std::function<VORN::OM::Object*(PARAM*)> create;
        // Written out for each class because it does not follow from the name: the form tool's
        // message speaks of TurnToolBuilder.
        const char* text;
    };
    const Case cases[] = {
        {"FormToolBuilder", &CB::FormToolBuilderClassId, "VORN::CamBuilder::TurningToolBuilder", 1,
         [](PARAM* p) -> VORN::OM::Object* { return CB::FormToolBuilderFactory::Create(p); },
         "TurnToolBuilder class received no PARAM object."},
        {"FormEdgesBuilder", &CB::FormEdgesBuilderClassId, "VORN::CamBuilder::CamCiBaseBuilder", 8,
         [](PARAM* p) -> VORN::OM::Object* { return CB::FormEdgesBuilderFactory::Create(p); },
         "FormEdgesBuilder class received no PARAM object."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the failing create and compared after it: a refused create must leave no
        // half-made object alive.
        const int live = HOST_live_object_count();
        auto e = mtest::Raised([&] { c.create(nullptr); });
        EXPECT_EQ(e.Number(), -1);
        EXPECT_EQ(e.Message(), std::string(c.text));
        EXPECT_EQ(e.File(), std::string("CamBuilder_") + c.name);
        EXPECT_EQ(HOST_live_object_count(), live);
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        EXPECT_EQ(info.parent, c.parent);
        EXPECT_EQ(info.attributeCount, c.attributes);
    }
    CB::FormToolBuilder* b = CB::FormToolBuilderFactory::Create(f.tool("T"));
    char* name = b->ask_journal_class_name();
    EXPECT_EQ(std::string(name), "CAM.FormToolBuilder");
    // The name is handed over to the caller, who releases it with SM_free once it has been
    // compared.
    SM_free(name);
    name = b->GetFormEdgesBuilder()->ask_journal_class_name();
    EXPECT_EQ(std::string(name), "CAM.FormEdgesBuilder");
    SM_free(name);
    EXPECT_FALSE(b->IsHolderSupported());
    b->destroy();
}

TEST_F(FormToolTest, EdgeTableRowsInUseAndTheOneExtraRowOfAFullTable)
{
    CB::FormToolBuilder* b = Create();
    CB::FormEdgesBuilder* e = b->GetFormEdgesBuilder();
    // The maximum comes from the length of the stored columns, 5, and the displayed number from
    // the count item, 3.
    EXPECT_EQ(e->GetMaxFormEdgeNumer(), 5);
    EXPECT_EQ(e->GetDisplayFormEdgesNum(), 3);

    // GetAllFormEdges allocates one array per column, holding just the rows in use, and the caller
    // frees all three. The assertion on the count guards the reads up to index 2.
    double* radii = nullptr;
    double* angles = nullptr;
    double* lengths = nullptr;
    ASSERT_EQ(e->GetAllFormEdges(&radii, &angles, &lengths), 3);
    EXPECT_EQ(Values(radii, radii + 3), (Values{1, 2, 3}));
    // Compared with a margin, since the degrees went to radians in SetUp and back again in the
    // builder.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(angles[i], 10.0 * (i + 1), 1e-12);
    EXPECT_EQ(Values(lengths, lengths + 3), (Values{11, 12, 13}));
    SM_free(radii);
    SM_free(angles);
    SM_free(lengths);

    // Values no row has, so that r shows whether a refused call touched its outputs.
    double r = -1, a = -1, l = -1;
    // Outputs passed as null are skipped, so a caller can ask for the angle alone.
    EXPECT_TRUE(e->GetFormEdges(1, nullptr, &a, nullptr));
    EXPECT_NEAR(a, 20, 1e-12);
    // The valid indices are 0 to 2. Index 3 is refused although the tool stores a row there,
    // because the rows in use set the bound.
    for (int outside : {-1, 3})
        EXPECT_FALSE(e->GetFormEdges(outside, &r, &a, &l)) << outside;
    EXPECT_EQ(r, -1);
    for (int outside : {-1, 3})
        EXPECT_FALSE(e->Modify(outside, 9, 9, 9)) << outside;
    EXPECT_TRUE(e->Modify(2, 7, 70, 17));

    // Create answers the index of the new row: 3 and 4 take the two unused places.
    EXPECT_EQ(e->Create(6, 60, 16), 3);
    EXPECT_EQ(e->Create(7, 70, 17), 4);
    EXPECT_EQ(e->Create(8, 80, 18), 5); // a full table takes one more
    // The row after the extra one is refused, and the displayed number stays at 6.
    auto raised = mtest::Raised([&] { e->Create(9, 90, 19); });
    EXPECT_EQ(raised.Number(), 3775001);
    EXPECT_EQ(raised.Message(), std::string("beyond the maximum number of udt section"));
    EXPECT_EQ(e->GetDisplayFormEdgesNum(), 6);

    e->SetSkipValidationOnCommit(true);
    e->CommitTo();
    // Traced by row: 1 and 2 are untouched, 3 became 7 through Modify, the stored 4 and 5 were
    // replaced by the created 6 and 7, and 8 is the extra row that lengthens the column to 6.
    EXPECT_EQ(Array(tool, 1170), (Values{1, 2, 7, 6, 7, 8}));
    EXPECT_EQ(tool->ask_int(1174), 6);
    b->destroy();
}

TEST_F(FormToolTest, DeleteMovesTheLaterRowsDownAndKeepsTheOldLastRow)
{
    CB::FormToolBuilder* b = Create();
    CB::FormEdgesBuilder* e = b->GetFormEdgesBuilder();
    for (int outside : {-1, 3})
        EXPECT_FALSE(e->Delete(outside)) << outside;
    EXPECT_TRUE(e->Delete(0));
    EXPECT_EQ(e->GetDisplayFormEdgesNum(), 2);
    double r = 0;
    // The former row 2 with radius 3 now answers at index 1, and index 2 is outside although its
    // values are still held.
    EXPECT_TRUE(e->GetFormEdges(1, &r, nullptr, nullptr));
    EXPECT_EQ(r, 3);
    EXPECT_FALSE(e->GetFormEdges(2, &r, nullptr, nullptr));
    e->SetSkipValidationOnCommit(true);
    e->CommitTo();
    // Only the rows in use shift: 1, 2, 3 becomes 2, 3, 3, with the old last value left in place,
    // and the unused 4 and 5 stay. The column keeps its length of 5.
    EXPECT_EQ(Array(tool, 1170), (Values{2, 3, 3, 4, 5}));
    EXPECT_EQ(Array(tool, 1172), (Values{12, 13, 13, 14, 15}));
    b->destroy();
}

TEST_F(FormToolTest, ChecksInOrderAndTheToolAsItWasAfterwards)
{
    const double t = EQ_ask_length_tolerance();
    // The cutting edge length fails before the rows.
    tool->set_real(1114, -2 * t);
    // Both conditions fail at once here, so the number answered shows which check runs first.
    tool->set_int(1174, 0);
    CB::FormToolBuilder* b = Create();
    EXPECT_EQ(b->validate_nothrow(), 3777401);
    b->destroy();
    // A length of -t is still within the tolerance, where -2t was not, so the check goes on to the
    // rows and answers for the missing ones.
    tool->set_real(1114, -t);
    b = Create();
    EXPECT_EQ(b->validate_nothrow(), 3777400);
    b->destroy();
    tool->set_real(1114, 2);
    tool->set_int(1174, 3);

    struct Case {
        const char* what;
        Values gaps;
        bool selfIntersecting;
        int expected;
        Lines chainCalls;
    };
    // Closed chains go straight to the intersection check. Open ones get one CHAIN_close for each
    // gap with 1e-08; the last gap, 1e-7, is wider than that and the check still answers 0.
    const Case cases[] = {
        {"closed", {0}, false, 0, {"CHAIN_all_chains_are_closed(true)", "CHAIN_has_self_intersections(false)"}},
        {"self-intersecting", {0}, true, 3776399,
         {"CHAIN_all_chains_are_closed(true)", "CHAIN_has_self_intersections(true)"}},
        {"open chains closed node by node", {0, 5e-9, 1e-7}, false, 0,
         {"CHAIN_all_chains_are_closed(false)", "CHAIN_close(1, 1e-08)", "CHAIN_close(2, 1e-08)",
          "CHAIN_close(3, 1e-08)", "CHAIN_has_self_intersections(false)"}},
    };
    // The 3 and the 4 come back as arguments of CUTTER_create_turn_shape in the journal.
    HOST_set_turn_shape_settings(tool, 3, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HOST_script_turn_shape(c.gaps, c.selfIntersecting);
        b = Create();
        CB::FormEdgesBuilder* e = b->GetFormEdgesBuilder();
        // Edits that were not committed: the check has to put them on the tool for the core and
        // take them off again, which the comparison with the text taken next would show.
        ASSERT_TRUE(e->Modify(0, 9, 90, 19));
        ASSERT_EQ(e->Create(6, 60, 16), 3);
        const std::string before = HOST_param_text(tool);
        const bool insertAngleOwn = tool->has_local_value(1029);
        const int pools = HOST_cmem_pools_alive();
        Lines lines;
        lines = Fixture::journal_of([&] { EXPECT_EQ(b->validate_nothrow(), c.expected); });
        EXPECT_EQ(HOST_param_text(tool), before);
        EXPECT_EQ(tool->has_local_value(1029), insertAngleOwn);
        EXPECT_EQ(HOST_cmem_pools_alive(), pools);
        // The pool for the shape must be gone after the failing case too, not only after the good
        // ones.
        EXPECT_EQ(HOST_cmem_pools_alive("create_cutter: Pool for the shape of form tool"), 0);

        // The edges reach the tool before the core builds the outline from them.
        const auto create = std::find(lines.begin(), lines.end(), "CUTTER_create_turn_shape(T1, 3, true, 4)");
        ASSERT_NE(create, lines.end());
        // The search stops at the creating call, so a result equal to create means the count was
        // not written before it. The count is 4: three rows in use and the created one.
        EXPECT_NE(std::find(lines.begin(), create, "set_int(T1, 1174, 4)"), create);
        Lines chainCalls;
        std::copy_if(create, lines.end(), std::back_inserter(chainCalls),
                     [](const std::string& l) { return l.rfind("CHAIN_", 0) == 0; });
        EXPECT_EQ(chainCalls, c.chainCalls);
        b->destroy();
    }
}

TEST_F(FormToolTest, CommitWritesTheEdgesAfterTheBaseInRadians)
{
    CB::FormToolBuilder* b = Create();
    CB::FormEdgesBuilder* e = b->GetFormEdgesBuilder();
    ASSERT_TRUE(e->Modify(1, 2.5, 25, 12.5));
    // Reads enter the journal only while the trace is on. Without it the check below that item
    // 1106 is not read would hold for no reason.
    HOST_read_trace_enable(true);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    HOST_read_trace_enable(false);
    const auto baseEnd = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.rfind("commit_real(T1, 1079", 0) == 0; });
    ASSERT_NE(baseEnd, lines.end());
    // Collects the item numbers of the writes after the base: atoi starts behind "T1, " and stops
    // at the comma, so "set_int(T1, 1174, 3)" gives 1174.
    std::vector<int> written;
    for (auto k = baseEnd + 1; k != lines.end(); ++k)
        if (k->rfind("set_", 0) == 0 || k->rfind("commit_real", 0) == 0)
            written.push_back(std::atoi(k->c_str() + k->find("T1, ") + 4));
    // The count goes first, then the three columns, then the single values.
    EXPECT_EQ(written, (std::vector<int>{1174, 1170, 1171, 1172, 1029, 1114, 1106}));
    // The thickness without a look at the library.
    const auto edgesEnd = std::find_if(baseEnd, lines.end(),
                                       [](const std::string& l) { return l.rfind("set_real(T1, 1114", 0) == 0; });
    ASSERT_NE(edgesEnd, lines.end());
    EXPECT_TRUE(std::none_of(edgesEnd, lines.end(), [](const std::string& l) { return l.rfind("ask_real(T1, 1106", 0) == 0; }));

    const Values angles = Array(tool, 1171);
    ASSERT_EQ(angles.size(), 5u);
    // Exact equality holds because the builder multiplies the 25 degrees by the same factor.
    EXPECT_EQ(angles[1], 25 * kFormToolBuilderToRadians);
    EXPECT_EQ(Array(tool, 1170), (Values{1, 2.5, 3, 4, 5}));

    // The skip flag goes to the edges with the commit.
    b->SetSkipValidationOnCommit(true);
    b->commit();
    EXPECT_TRUE(e->CanSkipValidationOnCommit());
    b->destroy();
}

TEST_F(FormToolTest, OverAParamThatIsNoToolTheEdgesReadNothingAndNothingIsCommitted)
{
    // A group is a PARAM but no tool. The builders are still made, the edges hold no rows and
    // their validation answers 3775002, while the commit returns NULL_TAG without raising.
    NCGRP* g = f.group("G");
    CB::FormToolBuilder* b = Create(g);
    CB::FormEdgesBuilder* e = b->GetFormEdgesBuilder();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetDisplayFormEdgesNum(), 0);
    EXPECT_EQ(e->GetMaxFormEdgeNumer(), 0);
    EXPECT_EQ(e->validate_nothrow(), 3775002);
    EXPECT_EQ(b->GetOrientAngleBuilder(), nullptr);
    EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), Lines{});
    b->destroy();
}

TEST_F(FormToolTest, StoredArraysOfOtherLengthsAreReadSafely)
{
    const Values shorter = {1 * kFormToolBuilderToRadians, 2 * kFormToolBuilderToRadians};
    tool->set_double_array(1171, 2, shorter.data());
    CB::FormEdgesBuilder* e = CB::FormEdgesBuilderFactory::Create(tool);
    // The short angle column does not lower the maximum, which stays at the 5 rows of the other
    // two.
    EXPECT_EQ(e->GetMaxFormEdgeNumer(), 5);
    double a = -1;
    ASSERT_TRUE(e->GetFormEdges(2, nullptr, &a, nullptr));
    EXPECT_EQ(a, 0); // beyond the stored angles
    e->destroy();
}

// Columns longer than the lengths are written up to the rows: after the commit the builder answers the tables as
// stored, as one made over the tool then does, and a second commit writes the same.
TEST_F(FormToolTest, AfterACommitTheEdgesAnswerAsStored)
{
    // Angles of 0 come back from radians bit for bit.
    const Values one = {4.0}, none = {0.0};
    // The item named in longer gets three entries, while the other two columns keep one and one
    // row is in use.
    struct Case {
        const char* what;
        int longer;
        Values values;
    } const cases[] = {{"radii", 1170, {1, 2, 3}}, {"angles", 1171, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three columns are set back to one entry, as the case before left a longer one on the
        // tool.
        tool->set_length_array(1170, 1, one.data());
        tool->set_double_array(1171, 1, none.data());
        tool->set_length_array(1172, 1, one.data());
        if (c.longer == 1171)
            tool->set_double_array(c.longer, 3, c.values.data());
        else
            tool->set_length_array(c.longer, 3, c.values.data());
        tool->set_int(1174, 1);
        CB::FormEdgesBuilder* e = CB::FormEdgesBuilderFactory::Create(tool);
        e->CommitTo();
        // Made after the commit, so it reads what the commit stored. Every attribute of the two
        // builders must then agree.
        CB::FormEdgesBuilder* fresh = CB::FormEdgesBuilderFactory::Create(tool);
        const std::vector<HOST_Attribute> committed = HOST_attributes(e), read = HOST_attributes(fresh);
        ASSERT_EQ(committed.size(), read.size());
        for (std::size_t i = 0; i < committed.size(); ++i)
            EXPECT_EQ(committed[i].value, read[i].value) << committed[i].name;
        // The committed builder writes first and the fresh one second, and their journals must
        // match line for line.
        const Lines again = Fixture::journal_of([&] { e->CommitTo(); });
        EXPECT_EQ(again, Fixture::journal_of([&] { fresh->CommitTo(); }));
        fresh->destroy();
        e->destroy();
    }
}

} // namespace
