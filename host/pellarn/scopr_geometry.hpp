#pragma once
// The surface-contouring operation (SCOPR) as its operation builder meets it: the operation's geometry lists and
// whether each is loaded, the change of contouring method and the flow-cut data, the links of new drive data to
// the lists, the cut flag, boundary side and cleanup type. Each SCOPR call raises PARAM_ERROR_BAD_ARGUMENT
// without a PARAM and PARAM_ERROR_BAD_CLASS for one that is no SCOPR.
#include "corvane/operations.hpp"

#include <string>
#include <vector>

struct RING_header_s;
class DPMAM;
class DPMBD;
class DPMCM;

// The operation's geometry lists: part 3000 (SCOPR_ask_part_ptr; SCOPR_ask_part is the same list), check 3002,
// trim 3006, cut area 3008 (the one-argument form; the two-argument form answers the contour floors, pellarn/scopr_flow.hpp),
// wall 3017, auxiliary floor 3020 (likewise), and the boundary drive's containment boundary and external loop.
// Null unless a test gives them.
HOST_API RING_header_s* SCOPR_ask_part_ptr(PARAM* param);
HOST_API RING_header_s* SCOPR_ask_part(PARAM* param);
HOST_API RING_header_s* SCOPR_ask_check_ptr(PARAM* param);
HOST_API RING_header_s* SCOPR_ask_trim_ptr(PARAM* param);
HOST_API RING_header_s* SCOPR_ask_cutArea(PARAM* param);
HOST_API RING_header_s* SCOPR_ask_wall(PARAM* param);
HOST_API RING_header_s* SCOPR_ask_aux_floor(PARAM* param);
HOST_API RING_header_s* SCOPR_ask_contain_bnd(PARAM* param);
HOST_API RING_header_s* SCOPR_ask_contain_ext_loop(PARAM* param);

// Whether the operation's geometry of a type is loaded: false on a new operation. The set is undoable; journal
// "SCOPR__set_geom_is_loaded(S, 3000, false)".
HOST_API bool SCOPR_ask_geom_is_loaded(PARAM* param, int type);
HOST_API void SCOPR__set_geom_is_loaded(PARAM* param, int type, bool loaded);

// The contouring method, item 373: journal "SCOPR_set_method(S, 0)", then its set_int.
HOST_API int SCOPR_ask_method(PARAM* param);
HOST_API void SCOPR_set_method(PARAM* param, int method);
// Makes the flow-cut data of the operation; recorded only: journal "SCOPR_create_fcut(S)".
HOST_API void SCOPR_create_fcut(PARAM* param);

// The cut flag, item 405: journal "SCOPR_set_cut_flag(S, 2)", then its set_int.
HOST_API int SCOPR_ask_cut_flag(PARAM* param);
HOST_API void SCOPR_set_cut_flag(PARAM* param, int flag);
// Which side of the boundary is cut: 0 on a new operation. Undoable; journal "SCOPR_set_side_spec(S, 3)".
HOST_API int SCOPR_ask_side_spec(PARAM* param);
HOST_API void SCOPR_set_side_spec(PARAM* param, int spec);
// The cleanup type, item 364.
HOST_API int SCOPR_ask_cleanup_type(PARAM* param);

// The links of new drive data to the operation's lists (and DPM::update_geom_link, trevalt/dpm.hpp): recorded,
// journalled with the data's name, e.g. "DPMAM_update_geom_link(S.dpm)". Null data raise PARAM_ERROR_BAD_ARGUMENT.
HOST_API void DPMBD_update_geom_link(DPMBD* dpm, RING_header_s* part, RING_header_s* boundary,
                                     RING_header_s* externalLoop);
HOST_API void DPMAM_update_geom_link(DPMAM* dpm, RING_header_s* part, RING_header_s* check, RING_header_s* cutArea);
HOST_API void DPMCM_update_geom_link(DPMCM* dpm, RING_header_s* part, RING_header_s* cutArea, RING_header_s* wall,
                                     RING_header_s* auxFloor);

// Test surface; every host reset clears it.
// Which list HOST_set_scopr_list sets: a geometry type above, or one of these.
enum HOST_scopr_list_t : int { HOST_SCOPR_CONTAIN_BND = 1, HOST_SCOPR_CONTAIN_EXT_LOOP = 2 };
// The test keeps the list alive; null takes it back.
HOST_API void HOST_set_scopr_list(const SCOPR* operation, int which, RING_header_s* list);
// Every link made, in order: the call's name, the data's tag and the lists it was given.
struct HOST_GeomLinkCall {
    std::string call;
    tag_t dpm;
    std::vector<const RING_header_s*> lists;
};
HOST_API const std::vector<HOST_GeomLinkCall>& HOST_geom_link_calls();
