#pragma once
// Drive-method data of surface-contouring operations: PARAMs of a kind per drive type, which the operation
// owns one at a time (pellarn/scopr.hpp gives and changes it).
#include "corvane/param.hpp"

#include <optional>

// The base of every kind; a drive type without a kind of its own has plain DPM data.
class HOST_API DPM : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::DPM";
    static int ClassId;
    DPM(int a, void* b) : PARAM(a, b) {}

    // The projection of the drive path (written by SCOPR_set_proj_*): a point, a direction and a direction
    // object; (0, 0, 0), (0, 0, -1) and none on new data.
    double m_projPoint[3] = {};
    double m_projDirection[3] = {0, 0, -1};
    tag_t m_projVec = NULL_TAG;
};

// The tool-axis data of drive data: its type.
struct TAXDS_s {
    int type = 0;
};

// Surface area (type 30): tool-axis data or none (new data have none).
class HOST_API DPMSA : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMSA";
    static int ClassId;
    DPMSA(int a, void* b) : DPM(a, b) {}

    std::optional<TAXDS_s> m_taxds;
};

// The projection of drive data of any kind. Null raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void DPM_ask_proj_point(DPM* dpm, double point[3]);
HOST_API void DPM_ask_proj_direction(DPM* dpm, double direction[3]);
HOST_API tag_t DPM_ask_proj_vec(DPM* dpm);
// The tool-axis data of surface-area data; null when they have none. Null raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API TAXDS_s* DPMSA_ask_taxds(DPMSA* dpm);
// Test surface: gives the data tool-axis data of the type; a negative type takes them away.
HOST_API void HOST_set_taxds_type(DPMSA* dpm, int type);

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
