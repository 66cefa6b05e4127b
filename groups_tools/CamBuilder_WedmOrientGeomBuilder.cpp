/*
 * Gives the orientation group a wire-EDM class with its own journal name, and refuses a null PARAM
 * before the base initialization runs.
 */
#include "groups_tools/CamBuilder_WedmOrientGeomBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* WedmOrientGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmOrientGeomBuilder"); }

void WedmOrientGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmOrientGeomBuilder class received no PARAM object.");
    OrientGeomBuilder::InitCreate(param);
}

} // namespace VORN::CamBuilder
