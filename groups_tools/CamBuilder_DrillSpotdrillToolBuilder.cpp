/*
 * Makes a spot drill out of the drill builder. It reads no parameters beyond the drill's, and its
 * validation differs only in the SpotDrill kind given to the shared check.
 */
#include "groups_tools/CamBuilder_DrillSpotdrillToolBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillSpotdrillToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillSpotdrillToolBuilder"); }

void DrillSpotdrillToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillSpotdrillToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

int DrillSpotdrillToolBuilder::ToolValidation() { return CheckKind(CheckedKind::SpotDrill, KindValuesOf()); }

} // namespace VORN::CamBuilder
