#include "toolpath/CamBuilder_DisplayTool.hpp"

namespace VORN::CamBuilder {

void DisplayTool::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DisplayTool Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

int DisplayTool::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

} // namespace VORN::CamBuilder
