#pragma once
// Kinds of operation of the CAM core and the calls the core offers on them.
#include "corvane/param.hpp"
#include "corvane/subop.hpp"

#include <array>
#include <string>
#include <vector>

struct RING_header_s;
class SPUNOUTLINE_parms;
class FEATURE_RECORD;

// Planar-type milling operations.
class HOST_API PMOP : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::PMOP";
    static int ClassId;
    PMOP(int a, void* b) : OPR(a, b) {}

    // The core's geometry lists of the cut area (type 3008) and of the boundaries (type 3001); null until a test
    // gives them (corvane/planar_axis.hpp).
    RING_header_s* ask_cut_area_list() const;
    RING_header_s* ask_boundary_list() const;
};

// The depth type of planar milling (item 236) and the top-off switch (item 315); the writes
// go through set_int.
HOST_API int PMOP_ask_cdepty(PMOP* pmop);
HOST_API void PMOP_set_cdepty(PMOP* pmop, int type);
HOST_API void PMOP_set_topoff(PMOP* pmop, int topOff);
// The direction of the fixed tool axis: the tag item 1202 shows, own or inherited (0 for none); the
// write goes through set_tag_value.
HOST_API tag_t PMOP_ask_tool_axis(PMOP* pmop);
HOST_API void PMOP_set_smart_taxis(PMOP* pmop, tag_t direction);

// Classes of planar-type operation: the planar operation and planar milling, one of its kinds; cavity
// milling; the PMOP_fb operations.
CORVANE_DECLARE_KIND(PMOP_pl, PMOP, "VORN::PMOP_pl");
CORVANE_DECLARE_KIND(PMOP_pm, PMOP_pl, "VORN::PMOP_pm");
CORVANE_DECLARE_KIND(PMOP_cv, PMOP, "VORN::PMOP_cv");
CORVANE_DECLARE_KIND(PMOP_fb, PMOP, "VORN::PMOP_fb");
// Planar milling by the newer processor: a planar operation, no PMOP_pm.
CORVANE_DECLARE_KIND(PMOP_pme, PMOP_pl, "VORN::PMOP_pme");
// True for a planar milling operation (PMOP_pm or a kind of it); false for any other PARAM and null.
HOST_API bool PMOP_is_planar_milling(const PARAM* param);
// Planar-type operations that cut in ranges of depth besides cavity milling: Z-level, variable-axis Z-level
// (VAZL) and plunge milling. Each query is true for its kind and kinds of it, false for any other PARAM and null.
CORVANE_DECLARE_KIND(PMOP_zl, PMOP, "VORN::PMOP_zl");
CORVANE_DECLARE_KIND(PMOP_vazl, PMOP, "VORN::PMOP_vazl");
CORVANE_DECLARE_KIND(PMOP_plunge, PMOP, "VORN::PMOP_plunge");
HOST_API bool PMOP_is_zlevel_milling(const PARAM* param);
HOST_API bool PMOP_is_vazl_milling(const PARAM* param);
HOST_API bool PMOP_is_plunge_milling(const PARAM* param);

class PMOP_fc;
// Test surface: a new face milling operation has processor type 0.
HOST_API void HOST_set_processor_type(PMOP_fc* operation, int type);
// For HOST_param_text: the floor-wall data while it lives, with its tag among the tags.
HOST_API std::string HOST_floor_wall_text(const PMOP_fc* operation, std::vector<tag_t>* tags);

// Face milling, with the type of the processor that cuts it.
class HOST_API PMOP_fc : public PMOP {
public:
    using BaseKind = PMOP;
    static constexpr const char* ClassName = "VORN::PMOP_fc";
    static int ClassId;
    PMOP_fc(int a, void* b) : PMOP(a, b) {}
    int GetProcessorType() const
    {
        trace_read("GetProcessorType");
        return m_processorType;
    }
    // The floor-wall data of the operation: a PARAM with extend walls (item 7381) and the wall blank thickness
    // (item 7382), named "<operation>.floorwall"; made on first use, and again after an undo took it away.
    PARAM* GetFloorWallData();
    // The floor-wall data goes with the operation.
    void cascade_destroy() override;

private:
    friend void HOST_set_processor_type(PMOP_fc* operation, int type);
    friend std::string(::HOST_floor_wall_text)(const PMOP_fc* operation, std::vector<tag_t>* tags);
    int m_processorType = 0;
    tag_t m_floorWallData = NULL_TAG;
};
// The kind of the floor-wall data.
CORVANE_DECLARE_KIND(PMOP_fc_data, PARAM, "VORN::PMOP_fc_data");

