#include "toolpath/CamBuilder_DisplayPath.hpp"

namespace VORN::CamBuilder {

void DisplayPath::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DisplayPath Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

int DisplayPath::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

} // namespace VORN::CamBuilder
