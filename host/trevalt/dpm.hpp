#pragma once
// Drive-method data of surface-contouring operations: PARAMs of a kind per drive type, which the operation
// owns one at a time (pellarn/scopr.hpp gives and changes it).
#include "corvane/param.hpp"
#include "hambry/cmem.hpp"
#include "trevalt/taxis_interpolate.hpp"

#include <optional>
#include <string>

struct RING_header_s;

// The base of every kind; a drive type without a kind of its own has plain DPM data.
class HOST_API DPM : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::DPM";
    static int ClassId;
    DPM(int a, void* b) : PARAM(a, b) {}
    ~DPM() override;

    // The projection of the drive path (written by SCOPR_set_proj_*): a point, a direction and a direction
    // object; (0, 0, 0), (0, 0, -1) and none on new data.
    double m_projPoint[3] = {};
    double m_projDirection[3] = {0, 0, -1};
    tag_t m_projVec = NULL_TAG;

    // The CAM geometry the data are linked to (trevalt/dpmitp.hpp), and whether a link record was written for it
    // (DPM_write_geom_link_record): the record makes the data a referrer of the geometry (corvane/record_manager.hpp).
    tag_t m_camGeom = NULL_TAG;
    bool m_geomLinkRecord = false;
    // DPM_ask_pool (trevalt/dpmsa.hpp): made on first use, freed with the data.
    CMEM_pool_t m_pool = nullptr;

    // The data's own link to the operation's part and cut-area lists, as drive 35 makes it after a change of drive
    // (pellarn/scopr_geometry.hpp): recorded only.
    virtual void update_geom_link(RING_header_s* part, RING_header_s* cutArea);
};

// The tool-axis data of drive data (surface-area and curve data): the type (11 lead and tilt with limits, 12 swarf,
// 20 to 22 zig and zag, 60 interpolated, 100 optimised), angles in radians, the zig and zag directions, the
// interpolation record, smoothing and heel clearance. The operations are undone with the step and journalled with
// the data's name: "TAXDS_s::set_zig_axis(S.dpm, 1, (0, 0, 1), 0.1, 0.2, 0.3)".
struct HOST_API TAXDS_s {
    int type = 0;
    double lead = 0, tilt = 0, minTilt = 0, minLead = 0, maxTilt = 0, maxLead = 0;
    double zigDirection[3] = {};
    double zigAngle = 0, zigTilt = 0, zigLead = 0;
    double zagDirection[3] = {};
    double zagAngle = 0, zagTilt = 0, zagLead = 0;
    std::optional<TAXDS_intp_s> interpolate; // none unless interpolated
    bool smoothing = false;
    double heelClearance = 0;
    double swarf[2] = {}; // the pair init_swarf was given

    // Type 12 with the pair.
    void init_swarf(double first, double second);
    // Type 1 (the drive's default axis), the rest kept.
    void set_default_axis();
    // Type 11.
    void set_lead_tilt_limits(double lead, double tilt, double maxLead, double minLead, double maxTilt, double minTilt,
                              bool smoothing);
    // Type 20 (flag 1: the zig lead and tilt) or 21 (flag 0: the plain lead and tilt).
    void set_zig_axis(int flag, const double direction[3], double lead, double tilt, double angle);
    // Type 22.
    void set_zig_zag_axis(const double zigDirection[3], double zigLead, double zigTilt, double zigAngle,
                          const double zagDirection[3], double zagLead, double zagTilt, double zagAngle);
    // A new record but for the owner: type 0, every value 0, no interpolation.
    void reset_axis();

    tag_t owner = NULL_TAG; // the drive data
};
// Type 100 with those values; journal "TAXDS_init_optimized(S.dpm, 2, 1.5, 0.1, 0.2, 1)".
HOST_API void TAXDS_init_optimized(TAXDS_s* data, double heelClearance, double maxLead, double lead, double tilt,
                                   bool smoothing);

struct DPMSA_intp_def_s;
struct RING_header_s;