// Face milling (a PMOP_fc) and cavity milling (a PMOP_cv); the profiles of planar-type operations go by the
// subtype (HOST_set_subtype). False for any other PARAM and null.
enum PMOP_subtype_t : int {
    PMOP_SUBTYPE_3D_CURVE_PROFILE = 1,
    PMOP_SUBTYPE_2D_SINGLE_PROFILE = 2,
    PMOP_SUBTYPE_PROFILE_DRIVE_POINT = 3,
};
HOST_API bool PMOP_is_face_milling(const PARAM* param);
HOST_API bool PMOP_is_cavity_milling(const PARAM* param);
HOST_API bool PMOP_is_3d_curve_profile(const PARAM* param);
HOST_API bool PMOP_is_2d_single_profile(const PARAM* param);
HOST_API bool PMOP_is_profile_drive_point(const PARAM* param);
// The kinds the nine PMOP_is_* queries above ask about.
enum HOST_pmop_kind_t : int {
    HOST_PMOP_PLANAR_MILLING,
    HOST_PMOP_ZLEVEL_MILLING,
    HOST_PMOP_VAZL_MILLING,
    HOST_PMOP_PLUNGE_MILLING,
    HOST_PMOP_FACE_MILLING,
    HOST_PMOP_CAVITY_MILLING,
    HOST_PMOP_3D_CURVE_PROFILE,
    HOST_PMOP_2D_SINGLE_PROFILE,
    HOST_PMOP_PROFILE_DRIVE_POINT,
    HOST_PMOP_KIND_COUNT
};
// Test surface: what the query of that kind answers for this object, whatever its class and subtype; the other
// kinds keep their answers. A null object or an unknown kind raises PARAM_ERROR_BAD_ARGUMENT. The host reset
// forgets it.
HOST_API void HOST_set_pmop_kind(const PARAM* param, HOST_pmop_kind_t kind, bool answer);

class WEOP;
// A PARAM that is no WEOP raises PARAM_ERROR_BAD_CLASS, unless a test gave it counts.
HOST_API int WEOP__ask_rough_passes(PARAM* param);
HOST_API int WEOP__ask_finish_passes(PARAM* param);
// Test surface: a new WEOP has one rough pass and no finish pass. Any other PARAM answers the counts given to it
// in place of the error, until the host reset. A null object raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void HOST_set_wire_passes(PARAM* operation, int rough, int finish);
HOST_API void WEOP__set_rough_passes(PARAM* param, int count);
HOST_API void WEOP__set_finish_passes(PARAM* param, int count);

// Wire-EDM operations; they cut in rough passes and then finish passes.
class HOST_API WEOP : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::WEOP";
    static int ClassId;
    WEOP(int a, void* b) : OPR(a, b) {}
    // The operation whose pass list this is: the WEOP itself.
    tag_t ask_operation_tag() const { return ask_object_tag(); }

private:
    friend int WEOP__ask_rough_passes(PARAM* param);
    friend int WEOP__ask_finish_passes(PARAM* param);
    friend void HOST_set_wire_passes(PARAM* operation, int rough, int finish);
    friend void WEOP__set_rough_passes(PARAM* param, int count);
    friend void WEOP__set_finish_passes(PARAM* param, int count);
    friend class WeopPassesUndo;
    int m_roughPasses = 1;
    int m_finishPasses = 0;
};

