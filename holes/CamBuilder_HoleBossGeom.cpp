#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void HoleBossGeom::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "VORN::CamBuilder::HoleBossGeom class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* HoleBossGeom::ask_journal_class_name() { return SM_string_copy("CAM.HoleBossGeom"); }

} // namespace VORN::CamBuilder
