// The cut levels of blade roughing and finishing: read once from the items that apply, checked in their
// order, and written back, item 7114 by the builder the depth per cut chooses.
#include "contouring/CamBuilder_BladeCutLevels.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Each test gets its own fixture object, so items set in one test cannot leak into the next. The
// members depend on each other in declaration order: `s` is made from `f`, and `op` from `s`, so
// they must not be reordered.
struct BladeCutLevels : ::testing::Test {
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 130);
    CB::SurfaceContourBuilder* op = CB::SurfaceContourBuilderFactory::Create(s);

    // Called by each test rather than during set-up because the items are read at creation: values
    // set on `s` must be in place before this call to reach the builder.
    CB::BladeCutLevels* Create() { return CB::BladeCutLevelsFactory::Create(op); }
};

// The item written last for each index, by the lines of the journal.
std::vector<std::string> Indices(const std::vector<std::string>& lines)
{
    // Gives one entry per journal line, in order and with repeats kept. Every line must contain a
    // ", ", as the index is taken to be the second argument.
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        const std::size_t comma = l.find(", ");
        // For "f(1, 7116, 5)" the first comma is at 3 and the next at 9, so 9 - 3 - 2 = 4
        // characters are taken from position 5: "7116".
        out.push_back(l.substr(comma + 2, l.find_first_of(",)", comma + 2) - comma - 2));
    }
    return out;
}

TEST_F(BladeCutLevels, ReadsTheItemsAndWritesThemBackInItemOrder)
{
    s->set_int(7111, 2);
    s->set_int(7112, 1);
    s->set_int(7113, 0);
    s->set_real(7114, 3.5);
    s->set_int(7115, 1);
    s->set_int(7116, 4);
    s->set_real(7117, 10);
    s->set_real(7118, 90);
    s->set_int(7133, 3);
    CB::BladeCutLevels* b = Create();
    EXPECT_EQ(b->GetOwningBuilder(), op);
    EXPECT_EQ(b->GetDepthMode(), 2);
    EXPECT_EQ(b->GetHubExtensions(), 1);
    EXPECT_EQ(b->GetDepthPerCut(), 0);
    EXPECT_EQ(b->GetDistance()->GetValue(), 3.5);
    // Both distance builders start from the one item 7114, whichever of them the depth per cut
    // selects.
    EXPECT_EQ(b->GetScallopDistance()->GetValue(), 3.5);
    EXPECT_EQ(b->GetRangeDepth(), 1);
    EXPECT_EQ(b->GetNumberOfCuts(), 4);
    EXPECT_EQ(b->GetStartPercent(), 10);
    EXPECT_EQ(b->GetEndPercent(), 90);
    EXPECT_EQ(b->GetTargetGeomIndex(), 3);
    EXPECT_EQ(b->validate_nothrow(), 0);

    b->GetDistance()->SetValue(2);
    b->SetNumberOfCuts(5);
    std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    const std::vector<std::string> order = {"7111", "7112", "7113", "7114", "7115", "7116", "7117", "7118"};
    std::vector<std::string> indices = Indices(lines);
    // `unique` drops only adjacent repeats, so an item written again after a later one would still
    // break the comparison. Item 7133 is read above but is absent from the expected order, as the
    // commit does not write it.
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    EXPECT_EQ(indices, order);
    EXPECT_EQ(s->ask_int(7116), 5);
    EXPECT_EQ(s->ask_real(7114), 2);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.BladeCutLevels");
    // The caller owns the returned name and must release it with `SM_free`.
    SM_free(name);
}

