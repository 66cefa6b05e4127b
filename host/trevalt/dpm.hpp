#pragma once
// Drive-method data of surface-contouring operations: PARAMs of a kind per drive type, which the operation
// owns one at a time (pellarn/scopr.hpp gives and changes it).
#include "corvane/param.hpp"

// The base of every kind; a drive type without a kind of its own has plain DPM data.
CORVANE_DECLARE_KIND(DPM, PARAM, "VORN::DPM");
// Surface area (type 30).
CORVANE_DECLARE_KIND(DPMSA, DPM, "VORN::DPMSA");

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
