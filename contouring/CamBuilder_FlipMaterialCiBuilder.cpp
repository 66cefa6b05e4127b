/*
 * Ties the material-flip button to its PARAM and to the drive that does the flipping. UpdateData
 * runs InitCreate again.
 */
#include "contouring/CamBuilder_FlipMaterialCiBuilder.hpp"
#include "contouring/CamBuilder_ISurfBuilder.hpp"

namespace VORN::CamBuilder {

void FlipMaterialCiBuilder::InitCreate(PARAM* param, JAX_BASE_BUILDER* drive)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FlipMaterialCiBuilder class received no PARAM object.");
    // A null drive leaves the held one alone, which UpdateData relies on when it passes null.
    if (drive)
        SetISurfBuilder(dynamic_cast<ISurfBuilder*>(drive));
    CamCiBaseBuilder::InitCreate(param);
}

char* FlipMaterialCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FlipMaterialCiBuilder"); }

void FlipMaterialCiBuilder::UpdateData() { InitCreate(GetParamObject(), nullptr); }

int FlipMaterialCiBuilder::validate_nothrow() { return GetParamObject() ? 0 : 3775002; }

} // namespace VORN::CamBuilder
