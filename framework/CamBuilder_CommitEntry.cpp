#include "framework/CamBuilder_CommitEntry.hpp"
#include "fendrel/undo.hpp"

namespace merrow::glue {

int detail::g_commitsRunning = 0;

namespace {
using detail::g_commitsRunning;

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

tag_t Committing(VORN::OM::Object* self, CommitSteps steps)
{
    // The object manager's own mark, not one of the part's: UNDO_PYX_ask_latest_mark goes on answering the caller's,
    // so that what a commit registers against the latest mark lands where it would without this one.
    const int mark = g_commitsRunning++ == 0 ? VORN::OM::UndoSetMark() : 0;
    tag_t committed = 0;
    try {
        committed = steps(self);
        // What the builder read to tell an edit from none is what its items hold now.
        AfterCommit(self);
    } catch (...) {
        EndCommit(mark, true);
        throw;
    }
    EndCommit(mark, false);
    return committed;
}

} // namespace merrow::glue
