#pragma once
// Area-milling drive data (type 100) and boundary drive data (type 40).
#include "corvane/geomlist.hpp"
#include "trevalt/dpm.hpp"

// Area milling: the from-curves as a section list, and the finish pass (written by SCOPR_set_finish_pass). Its
// own items include 277 (pattern direction) and 3038 (offset direction type).
class HOST_API DPMAM : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMAM";
    static int ClassId;
    DPMAM(int a, void* b) : DPM(a, b) {}
    ~DPMAM() override;

    // The data's pool, made on first use; the section list lives there and goes with the data.
    CMEM_pool_t Pool();
    RING_header_s* m_sections = nullptr; // a CAM geometry list; each item's entity is an SC_section
    bool m_finishPass = false;

private:
    CMEM_pool_t m_pool = nullptr;
};

// Boundary: region tolerances, side stock and scallop removal as the processor keeps them (test-set); its own
// item 1725 (island cleanup).
class HOST_API DPMBD : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMBD";
    static int ClassId;
    DPMBD(int a, void* b) : DPM(a, b) {}

    double m_regionTols[2] = {0.001, 0.001};
    double m_sideStock = 0.0;
    int m_scallopRemoval = 0;
};

// Null data raise PARAM_ERROR_BAD_ARGUMENT.
// The section list is memory of the drive data, as the processor keeps it: not undone.
HOST_API RING_header_s* DPMAM_ask_section_list(DPMAM* dpm);
// False on new data.
HOST_API bool DPMAM_ask_finish_pass(DPMAM* dpm);
// (0.001, 0.001), 0 and 0 on new data.
HOST_API void DPMBD_ask_region_tols(DPMBD* dpm, double tolerances[2]);
HOST_API double DPMBD_ask_side_stock(DPMBD* dpm);
HOST_API int DPMBD_ask_scallop_removal(DPMBD* dpm);

// Test surface.
// Appends an item of the section to the section list, with key-57 data.
HOST_API void HOST_dpmam_add_section(DPMAM* dpm, tag_t section);
HOST_API void HOST_dpmbd_set_region_tols(DPMBD* dpm, double first, double second);
HOST_API void HOST_dpmbd_set_side_stock(DPMBD* dpm, double stock);
HOST_API void HOST_dpmbd_set_scallop_removal(DPMBD* dpm, int removal);
