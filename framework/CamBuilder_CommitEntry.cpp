#include "framework/CamBuilder_CommitEntry.hpp"
#include "fendrel/undo.hpp"

#include <vector>

namespace merrow::glue {

int detail::g_commitsRunning = 0;

namespace {
using detail::g_commitsRunning;

// The parts that follow the outermost commit running, by tag, in the order they asked.
struct CommitFollower {
    tag_t object;
    void (*follow)(VORN::OM::Object*);
};
std::vector<CommitFollower> g_commitFollowers;

// Runs what the outermost commit's parts asked; a follow may ask again.
void RunCommitFollowers()
{
    for (std::size_t k = 0; k < g_commitFollowers.size(); ++k) {
        const CommitFollower f = g_commitFollowers[k];
        if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(f.object))
            f.follow(o);
    }
    g_commitFollowers.clear();
}

// Takes back what the commit wrote when it raised, and removes the mark either way.
void EndCommit(int mark, bool raised) noexcept
{
    --g_commitsRunning;
    // A commit that undid to an earlier mark of the caller's took this one with it: nothing left to do.
    if (!mark || !UNDO_PYX_ask_mark_exist(mark))
        return;
    if (raised)
        UNDO_PYX_undo_to_mark(mark, nullptr);
    UNDO_PYX_delete_to_mark(mark, nullptr);
}
} // namespace

void FollowOutermostCommit(VORN::OM::Object* self, void (*follow)(VORN::OM::Object* self))
{
    if (g_commitsRunning == 0) {
        follow(self);
        return;
    }
    g_commitFollowers.push_back({self->GetObjectTag(), follow});
}

tag_t Committing(VORN::OM::Object* self, CommitSteps steps)
{
    // The object manager's own mark, not one of the part's: UNDO_PYX_ask_latest_mark goes on answering the caller's,
    // so that what a commit registers against the latest mark lands where it would without this one.
    const bool outermost = g_commitsRunning++ == 0;
    const int mark = outermost ? VORN::OM::UndoSetMark() : 0;
    tag_t committed = 0;
    try {
        committed = steps(self);
        // What the builder read to tell an edit from none is what its items hold now.
        AfterCommit(self);
        if (outermost && !g_commitFollowers.empty()) [[unlikely]]
            RunCommitFollowers();
    } catch (...) {
        if (outermost)
            g_commitFollowers.clear();
        EndCommit(mark, true);
        throw;
    }
    EndCommit(mark, false);
    return committed;
}

} // namespace merrow::glue