// Settings that the core keeps behind accessors of a wire operation or a wire geometry group (any PARAM; a null one
// raises PARAM_ERROR_BAD_ARGUMENT). Each is one stored value, 0 (false) until set; every set is undoable and
// journalled with its value, as "WEOP__set_leadin_type(W, 1)". With the read trace on, each ask is traced as
// "WEOP__ask_leadin_type(W)".
HOST_API bool WEOP__ask_non_tilt_leadin(PARAM* param);
HOST_API void WEOP__set_non_tilt_leadin(PARAM* param, bool on);
HOST_API int WEOP__ask_leadin_type(PARAM* param);
HOST_API void WEOP__set_leadin_type(PARAM* param, int type);
HOST_API int WEOP__ask_leadout_type(PARAM* param);
HOST_API void WEOP__set_leadout_type(PARAM* param, int type);
HOST_API int WEOP__ask_leadout_sameas_leadin(PARAM* param);
HOST_API void WEOP__set_leadout_sameas_leadin(PARAM* param, int same);
HOST_API int WEOP__ask_cutcom_on_pos(PARAM* param);
HOST_API void WEOP__set_cutcom_on_pos(PARAM* param, int position);
HOST_API int WEOP__ask_cutcom_off(PARAM* param);
HOST_API void WEOP__set_cutcom_off(PARAM* param, int off);
HOST_API int WEOP__ask_cutcom_off_pos(PARAM* param);
HOST_API void WEOP__set_cutcom_off_pos(PARAM* param, int position);
HOST_API int WEOP__ask_stop_flag(PARAM* param);
HOST_API void WEOP__set_stop_flag(PARAM* param, int flag);
HOST_API int WEOP__ask_stop_type(PARAM* param);
HOST_API void WEOP__set_stop_type(PARAM* param, int type);
// 2: the wire points take no axis.
HOST_API int WEOP__ask_axis_type(PARAM* param);
// 1: the wire keeps its position.
HOST_API int WEOP__ask_wire_pos(PARAM* param);
HOST_API void WEOP__set_wire_pos(PARAM* param, int position);
// 1 and 2 are the core's two directions; anything else is none.
HOST_API int WEOP__ask_cut_direction(PARAM* param);
HOST_API void WEOP__set_cut_direction(PARAM* param, int direction);
// The cut type, the pass count and the cutoff flag are the core's own: asked, never set here.
HOST_API int WEOP__ask_cut_type(PARAM* param);
HOST_API int WEOP__ask_num_passes(PARAM* param);
HOST_API int WEOP__ask_cutoff_flag(PARAM* param);
HOST_API int WEOP__ask_region_method(PARAM* param);
HOST_API void WEOP__set_region_method(PARAM* param, int method);
HOST_API int WEOP__ask_backburn_flag(PARAM* param);
HOST_API void WEOP__set_backburn_flag(PARAM* param, int flag);
HOST_API void WEOP__set_roughpass_flag(PARAM* param, int flag);
// 1 to 3 are the core's modes.
HOST_API int WEOP__ask_corner_control_mode(PARAM* param);
HOST_API void WEOP__set_corner_control_mode(PARAM* param, int mode);
HOST_API int WEOP__ask_do_filleting(PARAM* param);
HOST_API void WEOP__set_do_filleting(PARAM* param, bool on);
HOST_API int WEOP__ask_smooth_lead_in_flag(PARAM* param);
HOST_API void WEOP__set_smooth_lead_in_flag(PARAM* param, bool on);
HOST_API int WEOP__ask_smooth_lead_out_flag(PARAM* param);
HOST_API void WEOP__set_smooth_lead_out_flag(PARAM* param, bool on);
// The wire geometry group the operation sits in: null until a test gives one (HOST_set_wire_parent_geom).
HOST_API PARAM* WEOP__ask_parent_w_geom(PARAM* param);
// Lengths and counts of a wire geometry, kept like the settings above (a double field each, 0 until set; sets
// journalled as "WEOP__set_upper_plane(W, 1.5)").
HOST_API double WEOP__ask_upper_plane(PARAM* param);
HOST_API void WEOP__set_upper_plane(PARAM* param, double value);
HOST_API double WEOP__ask_lower_plane(PARAM* param);
HOST_API void WEOP__set_lower_plane(PARAM* param, double value);
HOST_API double WEOP__ask_stop_distance(PARAM* param);
HOST_API void WEOP__set_stop_distance(PARAM* param, double value);
HOST_API double WEOP__ask_intol(PARAM* param);
HOST_API void WEOP__set_intol(PARAM* param, double value);
HOST_API double WEOP__ask_outtol(PARAM* param);
HOST_API void WEOP__set_outtol(PARAM* param, double value);
HOST_API double WEOP__ask_cutoff_distance(PARAM* param);
HOST_API void WEOP__set_cutoff_distance(PARAM* param, double value);
HOST_API double WEOP__ask_cutoff_stock(PARAM* param);
HOST_API void WEOP__set_cutoff_stock(PARAM* param, double value);
HOST_API double WEOP__ask_nocore_stock(PARAM* param);
HOST_API void WEOP__set_nocore_stock(PARAM* param, double value);
HOST_API double WEOP__ask_backburn_distance(PARAM* param);
HOST_API void WEOP__set_backburn_distance(PARAM* param, double value);
HOST_API double WEOP__ask_smooth_lead_in_distance(PARAM* param);
HOST_API void WEOP__set_smooth_lead_in_distance(PARAM* param, double value);
HOST_API double WEOP__ask_smooth_lead_out_distance(PARAM* param);
HOST_API void WEOP__set_smooth_lead_out_distance(PARAM* param, double value);
// The cutoff flag the core keeps (HOST_WIRE_CUTOFF_FLAG), set by a wire geometry's editor.
HOST_API void WEOP__set_cutoff_flag(PARAM* param, int flag);
// The pass counts that WEOP__ask_rough_passes and WEOP__ask_finish_passes answer; a PARAM that is no WEOP
// raises PARAM_ERROR_BAD_CLASS. Undoable, journalled "WEOP__set_rough_passes(W, 2)".
HOST_API void WEOP__set_rough_passes(PARAM* param, int count);
HOST_API void WEOP__set_finish_passes(PARAM* param, int count);

