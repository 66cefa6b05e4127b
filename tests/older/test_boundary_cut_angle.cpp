// The cut-angle item of the boundary drive in its older form: items 316, 317 and 261 read and written where they
// apply, the cut-angle type mapped both ways, a refresh that drops what was not committed, and validation.
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "corvane/param.hpp"
#include "kelmora/builder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using CutAngleLines = std::vector<std::string>;
using CutAngleType = CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types;

// A direction as a value, so that a test can compare all three components in one expectation.
struct CutAngleZig {
    double x, y, z;
};

CutAngleZig CutAngleZigOf(const CB::BndCutAngleCiBuilder* b)
{
    double v[3];
    b->GetCutZigDir(v);
    return {v[0], v[1], v[2]};
}

// Exact, without a tolerance: the directions used here are made of 0 and 1, which a double holds
// exactly.
bool operator==(const CutAngleZig& a, const CutAngleZig& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The fixture is declared before the operation because members are initialized in that order and
// the operation is made through it. Every test gets a new pair.
class BndCutAngleOlder : public ::testing::Test {
protected:
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
};

TEST_F(BndCutAngleOlder, TheStoredMethodReadsAsATypeAndTheTypeIsStoredBack)
{
    // Stored 0 and 2 have types of their own; 1 and the out-of-range 3 and -1 all read as
    // automatic.
    const struct {
        int stored;
        CutAngleType type;
    } reads[] = {{0, CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify},
                 {2, CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_longest_edge},
                 {1, CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic},
                 {3, CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic},
                 {-1, CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic}};
    for (const auto& c : reads) {
        o->set_int(316, c.stored);
        // A new builder for each row, since the stored method is read when the builder is created.
        EXPECT_EQ(CB::BndCutAngleCiBuilderFactory::Create(o)->GetCutAngleType(), c.type) << "stored " << c.stored;
    }

    // The way back, with types as plain numbers so that ones outside the enum can be passed: 1 is
    // stored as 0, 2 as 2, and 0, 3 and -1 all as 1.
    const struct {
        int type;
        int stored;
    } writes[] = {{1, 0}, {2, 2}, {0, 1}, {3, 1}, {-1, 1}};
    CB::BndCutAngleCiBuilder* b = CB::BndCutAngleCiBuilderFactory::Create(o);
    for (const auto& c : writes) {
        b->SetCutAngleType(static_cast<CutAngleType>(c.type));
        const CutAngleLines lines = Fixture::journal_of([&] { b->CommitTo(); });
        // Stops the test here if nothing was written, as front on an empty vector is undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "set_int(O, 316, " + std::to_string(c.stored) + ")") << "type " << c.type;
        EXPECT_EQ(o->ask_int(316), c.stored);
    }
}

TEST_F(BndCutAngleOlder, CommitWritesTheThreeItemsInOrder)
{
    o->set_int(316, 2);
    o->set_real(317, 30.0);
    const double zig[3] = {0.0, 1.0, 0.0};
    o->set_vector(261, zig);
    CB::BndCutAngleCiBuilder* b = CB::BndCutAngleCiBuilderFactory::Create(o);
    EXPECT_EQ(b->GetCutAngle(), 30.0);
    EXPECT_TRUE(CutAngleZigOf(b) == (CutAngleZig{0.0, 1.0, 0.0}));

    b->SetCutAngleType(CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify);
    b->SetCutAngle(-45.5);
    const double turned[3] = {1.0, 0.0, 0.0};
    b->SetCutZigDir(turned);
    const CutAngleLines lines = Fixture::journal_of([&] { b->CommitTo(); });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "set_int(O, 316, 0)");
    EXPECT_EQ(lines[1], "set_real(O, 317, -45.5)");
    // Just the start of the line is compared, which leaves out how the components are printed; the
    // values are read back from the operation below.
    EXPECT_EQ(lines[2].rfind("set_vector(O, 261", 0), 0u) << lines[2];
    double written[3];
    o->ask_vector(261, written);
    EXPECT_EQ(written[0], 1.0);
    EXPECT_EQ(written[1], 0.0);
    EXPECT_EQ(o->ask_real(317), -45.5);
}