TEST_F(BladeCutLevels, ItemsThatDoNotApplyAreNeitherReadNorWritten)
{
    s->set_int(7111, 2);
    s->set_int(7116, 4);
    s->set_real(7118, 90);
    // Marked only after values were stored, so the zeros expected below show that the stored 2, 4
    // and 90 were passed over.
    Fixture::not_applicable(s, {7111, 7116, 7118});
    s->set_real(7117, 10);
    CB::BladeCutLevels* b = Create();
    EXPECT_EQ(b->GetDepthMode(), 0);
    EXPECT_EQ(b->GetNumberOfCuts(), 0);
    EXPECT_EQ(b->GetEndPercent(), 0);
    // Item 7117 still applies and gave a start of 10, while the end is 0. Left so, the commit
    // would fail with 3779203, start above end.
    b->SetStartPercent(0);
    // Differs from the stored 2, so a stray write to 7111 would show in the last check.
    b->SetDepthMode(static_cast<CB::JA_BLADE_CUT_LEVELS_depth_mode_types>(7));
    std::vector<std::string> indices = Indices(Fixture::journal_of([&] { b->CommitTo(); }));
    for (const char* skipped : {"7111", "7116", "7118"})
        EXPECT_EQ(std::count(indices.begin(), indices.end(), skipped), 0) << skipped;
    EXPECT_EQ(s->ask_int(7111), 2);
}

TEST_F(BladeCutLevels, ChecksInTheirOrder)
{
    const double nan = std::nan("");
    // Rows with two faults fix the order: -0.5 with 200 reports the start, and 100.5 with zero
    // cuts reports the end. NaN counts as out of range, equal percents pass, and only range depth
    // 1 demands at least one cut.
    struct Case {
        double start, end;
        int range, cuts;
        int code;
    } cases[] = {
        {0, 100, 0, 0, 0},          {50, 50, 0, 0, 0},           {60, 40, 0, 0, 3779203},
        {-0.5, 200, 1, 0, 3779201}, {nan, 50, 0, 0, 3779201},    {0, 100.5, 1, 0, 3779202},
        {0, nan, 0, 0, 3779202},    {0, 100, 1, 0, 3779230},     {0, 100, 1, -3, 3779230},
        {0, 100, 1, 1, 0},          {0, 100, 2, 0, 0},
    };
    CB::BladeCutLevels* b = Create();
    for (const Case& c : cases) {
        b->SetStartPercent(c.start);
        b->SetEndPercent(c.end);
        b->SetRangeDepth(static_cast<CB::JA_BLADE_CUT_LEVELS_range_depth_types>(c.range));
        b->SetNumberOfCuts(c.cuts);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.start << " " << c.end << " " << c.range << " " << c.cuts;
    }
    // A negative distance comes before everything else, whichever builder the depth per cut uses.
    b->SetRangeDepth(static_cast<CB::JA_BLADE_CUT_LEVELS_range_depth_types>(1));
    // The last case left zero cuts, so range depth 1 keeps 3779230 pending behind the distance
    // check. Depth per cut 1 selects the scallop distance, yet the other distance is still
    // checked.
    b->SetDepthPerCut(static_cast<CB::JA_BLADE_CUT_LEVELS_depth_per_cut_types>(1));
    b->GetDistance()->SetValue(-1e-9);
    EXPECT_EQ(b->validate_nothrow(), 3779219);
    // A tiny negative value passes as zero: -1e-9 is refused but -1e-11 is not, so the pending
    // cuts error shows through.
    b->GetDistance()->SetValue(-1e-11);
    EXPECT_EQ(b->validate_nothrow(), 3779230);
    b->GetScallopDistance()->SetValue(-2);
    EXPECT_EQ(b->validate_nothrow(), 3779219);
    // A failing commit writes nothing.
    EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3779219); }),
              std::vector<std::string>{});
}

TEST_F(BladeCutLevels, DepthPerCutChoosesTheBuilderThatWrites)
{
    s->set_real(7114, 1);
    CB::BladeCutLevels* b = Create();
    // The item holds 1 and the builders 2 and 3, so the value found after a commit tells which
    // builder wrote it.
    b->GetDistance()->SetValue(2);
    b->GetScallopDistance()->SetValue(3);
    b->SetDepthPerCut(static_cast<CB::JA_BLADE_CUT_LEVELS_depth_per_cut_types>(1));
    b->CommitTo();
    EXPECT_EQ(s->ask_real(7114), 3);
    b->SetDepthPerCut(static_cast<CB::JA_BLADE_CUT_LEVELS_depth_per_cut_types>(0));
    b->CommitTo();
    EXPECT_EQ(s->ask_real(7114), 2);
    // The skip flag goes on to the builder it writes with.
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    EXPECT_TRUE(b->GetDistance()->CanSkipValidationOnCommit());
    // Depth per cut is 0 at this commit, so the scallop builder is not in use and its flag stays
    // unset.
    EXPECT_FALSE(b->GetScallopDistance()->CanSkipValidationOnCommit());
}

