/*
 * Holds item 7133 of the PARAM in one integer member between load and commit. Initialize and
 * CommitToImpl copy the number unchecked; the range 0 to 5 is applied only where callers read or
 * set it, in GetType and SetType.
 */
#include "contouring/CamBuilder_BladeFinishGeom.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kBladeFinishGeomItem = 7133;
constexpr int kBladeFinishGeomLargest = 5;
} // namespace

void BladeFinishGeom::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeFinishGeom class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* BladeFinishGeom::ask_journal_class_name() { return SM_string_copy("CAM.BladeFinishGeom"); }

void BladeFinishGeom::Initialize()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeFinishGeom class received no PARAM object.");
    // Where the item does not apply the member keeps what it had, so a refresh can leave an
    // earlier choice in place.
    if (AskParamStatus(kBladeFinishGeomItem) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::Store(this, m_geomToFinish, param->ask_int(kBladeFinishGeomItem));
}

void BladeFinishGeom::UpdateData()
{
    CamCiBaseBuilder::UpdateData();
    Initialize();
}

// A stored 7 shows as 0 here while the member still holds 7, which is what a commit writes.
JA_BLADE_FINISH_GEOM_types BladeFinishGeom::GetType() { return JA_BLADE_FINISH_GEOM_types{m_geomToFinish >= 1 && m_geomToFinish <= kBladeFinishGeomLargest ? m_geomToFinish : 0}; }

void BladeFinishGeom::SetType(JA_BLADE_FINISH_GEOM_types type)
{
    if (type >= 0 && type <= kBladeFinishGeomLargest)
        merrow::glue::Store(this, m_geomToFinish, static_cast<int>(type));
}

void BladeFinishGeom::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (PARAM* param = GetParamObject())
        param->set_int(kBladeFinishGeomItem, m_geomToFinish);
}

} // namespace VORN::CamBuilder
