#pragma once
// Interpolated drive data (DPMITP): a surface-area drive whose surface is interpolated from flow and cross curves.
// It is a parameter set of its own (items 3034 to 3036, 1756 to 1765, ...), edited without an operation. Also the
// CAM geometry a drive data object may be linked to; the surface-area queries are trevalt/dpmsa.hpp's.
#include "corvane/geomlist.hpp"
#include "trevalt/dpm.hpp"
#include "trevalt/dpmsa.hpp"

#include <vector>

// Chains of curves, each a list of curve entities in order.
using DPMITP_chains = std::vector<std::vector<tag_t>>;

class HOST_API DPMITP : public DPMSA {
public:
    using BaseKind = DPMSA;
    static constexpr const char* ClassName = "VORN::DPMITP";
    static int ClassId;
    DPMITP(int a, void* b) : DPMSA(a, b) {}
    ~DPMITP() override;

    // One new section (ostrane/section.hpp) per chain, of the chain's curves: their tags in a host-heap array
    // (SM_free it). Journal DPMITP::ChainsToTags(D, <chain count>).
    tag_t* ChainsToTags(const DPMITP_chains& chains);
    // Raises what a test set (HOST_fail_drive_path), else journal DPMITP::GenerateDrivePath(D).
    void GenerateDrivePath();
    // Journal DPMITP::DisplayDrivePath(D), DPMITP::DisplayGridParameterLines(D, <colour>),
    // DPMITP::PrepareSurface(D), DPMITP::PrepareGrid(D).
    void DisplayDrivePath();
    void DisplayGridParameterLines(int color);
    void PrepareSurface();
    void PrepareGrid();
    // false unless a test says so (HOST_dpmitp_set_fixed_tool_axis).
    bool IsFixedToolAxis() const { return m_fixedToolAxis; }

    // Data, public for the host's calls.
    RING_header_s* m_driveGeometry = nullptr;  // CAM geometry lists; null for none
    RING_header_s* m_secondGeometry = nullptr;
    bool m_fixedToolAxis = false;
    int m_pathError = 0;
    CMEM_pool_t Pool();

private:
    CMEM_pool_t m_pool = nullptr;
};

// The drive geometry lists of the data (null for none).
HOST_API RING_header_s* DPMITP_ask_drive_geometry(DPMITP* dpm);
HOST_API RING_header_s* DPMITP_ask_second_geometry(DPMITP* dpm);
// The core's cleanup of interpolated drive data an undo hands back (data: the DPMITP); counted. A pointer that is
// no live object is ignored.
HOST_API void DPMITP_undo_cleanup(void* data);


// The CAM geometry object a drive data object is linked to; 0 for none. Journal DPM_break_cam_geom_link(D) and
// DPM_delete_cam_geom_tag(<tag>) (which deletes the object).
HOST_API tag_t DPM_ask_cam_geom_tag(DPM* dpm);
HOST_API void DPM_break_cam_geom_link(DPM* dpm);
HOST_API void DPM_delete_cam_geom_tag(tag_t tag);
// Links the data to the CAM geometry with a link record, which makes the data a referrer of it (rm503, rm407 with
// RM_RECORD_ITEM). Undoable, as the break is; journal DPM_write_geom_link_record(D, <tag>).
HOST_API void DPM_write_geom_link_record(DPM* dpm, tag_t camGeom);

// Test surface; forgotten at the reset.
HOST_API void HOST_dpmitp_set_drive_geometry(DPMITP* dpm, const std::vector<tag_t>& entities, bool second = false);
HOST_API void HOST_dpmitp_set_fixed_tool_axis(DPMITP* dpm, bool fixed);
// The next GenerateDrivePath of the data raises error (until the reset).
HOST_API void HOST_fail_drive_path(DPMITP* dpm, int error);
HOST_API int HOST_dpmitp_undo_cleanups(tag_t dpm);
// The tag DPM_ask_cam_geom_tag answers, without a link record; not undoable.
HOST_API void HOST_set_dpm_cam_geom_tag(DPM* dpm, tag_t tag);