// Surface area (type 30): tool-axis data or none (new data have none).
class HOST_API DPMSA : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMSA";
    static int ClassId;
    DPMSA(int a, void* b) : DPM(a, b) {}

    // Whether the data are ready to arrange their surface grid: false unless a test says so
    // (HOST_dpmsa_set_ready, trevalt/dpmsa.hpp).
    virtual bool IsReady() const { return m_ready; }

    std::optional<TAXDS_s> m_taxds;
    bool m_reverseRacetrack = false; // trevalt/dpmsa.hpp

    // The surface-area values (trevalt/dpmsa.hpp, written by pellarn/scopr_area.hpp), as new data hold them.
    int m_gougeAction = 0;
    int m_stepPoints[5] = {10, 10, 10, 10, 10};
    int m_boundaryMethod = 20;                        // 20 whole surfaces, 10 by the fractions
    double m_cutFractions[6] = {0, 1, 0, 1, 0, 1};    // three (start, end) pairs
    int m_cutDirection = 1;                           // grid direction codes 1 to 4
    int m_stepoverDirection = 3;
    int m_numRows = 0;
    int m_numCols = 0;
    int m_toolPosition = 0;
    bool m_ready = false;
    RING_header_s* m_surfaces = nullptr;              // a grid list (corvane/sgrid.hpp); none on new data
    DPMSA_intp_def_s* m_intpDef = nullptr;            // of the tool-axis data; processor memory
};

// The projection of drive data of any kind. Null raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void DPM_ask_proj_point(DPM* dpm, double point[3]);
HOST_API void DPM_ask_proj_direction(DPM* dpm, double direction[3]);
HOST_API tag_t DPM_ask_proj_vec(DPM* dpm);
// The stepover the drive data hold in their own items: type (270), size (272), scallop (271), percent (273), degree
// (276), minimum (1707) and maximum (1706); the six variable sizes (274) and pass counts (275), 0 past what the item
// holds; the cut pattern (1713). Null raises PARAM_ERROR_BAD_ARGUMENT. Tests set them with the items' own writes.
HOST_API int DPM_ask_stepover_type(DPM* dpm);
HOST_API double DPM_ask_stepover_size(DPM* dpm);
HOST_API double DPM_ask_stepover_scallop(DPM* dpm);
HOST_API double DPM_ask_stepover_percent(DPM* dpm);
HOST_API double DPM_ask_stepover_degree(DPM* dpm);
HOST_API double DPM_ask_stepover_min(DPM* dpm);
HOST_API double DPM_ask_stepover_max(DPM* dpm);
HOST_API void DPM_ask_stepover_var_sizes(DPM* dpm, double sizes[6]);
HOST_API void DPM_ask_stepover_var_numbers(DPM* dpm, int numbers[6]);
HOST_API int DPM_ask_cut_pattern(DPM* dpm);
// The tool-axis data of surface-area data; null when they have none. Null raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API TAXDS_s* DPMSA_ask_taxds(DPMSA* dpm);
// Test surface: gives the data tool-axis data of the type; a negative type takes them away.
HOST_API void HOST_set_taxds_type(DPMSA* dpm, int type);
// Test surface: the whole tool-axis data of surface-area or curve data (the owner is the data's); not undoable.
HOST_API void HOST_set_taxds(DPM* dpm, const TAXDS_s& data);
// The tool-axis data of surface-area or curve data as text, for HOST_param_text ("" for other data or none).
HOST_API std::string HOST_taxds_text(const DPM* dpm);
// The surface-area values of the data as text, for HOST_param_text (trevalt/dpmsa.cpp).
HOST_API std::string HOST_dpmsa_text(const DPMSA* dpm);

class DPMRC;
class DPMSP;
// The boundary traverse direction of radial-cut data: 0 on new data, 1 reversed. Null raises
// PARAM_ERROR_BAD_ARGUMENT.
HOST_API int DPMRC_ask_bnd_dir(DPMRC* dpm);
// The centre of spiral data: (0, 0, 0) on new data. Null raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void DPMSP_ask_center(DPMSP* dpm, double center[3]);

// The class of the drive data of a drive type: 0 for type 0 (no data), DPM::ClassId for a type without a
// kind of its own.
HOST_API int DPM_ask_class_of_type(int type);

// Radial cut (type 60).
class HOST_API DPMRC : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMRC";
    static int ClassId;
    DPMRC(int a, void* b) : DPM(a, b) {}

    int m_bndDir = 0; // written by SCOPR_set_bnd_dir
};

// Spiral (type 70).
class HOST_API DPMSP : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMSP";
    static int ClassId;
    DPMSP(int a, void* b) : DPM(a, b) {}

    double m_center[3] = {}; // written by SCOPR_set_center
};
