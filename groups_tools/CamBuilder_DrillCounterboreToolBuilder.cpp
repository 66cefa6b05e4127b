/*
 * Makes a counterbore out of the plain drill builder. Creation adds only the null test to the
 * drill's, and validation passes the drill's values unchanged to the shared check under the
 * Counterbore kind.
 */
#include "groups_tools/CamBuilder_DrillCounterboreToolBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillCounterboreToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillCounterboreToolBuilder"); }

void DrillCounterboreToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillCounterboreToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

int DrillCounterboreToolBuilder::ToolValidation() { return CheckKind(CheckedKind::Counterbore, KindValuesOf()); }

} // namespace VORN::CamBuilder