// Test surface: the stored settings above, one field each. Setting is neither journalled nor undoable; reading
// back is not traced. A null PARAM or an unknown field raises PARAM_ERROR_BAD_ARGUMENT. The host reset forgets them.
enum HOST_wire_field_t : int {
    HOST_WIRE_NON_TILT_LEADIN,
    HOST_WIRE_LEADIN_TYPE,
    HOST_WIRE_LEADOUT_TYPE,
    HOST_WIRE_LEADOUT_SAMEAS_LEADIN,
    HOST_WIRE_CUTCOM_ON_POS,
    HOST_WIRE_CUTCOM_OFF,
    HOST_WIRE_CUTCOM_OFF_POS,
    HOST_WIRE_STOP_FLAG,
    HOST_WIRE_STOP_TYPE,
    HOST_WIRE_AXIS_TYPE,
    HOST_WIRE_WIRE_POS,
    HOST_WIRE_CUT_DIRECTION,
    HOST_WIRE_CUT_TYPE,
    HOST_WIRE_REGION_METHOD,
    HOST_WIRE_BACKBURN_FLAG,
    HOST_WIRE_ROUGHPASS_FLAG,
    HOST_WIRE_CORNER_CONTROL_MODE,
    HOST_WIRE_DO_FILLETING,
    HOST_WIRE_SMOOTH_LEAD_IN_FLAG,
    HOST_WIRE_SMOOTH_LEAD_OUT_FLAG,
    HOST_WIRE_NUM_PASSES,
    HOST_WIRE_CUTOFF_FLAG,
    HOST_WIRE_FIELD_COUNT
};
HOST_API void HOST_set_wire_field(PARAM* param, HOST_wire_field_t field, int value);
HOST_API int HOST_wire_field(PARAM* param, HOST_wire_field_t field);
// The double fields, under the same rules.
enum HOST_wire_double_t : int {
    HOST_WIRE_UPPER_PLANE,
    HOST_WIRE_LOWER_PLANE,
    HOST_WIRE_STOP_DISTANCE,
    HOST_WIRE_INTOL,
    HOST_WIRE_OUTTOL,
    HOST_WIRE_CUTOFF_DISTANCE,
    HOST_WIRE_CUTOFF_STOCK,
    HOST_WIRE_NOCORE_STOCK,
    HOST_WIRE_BACKBURN_DISTANCE,
    HOST_WIRE_SMOOTH_LEAD_IN_DISTANCE,
    HOST_WIRE_SMOOTH_LEAD_OUT_DISTANCE,
    HOST_WIRE_DOUBLE_COUNT
};
HOST_API void HOST_set_wire_double(PARAM* param, HOST_wire_double_t field, double value);
HOST_API double HOST_wire_double(PARAM* param, HOST_wire_double_t field);
// The parent wire geometry of an operation (null: none); not journalled, forgotten at the reset.
HOST_API void HOST_set_wire_parent_geom(PARAM* operation, PARAM* geometry);

// Records of a geometry list: the PARAM the tag names (the wire geometry's item 962 holds it) keeps its
// boundaries as its stored geometry items of type 3001 (corvane/geomstore.hpp). Records count from 1; a tag that
// names no PARAM has none. A record outside 1 .. count gives item 0 and type 0.
HOST_API int OPER_ask_count_geom_list_recs(tag_t list);
HOST_API void OPER_read_geom_list_record(tag_t list, int record, tag_t* item, int* type);

// One record of a wire operation's pass list, little-endian as the core keeps it.
struct WE_UDE_pass_record_s {
    unsigned int pathTag; // the event path of the set
    int status;
    int reserved; // -1 on write; not read
    int pass;     // from 1
    int kind;     // 1 or 2
};
static_assert(sizeof(WE_UDE_pass_record_s) == 20);
// Appends the operation's pass records to the ring, each a copy in the ring's pool; answers 0.
HOST_API int WE_UDE_read_pass_list(RING_header_s* ring, tag_t operation);
// The ring's records (a null ring: none) become the operation's pass list; undoable; journalled as
// "WE_UDE_update_pass_list(W, <records>)". Answers 0.
HOST_API int WE_UDE_update_pass_list(tag_t operation, RING_header_s* ring);
// Test surface: the operation's pass list, set without journal or undo, and read back; the reset forgets them.
HOST_API void HOST_set_pass_list(tag_t operation, const std::vector<WE_UDE_pass_record_s>& records);
HOST_API std::vector<WE_UDE_pass_record_s> HOST_pass_list(tag_t operation);
// The pool of the operation being worked on ("operation memory pool"): made on first use, deleted by the reset.
HOST_API struct CMEM_pool_s* OPRGetOperationMemoryPool();


