/*
 * Sets up the blade base from a PARAM and ties it to its owning operation; refresh, check and
 * commit are all inherited from Blade.
 */
#include "contouring/CamBuilder_BladeRough.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

void BladeRough::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeRough class received no PARAM object.");
    Blade::InitCreate(param);
    SetParentBuilder(owner);
}

char* BladeRough::ask_journal_class_name() { return SM_string_copy("CAM.BladeRough"); }

} // namespace VORN::CamBuilder