TEST_F(BladeCutLevels, WithoutItem7114NeitherDistanceExists)
{
    s->set_real(7117, 20);
    Fixture::not_applicable(s, {7114});
    CB::BladeCutLevels* b = Create();
    EXPECT_EQ(b->GetDistance(), nullptr);
    EXPECT_EQ(b->GetScallopDistance(), nullptr);
    // Keeps the end above the start of 20 read from item 7117, so validation can pass.
    b->SetEndPercent(80);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Either choice now selects a null builder, and the commit must still write the other items.
    for (int perCut : {0, 1}) {
        b->SetDepthPerCut(static_cast<CB::JA_BLADE_CUT_LEVELS_depth_per_cut_types>(perCut));
        b->CommitTo();
    }
    EXPECT_EQ(s->ask_real(7118), 80);
    b->SetStartPercent(90);
    EXPECT_EQ(b->validate_nothrow(), 3779203);
}

TEST_F(BladeCutLevels, ARefreshReadsNothingSoTheNextCommitWritesTheBuildersValues)
{
    s->set_int(7116, 4);
    s->set_real(7118, 90);
    CB::BladeCutLevels* b = Create();
    // Changes the items behind the builder's back. The commit then overwrites 9 with 4 and 70 with
    // 90, so edits made directly to the items are lost.
    s->set_int(7116, 9);
    s->set_real(7118, 70);
    b->UpdateData();
    EXPECT_EQ(b->GetNumberOfCuts(), 4);
    b->CommitTo();
    EXPECT_EQ(s->ask_int(7116), 4);
    EXPECT_EQ(s->ask_real(7118), 90);
}

TEST_F(BladeCutLevels, UndoGivesBackEverySetter)
{
    CB::BladeCutLevels* b = Create();
    const std::string before = ctest::Attributes(b), item = HOST_param_text(s);
    // The mark comes after the creation and both snapshots, so the undo covers just the setters
    // and the commit, and `b` is still there to compare.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetDepthMode(static_cast<CB::JA_BLADE_CUT_LEVELS_depth_mode_types>(1));
    b->SetHubExtensions(static_cast<CB::JA_BLADE_CUT_LEVELS_hub_extensions_types>(2));
    b->SetDepthPerCut(static_cast<CB::JA_BLADE_CUT_LEVELS_depth_per_cut_types>(1));
    b->SetRangeDepth(static_cast<CB::JA_BLADE_CUT_LEVELS_range_depth_types>(1));
    // Range depth 1 needs at least one cut, or the commit below would raise instead of writing.
    b->SetNumberOfCuts(3);
    b->SetStartPercent(5);
    b->SetEndPercent(95);
    b->CommitTo();
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);
    EXPECT_EQ(HOST_param_text(s), item);
}

TEST_F(BladeCutLevels, NoParamOrNoOwner)
{
    auto e = mtest::Raised([] { CB::BladeCutLevelsFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "BladeCutLevels class received no PARAM object.");

    CB::BladeCutLevels* b = Create();
    // The builder outlives its PARAM here, so validation and getters must report 3775002.
    s->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetTargetGeomIndex(); }), 3775002);
    // With validation skipped, a commit without a PARAM ends quietly and leaves the journal empty.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), std::vector<std::string>{});
    // The owner's PARAM gone: no new cut levels.
    EXPECT_EQ(mtest::ErrorNumber([&] { Create(); }), 3775002);
}

} // namespace
