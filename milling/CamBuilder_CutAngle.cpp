/*
 * Holds the cut-angle state that a technology's own class fills in: InitCreate checks the PARAM,
 * then hands over to the virtual SetDataFromParam, which here only raises 3775001, and
 * validate_nothrow reports the first rule broken as a code.
 */
#include "milling/CamBuilder_CutAngle.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

void CutAngle::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CutAngle class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetDataFromParam();
}

char* CutAngle::ask_journal_class_name() { return SM_string_copy("CAM.CutAngle"); }

void CutAngle::SetDataFromParam()
{
    ERROR_raise(MERROW_FILE, __LINE__, 3775001, "Try to init cut angle type with default implementation");
}

void CutAngle::SetCutAngle(double angle) { m_cutAngle = angle; }

void CutAngle::SetCutAngleType(JA_CUT_ANGLE_types type) { m_cutAngleType = type; }

bool CutAngle::IsParallelToToolAxis(tag_t) { return false; }

bool CutAngle::IsPerpendicularToWorkPlane(tag_t) { return false; }

void CutAngle::SetDirection(tag_t direction) { OM::SetReferencedObject(this, m_directionAttId, direction); }

int CutAngle::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // GetDirection also yields 0 once the object is gone, so a vector angle whose direction was
    // deleted is refused too.
    if (m_cutAngleType == JA_CUT_ANGLE_types_vector && !GetDirection())
        return 3776520;
    return 0;
}

} // namespace VORN::CamBuilder
