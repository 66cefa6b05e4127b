// The cut pattern of the contouring drives: codes and patterns both ways, the patterns each drive takes, the
// default, and what is written back.
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "contouring/support.hpp"
#include "corvane/param.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using CutPatternPattern = CB::JA_CUT_PATTERN_BUILDER_types;

// One builder goes through the whole table, so each row must also replace what the row before
// left. The third column is the code read back: code 9 gives pattern 17, and the way back from 17
// names 16, so 9 does not survive the round trip. In the same way code 10 becomes pattern 21 and
// comes back as 12.
TEST(ScopCutPattern, EveryCodeMapsToAPatternAndBack)
{
    Fixture f;
    CB::ScopCutPatternBuilder* b = CB::ScopCutPatternBuilderFactory::Create(ctest::Contouring(f, 100), 1713);
    // Code, pattern, code written back: 9 and 10 share their patterns with 16 and 12.
    const int table[][3] = {{0, 0, 0},    {1, 11, 1},   {2, 10, 2},   {3, 15, 3},   {4, 2, 4},    {5, 7, 5},
                            {6, 8, 6},    {7, 14, 7},   {8, 16, 8},   {9, 17, 16},  {10, 21, 12}, {11, 22, 11},
                            {12, 21, 12}, {13, 24, 13}, {14, 25, 14}, {15, 18, 15}, {16, 17, 16}, {17, 19, 17},
                            {18, 20, 18}, {19, 23, 19}, {20, 26, 20}, {21, 27, 21}, {22, 28, 22}, {23, 29, 23},
                            {24, 30, 24}, {25, 31, 25}, {26, 32, 26}, {30, 3, 30}};
    for (const auto& row : table) {
        SCOPED_TRACE(row[0]);
        ASSERT_TRUE(b->SetCutPattern(row[0]));
        EXPECT_EQ(b->GetJaCutPattern(), row[1]);
        EXPECT_EQ(b->GetCutPattern(), row[2]);
    }
    // Codes outside the table change nothing.
    for (int code : {-1, 27, 29, 31, 1000}) {
        EXPECT_FALSE(b->SetCutPattern(code)) << code;
        // Pattern 3 comes from the table's last row, code 30, so this check depends on that row
        // staying last.
        EXPECT_EQ(b->GetJaCutPattern(), 3);
    }
    // Patterns that name no code write 0.
    for (int option : {1, 4, 6, 9, 12, 13, 33, -1}) {
        b->SetJaCutPattern(static_cast<CutPatternPattern>(option));
        // Code 0 is also the proper code of pattern 0, so a written 0 does not tell the two cases
        // apart.
        EXPECT_EQ(b->GetCutPattern(), 0) << option;
    }
}

// The meaning of code 30 depends on two other items, 373 for the method and 291 for the drive.
// Patterns 5 and 3 both go back to 30, so the written code cannot show which one was chosen.
TEST(ScopCutPattern, Code30IsPattern5OnlyOnDrive35UnderMethod0)
{
    Fixture f;
    struct Case {
        int method; // -1: item 373 does not apply
        int drive;
        int pattern;
    };
    const Case cases[] = {{0, 35, 5}, {0, 30, 3}, {10, 35, 3}, {5, 35, 3}, {-1, 35, 3}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // The name takes n before it is raised, so the trace number of a failing case is also the
        // number in its name: trace 0 is S0.
        SCOPR* s = ctest::Contouring(f, c.drive, ("S" + std::to_string(n++)).c_str());
        // An item that does not apply differs from a stored 0: with drive 35 the first gives
        // pattern 3, the second pattern 5.
        if (c.method < 0)
            Fixture::not_applicable(s, {373});
        else
            s->set_int(373, c.method);
        CB::ScopCutPatternBuilder* b = CB::ScopCutPatternBuilderFactory::Create(s, 1713);
        ASSERT_TRUE(b->SetCutPattern(30));
        EXPECT_EQ(b->GetJaCutPattern(), c.pattern);
        EXPECT_EQ(b->GetCutPattern(), 30);
    }
}

