/*
 * Creates the standard drill through the drill's own loading after a null test; validation and
 * commit are inherited without an override.
 */
#include "groups_tools/CamBuilder_DrillStdToolBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillStdToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillStdToolBuilder"); }

void DrillStdToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillStdToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

} // namespace VORN::CamBuilder
