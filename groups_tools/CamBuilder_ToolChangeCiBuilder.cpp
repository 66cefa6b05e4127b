#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void ToolChangeCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolChangeCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* ToolChangeCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolChangeCiBuilder"); }

} // namespace VORN::CamBuilder
