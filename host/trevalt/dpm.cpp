#include "trevalt/dpm.hpp"
#include "trevalt/dpmam.hpp"
#include "trevalt/dpmcv.hpp"
#include "trevalt/dpmtp.hpp"
#include "dostrel/error.hpp"

#include <algorithm>

CORVANE_DEFINE_KIND(DPM);
CORVANE_DEFINE_KIND(DPMSA);
CORVANE_DEFINE_KIND(DPMRC);
CORVANE_DEFINE_KIND(DPMSP);

namespace {

const char* const kFile = "dpm";

// The drive types with data of their own kind. Later work adds its kinds here.
struct DpmKind {
    int type;
    const int* classId;
};
const DpmKind kDpmKinds[] = {
    {30, &DPMSA::ClassId},
    {35, &DPMSA::ClassId},
    {60, &DPMRC::ClassId},
    {70, &DPMSP::ClassId},
    {20, &DPMCV::ClassId},
    {50, &DPMTP::ClassId},
    {40, &DPMBD::ClassId},
    {100, &DPMAM::ClassId},
};

template <class Kind>
Kind* checked(Kind* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

} // namespace

int DPM_ask_class_of_type(int type)
{
    if (type == 0)
        return 0;
    for (const DpmKind& k : kDpmKinds)
        if (k.type == type)
            return *k.classId;
    return DPM::ClassId;
}

int DPMRC_ask_bnd_dir(DPMRC* dpm) { return checked(dpm, "DPMRC_ask_bnd_dir")->m_bndDir; }

void DPMSP_ask_center(DPMSP* dpm, double center[3])
{
    const double* c = checked(dpm, "DPMSP_ask_center")->m_center;
    std::copy(c, c + 3, center);
}

void DPM_ask_proj_point(DPM* dpm, double point[3])
{
    const double* p = checked(dpm, "DPM_ask_proj_point")->m_projPoint;
    std::copy(p, p + 3, point);
}

void DPM_ask_proj_direction(DPM* dpm, double direction[3])
{
    const double* d = checked(dpm, "DPM_ask_proj_direction")->m_projDirection;
    std::copy(d, d + 3, direction);
}

tag_t DPM_ask_proj_vec(DPM* dpm) { return checked(dpm, "DPM_ask_proj_vec")->m_projVec; }

TAXDS_s* DPMSA_ask_taxds(DPMSA* dpm)
{
    std::optional<TAXDS_s>& taxds = checked(dpm, "DPMSA_ask_taxds")->m_taxds;
    return taxds ? &*taxds : nullptr;
}

void HOST_set_taxds_type(DPMSA* dpm, int type)
{
    std::optional<TAXDS_s>& taxds = checked(dpm, "HOST_set_taxds_type")->m_taxds;
    if (type < 0)
        taxds.reset();
    else
        taxds = TAXDS_s{type};
}
