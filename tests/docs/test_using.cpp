// The examples of docs/using.md, compiled from the page itself (cmake/MerrowDocs.cmake), do what the page says
// of them on the stand-in host: a user who copies one gets what the text promises.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_SimKimComponentBuilder.hpp"
#include "vetrix/kim.hpp"

#include <gtest/gtest.h>

namespace CB = VORN::CamBuilder;

// Defined by the page's blocks.
tag_t SetRetractDistance(PARAM* operation, double distance);
int CommitIfValid(CB::CamBuilder* builder);
UNDO_PYX_mark_t CommitAsOneStep(CB::CamBuilder* builder);
bool HasToolPathEditor();

namespace {

struct UsingPage : ::testing::Test {
    mtest::Fixture f;
    NCGRP* group = f.group("G");
    OPR* operation = f.operation("O", group);

    static std::size_t Builders() { return HOST_live_objects(CB::OperationBuilderClassId).size(); }
};

TEST_F(UsingPage, LifeCycleCommitsAndLeavesNoBuilderOnEitherPath)
{
    group->set_real(5204, 2.0);
    EXPECT_EQ(SetRetractDistance(operation, 3.5), operation->ask_tag());
    EXPECT_EQ(operation->ask_real(5204), 3.5);
    EXPECT_TRUE(operation->has_local_value(5204));
    EXPECT_EQ(Builders(), 0u);

    // Refused by validation: raised, nothing written, and the builder destroyed all the same.
    EXPECT_EQ(mtest::Raised([&] { SetRetractDistance(operation, -1.0); }).Number(), 3775108);
    EXPECT_EQ(operation->ask_real(5204), 3.5);
    EXPECT_EQ(Builders(), 0u);

    EXPECT_EQ(mtest::Raised([] { SetRetractDistance(nullptr, 1.0); }).Number(), 3775002);
    EXPECT_EQ(Builders(), 0u);
}

TEST_F(UsingPage, FailedCommitReportsTheFirstCheckAndLeavesParamAndBuilderAsTheyWere)
{
    operation->set_real(5204, 1.0);
    operation->set_real(5233, 1.0);
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(operation);
    b->GetRetDistanceBuilder()->SetValue(-1);
    b->GetSafeClearanceBuilder()->SetValue(-1);

    EXPECT_EQ(b->validate_nothrow(), 3775108) << "the retract distance is checked before the safe clearance";
    EXPECT_EQ(CommitIfValid(b), 3775108);
    EXPECT_EQ(operation->ask_real(5204), 1.0);
    EXPECT_EQ(b->GetRetDistanceBuilder()->GetValue(), -1.0);

    b->GetRetDistanceBuilder()->SetValue(2);
    EXPECT_EQ(CommitIfValid(b), 3775112);
    EXPECT_EQ(operation->ask_real(5204), 1.0);

    b->GetSafeClearanceBuilder()->SetValue(4);
    EXPECT_EQ(CommitIfValid(b), 0) << "corrected, the same builder commits";
    EXPECT_EQ(operation->ask_real(5204), 2.0);
    EXPECT_EQ(operation->ask_real(5233), 4.0);
    b->destroy();
}

TEST_F(UsingPage, CommitAsOneStepIsTakenBackByItsMark)
{
    operation->set_real(5204, 1.0);
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(operation);
    b->GetRetDistanceBuilder()->SetValue(2);
    UNDO_PYX_mark_t mark = CommitAsOneStep(b);
    ASSERT_NE(mark, 0);
    EXPECT_EQ(operation->ask_real(5204), 2.0);

    // Edits of the builder after the mark go back with the commit; the builder, older than the mark, stays.
    b->GetRetDistanceBuilder()->SetValue(7);
    EXPECT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0);
    EXPECT_EQ(operation->ask_real(5204), 1.0);
    EXPECT_EQ(b->GetRetDistanceBuilder()->GetValue(), 2.0);
    EXPECT_EQ(Builders(), 1u);
    EXPECT_EQ(UNDO_PYX_delete_to_mark(mark, nullptr), 0);

