#pragma once
// Curve drive data (type 20): the drive chains as a section list, the curve list the processor reads, and the
// tool-axis data with its interpolation points.
#include "corvane/geomlist.hpp"
#include "trevalt/dpm.hpp"

#include <vector>

// One interpolation point: the entity (a curve or point of a chain) it lies on.
struct DPMCV_intp_point_s {
    tag_t entity;
    double point[3];
};
// Interpolation definition: its points (node data DPMCV_intp_point_s) and their count.
struct DPMCV_intp_def_s {
    RING_header_s* points;
    int count;
};
// Tool-axis data: those of every drive (type 60 interpolated) and the interpolation definition (null for none).
struct DPMCV_taxds_s : TAXDS_s {
    DPMCV_intp_def_s* intp = nullptr;
};

class HOST_API DPMCV : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMCV";
    static int ClassId;
    DPMCV(int a, void* b) : DPM(a, b) {}
    ~DPMCV() override;

    // The data's pool, made on first use; its lists live there and go with the data.
    CMEM_pool_t Pool();
    RING_header_s* m_sections = nullptr; // a CAM geometry list; each item's entity is an SC_section
    RING_header_s* m_curves = nullptr;   // node data: tag_t of a chain's section
    DPMCV_taxds_s m_taxds{};

private:
    CMEM_pool_t m_pool = nullptr;
};

// The lists and the tool-axis data are memory of the drive data, as the processor keeps them: not undone.
// Null data raise PARAM_ERROR_BAD_ARGUMENT.
HOST_API RING_header_s* DPMCV_ask_section_list(DPMCV* dpm);
HOST_API RING_header_s* DPMCV_ask_curve_list(DPMCV* dpm);
HOST_API DPMCV_taxds_s* DPMCV_ask_taxds(DPMCV* dpm);
// The curve list becomes the sections' entities in order. Journal DPMCV_map_section_list_to_curve_list([<tags>]).
HOST_API void DPMCV_map_section_list_to_curve_list(RING_header_s* sections, RING_header_s* curves);
// The definition becomes the tool-axis data's. Journal DPMCV_add_taxds_intp_def(<data>, <point count>).
HOST_API void DPMCV_add_taxds_intp_def(CMEM_pool_t pool, DPMCV* dpm, DPMCV_intp_def_s* definition);

// Test surface.
// Appends an item of the section (its key-57 data made and answered, for the test to fill in).
HOST_API CUTAPP_data_s* HOST_dpmcv_add_section(DPMCV* dpm, tag_t section);
// Tool-axis data of the type with an interpolation definition of a point on each entity (none: no definition).
HOST_API void HOST_dpmcv_set_taxds(DPMCV* dpm, int type, const std::vector<tag_t>& pointEntities);
// The entities of the curve list, the interpolation points' entities.
HOST_API std::vector<tag_t> HOST_dpmcv_curves(DPMCV* dpm);
HOST_API std::vector<tag_t> HOST_dpmcv_intp_points(DPMCV* dpm);
