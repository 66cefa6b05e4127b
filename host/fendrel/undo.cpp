#include "undo.hpp"
#include "dostrel/om.hpp"

namespace {
int g_failNext = 0;
}

UNDO_PYX_mark_t UNDO_PYX_set_mark(int, const char*, int* status)
{
    if (g_failNext) {
        if (status)
            *status = g_failNext;
        g_failNext = 0;
        return 0;
    }
    if (status)
        *status = 0;
    return VORN::OM::UndoSetMark();
}

int UNDO_PYX_undo_to_mark(UNDO_PYX_mark_t mark, const char*) { return VORN::OM::UndoToMark(mark) ? 0 : 1; }
int UNDO_PYX_delete_to_mark(UNDO_PYX_mark_t mark, const char*) { return VORN::OM::UndoDeleteToMark(mark) ? 0 : 1; }
bool UNDO_PYX_ask_mark_exist(UNDO_PYX_mark_t mark) { return VORN::OM::UndoMarkExists(mark); }
void HOST_fail_next_mark(int status) { g_failNext = status; }
