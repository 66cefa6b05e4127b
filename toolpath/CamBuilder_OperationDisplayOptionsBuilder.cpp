#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void OperationDisplayOptionsBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "OperationDisplayOptionsBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

int OperationDisplayOptionsBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

char* OperationDisplayOptionsBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.OperationDisplayOptionsBuilder");
}

} // namespace VORN::CamBuilder
