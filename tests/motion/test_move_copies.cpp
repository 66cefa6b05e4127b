// Copies of the moves that make their move at creation: a copy edits the same move, which goes only with the
// last builder that holds it and stays once any of them committed it.
#include "corvane/operations.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_FollowCurveMoveBuilder.hpp"
#include "motion/CamBuilder_FollowPartMoveBuilder.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "motion/CamBuilder_TeachmodeEngageSettings.hpp"
#include "motion/CamBuilder_TeachmodeLinearMove.hpp"
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#include "motion/CamBuilder_TeachmodeRetractSettings.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"

#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using MoveCopyLines = std::vector<std::string>;

struct MoveCopyWorld {
    MoveCopyWorld()
    {
        op = f.operation("O", f.group("G"));
        teach = f.make_operation<TTMOPR>("TEACH", f.group("H"), {.tool = f.tool("T")});
        HOST_set_prev_geom(teach, 1, {101, 102});
    }
    mtest::Fixture f;
    OPR* op = nullptr;
    TTMOPR* teach = nullptr;
};

// A class made over no move, with edits of its own.
struct MoveCopyKind {
    const char* name;
    std::function<CB::MoveBuilder*(MoveCopyWorld&)> make;
    std::function<void(CB::MoveBuilder*)> edit;
};

const std::vector<MoveCopyKind>& MoveCopyKinds()
{
    static const std::vector<MoveCopyKind> kinds{
        {"follow curve", [](MoveCopyWorld& w) { return CB::FollowCurveMoveBuilderFactory::Create(nullptr, w.op); },
         [](CB::MoveBuilder* b) {
             auto* m = static_cast<CB::FollowCurveMoveBuilder*>(b);
             m->SetStartPoint(HOST_create_point(1, 2, 3));
             m->SetEndPoint(HOST_create_point(4, 5, 6));
         }},
        {"follow part", [](MoveCopyWorld& w) { return CB::FollowPartMoveBuilderFactory::Create(nullptr, w.op); },
         [](CB::MoveBuilder* b) {
             auto* m = static_cast<CB::FollowPartMoveBuilder*>(b);
             m->SetStartPoint(HOST_create_point(1, 2, 3));
             m->SetMoveDirection(static_cast<JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types>(2));
         }},
        {"teach-mode engage",
         [](MoveCopyWorld& w) { return CB::TeachmodeEngageSettingsFactory::Create(nullptr, w.teach); },
         [](CB::MoveBuilder* b) { static_cast<CB::TeachmodeEngageSettings*>(b)->GetEngageBuilder()->SetDistance(7); }},
        {"teach-mode retract",
         [](MoveCopyWorld& w) { return CB::TeachmodeRetractSettingsFactory::Create(nullptr, w.teach); },
         [](CB::MoveBuilder* b) { static_cast<CB::TeachmodeRetractSettings*>(b)->GetRetractBuilder()->SetDistance(8); }},
        {"teach-mode linear", [](MoveCopyWorld& w) { return CB::TeachmodeLinearMoveFactory::Create(nullptr, w.teach); },
         [](CB::MoveBuilder* b) {
             auto* m = static_cast<CB::TeachmodeLinearMove*>(b);
             m->SetPoint(HOST_create_point(1, 0, 0));
             m->SetInitialRetractDistance(2.5);
         }},
        {"teach-mode profile",
         [](MoveCopyWorld& w) { return CB::TeachmodeProfileMoveFactory::Create(nullptr, w.teach); },
         [](CB::MoveBuilder* b) {
             auto* m = static_cast<CB::TeachmodeProfileMove*>(b);
             m->SetRadialSafeClearance(1.5);
             m->SetStartPoint(HOST_create_point(0, 0, 9));
         }},
    };
    return kinds;
}

// Every builder and its copy edit alike, and commit without their checks: what matters is where they write.
CB::MoveBuilder* MoveCopyEdited(const MoveCopyKind& kind, MoveCopyWorld& w)
{
    CB::MoveBuilder* b = kind.make(w);
    b->SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(1));
    b->SetFeedRate(250);
    b->SetProtectedMove(false);
    b->SetSkipValidationOnCommit(true);
    kind.edit(b);
    return b;
}

CB::MoveBuilder* MoveCopyOf(CB::MoveBuilder* b)
{
    return static_cast<CB::MoveBuilder*>(OM_deep_copy_object(b, nullptr));
}

bool MoveCopyAlive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

// The writes a commit makes.
MoveCopyLines MoveCopyWrites(const MoveCopyLines& lines)
{
    MoveCopyLines out;
    for (const std::string& l : lines)
        if (l.rfind("set_", 0) == 0 || l.rfind("remove_", 0) == 0 || l.rfind("SetCustom", 0) == 0)
            out.push_back(l);
    return out;
}

// The tags the writes put into items.
std::vector<tag_t> MoveCopyTagsWritten(const MoveCopyLines& writes)
{
    std::vector<tag_t> tags;
    for (const std::string& l : writes)
        if (l.rfind("set_tag_value(", 0) == 0)
            tags.push_back(static_cast<tag_t>(std::strtoul(l.c_str() + l.rfind(", ") + 2, nullptr, 10)));
    return tags;
}