// Switches off one of the three items per pass and leaves the other two applying, so a pass shows
// both that the item is left alone and that its neighbours still work.
TEST_F(BndCutAngleOlder, AnItemThatDoesNotApplyIsNeitherReadNorWritten)
{
    const int items[] = {316, 317, 261};
    for (int item : items) {
        SCOPED_TRACE("item " + std::to_string(item));
        OPR* op = f.operation("P", f.group("H"));
        op->set_int(316, 2);
        op->set_real(317, 12.0);
        const double zig[3] = {0.0, 0.0, 1.0};
        op->set_vector(261, zig);
        // Done after the values are stored and before the builder is created. The operation
        // therefore holds 2, 12.0 and a direction, and the builder must still answer with its
        // defaults for the item: the specify type, 0.0 or a zero vector.
        Fixture::not_applicable(op, {item});
        CB::BndCutAngleCiBuilder* b = CB::BndCutAngleCiBuilderFactory::Create(op);
        EXPECT_EQ(b->GetCutAngleType(), item == 316 ? CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify
                                                    : CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_longest_edge);
        EXPECT_EQ(b->GetCutAngle(), item == 317 ? 0.0 : 12.0);
        EXPECT_TRUE(CutAngleZigOf(b) == (item == 261 ? CutAngleZig{0, 0, 0} : CutAngleZig{0, 0, 1}));

        b->SetCutAngleType(CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic);
        b->SetCutAngle(5.0);
        const double turned[3] = {1.0, 0.0, 0.0};
        b->SetCutZigDir(turned);
        const CutAngleLines lines = Fixture::journal_of([&] { b->CommitTo(); });
        // All three setters were called, so three items less the one that does not apply leaves
        // two lines.
        EXPECT_EQ(lines.size(), 2u);
        // The commas on both sides make the search match a whole item number, not digits inside
        // another value.
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(", " + std::to_string(item) + ","), std::string::npos) << line;
    }
}

TEST_F(BndCutAngleOlder, UpdateDataReadsTheItemsAgain)
{
    o->set_int(316, 0);
    o->set_real(317, 10.0);
    CB::BndCutAngleCiBuilder* b = CB::BndCutAngleCiBuilderFactory::Create(o);
    b->SetCutAngle(20.0);
    b->SetCutAngleType(CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_longest_edge);
    o->set_real(317, 15.0);
    // Drops the uncommitted 20.0 and longest edge: the angle becomes the 15.0 stored since, and
    // the type returns to specify from the stored 0.
    b->UpdateData();
    EXPECT_EQ(b->GetCutAngle(), 15.0);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify);
}

TEST_F(BndCutAngleOlder, ValidationAndCommitWithoutAParam)
{
    const auto e = mtest::Raised([] { CB::BndCutAngleCiBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "BndCutAngleCiBuilder class received no PARAM object.");

    CB::BndCutAngleCiBuilder* b = CB::BndCutAngleCiBuilderFactory::Create(o);
    EXPECT_EQ(mtest::JournalName(b), "CAM.BndCutAngleCiBuilder");
    EXPECT_EQ(b->validate_nothrow(), 0);
    HOST_set_base_validation(b, 77);
    EXPECT_EQ(mtest::Raised([&] { b->CommitTo(); }).Number(), 77);
    // The inner call takes the error, so the journal can be looked at afterwards. It is empty
    // because validation comes before the first write.
    EXPECT_EQ(Fixture::journal_of([&] { mtest::ErrorNumber([&] { b->CommitTo(); }); }), CutAngleLines{});
    b->SetSkipValidationOnCommit(true);
    // The base validation still answers 77 here; skipping it lets all three items through.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }).size(), 3u);
    HOST_set_base_validation(b, 0);

    // The PARAM deleted under the item: no PARAM to validate against, nothing written.
    OPR* gone = f.operation("P", f.group("H"));
    CB::BndCutAngleCiBuilder* orphan = CB::BndCutAngleCiBuilderFactory::Create(gone);
    OM_delete_object(gone);
    // The builder outlives its PARAM and reports the same number that creating one without a PARAM
    // raises.
    EXPECT_EQ(orphan->validate_nothrow(), 3775002);
    orphan->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { orphan->CommitTo(); }), CutAngleLines{});
    // No expectation is needed: an exception from this call would fail the test.
    orphan->UpdateData();
}

TEST_F(BndCutAngleOlder, UndoToAMarkTakesEverySetterBack)
{
    o->set_int(316, 2);
    o->set_real(317, 1.5);
    const double zig[3] = {0.0, 1.0, 0.0};
    o->set_vector(261, zig);
    CB::BndCutAngleCiBuilder* b = CB::BndCutAngleCiBuilderFactory::Create(o);
    // Set after the builder is created, so the undo takes back its changes and not the builder.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetCutAngleType(CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic);
    b->SetCutAngle(99.0);
    const double turned[3] = {1.0, 0.0, 0.0};
    b->SetCutZigDir(turned);
    o->set_real(317, 3.0);
    // Overwrites the 99.0 with the newly stored 3.0, so the undo must take back a refresh as well
    // as the setters and end at 1.5.
    b->UpdateData();
    f.undo_to(mark);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_longest_edge);
    EXPECT_EQ(b->GetCutAngle(), 1.5);
    EXPECT_TRUE(CutAngleZigOf(b) == (CutAngleZig{0.0, 1.0, 0.0}));
}

} // namespace