TEST(ScopCutPattern, PatternsEachDriveTakes)
{
    Fixture f;
    struct Case {
        const char* name;
        int method; // -1: item 373 does not apply
        int drive;  // -1: item 291 does not apply
        bool containment;
        std::set<int> valid;
        int defaultPattern;
    };
    const std::set<int> flowCut = {0, 2, 10, 11, 14, 26, 27, 28, 29};
    const Case cases[] = {
        {"flow cut", 10, 0, false, flowCut, 10},
        {"containment", -1, -1, true, flowCut, 10},
        {"method 5", 5, 30, false, {}, 10},
        {"no method", -1, 60, false, {}, 10},
        {"surface area", 0, 30, false, {2, 3, 10, 11, 14}, 10},
        {"drive 35", 0, 35, false, {5, 10, 11, 14}, 11},
        {"boundary", 0, 40, false, {2, 7, 8, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25}, 10},
        {"radial", 0, 60, false, {10, 11}, 11},
        {"area milling", 0, 100, false, {2, 7, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32}, 10},
        {"blade rough", 0, 130, false, {10, 14}, 10},
        {"hub finish", 0, 140, false, {10, 14}, 10},
        {"blade finish", 0, 150, false, {3, 10, 11, 14}, 10},
        {"edge finish", 0, 170, false, {3, 10, 11, 14}, 10},
        {"blend finish", 0, 160, false, {3, 10, 14}, 10},
        {"spiral", 0, 70, false, {}, 10},
        {"no drive", 0, -1, false, {}, 10},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "P" + std::to_string(n++);
        PARAM* param;
        if (c.containment) {
            param = f.make<Cam::Containment>(name.c_str());
            Fixture::not_applicable(param, {373, 291});
        } else {
            // For drive -1 the operation is still made, with drive 0, and item 291 is then taken
            // away below.
            param = ctest::Contouring(f, c.drive < 0 ? 0 : c.drive, name.c_str());
            if (c.method < 0)
                Fixture::not_applicable(param, {373});
            else
                param->set_int(373, c.method);
            if (c.drive < 0)
                Fixture::not_applicable(param, {291});
        }
        // Stored code 26 (pattern 32): taken only by the area-milling drive.
        param->set_int(1713, 26);
        // The builder reads the stored code as it is created, so items 373, 291 and 1713 must all
        // be in place before this.
        CB::ScopCutPatternBuilder* b = CB::ScopCutPatternBuilderFactory::Create(param, 1713);
        std::set<int> valid;
        // The range goes past both ends of the patterns in the table, and the sets are compared
        // whole, so a pattern too many fails as well as one missing.
        for (int option = -1; option <= 40; ++option)
            if (b->IsValidOption(static_cast<CutPatternPattern>(option)))
                valid.insert(option);
        EXPECT_EQ(valid, c.valid);
        EXPECT_EQ(b->GetJaCutPattern(), c.valid.count(32) ? 32 : c.defaultPattern);
        EXPECT_EQ(b->GetPreviousCutPattern(), b->GetJaCutPattern());
        // The default need not be valid. The spiral case takes no pattern and still gets 10, so
        // validation answers 3775061; the radial case gets 11, which is in its set, and answers 0.
        EXPECT_EQ(b->validate_nothrow(), c.valid.count(b->GetJaCutPattern()) ? 0 : 3775061);
    }
}

TEST(ScopCutPattern, CommitWritesTheSharedCodes)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 100);
    for (int stored : {9, 10}) {
        s->set_int(1713, stored);
        // A new builder for each stored code, because the code is turned into a pattern at
        // creation: 9 becomes 17, and the commit writes 16.
        CB::ScopCutPatternBuilder* b = CB::ScopCutPatternBuilderFactory::Create(s, 1713);
        EXPECT_EQ(b->GetJaCutPattern(), stored == 9 ? 17 : 21);
        const std::string written = stored == 9 ? "16" : "12";
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
                  (std::vector<std::string>{"set_int(S, 1713, " + written + ")"}));
    }
    // A pattern the drive does not take stops the commit.
    CB::ScopCutPatternBuilder* b = CB::ScopCutPatternBuilderFactory::Create(s, 1713);
    // The setter takes pattern 5 although this operation has drive 100; the refusal comes at the
    // commit, with the number validation uses.
    b->SetJaCutPattern(static_cast<CutPatternPattern>(5));
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775061);
}

} // namespace
