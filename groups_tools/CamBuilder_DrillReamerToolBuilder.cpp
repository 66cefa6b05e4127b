/*
 * Makes a reamer out of the drill builder. Loading is the drill's after a null test, and
 * validation hands the drill's values to the shared check as the Reamer kind.
 */
#include "groups_tools/CamBuilder_DrillReamerToolBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillReamerToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillReamerToolBuilder"); }

void DrillReamerToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillReamerToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

int DrillReamerToolBuilder::ToolValidation() { return CheckKind(CheckedKind::Reamer, KindValuesOf()); }

} // namespace VORN::CamBuilder
