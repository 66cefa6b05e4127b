/*
 * Makes a spot face tool out of the drill builder. The drill's creation loads the values, and the
 * shared check judges them under the SpotFace kind.
 */
#include "groups_tools/CamBuilder_DrillSpotfaceToolBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillSpotfaceToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillSpotfaceToolBuilder"); }

void DrillSpotfaceToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillSpotfaceToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

int DrillSpotfaceToolBuilder::ToolValidation() { return CheckKind(CheckedKind::SpotFace, KindValuesOf()); }

} // namespace VORN::CamBuilder
