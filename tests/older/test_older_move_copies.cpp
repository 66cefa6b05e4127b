// The older release's move base and copies: a move the builder made is shared with a copy, goes only with the last
// of the two, and stays once either committed it.
#include "corvane/manual_move.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int OlderCopiedMoveProbeClassId;

// A move that makes its own move at once, as the moves that create their object early do.
class OlderCopiedMoveProbe : public MoveBuilder {
    MERROW_OM_CLASS(OlderCopiedMoveProbe);

public:
    using MoveBuilder::GetBuilderCanDestroyParamObject;

protected:
    OlderCopiedMoveProbe(int a, void* b) : MoveBuilder(a, b) {}
    void InitCreate(int kind)
    {
        // The base starts with no move, so the one made next is the only one bound. The flag set
        // after it marks that move as the builder's to destroy, which is the state both tests
        // start from.
        MoveBuilder::InitCreate(nullptr);
        SetParamObject(Cam::ManualMoveFactory::Create(NULL_TAG, kind));
        SetBuilderCanDestroyParamObject(true);
    }
};

class OlderCopiedMoveProbeFactory {
public:
    static OlderCopiedMoveProbe* Create(int kind);
};

MERROW_CLASS_RECORD(OlderCopiedMoveProbe);
MERROW_FACTORY(OlderCopiedMoveProbe, (int kind), (kind));
MERROW_CLASS_SCHEMA(OlderCopiedMoveProbe, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

bool OlderCopiedMoveAlive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

// Keeps the journal's order, so callers can compare the exact sequence of writes. A "set_" line
// for another object and a create line are both dropped.
std::vector<std::string> OlderCopiedMoveWrites(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind("set_", 0) == 0 && l.find("MOVE_DATA") != std::string::npos)
            out.push_back(l);
    return out;
}

// The four edits are left uncommitted, so a copy taken afterwards has to carry them itself for its
// own commit to write them.
CB::OlderCopiedMoveProbe* OlderCopiedMoveEdited()
{
    CB::OlderCopiedMoveProbe* b = CB::OlderCopiedMoveProbeFactory::Create(131);
    b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(3));
    b->SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(1));
    b->SetFeedRate(250);
    b->SetProtectedMove(false);
    return b;
}

TEST(OlderMoveCopies, EitherMayGoUncommittedAndTheOtherCommitsWhatItHeld)
{
    for (bool originalGoes : {true, false}) {
        SCOPED_TRACE(originalGoes ? "original goes" : "copy goes");
        HOST_reset();
        mtest::Fixture f;
        CB::OlderCopiedMoveProbe* original = OlderCopiedMoveEdited();
        // The tag is taken while the builder still lives. Unlike the pointer, it can be asked
        // about after the move is gone.
        const tag_t move = original->GetParamObject()->GetObjectTag();
        auto* copy = static_cast<CB::OlderCopiedMoveProbe*>(OM_deep_copy_object(original, nullptr));
        CB::OlderCopiedMoveProbe* kept = originalGoes ? copy : original;
        (originalGoes ? original : copy)->cascade_destroy();
        // The check waits for the update, so a deletion carried out only then would be caught too.
        UPDATE_do_update();
        ASSERT_TRUE(OlderCopiedMoveAlive(move));
        std::vector<std::string> writes;
        // The writes are filled inside the guarded call. If the commit raises, the list stays
        // empty and the comparison below fails as well.
        EXPECT_EQ(mtest::ErrorNumber([&] {
                      writes = OlderCopiedMoveWrites(mtest::Fixture::journal_of([&] { kept->commit(); }));
                  }),
                  0);
        // The order is part of the expectation: motion type 3 goes to 7028, feed type 1 to 1320
        // and the rate 250 to 1316, then the two items that are zero or false.
        EXPECT_EQ(writes, (std::vector<std::string>{"set_int(MOVE_DATA, 7028, 3)", "set_int(MOVE_DATA, 1320, 1)",
                                                    "set_real(MOVE_DATA, 1316, 250)", "set_int(MOVE_DATA, 1402, 0)",
                                                    "set_logical(MOVE_DATA, 7080, false)"}));
        // Now the last holder goes. The move outlives it because this builder committed it.
        kept->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(OlderCopiedMoveAlive(move));
    }
}

TEST(OlderMoveCopies, TheMoveGoesWithTheLastHolderUnlessCommitted)
{
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "the copy committed" : "neither committed");
        HOST_reset();
        mtest::Fixture f;
        CB::OlderCopiedMoveProbe* original = OlderCopiedMoveEdited();
        const tag_t move = original->GetParamObject()->GetObjectTag();
        auto* copy = static_cast<CB::OlderCopiedMoveProbe*>(OM_deep_copy_object(original, nullptr));
        if (committed) {
            copy->commit();
            // The commit was called on the copy, yet the original loses the right to destroy too.
            // Otherwise the original could still take a committed move with it.
            EXPECT_FALSE(original->GetBuilderCanDestroyParamObject());
        }
        // The original goes first in both runs. The copy still holds the move, so it must survive
        // here whether or not it was committed.
        original->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(OlderCopiedMoveAlive(move));
        copy->cascade_destroy();
        UPDATE_do_update();
        // With no commit the tag must now resolve to nothing; after the copy's commit it must
        // still resolve.
        EXPECT_EQ(OlderCopiedMoveAlive(move), committed);
    }
}

} // namespace
