#pragma once
// Tool-path drive data (type 50): the point work file the processor reads the drive motions from.
#include "trevalt/dpm.hpp"

#include <string>

class HOST_API DPMTP : public DPM {
public:
    using BaseKind = DPM;
    static constexpr const char* ClassName = "VORN::DPMTP";
    static int ClassId;
    DPMTP(int a, void* b) : DPM(a, b) {}

    std::string m_vfile;      // "<name>.vfile" until a test names it
    int m_pointsVfile = 0;    // the unit of the open points file; 0 none
    bool m_fileOpen = false;
};

// Null data raise PARAM_ERROR_BAD_ARGUMENT.
HOST_API const char* DPMTP_ask_vfile_name(DPMTP* dpm);
HOST_API int DPMTP_ask_points_vfile(DPMTP* dpm);
// Journal DPMTP_set_is_file_open(<data>, true).
HOST_API void DPMTP_set_is_file_open(DPMTP* dpm, bool open);

// Test surface.
HOST_API void HOST_dpmtp_set_vfile(DPMTP* dpm, const char* name);
HOST_API void HOST_dpmtp_set_points_vfile(DPMTP* dpm, int unit);
