#include "undo.hpp"
#include "mark_names.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <algorithm>
#include <string>

namespace {
int g_failNext = 0;
std::vector<UNDO_PYX_mark_t> g_marks;         // set here, oldest first
std::vector<HOST_MiscCallback> g_callbacks;   // registered, oldest first
const bool g_hook = (HOST_on_reset([] {
                         g_marks.clear();
                         g_callbacks.clear();
                         g_failNext = 0;
                     }),
                     true);

// Marks the object manager no longer has go from the list.
void forgetGoneMarks()
{
    std::erase_if(g_marks, [](UNDO_PYX_mark_t m) { return !VORN::OM::UndoMarkExists(m); });
}
} // namespace

UNDO_PYX_mark_t UNDO_PYX_set_mark(int, const char* name, int* status)
{
    if (g_failNext) {
        if (status)
            *status = g_failNext;
        g_failNext = 0;
        return 0;
    }
    if (status)
        *status = 0;
    UNDO_PYX_mark_t mark = VORN::OM::UndoSetMark();
    g_marks.push_back(mark);
    fendrel::RememberMarkName(mark, name);
    return mark;
}

int UNDO_PYX_undo_to_mark(UNDO_PYX_mark_t mark, const char*)
{
    if (!VORN::OM::UndoToMark(mark))
        return 1;
    // The cleanups of the mark and of later ones run, newest first, and go.
    std::vector<HOST_MiscCallback> due;
    for (auto it = g_callbacks.rbegin(); it != g_callbacks.rend(); ++it)
        if (it->mark >= mark)
            due.push_back(*it);
    std::erase_if(g_callbacks, [&](const HOST_MiscCallback& c) { return c.mark >= mark; });
    for (const HOST_MiscCallback& c : due)
        c.callback(c.data);
    return 0;
}

int UNDO_PYX_delete_to_mark(UNDO_PYX_mark_t mark, const char*)
{
    if (!VORN::OM::UndoDeleteToMark(mark))
        return 1;
    std::erase_if(g_callbacks, [&](const HOST_MiscCallback& c) { return c.mark >= mark; });
    forgetGoneMarks();
    return 0;
}

bool UNDO_PYX_ask_mark_exist(UNDO_PYX_mark_t mark) { return VORN::OM::UndoMarkExists(mark); }

UNDO_PYX_mark_t UNDO_PYX_ask_latest_mark()
{
    forgetGoneMarks();
    return g_marks.empty() ? 0 : g_marks.back();
}

void UNDO_PYX_register_misc_cb(int kind, UNDO_PYX_mark_t mark, int visibility, UNDO_PYX_misc_cb_t callback,
                               void* data)
{
    if (HOST_journal_on())
        HOST_journal_record({"UNDO_PYX_register_misc_cb", "", 0, -1, std::to_string(kind) + ", " + std::to_string(mark)});
    if (callback && VORN::OM::UndoMarkExists(mark))
        g_callbacks.push_back({kind, mark, visibility, callback, data});
}

void HOST_fail_next_mark(int status) { g_failNext = status; }
std::vector<HOST_MiscCallback> HOST_misc_callbacks() { return g_callbacks; }
