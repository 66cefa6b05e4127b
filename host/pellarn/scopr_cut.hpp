#pragma once
// The contouring services behind the cut parameters of a surface-contouring operation (SCOPR): up and down
// cutting, tool-axis change, edge trace, cleanup, multiple depths of cut, trim and part stock, and the edited state
// of its geometry (its lists, the cleanup type and the method: pellarn/scopr_geometry.hpp). Each SCOPR_ call raises
// PARAM_ERROR_BAD_ARGUMENT without a PARAM and PARAM_ERROR_BAD_CLASS for one that is no SCOPR.
#include "corvane/operations.hpp"

// Values the core keeps in items of the operation: each ask is the item's ask_int (ask_logical, ask_real), each
// set its set_int (set_real), journalled as that.
// Up and down cutting: applied at stepover (item 403), optimise the path (404), extend to the boundary (362).
HOST_API int SCOPR_ask_updown_option(PARAM* param);
HOST_API void SCOPR_set_updown_option(PARAM* param, int option);
HOST_API int SCOPR_ask_updown_optimize(PARAM* param);
HOST_API void SCOPR_set_updown_optimize(PARAM* param, int optimize);
HOST_API int SCOPR_ask_updown_extend(PARAM* param);
HOST_API void SCOPR_set_updown_extend(PARAM* param, int extend);
// Tool-axis change: its type (360), extend (361) and lift (363) at convex corners (1 or 0 in the items).
HOST_API int SCOPR_ask_axis_change_type(PARAM* param);
HOST_API void SCOPR_set_axis_change_type(PARAM* param, int type);
HOST_API bool SCOPR_ask_convex_extend(PARAM* param);
HOST_API void SCOPR_set_convex_extend(PARAM* param, bool extend);
HOST_API bool SCOPR_ask_convex_lift(PARAM* param);
HOST_API void SCOPR_set_convex_lift(PARAM* param, bool lift);
// Trace the edges instead of rolling the tool over them: item 400 not 0.
HOST_API bool SCOPR_ask_edge_trace(PARAM* param);
HOST_API void SCOPR_set_edge_trace(PARAM* param, bool trace);
// Cleanup: directional steep (372), geometry type (365).
HOST_API int SCOPR_ask_cleanup_dired_steep(PARAM* param);
HOST_API void SCOPR_set_cleanup_dired_steep(PARAM* param, int steep);
HOST_API int SCOPR_ask_cleanup_geom_type(PARAM* param);
HOST_API void SCOPR_set_cleanup_geom_type(PARAM* param, int type);
// Multiple depths of cut: on or off (406), and by increment (0) or by number of passes (1) (407).
HOST_API int SCOPR_ask_is_multiple_cut(PARAM* param);
HOST_API void SCOPR_set_is_multiple_cut(PARAM* param, int on);
HOST_API int SCOPR_ask_multiple_cut_type(PARAM* param);
HOST_API void SCOPR_set_multiple_cut_type(PARAM* param, int type);
// Trim stock (331) and the trim tolerances (the two values of item 37); part stock (265).
HOST_API double SCOPR_ask_trim_stock(PARAM* param);
HOST_API void SCOPR_set_trim_stock(PARAM* param, double stock);
HOST_API double SCOPR_ask_trim_intol(PARAM* param);
HOST_API double SCOPR_ask_trim_outol(PARAM* param);
HOST_API double SCOPR_ask_part_stock(PARAM* param);

// Cleanup flags the core keeps beside the operation: false on a new one. The sets are undoable; journal
// SCOPR_set_cleanup_extra_cross(S, true), SCOPR_set_cleanup_auto_save(S, false).
HOST_API bool SCOPR_ask_cleanup_extra_cross(PARAM* param);
HOST_API void SCOPR_set_cleanup_extra_cross(PARAM* param, bool extraCross);
HOST_API bool SCOPR_ask_cleanup_auto_save(PARAM* param);
HOST_API void SCOPR_set_cleanup_auto_save(PARAM* param, bool autoSave);

// Marks the geometry of the index edited (0 on a new operation). Undoable; journal SCOPR_set_geom_is_edited(S, 351, 1).
HOST_API void SCOPR_set_geom_is_edited(PARAM* param, int type, int edited);
HOST_API int SCOPR_ask_geom_is_edited(PARAM* param, int type);