class DPM;
class SCOPR;
class ScoprDpmUndo;
// The type of the drive method and the stepover method of a surface-contouring operation; a PARAM of
// another kind raises PARAM_ERROR_BAD_CLASS.
HOST_API int SCOPR_ask_dpm_type(PARAM* param);
HOST_API int SCOPR_ask_stepover_method(PARAM* param);
// The stepover method of a surface-contouring operation; undoable; journal SCOPR_set_stepover_method(O, 1).
HOST_API void SCOPR_set_stepover_method(PARAM* param, int method);
// Test surface: a new SCOPR has drive type 0 and stepover method 0.
HOST_API void HOST_set_dpm_type(SCOPR* operation, int type);
HOST_API void HOST_set_stepover_method(SCOPR* operation, int method);
// Whether a surface-contouring operation keeps one tool axis; false for any other PARAM and null.
HOST_API bool SCOPR_is_fixed_taxis(const PARAM* param);
// Test surface: a new SCOPR has a variable tool axis.
HOST_API void HOST_set_fixed_taxis(SCOPR* operation, bool fixed);

// Surface-contouring operations, with the type of their drive method and their stepover method.
class HOST_API SCOPR : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::SCOPR";
    static int ClassId;
    SCOPR(int a, void* b) : OPR(a, b) {}

private:
    friend int SCOPR_ask_dpm_type(PARAM* param);
    friend int SCOPR_ask_stepover_method(PARAM* param);
    friend void SCOPR_set_stepover_method(PARAM* param, int method);
    friend class ScoprStepoverMethodUndo;
    friend void HOST_set_dpm_type(SCOPR* operation, int type);
    friend void HOST_set_stepover_method(SCOPR* operation, int method);
    friend bool SCOPR_is_fixed_taxis(const PARAM* param);
    friend void HOST_set_fixed_taxis(SCOPR* operation, bool fixed);
    int m_dpmType = 0;
    int m_stepoverMethod = 0;

    // The drive data (pellarn/scopr.hpp): none on a new operation; they go with it.
public:
    void cascade_destroy() override;

private:
    friend DPM* SCOPR_ask_dpm(PARAM* param);
    friend void SCOPR_change_dpm(PARAM* param, int type);
    friend class ScoprDpmUndo;
    friend std::string HOST_param_text(const PARAM* param, std::vector<tag_t>* tags, std::string* itemState);
    friend void HOST_param_tags(const PARAM* param, std::vector<tag_t>* tags);
    tag_t m_dpm = NULL_TAG;
    bool m_fixedTaxis = false;

    // The blade edges (pellarn/blade_edge.hpp): the leading and the trailing edge object, each null when the
    // operation has none (a new operation has none).
public:
    void ask_blade_edges(PARAM** leading, PARAM** trailing) const;
};

