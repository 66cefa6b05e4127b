#include "framework/CamBuilder_CommitEntry.hpp"
#include "fendrel/undo.hpp"

namespace merrow::glue {

namespace {
// Commits running, outermost first; only the outermost holds a mark.
int g_commitsRunning = 0;
} // namespace

int BeginCommit()
{
    // The object manager's own mark, not one of the part's: UNDO_PYX_ask_latest_mark goes on answering the caller's,
    // so that what a commit registers against the latest mark lands where it would without this one.
    return g_commitsRunning++ == 0 ? VORN::OM::UndoSetMark() : 0;
}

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

} // namespace merrow::glue