// Edit, copy, let one go uncommitted, update, commit the other: it writes what the same builder writes with no
// copy made, into a move that outlives it, and no item names a deleted object.
TEST(MoveCopies, EitherMayGoUncommittedAndTheOtherCommitsWhatItHeld)
{
    for (const MoveCopyKind& kind : MoveCopyKinds())
        for (bool originalGoes : {true, false}) {
            SCOPED_TRACE(std::string(kind.name) + (originalGoes ? ", original goes" : ", copy goes"));
            MoveCopyLines expected;
            {
                HOST_reset();
                MoveCopyWorld w;
                CB::MoveBuilder* b = MoveCopyEdited(kind, w);
                expected = MoveCopyWrites(mtest::Fixture::journal_of([&] { b->commit(); }));
                b->cascade_destroy();
            }
            HOST_reset();
            MoveCopyWorld w;
            CB::MoveBuilder* original = MoveCopyEdited(kind, w);
            const tag_t move = original->GetParamObject()->GetObjectTag();
            CB::MoveBuilder* copy = MoveCopyOf(original);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->GetParamObject(), original->GetParamObject());
            CB::MoveBuilder* kept = originalGoes ? copy : original;
            (originalGoes ? original : copy)->cascade_destroy();
            UPDATE_do_update();
            ASSERT_TRUE(MoveCopyAlive(move));
            tag_t committed = NULL_TAG;
            MoveCopyLines writes;
            EXPECT_EQ(mtest::ErrorNumber([&] {
                          writes = MoveCopyWrites(mtest::Fixture::journal_of([&] { committed = kept->commit(); }));
                      }),
                      0);
            EXPECT_EQ(committed, move);
            EXPECT_EQ(writes, expected);
            for (tag_t t : MoveCopyTagsWritten(writes))
                EXPECT_TRUE(t == NULL_TAG || MoveCopyAlive(t)) << t;
            kept->cascade_destroy();
            UPDATE_do_update();
            EXPECT_TRUE(MoveCopyAlive(move));
        }
}

// Without a commit the move goes with the last of the two, whichever order they go in; a commit by either keeps
// it from the other.
TEST(MoveCopies, TheMoveGoesWithTheLastHolderUnlessCommitted)
{
    for (const MoveCopyKind& kind : MoveCopyKinds())
        for (bool originalFirst : {true, false}) {
            SCOPED_TRACE(std::string(kind.name) + (originalFirst ? ", original first" : ", copy first"));
            HOST_reset();
            MoveCopyWorld w;
            CB::MoveBuilder* original = MoveCopyEdited(kind, w);
            const tag_t move = original->GetParamObject()->GetObjectTag();
            CB::MoveBuilder* copy = MoveCopyOf(original);
            CB::MoveBuilder* first = originalFirst ? original : copy;
            CB::MoveBuilder* last = originalFirst ? copy : original;
            first->cascade_destroy();
            UPDATE_do_update();
            EXPECT_TRUE(MoveCopyAlive(move));
            last->cascade_destroy();
            UPDATE_do_update();
            EXPECT_FALSE(MoveCopyAlive(move));

            // The one that goes last committed: the other, going first, leaves the move alone too.
            HOST_reset();
            MoveCopyWorld again;
            original = MoveCopyEdited(kind, again);
            const tag_t kept = original->GetParamObject()->GetObjectTag();
            copy = MoveCopyOf(original);
            first = originalFirst ? original : copy;
            last = originalFirst ? copy : original;
            last->commit();
            first->cascade_destroy();
            last->cascade_destroy();
            UPDATE_do_update();
            EXPECT_TRUE(MoveCopyAlive(kept));
        }
}

// A builder over a move it did not make never deletes it, nor does its copy.
TEST(MoveCopies, AMoveGivenToTheBuilderStays)
{
    MoveCopyWorld w;
    CB::MoveBuilder* maker = CB::TeachmodeLinearMoveFactory::Create(nullptr, w.teach);
    PARAM* item = maker->GetParamObject();
    maker->SetSkipValidationOnCommit(true);
    maker->commit();
    maker->cascade_destroy();
    CB::MoveBuilder* b = CB::TeachmodeLinearMoveFactory::Create(item, w.teach);
    CB::MoveBuilder* copy = MoveCopyOf(b);
    EXPECT_EQ(copy->GetParamObject(), item);
    copy->cascade_destroy();
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(MoveCopyAlive(item->GetObjectTag()));
}

// An undo to a mark before the copy brings back the original as it was, bound to its move.
TEST(MoveCopies, UndoBringsBackTheOriginalAndItsMove)
{
    MoveCopyWorld w;
    CB::MoveBuilder* original = MoveCopyEdited(MoveCopyKinds()[0], w);
    const tag_t builder = original->GetObjectTag();
    const tag_t move = original->GetParamObject()->GetObjectTag();
    UNDO_PYX_mark_t mark = w.f.mark();
    CB::MoveBuilder* copy = MoveCopyOf(original);
    copy->commit();
    original->cascade_destroy();
    copy->cascade_destroy();
    UPDATE_do_update();
    w.f.undo_to(mark);
    auto* back = dynamic_cast<CB::MoveBuilder*>(TAG_ask_pointer_of_tag(builder));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(MoveCopyAlive(move));
    EXPECT_EQ(back->GetParamObject()->GetObjectTag(), move);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    back->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(MoveCopyAlive(move));
}

// A copy an undo brings back holds the move again, so the original going first leaves it.
TEST(MoveCopies, ACopyAnUndoBringsBackHoldsTheMove)
{
    for (const MoveCopyKind& kind : MoveCopyKinds()) {
        SCOPED_TRACE(kind.name);
        HOST_reset();
        MoveCopyWorld w;
        CB::MoveBuilder* original = MoveCopyEdited(kind, w);
        const tag_t move = original->GetParamObject()->GetObjectTag();
        CB::MoveBuilder* copy = MoveCopyOf(original);
        const UNDO_PYX_mark_t mark = w.f.mark();
        copy->cascade_destroy();
        UPDATE_do_update();
        w.f.undo_to(mark);
        original->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(MoveCopyAlive(move)) << "deleted under the copy the undo brought back";
        copy->cascade_destroy();
        UPDATE_do_update();
        EXPECT_FALSE(MoveCopyAlive(move));
    }
}

} // namespace
