#pragma once
// The contouring services on surface-contouring operations (SCOPR, corvane/operations.hpp): their drive data
// (trevalt/dpm.hpp), and the flow-cut containment.
#include "corvane/operations.hpp"
#include "hambry/cmem.hpp"
#include "trevalt/dpm.hpp"

// Each raises PARAM_ERROR_BAD_ARGUMENT without a PARAM and PARAM_ERROR_BAD_CLASS for one that is no SCOPR.

// The operation's drive data; null without (a new operation, or drive type 0).
HOST_API DPM* SCOPR_ask_dpm(PARAM* param);
// The drive type becomes type (item 291 too) and the drive data a fresh object of its kind (none for 0);
// the data held before are deleted. Undoable; journal SCOPR_change_dpm(O, 70), then the set_int of 291.
HOST_API void SCOPR_change_dpm(PARAM* param, int type);
// The centre of the operation's spiral data, the traverse direction of its radial-cut data (true: 1); nothing
// when it has no data of that kind. Undoable; journal SCOPR_set_center(O, (x, y, z)), SCOPR_set_bnd_dir(O, 1).
HOST_API void SCOPR_set_center(PARAM* param, const double center[3]);
HOST_API void SCOPR_set_bnd_dir(PARAM* param, bool reversed);
// The projection of the operation's drive data (DPM_ask_proj_*): the direction object, the point, the direction;
// nothing without data. Undoable; journal SCOPR_set_proj_vec_tag(O, 12), SCOPR_set_proj_point(O, (x, y, z)),
// SCOPR_set_proj_direction(O, (x, y, z)).
HOST_API void SCOPR_set_proj_vec_tag(PARAM* param, tag_t direction);
HOST_API void SCOPR_set_proj_point(PARAM* param, const double point[3]);
HOST_API void SCOPR_set_proj_direction(PARAM* param, const double direction[3]);
// Item 1712 (number of stepovers) of the operation's drive data of any kind; nothing without data. Journal
// SCOPR_set_stepover_number(O, 3), then the set_int of 1712 on the data.
HOST_API void SCOPR_set_stepover_number(PARAM* param, int number);
// The stepover of the operation's drive data of any kind, in the data's items: size (272), scallop (271),
// percent (273), degree (276), minimum (1707), maximum (1706), type (270); nothing without data. Journal
// SCOPR_set_stepover_size(O, 0.5), then the write of the item on the data.
HOST_API void SCOPR_set_stepover_size(PARAM* param, double size);
HOST_API void SCOPR_set_stepover_scallop(PARAM* param, double scallop);
HOST_API void SCOPR_set_stepover_percent(PARAM* param, double percent);
HOST_API void SCOPR_set_stepover_degree(PARAM* param, double degree);
HOST_API void SCOPR_set_stepover_min(PARAM* param, double minimum);
HOST_API void SCOPR_set_stepover_max(PARAM* param, double maximum);
HOST_API void SCOPR_set_stepover_type(PARAM* param, int type);
// The six variable stepover sizes (item 274) and pass counts (275) of the operation's drive data of any kind;
// nothing without data. Journal SCOPR_set_stepover_var_sizes(O, (0.1, 0.2, 0, 0, 0, 0)), then the write of the
// array on the data.
HOST_API void SCOPR_set_stepover_var_sizes(PARAM* param, const double sizes[6]);
HOST_API void SCOPR_set_stepover_var_numbers(PARAM* param, const int numbers[6]);
// The finish pass of the operation's area-milling data (trevalt/dpmam.hpp); nothing for other data or none.
// Undoable; journal SCOPR_set_finish_pass(O, true).
HOST_API void SCOPR_set_finish_pass(PARAM* param, bool finishPass);
// The pool the operation keeps the lists of its drive data in: its curve drive data's (trevalt/dpmcv.hpp); null
// for other data or none.
HOST_API CMEM_pool_t SCOPR_ask_op_pool(PARAM* param);

// The swarf settings of the operation: the ruling type (0 on a new operation) and the tilt angle (0), as the core
// keeps them. The setters are undoable; journal SCOPR_set_swarf_ruling_type(O, 1), SCOPR_set_swarf_tilt_angle(O, 2.5).
HOST_API int SCOPR_ask_swarf_ruling_type(PARAM* param);
HOST_API double SCOPR_ask_swarf_tilt_angle(PARAM* param);
HOST_API void SCOPR_set_swarf_ruling_type(PARAM* param, int type);
HOST_API void SCOPR_set_swarf_tilt_angle(PARAM* param, double angle);

namespace Cam {
// The containment of a flow cut: a PARAM without the contouring method item, made for one region of an
// operation (pellarn/containment.cpp).
class HOST_API Containment : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::Cam::Containment";
    static int ClassId;
    Containment(int a, void* b) : PARAM(a, b) {}

    // The region it was made for: 0 non-steep, 1 steep (0 for one made otherwise).
    int ask_case() const
    {
        trace_read("ask_case");
        return m_case;
    }
    // Takes the values the source shows of the region items (cut pattern, stepover, cut and steep cut
    // directions, pattern direction, offsets, sequence) as its own; an item the source does not apply to or
    // holds nothing in is left. Journal "Cam::Containment::initialize_from(C, S)", then the writes.
    void initialize_from(PARAM* source);

private:
    friend class ContainmentFactory;
    int m_case = 0;
};

class HOST_API ContainmentFactory {
public:
    // A new containment of the region (case 0 or 1) in the part of the operation with that tag (the work part
    // when there is none), named "<operation>.containment<case>".
    static Containment* Create(tag_t operation, int which);
};
} // namespace Cam
