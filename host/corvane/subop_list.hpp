#pragma once
// The ordered list of an operation's sub-operations, as the CAM core keeps it: the moves of a generic-motion
// operation in the order its path runs them. The core hands the list out as an array its caller frees.
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"

#include <vector>

class OPR;
class PARAM;
namespace Cam {
class Subop;
}

// The operation's sub-operations in order: the count, and in *subops a host-heap array of that many (the caller
// frees it with SM_free; null when there are none). A null operation, or one without a list, answers 0.
// Sub-operations deleted since they were listed are left out (and come back with an undo that revives them).
// With the read trace on, traced as "OPR_ask_subops(<operation>, 0)".
HOST_API int OPR_ask_subops(const PARAM* operation, Cam::Subop*** subops);

// The automation layer's placement of a move in the operation's list, for any operation. Append places the move
// last; insert places it after the index, last when the index is null or not listed. A move already listed is
// taken out of its place first. Both answer 0, or PARAM_ERROR_BAD_ARGUMENT with nothing done for a null operation,
// a move that is no sub-operation, or the move as its own index. Undoable (the list before comes back); journal
// "JA_CAM_OPERATION_append_move(<op>, <move tag>)", "JA_CAM_OPERATION_insert_move(<op>, <move tag> after <tag>)".
HOST_API int JA_CAM_OPERATION_append_move(OPR* operation, PARAM* move);
HOST_API int JA_CAM_OPERATION_insert_move(OPR* operation, Cam::Subop* index, PARAM* move);

// ---- Test surface.

// The operation's list becomes these sub-operations, in order (null entries are left out); not undoable,
// unjournalled. The host reset forgets every list.
HOST_API void HOST_set_subops(const PARAM* operation, const std::vector<Cam::Subop*>& subops);
// The list as stored, by tag (deleted ones included).
HOST_API std::vector<tag_t> HOST_subops(const PARAM* operation);
// How often OPR_ask_subops was asked about the operation since the reset.
HOST_API int HOST_subop_list_asks(const PARAM* operation);

// ---- Edits of the list (the generic-motion operation's append, insert and remove, corvane/gmc_op.hpp).

// The operation's list becomes these tags, in order; undoable (an undo puts the list before back).
HOST_API void HOST_replace_subops_undoable(const PARAM* operation, std::vector<tag_t> tags);