// Turning operations, and the turning kind that may cut at feed 0.
CORVANE_DECLARE_KIND(TOPR, OPR, "VORN::TOPR");
CORVANE_DECLARE_KIND(TTDOPR, TOPR, "VORN::TTDOPR");
// Rough and finish turning (their cut strategies are items 2800 and 2900), centerline drilling and
// teach-mode turning, each a TOPR.
CORVANE_DECLARE_KIND(TROPR, TOPR, "VORN::TROPR");
CORVANE_DECLARE_KIND(TFOPR, TOPR, "VORN::TFOPR");
CORVANE_DECLARE_KIND(TCDOPR, TOPR, "VORN::TCDOPR");
CORVANE_DECLARE_KIND(TTMOPR, TOPR, "VORN::TTMOPR");
// Derives the spun outlines of a turning operation from its geometry before its items are read; the stand-in only
// records it, in the journal as "TOPR__derive_spun_outlines(R)", for any PARAM (derives nothing for one that is no
// TOPR). A null PARAM raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void TOPR__derive_spun_outlines(PARAM* operation);
// The turning method group.
CORVANE_DECLARE_KIND(TURN_mthd, NCGRP, "VORN::TURN_mthd");
// The milling, drilling and wire EDM method groups, kinds apart from one another and from the turning one.
CORVANE_DECLARE_KIND(MILL_mthd, NCGRP, "VORN::MILL_mthd");
CORVANE_DECLARE_KIND(DRILL_mthd, NCGRP, "VORN::DRILL_mthd");
CORVANE_DECLARE_KIND(WEDM_mthd, NCGRP, "VORN::WEDM_mthd");
// The orientation group of a lathe setup.
CORVANE_DECLARE_KIND(TURN_orient, NCGRP, "VORN::TURN_orient");
// Lathe machine-control operations: an OPR, not a TOPR.
CORVANE_DECLARE_KIND(LMCOP, OPR, "VORN::LMCOP");
// One move of a teach-mode turning operation: a sub-operation PARAM of its own, neither operation nor group.
CORVANE_DECLARE_KIND(TTMOPR_item, Cam::Subop, "VORN::TTMOPR_item");
// A setting of a teach-mode operation: a kind of teach-mode item.
CORVANE_DECLARE_KIND(TTMOPR_setting, TTMOPR_item, "VORN::TTMOPR_setting");
// The machine-control event item of a teach-mode operation (its events' entity in item 1600).
CORVANE_DECLARE_KIND(TTMOPR_mce, TTMOPR_item, "VORN::TTMOPR_mce");
struct HOST_API TTMOPR_mceFactory {
    // A new item named "MCE" whose parent is the operation (corvane/manual_move.cpp). Journal
    // "TTMOPR_mceFactory::Create(<operation>)".
    static TTMOPR_mce* Create(PARAM* operation);
};
// The linear and the profile move items of a teach-mode operation (corvane/teachmode_items.cpp). Item 3210 holds
// an item's type; the factories leave it unset.
CORVANE_DECLARE_KIND(TTMOPR_linear, TTMOPR_item, "VORN::TTMOPR_linear");
CORVANE_DECLARE_KIND(TTMOPR_profile, TTMOPR_item, "VORN::TTMOPR_profile");
struct HOST_API TTMOPR_linearFactory {
    // A new item named "LINEAR" whose parent is the operation (none for null), in the operation's part. Journal
    // "TTMOPR_linearFactory::Create(<operation>)".
    static TTMOPR_linear* Create(TTMOPR* operation);
};
struct HOST_API TTMOPR_profileFactory {
    // As the linear one: named "PROFILE", journal "TTMOPR_profileFactory::Create(<operation>)".
    static TTMOPR_profile* Create(TTMOPR* operation);
};
// The profile move's geometry. get_prev_geom_list: a new list (geometry-list service, corvane/gm_list.hpp,
// geometry type 1) in the pool holding what the items before this one leave for the drive type (flag is the core's;
// the builder passes 0): the entities HOST_set_prev_geom gave the operation and drive type, else none.
// read_bnd_geometry appends to each list given the entities of that kind HOST_set_bnd_geometry gave the item.
// write_bnd_geometry only records. Each call is recorded in HOST_profile_geometry_calls() and, while the journal is
// on, journalled on the item: "TTMOPR_profile__get_prev_geom_list(PROFILE, <operation>, <pool name>, <flag>,
// <type>)", "TTMOPR_profile__read_bnd_geometry(PROFILE, <operation>, <list>, <list>, <list>)" with each list as
// "list" or "null", "TTMOPR_profile__write_bnd_geometry(PROFILE, <list>, <list>, <list>)" with each list as its
// entity tags ("[5, 7]") or "null".
HOST_API RING_header_s* TTMOPR_profile__get_prev_geom_list(TTMOPR* operation, CMEM_pool_s* pool,
                                                           TTMOPR_profile* item, int flag, int driveType);
HOST_API void TTMOPR_profile__read_bnd_geometry(TTMOPR* operation, TTMOPR_profile* item, RING_header_s* drive,
                                                RING_header_s* startCheck, RING_header_s* stopCheck);
HOST_API void TTMOPR_profile__write_bnd_geometry(TTMOPR_profile* item, RING_header_s* drive,
                                                 RING_header_s* startCheck, RING_header_s* stopCheck);
// Test surface, cleared at the reset.
HOST_API void HOST_set_prev_geom(TTMOPR* operation, int driveType, const std::vector<tag_t>& entities);
struct HOST_TeachmodeBndGeometry {
    std::vector<tag_t> drive, startCheck, stopCheck;
};
HOST_API void HOST_set_bnd_geometry(TTMOPR_profile* item, const HOST_TeachmodeBndGeometry& geometry);
HOST_API std::vector<std::string> HOST_profile_geometry_calls();

