#include "toolpath/CamBuilder_DisplayPaint.hpp"

namespace VORN::CamBuilder {

void DisplayPaint::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DisplayPaint Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

int DisplayPaint::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

} // namespace VORN::CamBuilder
