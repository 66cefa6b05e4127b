// Placing new sub-operations into a tree: append without a current one, insert after it, each commit after the
// last one placed; edits; the checks.
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#include "motion/CamBuilder_SubopRootContainer.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Drives a sub-operation builder over a tree that logs placement requests instead of carrying them
// out. A test hands the builder a new sub-operation, commits, and then compares the tree's log
// with the builder's own state: its current sub-operation, its pending one and its list of created
// ones. The current sub-operation links the commits, since the one a commit places becomes the
// reference for the next insert. Tags stand for the objects in the log, so both sides of a
// comparison must turn an object into text in the same way.
extern int PlacementRecordingRootClassId;

// A tree that records what it is asked to append and insert, as "append <tag>" and "insert <tag> after <tag>".
class PlacementRecordingRoot : public SubopRootContainer {
    MERROW_OM_CLASS(PlacementRecordingRoot);

public:
    int AppendSubop(Cam::ISubop* subop) override
    {
        calls.push_back("append " + Tag(subop));
        // The result does not reach the caller of commit, which gets the tag of the placed
        // sub-operation.
        return 1;
    }
    int InsertSubop(Cam::ISubop* subop, Cam::ISubop* reference) override
    {
        calls.push_back("insert " + Tag(subop) + " after " + Tag(reference));
        return 1;
    }
    // Nothing clears this log, so comparing it whole also shows that no extra placement was
    // requested.
    std::vector<std::string> calls;

protected:
    PlacementRecordingRoot(int a, void* b) : SubopRootContainer(a, b) {}
    void InitCreate() {}

private:
    // The tag belongs to the object behind the interface, so it is fetched through ObjectOf; a
    // null object gives "none" instead of being dereferenced.
    static std::string Tag(Cam::ISubop* subop)
    {
        const OM::Object* object = Cam::ISubop::ObjectOf(subop);
        return object ? std::to_string(object->GetObjectTag()) : "none";
    }
};

class PlacementRecordingRootFactory {
public:
    static PlacementRecordingRoot* Create();
};

MERROW_CLASS_RECORD(PlacementRecordingRoot);
MERROW_FACTORY(PlacementRecordingRoot, (), ());
MERROW_CLASS_SCHEMA(PlacementRecordingRoot, "VORN::CamBuilder::SubopRootContainer");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

struct SubopPlacement : ::testing::Test {
    static Cam::ManualMove* Move() { return HOST_create_manual_move(NULL_TAG, 131); }
    // Must give the same text as the recording tree's own Tag, or the expected lines would not
    // match the log.
    static std::string Tag(const VORN::OM::Object* o) { return std::to_string(o->GetObjectTag()); }
    Fixture f;
};

TEST_F(SubopPlacement, FirstCommitAppendsAndEachLaterOneGoesAfterThePreviousOne)
{
    CB::PlacementRecordingRoot* root = CB::PlacementRecordingRootFactory::Create();
    CB::SubopMoveBuilder* b = CB::SubopMoveBuilderFactory::Create(root, nullptr, nullptr);
    EXPECT_FALSE(b->IsEdit());
    EXPECT_EQ(b->GetSubopRoot(), root);
    Cam::ManualMove* first = Move();
    Cam::ManualMove* second = Move();
    b->SetNewSubop(first);
    EXPECT_EQ(b->commit(), first->GetObjectTag());
    EXPECT_EQ(b->GetCurrentSubop(), first);
    // The commit has used up the pending sub-operation, which is why the bare commit at the end of
    // this test has nothing to place.
    EXPECT_EQ(b->GetNewSubop(), nullptr);
    b->SetNewSubop(second);
    EXPECT_EQ(b->commit(), second->GetObjectTag());
    EXPECT_EQ(root->calls, (Lines{"append " + Tag(first), "insert " + Tag(second) + " after " + Tag(first)}));
    ASSERT_EQ(b->GetCreatedSubopsCount(), 2);
    EXPECT_EQ(b->GetNthCreatedSubops(0), first);
    EXPECT_EQ(b->GetNthCreatedSubops(1), second);
    EXPECT_EQ(b->GetCurrentSubop(), second);

    // Decided: a commit without a new sub-operation places and records nothing.
    EXPECT_EQ(b->commit(), NULL_TAG);
    EXPECT_EQ(root->calls.size(), 2u);
    EXPECT_EQ(b->GetCreatedSubopsCount(), 2);
}

TEST_F(SubopPlacement, EditPlacesAfterTheEditedOneAndTheProcessorIsKept)
{
    CB::PlacementRecordingRoot* root = CB::PlacementRecordingRootFactory::Create();
    Cam::ManualMove* edited = Move();
    Cam::ManualMove* added = Move();
    // A second recording tree stands in as the processor; it is compared by identity and its log
    // is not read.
    CB::PlacementRecordingRoot* processor = CB::PlacementRecordingRootFactory::Create();
    CB::SubopMoveBuilder* b = CB::SubopMoveBuilderFactory::ForEdit(edited, root, processor);
    EXPECT_TRUE(b->IsEdit());
    EXPECT_EQ(b->GetCurrentSubop(), edited);
    EXPECT_EQ(b->GetProcessor(), processor);
    b->SetNewSubop(added);
    b->commit();
    // The edited move is already current, so even the first commit inserts and does not append.
    EXPECT_EQ(root->calls, (Lines{"insert " + Tag(added) + " after " + Tag(edited)}));

    // The tag of a move becomes the builder's PARAM.
    b->SetMoveSubop(added->GetObjectTag());
    EXPECT_EQ(b->GetParamObject(), added);
}

TEST_F(SubopPlacement, WithoutATreeTheCheckFailsAndASkippedOneRecordsWithoutPlacing)
{
    CB::SubopMoveBuilder* b = CB::SubopMoveBuilderFactory::Create(nullptr, nullptr, nullptr);
    EXPECT_EQ(b->validate_nothrow(), 3775901);
    Cam::ManualMove* move = Move();
    b->SetNewSubop(move);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775901);
    EXPECT_EQ(b->GetCreatedSubopsCount(), 0);
    // The refused commit kept the pending move, so the same builder can commit it now without
    // setting it again.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->commit(), move->GetObjectTag());
    EXPECT_EQ(b->GetCreatedSubopsCount(), 1);
    EXPECT_EQ(b->GetCurrentSubop(), move);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.SubopMoveBuilder");
    SM_free(name);
}

TEST_F(SubopPlacement, UndoToAMarkPutsThePlacementStateBack)
{
    CB::PlacementRecordingRoot* root = CB::PlacementRecordingRootFactory::Create();
    CB::SubopMoveBuilder* b = CB::SubopMoveBuilderFactory::Create(root, nullptr, nullptr);
    Cam::ManualMove* first = Move();
    b->SetNewSubop(first);
    b->commit();
    // Taken between the two commits: undoing takes the created count from 2 back to 1 and makes
    // the first move current again.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetNewSubop(Move());
    b->commit();
    f.undo_to(mark);
    EXPECT_EQ(b->GetCreatedSubopsCount(), 1);
    EXPECT_EQ(b->GetCurrentSubop(), first);
    EXPECT_EQ(b->GetNewSubop(), nullptr);
}

} // namespace
