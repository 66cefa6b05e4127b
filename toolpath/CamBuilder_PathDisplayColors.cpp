#include "toolpath/CamBuilder_PathDisplayColors.hpp"

namespace VORN::CamBuilder {

void PathDisplayColors::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "PathDisplayColors Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

int PathDisplayColors::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

} // namespace VORN::CamBuilder
