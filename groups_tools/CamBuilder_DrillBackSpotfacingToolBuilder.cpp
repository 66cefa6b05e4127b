/*
 * Supplies the journal name and creation of the back spot facing tool; the values themselves are
 * set up by DrillToolBuilder, after the null check.
 */
#include "groups_tools/CamBuilder_DrillBackSpotfacingToolBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillBackSpotfacingToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillBackSpotfacingToolBuilder"); }

void DrillBackSpotfacingToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillBackSpotfacingToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

} // namespace VORN::CamBuilder
