// Builder roots: change reasons, skip flag, binding to a PARAM, status queries, commit.
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "kelmora/part.hpp"

#include <gtest/gtest.h>
#include <cstring>

namespace {

namespace CB = VORN::CamBuilder;
using Reason = CB::IChangedReason::CHANGED_REASON_non_param_index_t;

// A parameter item made without InitCreate: bound to nothing.
CB::CamCiBaseBuilder* unbound()
{
    return static_cast<CB::CamCiBaseBuilder*>(
        VORN::OM::ObjectFactory::CreateObject(CB::CamCiBaseBuilderClassId, 1, nullptr));
}

TEST(ChangedReason, ANewReasonOfEitherKindClearsTheOther)
{
    CB::CamCiBaseBuilder* b = CB::CamCiBaseBuilderFactory::Create(HOST_create<OPR>("O"));
    b->SetNonParamIndexReason(static_cast<Reason>(7));
    // The 7 set just above must give way to 5500 here; the third set goes the other way, so the
    // clearing is seen in both directions.
    b->SetParamIndexReason(5500);
    EXPECT_EQ(b->GetParamIndexReason(), 5500);
    EXPECT_EQ(b->GetNonParamIndexReason(), CB::IChangedReason::CHANGED_REASON_not_assigned);
    b->SetNonParamIndexReason(static_cast<Reason>(7));
    EXPECT_EQ(b->GetParamIndexReason(), 0);
    EXPECT_EQ(b->GetNonParamIndexReason(), 7);
}

TEST(ChangedReason, ZeroIsReportedOnlyWhenCheckingAndStoredAllTheSame)
{
    CB::CamCiBaseBuilder* b = CB::CamCiBaseBuilderFactory::Create(HOST_create<OPR>("O"));
    // The checking level is raised only further down, so this first zero must leave the assertion
    // list empty.
    b->SetParamIndexReason(0);
    EXPECT_TRUE(HOST_assertions().empty());

    MACH__checking_level = 1;
    // A non-zero index reports nothing. The two calls after it each pass the empty value of their
    // kind, which gives two assertions in the order of the calls.
    b->SetParamIndexReason(5500);
    b->SetParamIndexReason(0);
    b->SetNonParamIndexReason(CB::IChangedReason::CHANGED_REASON_not_assigned);
    ASSERT_EQ(HOST_assertions().size(), 2u);
    EXPECT_EQ(HOST_assertions()[0].text, "paramIndex != 0");
    EXPECT_EQ(HOST_assertions()[1].text, "nonParamReason != IChangedReason::CHANGED_REASON_not_assigned");
    EXPECT_EQ(b->GetParamIndexReason(), 0);
}

TEST(ChangedReason, SettersUndoToTheMark)
{
    CB::CamCiBaseBuilder* b = CB::CamCiBaseBuilderFactory::Create(HOST_create<OPR>("O"));
    b->SetParamIndexReason(17);
    int status = 0;
    // The 17 is set before the mark and has to survive. The non-param reason set after it clears
    // the 17, so the undo must bring back both reasons as well as the skip flag.
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
    b->SetNonParamIndexReason(static_cast<Reason>(3));
    b->SetSkipValidationOnCommit(true);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(b->GetParamIndexReason(), 17);
    EXPECT_EQ(b->GetNonParamIndexReason(), 0);
    EXPECT_FALSE(b->CanSkipValidationOnCommit());
}

TEST(ParamItem, BindsToThePartOfItsParam)
{
    OPR* op = HOST_create<OPR>("O");
    tag_t part = HOST_create_part(1);
    HOST_set_part_of_object(op->GetObjectTag(), part);
    CB::CamCiBaseBuilder* b = CB::CamCiBaseBuilderFactory::Create(op);
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), part);
}

TEST(ParamItem, StatusQueries)
{
    OPR* op = HOST_create<OPR>("O");
    HOST_set_item_status(op, 5500, 2);
    HOST_set_update_status(op, 1);
    CB::CamCiBaseBuilder* bound = CB::CamCiBaseBuilderFactory::Create(op);
    EXPECT_EQ(bound->AskParamStatus(5500), 2);
    // No status was set for 5204, so the builder's answer is compared with what the PARAM itself
    // gives.
    EXPECT_EQ(bound->AskParamStatus(5204), op->ask_status(5204));
    EXPECT_EQ(bound->AskUpdateStatus(), 1);

    // With no PARAM to ask, the item status is 2 and the update status 0.
    CB::CamCiBaseBuilder* none = unbound();
    EXPECT_EQ(none->AskParamStatus(5204), 2);
    EXPECT_EQ(none->AskUpdateStatus(), 0);
}

TEST(ParamItem, CommitToValidatesUnlessSkippedAndWritesNothing)
{
    // The base's validation answers 0: commit writes nothing either way.
    OPR* op = HOST_create<OPR>("O");
    CB::CamCiBaseBuilder* b = CB::CamCiBaseBuilderFactory::Create(op);
    // Turned on after the builder is made, so lines from its creation cannot count; the one check
    // at the end covers both commits.
    HOST_journal_enable(true);
    b->CommitTo();
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    EXPECT_TRUE(HOST_journal_lines().empty());
}

TEST(ParamItem, JournalClassNameIsTheCallersCopy)
{
    CB::CamCiBaseBuilder* b = CB::CamCiBaseBuilderFactory::Create(HOST_create<OPR>("O"));
    // Counted after the builder exists, so only the name lies between the two readings. The caller
    // frees it with SM_free, and equal counts show that nothing was left allocated.
    long memory = HOST_memory_outstanding();
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.CamCiBaseBuilder");
    SM_free(name);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
