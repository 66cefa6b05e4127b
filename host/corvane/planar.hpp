#pragma once
// Settings the CAM core keeps on a planar-type operation beside its items, and what it is told when the
// operation's geometry changes.
#include "corvane/operations.hpp"

// Cut order, trim control, deferred cutting and region crossing (cutting below the tool contact): ints, 0 on
// a new operation. The topology distance and angle tolerances: doubles, 0 on a new operation. Sets are undone
// with the step and journalled with the value ("PMOP_set_cutord(P, 2)", "PMOP_set_ctpdtl(P, 0.01)"); with the
// read trace on, asks are traced ("PMOP_ask_cutord(P)"). A null operation raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API int PMOP_ask_cutord(PMOP* pmop);
HOST_API void PMOP_set_cutord(PMOP* pmop, int order);
HOST_API int PMOP_ask_extedg(PMOP* pmop);
HOST_API void PMOP_set_extedg(PMOP* pmop, int trim);
HOST_API int PMOP_ask_defer_cutting_status(PMOP* pmop);
HOST_API void PMOP_set_defer_cutting_status(PMOP* pmop, int status);
HOST_API int PMOP_ask_gbuff_region_crossing(PMOP* pmop);
HOST_API void PMOP_set_gbuff_region_crossing(PMOP* pmop, int crossing);
HOST_API double PMOP_ask_ctpdtl(PMOP* pmop);
HOST_API void PMOP_set_ctpdtl(PMOP* pmop, double tolerance);
HOST_API double PMOP_ask_ctpatl(PMOP* pmop);
HOST_API void PMOP_set_ctpatl(PMOP* pmop, double tolerance);
// The method of cutting between levels: the value of item 5721.
HOST_API int PMOP_ask_cut_between_method(PMOP* pmop);
// The profile pass (1 off, 2 on), its stock, and whether uncut regions are saved as boundaries (0 or not): 0 on
// a new operation; asked, set, undone and journalled as the settings above.
HOST_API int PMOP_ask_fnpas(PMOP* pmop);
HOST_API void PMOP_set_fnpas(PMOP* pmop, int pass);
HOST_API double PMOP_ask_finish_stock(PMOP* pmop);
HOST_API void PMOP_set_finish_stock(PMOP* pmop, double stock);
HOST_API int PMOP_ask_output_uncut_bnd(PMOP* pmop);
HOST_API void PMOP_set_output_uncut_bnd(PMOP* pmop, int output);
// Whether the maximum cut traverse also applies between rough regions; false unless a test sets it.
HOST_API bool PMOPAllowMaxTravDistBtwRoughRegions(PMOP* pmop);
// The core is told that the operation's geometry changed; journalled only: "PMOP_set_feature_changed(P)",
// "PMOP_notify_geom_change_of_type(P, 3000)".
HOST_API void PMOP_set_feature_changed(PMOP* pmop);
HOST_API void PMOP_notify_geom_change_of_type(PMOP* pmop, int type);

// The cutter compensation of feature milling as the core reads it: the values of items 230 (type), 232 (minimum
// move, a length) and 231 (minimum angle, degrees).
HOST_API int PMOP_ask_cmtype(PMOP* pmop);
HOST_API double PMOP_ask_cmmove(PMOP* pmop);
HOST_API double PMOP_ask_cmangl(PMOP* pmop);

// The stepover of the operation's own items: type (item 270), scallop (271), percent of the tool (273) and
// distance (272, a length). Reads and writes are those of the items (journalled and undone as theirs).
HOST_API int PMOP_ask_stpfl(PMOP* pmop);
HOST_API void PMOP_set_stpfl(PMOP* pmop, int type);
HOST_API double PMOP_ask_scalp(PMOP* pmop);
HOST_API void PMOP_set_scalp(PMOP* pmop, double scallop);
HOST_API double PMOP_ask_stpper(PMOP* pmop);
HOST_API void PMOP_set_stpper(PMOP* pmop, double percent);
HOST_API double PMOP_ask_step(PMOP* pmop);
HOST_API void PMOP_set_step(PMOP* pmop, double distance);

// Test surface; every host reset clears it and the values above.
HOST_API void HOST_set_allow_max_trav_dist_btw_rough_regions(PMOP* pmop, bool allow);