// ---- Teach-mode operations and their items in general (corvane/teachmode.cpp).

class PATH_entity;
// A new settings item named "SETTINGS" whose parent is the operation, in the operation's part (null: no parent,
// the work part). Journal "TTMOPR_settingFactory::Create(<operation>)".
struct HOST_API TTMOPR_settingFactory {
    static TTMOPR_setting* Create(TTMOPR* operation);
};
// The item's operation: its parent when that is a TTMOPR; null for none and for a null item.
HOST_API TTMOPR* TTMOPR_item__ask_operation(const TTMOPR_item* item);
// The item is given the operation: its parent becomes it (null: none). Not undoable, as HOST_set_parent. Journal
// "TTMOPR_item__set_operation(<item>, <operation>)".
HOST_API void TTMOPR_item__set_operation(TTMOPR_item* item, TTMOPR* operation);
// A new item of the source's kind (its class), named as the source, in the source's part, with no operation and no
// values of its own; null for a null source. Journal "TTMOPR_item__copy(<source>)".
HOST_API TTMOPR_item* TTMOPR_item__copy(const TTMOPR_item* source);
// The target takes the source's own values of every item that holds one (each written as its set_* is, journalled
// so); an item the source holds no value of is left as it is. Journal "TTMOPR_item__take_over_data(<target>,
// <source>)"; nothing for a null one or the item itself.
HOST_API void TTMOPR_item__take_over_data(TTMOPR_item* target, const TTMOPR_item* source);
// The operation's items are its list of sub-operations (corvane/subop_list.hpp, OPR_ask_subops), edited as the
// generic-motion operation's moves are: append places the item last (taken out of its place first), insert after
// the reference (last when the reference is not listed), both 1, or 0 for a null item or the item as its own
// reference; remove takes it out, false when it was not listed. Undoable; journal "TTMOPR__append_item(<op>,
// <tag>)", "TTMOPR__insert_item(<op>, <tag> after <tag>)", "TTMOPR__remove_item(<op>, <tag>)". A null operation
// answers 0 or false and records nothing.
HOST_API int TTMOPR__append_item(TTMOPR* operation, Cam::Subop* item);
HOST_API int TTMOPR__insert_item(TTMOPR* operation, Cam::Subop* item, Cam::Subop* reference);
HOST_API bool TTMOPR__remove_item(TTMOPR* operation, Cam::Subop* item);
// The operation's state query: what HOST_set_teachmode_state gave for the flag asked (0 by default). Traced as a
// read "TTMOPR__ask_state(<op>, <flag>)"; every ask is recorded (HOST_teachmode_state_asks).
HOST_API int TTMOPR__ask_state(const TTMOPR* operation, int flag);
// Generates the path: recorded (HOST_teachmode_generations, journal "TTMOPR__generate_path(<op>)"); the entity
// HOST_set_teachmode_generated_path gave becomes the operation's path, else the path stays.
HOST_API void TTMOPR__generate_path(TTMOPR* operation);
// The entity of the operation's path (ask_path); null without, and for a null operation.
HOST_API PATH_entity* TTMOPR__ask_path_entity(const TTMOPR* operation);
// Test surface; the host reset forgets it all.
HOST_API void HOST_set_teachmode_state(const TTMOPR* operation, int flag, int answer);
HOST_API std::vector<int> HOST_teachmode_state_asks(const TTMOPR* operation);
HOST_API void HOST_set_teachmode_generated_path(const TTMOPR* operation, PATH_entity* path);
HOST_API int HOST_teachmode_generations(const TTMOPR* operation);
// Mill machine-control operations.
CORVANE_DECLARE_KIND(MMCOP, OPR, "VORN::MMCOP");

