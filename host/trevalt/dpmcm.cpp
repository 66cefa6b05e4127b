#include "trevalt/dpmcm.hpp"
#include "dostrel/error.hpp"

CORVANE_DEFINE_KIND(DPMCM);

namespace {

const char* const kFile = "dpmcm";

DPMCM* checked(DPMCM* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

} // namespace

int DPMCM_ask_cut_direction(DPMCM* dpm) { return checked(dpm, "DPMCM_ask_cut_direction")->m_cutDirection; }

void HOST_dpmcm_set_cut_direction(DPMCM* dpm, int direction)
{
    checked(dpm, "HOST_dpmcm_set_cut_direction")->m_cutDirection = direction;
}
