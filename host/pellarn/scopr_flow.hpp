#pragma once
// The contouring services of the flow-cut and contour-profile drives on a surface-contouring operation (SCOPR):
// the flow cut's output mode, manual assembly and reference-tool switches, the contour profile's wall-bottom,
// stock and floor queries. Each SCOPR_ call raises PARAM_ERROR_BAD_ARGUMENT without a PARAM and
// PARAM_ERROR_BAD_CLASS for one that is no SCOPR.
#include "corvane/operations.hpp"

#include <string>
#include <vector>

// Flow-cut output mode: bit 0x10 the contact boundary, 0x100 the centre curve; 0 on a new operation. The write
// is undoable; journal "SCOPR_set_fcut_outputmode(S, 272)".
HOST_API int SCOPR_ask_fcut_outputmode(PARAM* param);
HOST_API void SCOPR_set_fcut_outputmode(PARAM* param, int mode);
// Manual assembly of the flow cut: item 422 (ask_int / set_int).
HOST_API int SCOPR_ask_fcut_edit(PARAM* param);
HOST_API void SCOPR_set_fcut_edit(PARAM* param, int edit);
// Whether a flow cut drives a true reference tool, and whether operations allow a reference tool smaller than
// their tool: switches of the site, false unless a test sets them.
HOST_API bool SCOPR_is_fcut_using_true_ref_tool();
HOST_API bool OPR_allow_smaller_ref_tool();

// Contour profile: follow the wall bottom (item 3021, ask_logical / set_logical), the floor takes the part stock
// (item 346, ask_int / set_int), use the auxiliary floor for multiple passes (item 3027, ask_logical).
HOST_API bool SCOPR_ask_follow_wall_bottom(PARAM* param);
HOST_API void SCOPR_set_follow_wall_bottom(PARAM* param, bool follow);
HOST_API int SCOPR_ask_use_same_stock(PARAM* param);
HOST_API void SCOPR_set_use_same_stock(PARAM* param, int same);
HOST_API bool SCOPR_ask_use_aux_floor_multipass(PARAM* param);
// The entities of the operation's cut area and of its auxiliary floor, in a host-heap array the caller frees with
// SM_free (null when none); returns their number. None unless a test gives them.
HOST_API int SCOPR_ask_cutArea(PARAM* param, tag_t** entities);
HOST_API int SCOPR_ask_aux_floor(PARAM* param, tag_t** entities);

// Test surface; every host reset clears what was set.
HOST_API void HOST_set_fcut_true_ref_tool(bool using_true_ref_tool, bool allow_smaller_ref_tool);
HOST_API void HOST_set_contour_floors(const SCOPR* operation, const std::vector<tag_t>& cutArea,
                                      const std::vector<tag_t>& auxFloor);
// The flow-cut output mode of an operation as text for HOST_param_text (empty for 0).
HOST_API std::string HOST_fcut_text(const PARAM* operation);
