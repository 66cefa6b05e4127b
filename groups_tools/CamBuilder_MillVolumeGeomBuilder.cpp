/*
 * Gives the volume group its journal name and guards its InitCreate, leaving the reading itself to
 * MillGeomBuilder.
 */
#include "groups_tools/CamBuilder_MillVolumeGeomBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* MillVolumeGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillVolumeGeomBuilder"); }

void MillVolumeGeomBuilder::InitCreate(PARAM* param)
{
    // Checked ahead of the base so that the error names this class.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillVolumeGeomBuilder class received no PARAM object.");
    MillGeomBuilder::InitCreate(param);
}

} // namespace VORN::CamBuilder
