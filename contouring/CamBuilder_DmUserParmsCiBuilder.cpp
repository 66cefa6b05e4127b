/*
 * Binds the drive-method base to a PARAM and adds little more than null checks: creation and
 * UpdateData raise 3775002 without one, and validation returns that code once the base has passed.
 */
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"

namespace VORN::CamBuilder {

void DmUserParmsCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmUserParmsCiBuilder class received no PARAM object.");
    SCDriveMethodBuilder::InitCreate(param);
}

char* DmUserParmsCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmUserParmsCiBuilder"); }

void DmUserParmsCiBuilder::UpdateData() { InitCreate(GetParamObject()); }

int DmUserParmsCiBuilder::validate_nothrow()
{
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

} // namespace VORN::CamBuilder
