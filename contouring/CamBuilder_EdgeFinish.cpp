/*
 * Binds the edge finishing drive to its PARAM through the Blade base and then to its owner; a null
 * PARAM raises before either step.
 */
#include "contouring/CamBuilder_EdgeFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

void EdgeFinish::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "EdgeFinish class received no PARAM object.");
    Blade::InitCreate(param);
    SetParentBuilder(owner);
}

char* EdgeFinish::ask_journal_class_name() { return SM_string_copy("CAM.EdgeFinish"); }

} // namespace VORN::CamBuilder
