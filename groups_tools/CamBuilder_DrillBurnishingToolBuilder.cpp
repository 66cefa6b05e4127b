/*
 * Supplies the journal name and creation of the burnishing tool; a null PARAM is reported under
 * this class's name before DrillToolBuilder gets it.
 */
#include "groups_tools/CamBuilder_DrillBurnishingToolBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillBurnishingToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillBurnishingToolBuilder"); }

void DrillBurnishingToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillBurnishingToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

} // namespace VORN::CamBuilder
