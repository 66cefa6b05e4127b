/*
 * Sets up the bore tool through DrillToolBuilder and validates it with the shared CheckKind, where
 * the Bore kind selects the rules that apply.
 */
#include "groups_tools/CamBuilder_DrillBoreToolBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* DrillBoreToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillBoreToolBuilder"); }

void DrillBoreToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillBoreToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
}

int DrillBoreToolBuilder::ToolValidation() { return CheckKind(CheckedKind::Bore, KindValuesOf()); }

} // namespace VORN::CamBuilder
