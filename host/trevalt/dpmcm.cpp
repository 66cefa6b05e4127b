/*
 * Reads and writes the cut direction of contour-profile data; both ways pass one null check, and
 * the value is stored as given, with no journal entry.
 */
#include "trevalt/dpmcm.hpp"
#include "dostrel/error.hpp"

CORVANE_DEFINE_KIND(DPMCM);

namespace {

const char* const kDpmcmFile = "dpmcm";

DPMCM* dpmcmChecked(DPMCM* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kDpmcmFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

} // namespace

int DPMCM_ask_cut_direction(DPMCM* dpm) { return dpmcmChecked(dpm, "DPMCM_ask_cut_direction")->m_cutDirection; }

void HOST_dpmcm_set_cut_direction(DPMCM* dpm, int direction)
{
    dpmcmChecked(dpm, "HOST_dpmcm_set_cut_direction")->m_cutDirection = direction;
}
