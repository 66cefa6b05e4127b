#pragma once
// A direct edit's writes as a caller who writes straight to the PARAM makes them safely, and as a builder's commit
// runs its own: under an undo mark of its own, taken back when a write raises and removed when the writes are done,
// so that the caller's marks and undo list are what they would be without it.
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"

namespace merrow::bench {

template <class Writes>
void WriteUnderMark(Writes&& writes)
{
    const int mark = VORN::OM::UndoSetMark();
    auto end = [mark](bool raised) {
        if (!UNDO_PYX_ask_mark_exist(mark))
            return;
        if (raised)
            UNDO_PYX_undo_to_mark(mark, nullptr);
        UNDO_PYX_delete_to_mark(mark, nullptr);
    };
    try {
        writes();
    } catch (...) {
        end(true);
        throw;
    }
    end(false);
}

} // namespace merrow::bench
