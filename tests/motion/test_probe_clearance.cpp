// The probe clearance move: one manual move of its own kind made at the first commit, a planar clearance item bound
// to it then, and no probe cycle event.
#include "corvane/manual_move.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "motion/CamBuilder_ProbeClearanceMoveBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The older release's probe moves are not customizable and keep their vectors as tags; their tests are in
// tests/older.
#if !MERROW_OLDER_BUILD

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// The operation is made in a member initializer that calls into f, and members are initialized in
// the order they are declared, so f has to stay above op.
class ProbeClearanceFixture : public ::testing::Test {
protected:
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
};

TEST_F(ProbeClearanceFixture, RegistrationJournalNameAndCustomItems)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::ProbeClearanceMoveBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::MoveBuilder");
    EXPECT_EQ(info.attributeCount, 1);

    // The custom parameter is given to the operation for kind 956 before the builder is made, so
    // that the item lists asked for below have something to report.
    HOST_set_custom_parameters(op, 956, {Cam::CustomParameterData(0, "count", "2")});
    CB::ProbeClearanceMoveBuilder* b = CB::ProbeClearanceMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(mtest::JournalName(b), "CAM.ProbeClearanceMoveBuilder");
    EXPECT_EQ(b->InitProcessor(), nullptr);
    EXPECT_EQ(b->validate_nothrow(), 0);
    std::vector<int> items;
    b->GetCustomItems(items);
    std::vector<int> parameters;
    b->GetCustomParameterItems(parameters);
    // With no parameters the comparison below would pass on 4293 alone and show nothing about
    // them, so the test stops here in that case.
    ASSERT_FALSE(parameters.empty());
    std::vector<int> expected = {4293};
    expected.insert(expected.end(), parameters.begin(), parameters.end());
    EXPECT_EQ(items, expected);
    b->cascade_destroy();
}

TEST_F(ProbeClearanceFixture, TwoCommitsMakeOneMoveWithThePlanarClearanceBoundAndNoCycleEvent)
{
    CB::ProbeClearanceMoveBuilder* b = CB::ProbeClearanceMoveBuilderFactory::Create(nullptr, op);
    CB::NcmClearanceBuilder* clearance = b->GetClearanceBuilder();
    ASSERT_NE(clearance, nullptr);
    EXPECT_TRUE(clearance->IsPlanar());
    // Nothing is bound yet: the item already answers that it is planar, but has no object until
    // the first commit makes the move.
    EXPECT_EQ(clearance->GetParamObject(), nullptr);

    std::vector<std::string> lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}), (std::vector<std::string>{"ManualMoveFactory::Create(956)"}));
    auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(clearance->GetParamObject(), move);
    EXPECT_EQ(move->GetManualMoveData()->ask_int(6100), 956);
    // Item 1600 is where a committed inspection move holds its probe cycle's set. Here it has no
    // value, after this commit or the next.
    EXPECT_FALSE(move->GetManualMoveData()->has_value(1600));

    // The second commit has to find the move of the first: it returns that move's tag, journals no
    // factory call and leaves one live manual move.
    lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), move->GetObjectTag()); });
    EXPECT_TRUE(mtest::Only(lines, {"ManualMoveFactory"}).empty());
    EXPECT_EQ(HOST_live_objects(Cam::ManualMove::ClassId).size(), 1u);
    EXPECT_FALSE(move->GetManualMoveData()->has_value(1600));
    b->cascade_destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(move->GetObjectTag()), nullptr); // committed: the move stays
}

TEST_F(ProbeClearanceFixture, ExistingMoveBindsTheClearanceAndUndoRestoresPlanar)
{
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 956, true);
    CB::ProbeClearanceMoveBuilder* b = CB::ProbeClearanceMoveBuilderFactory::Create(move, op);
    CB::NcmClearanceBuilder* clearance = b->GetClearanceBuilder();
    EXPECT_EQ(clearance->GetParamObject(), move);
    EXPECT_TRUE(clearance->IsPlanar());
    // The mark is set after the builder is opened, so the undo takes back just the planar change,
    // and builder and move can still be used for the commit below.
    const UNDO_PYX_mark_t edit = f.mark();
    clearance->SetPlanar(false);
    f.undo_to(edit);
    EXPECT_TRUE(clearance->IsPlanar());
    EXPECT_EQ(b->commit(), move->GetObjectTag());
    b->cascade_destroy();
}

} // namespace

#endif
