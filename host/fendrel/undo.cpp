#include "undo.hpp"
#include "mark_names.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace {
int g_undoFailNext = 0;
// Set here, oldest first. The object manager drops marks only from the newest down, so those gone
// since are found at the back.
std::vector<UNDO_PYX_mark_t> g_marks;
// Registered and not yet run or dropped, by mark and then in order of registration: what an undo or
// a deletion drops is one range at the end.
std::uint64_t g_nextCallback = 0;
std::map<std::pair<UNDO_PYX_mark_t, std::uint64_t>, HOST_MiscCallback> g_callbacks;
HOST_RESET_HOOK([] {
    g_marks.clear();
    g_callbacks.clear();
    g_nextCallback = 0;
    g_undoFailNext = 0;
});

void forgetGoneMarks()
{
    while (!g_marks.empty() && !VORN::OM::UndoMarkExists(g_marks.back()))
        g_marks.pop_back();
}

// The callbacks of the mark and of later ones, newest registration first, taken off the list.
std::vector<HOST_MiscCallback> takeCallbacksFrom(UNDO_PYX_mark_t mark)
{
    auto first = g_callbacks.lower_bound({mark, 0});
    std::vector<std::pair<std::uint64_t, HOST_MiscCallback>> taken;
    for (auto it = first; it != g_callbacks.end(); ++it)
        taken.emplace_back(it->first.second, it->second);
    g_callbacks.erase(first, g_callbacks.end());
    std::sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<HOST_MiscCallback> due;
    due.reserve(taken.size());
    for (const auto& t : taken)
        due.push_back(t.second);
    return due;
}
} // namespace

UNDO_PYX_mark_t UNDO_PYX_set_mark(int, const char* name, int* status)
{
    if (g_undoFailNext) {
        if (status)
            *status = g_undoFailNext;
        g_undoFailNext = 0;
        return 0;
    }
    if (status)
        *status = 0;
    UNDO_PYX_mark_t mark = VORN::OM::UndoSetMark();
    forgetGoneMarks();
    g_marks.push_back(mark);
    fendrel::RememberMarkName(mark, name);
    return mark;
}

int UNDO_PYX_undo_to_mark(UNDO_PYX_mark_t mark, const char*)
{
    if (!VORN::OM::UndoToMark(mark))
        return 1;
    // The cleanups of the mark and of later ones run, newest first, and go.
    if (g_callbacks.empty() || g_callbacks.rbegin()->first.first < mark)
        return 0;
    for (const HOST_MiscCallback& c : takeCallbacksFrom(mark))
        c.callback(c.data);
    return 0;
}

int UNDO_PYX_delete_to_mark(UNDO_PYX_mark_t mark, const char*)
{
    if (!VORN::OM::UndoDeleteToMark(mark))
        return 1;
    g_callbacks.erase(g_callbacks.lower_bound({mark, 0}), g_callbacks.end());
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
        g_callbacks.emplace(std::make_pair(mark, g_nextCallback++), HOST_MiscCallback{kind, mark, visibility, callback, data});
}

void HOST_fail_next_mark(int status) { g_undoFailNext = status; }

std::vector<HOST_MiscCallback> HOST_misc_callbacks()
{
    std::vector<std::pair<std::uint64_t, HOST_MiscCallback>> all;
    for (const auto& [key, c] : g_callbacks)
        all.emplace_back(key.second, c);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<HOST_MiscCallback> callbacks;
    callbacks.reserve(all.size());
    for (const auto& a : all)
        callbacks.push_back(a.second);
    return callbacks;
}
