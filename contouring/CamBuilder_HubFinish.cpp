/*
 * Sets up the hub finishing drive on the blade base: a null PARAM raises before the base sees it,
 * and the owning operation is attached afterwards.
 */
#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

void HubFinish::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "HubFinish class received no PARAM object.");
    Blade::InitCreate(param);
    SetParentBuilder(owner);
}

char* HubFinish::ask_journal_class_name() { return SM_string_copy("CAM.HubFinish"); }

} // namespace VORN::CamBuilder
