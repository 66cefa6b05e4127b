#pragma once
// Contour-profile drive data (type 120).
#include "trevalt/dpm.hpp"

// The cut direction the processor keeps: 1 on new data, 2 reversed (test-set).
class HOST_API DPMCM : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMCM";
    static int ClassId;
    DPMCM(int a, void* b) : DPM(a, b) {}

    int m_cutDirection = 1;
};

// Null data raise PARAM_ERROR_BAD_ARGUMENT.
HOST_API int DPMCM_ask_cut_direction(DPMCM* dpm);

// Test surface; not undoable.
HOST_API void HOST_dpmcm_set_cut_direction(DPMCM* dpm, int direction);
