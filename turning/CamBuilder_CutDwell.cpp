/*
 * Binds a PARAM and translates between the stored dwell flag and unit and a single mode value.
 */
#include "turning/CamBuilder_CutDwell.hpp"

namespace VORN::CamBuilder {

void CutDwell::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Cut Dwell class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* CutDwell::ask_journal_class_name() { return SM_string_copy("CAM.CutDwell"); }

JA_CUT_DWELL_types CutDwell::GetDwellModes()
{
    // The flag outranks the unit: flag 0 with a kept unit 1 still gives mode 0.
    if (m_dwellFlag == 0)
        return JA_CUT_DWELL_types{0};
    switch (m_dwellUnit) {
    case 0: return JA_CUT_DWELL_types{1};
    case 1: return JA_CUT_DWELL_types{2};
    default: return JA_CUT_DWELL_types{0};
    }
}

void CutDwell::SetDwellModes(JA_CUT_DWELL_types mode)
{
    switch (mode) {
    case 0: SetDwellFlag(0); break;
    // The unit is stored before the flag turns the dwell on.
    case 1: SetDwellUnit(0), SetDwellFlag(1); break;
    case 2: SetDwellUnit(1), SetDwellFlag(1); break;
    default: break;
    }
}

} // namespace VORN::CamBuilder