// The turning boundary, a geometry group.
class HOST_API TURN_bnd : public NCGRP {
public:
    using BaseKind = NCGRP;
    static constexpr const char* ClassName = "VORN::TURN_bnd";
    static int ClassId;
    TURN_bnd(int a, void* b) : NCGRP(a, b) {}
    // Brings the boundary up to date before its spun outlines are read; here it only records the call, in the
    // journal as "TURN_bnd::update_boundary(B, <first>, <second>)".
    void update_boundary(int first, int second);
    // The spun-outline parameters kept for the blank's or the part's outline, null when none
    // (HOST_set_spun_outline_parms). Traced as a read while the read trace is on.
    SPUNOUTLINE_parms* ask_spun_outline_parms(bool blank) const;
    // The spun-outline feature kept for the blank's or the part's outline, null when none. Traced as a read.
    FEATURE_RECORD* ask_spun_outline_feature(bool blank) const;
    // Keep a feature as the outline's, clear it, or finish an outline without one; undoable, and journalled as
    // "TURN_bnd::set_spun_outline_feature(B, <blank>, <tag>)", "TURN_bnd::clear_spun_outline_feature(B, <blank>)",
    // "TURN_bnd::finish_spun_outline(B, <blank>)" (blank as false or true).
    void set_spun_outline_feature(bool blank, tag_t feature);
    void clear_spun_outline_feature(bool blank);
    void finish_spun_outline(bool blank);
    // The solid bodies of the boundary's part and blank geometry (HOST_set_turn_solids). Traced as reads.
    std::vector<tag_t> ask_part_solids() const;
    std::vector<tag_t> ask_blank_solids() const;
    // The box of the blank's or the part's solids into box[0..5] (HOST_set_solid_boxing; zeros by default).
    // Traced as a read.
    void ask_solid_boxing(bool blank, double* box) const;
};
// Test surface: the parameters ask_spun_outline_parms gives (copied; method -1 takes them away). Gone at the reset.
HOST_API void HOST_set_spun_outline_parms(TURN_bnd* boundary, bool blank, const SPUNOUTLINE_parms& parms);
// Test surface: the solids ask_part_solids / ask_blank_solids give, and the box ask_solid_boxing gives. Gone at the
// reset.
HOST_API void HOST_set_turn_solids(TURN_bnd* boundary, bool blank, const std::vector<tag_t>& solids);
HOST_API void HOST_set_solid_boxing(TURN_bnd* boundary, bool blank, const std::array<double, 6>& box);

class MEOP;
class OLDOPR;

// The operations a MEOP works on, in order, in a host-heap array the caller frees with SM_free (null
// when none); returns their number. None on a new MEOP.
HOST_API int MEOP_ask_operations(MEOP* meop, PARAM*** operations);
// The flag of a legacy operation's data record; 0 on a new one. The record is there only while the
// operation is loaded: asked of an unloaded one, it raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API int OLDOPR_ask_data_flag(OLDOPR* operation);

// An operation that works on a list of others.
class HOST_API MEOP : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::MEOP";
    static int ClassId;
    MEOP(int a, void* b) : OPR(a, b) {}

private:
    friend int MEOP_ask_operations(MEOP* meop, PARAM*** operations);
    friend void HOST_set_meop_operations(MEOP* meop, const std::vector<PARAM*>& operations);
    std::vector<tag_t> m_operations;
};

// An operation of the older operation model, with its data record.
class HOST_API OLDOPR : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::OLDOPR";
    static int ClassId;
    OLDOPR(int a, void* b) : OPR(a, b) {}

private:
    friend int OLDOPR_ask_data_flag(OLDOPR* operation);
    friend void HOST_set_oldopr_data_flag(OLDOPR* operation, int flag);
    int m_dataFlag = 0;
};

// What the core tells of an object's motions; 0 unless a test sets it.
HOST_API int PARAM_ask_available_motion(const PARAM* param);

// Queries of an operation and of its tool path before feeds changes are passed on. False unless a
// test sets them.
HOST_API bool PATH_ask_locked(tag_t path);
HOST_API bool OPR_ask_path_current(OPR* operation);

// The generation status of an operation: a code (0 unless set) and its text, copied into a buffer
// of OPR_STATUS_TEXT_BUFSIZE.
constexpr int OPR_STATUS_TEXT_BUFSIZE = 133;
HOST_API void OPR_ask_generation_status(OPR* operation, int* code, char* text);

// The objects that take a path state of the operation: a count (0 unless set), and object n of 1 to
// count (null for a number without one). Whatever the state asked for.
HOST_API int OPR_ask_path_state_count(OPR* operation, int state);
HOST_API PARAM* OPR_ask_path_state_object(OPR* operation, int state, int n);

// Test surface; every host reset clears what was set.
HOST_API void HOST_set_meop_operations(MEOP* meop, const std::vector<PARAM*>& operations);
HOST_API void HOST_set_oldopr_data_flag(OLDOPR* operation, int flag);
HOST_API void HOST_set_available_motion(PARAM* param, int motion);
HOST_API void HOST_set_path_locked(tag_t path, bool locked);
HOST_API void HOST_set_path_current(OPR* operation, bool current);
HOST_API void HOST_set_generation_status(OPR* operation, int code, const char* text);
// Objects may be null: a number without an object.
HOST_API void HOST_set_path_state_objects(OPR* operation, const std::vector<PARAM*>& objects);