    // A commit that raises leaves neither its writes nor its mark.
    const UNDO_PYX_mark_t before = UNDO_PYX_ask_latest_mark();
    b->GetRetDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(mtest::Raised([&] { CommitAsOneStep(b); }).Number(), 3775108);
    EXPECT_EQ(operation->ask_real(5204), 1.0);
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), before);

    // No mark, no commit.
    b->GetRetDistanceBuilder()->SetValue(5);
    HOST_fail_next_mark(1);
    EXPECT_EQ(CommitAsOneStep(b), 0);
    EXPECT_EQ(operation->ask_real(5204), 1.0);
    b->destroy();
}

TEST_F(UsingPage, UndoToAMarkOlderThanTheBuilderDeletesIt)
{
    int status = 0;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "open", &status);
    ASSERT_EQ(status, 0);
    CB::OperationBuilderFactory::Create(operation)->GetRetDistanceBuilder()->SetValue(3);
    ASSERT_EQ(Builders(), 1u);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(Builders(), 0u);
}

// "Get and Set", "Commit" and "Destroy": setters reach the PARAM only through the commit, which validates unless
// told not to; destroy() takes the sub-builders with it and leaves the PARAM.
TEST_F(UsingPage, SettersWaitForTheCommitWhichValidatesUnlessSkippedAndDestroyTakesTheSubBuilders)
{
    operation->set_real(5204, 1.0);
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(operation);
    b->GetRetDistanceBuilder()->SetValue(-2);
    EXPECT_EQ(operation->ask_real(5204), 1.0);

    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->commit(), operation->ask_tag());
    EXPECT_EQ(operation->ask_real(5204), -2.0) << "no validation: the invalid value is written";

    ASSERT_GT(HOST_live_objects(CB::InheritableDoubleBuilderClassId).size(), 0u);
    b->destroy();
    EXPECT_EQ(HOST_live_objects(CB::InheritableDoubleBuilderClassId).size(), 0u);
    EXPECT_EQ(Builders(), 0u);
    EXPECT_EQ(TAG_ask_pointer_of_tag(operation->ask_tag()), operation);
}

// "The exception", "Raise" and "Return a number": a failed validation is raised by the host's builder base, with
// its source and text and the class's number; validate_nothrow() answers it without raising; the exception reads
// as the page says.
TEST_F(UsingPage, FailedValidationIsRaisedByTheHostBaseWithTheClassNumber)
{
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(operation);
    b->GetRetDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(mtest::ErrorNumber([&] { EXPECT_EQ(b->validate_nothrow(), 3775108); }), 0);
    for (const VORN::ERROR::Exception& e :
         {mtest::Raised([&] { b->validate(); }), mtest::Raised([&] { b->commit(); })}) {
        EXPECT_EQ(e.Number(), 3775108);
        EXPECT_EQ(e.File(), "jax_builder");
        EXPECT_EQ(e.Message(), "Builder validation failed with error 3775108.");
        EXPECT_STREQ(e.what(), e.Message().c_str());
        EXPECT_GT(e.Line(), 0);
        EXPECT_EQ(e.Kind(), 0);
    }
    b->destroy();

    // A missing PARAM, raised by the class's own source.
    const VORN::ERROR::Exception e = mtest::Raised([] { CB::OperationBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.File(), "CamBuilder_OperationBuilder");
    EXPECT_EQ(e.Message(), "OperationBuilder class received no PARAM object.");
}

// "Raise": a call that reads the items of a PARAM deleted under its builder raises 3775002.
TEST_F(UsingPage, ReadingADeletedParamRaises3775002)
{
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(operation);
    operation->destroy();
    const VORN::ERROR::Exception e = mtest::Raised([&] { b->ResetData(); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "OperationBuilder class received no PARAM object.");
    b->destroy();
}

// "Numbers": the kinematic component raises 1, "No SV MTB object.", from validate_nothrow() too, when the work
// part has no simulation model.
TEST_F(UsingPage, KinematicComponentWithoutModelRaisesOne)
{
    HOST_set_kim_model(f.part(), false);
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    for (const VORN::ERROR::Exception& e :
         {mtest::Raised([&] { b->validate_nothrow(); }), mtest::Raised([&] { b->commit(); })}) {
        EXPECT_EQ(e.Number(), 1);
        EXPECT_EQ(e.Message(), "No SV MTB object.");
    }
    b->destroy();
}

TEST(UsingPageLibrary, MerrowCarriesTheToolPathEditor) { EXPECT_TRUE(HasToolPathEditor()); }

} // namespace
