#include "holes/CamBuilder_DrillSurfacePlane.hpp"
#include "corvane/param.hpp"
#include "kelmora/part_services.hpp"

namespace VORN::CamBuilder {

void DrillSurfacePlane::InitCreate(PARAM* param, int index)
{
    merrow::glue::Store(this, m_planeIndex, index);
    CamPlane::InitCreate(param);
}

tag_t DrillSurfacePlane::GetInitialPlaneTag()
{
    PARAM* param = GetParamObject();
    const tag_t tag = param ? param->ask_tag(m_planeIndex) : NULL_TAG;
    const int type = tag ? RM_ask_entity_type(tag) : 0;
    return type == 46 || type == 219 ? tag : NULL_TAG;
}

void DrillSurfacePlane::CommitPlaneTag(tag_t plane)
{
    if (PARAM* param = GetParamObject())
        param->set_tag(m_planeIndex, plane);
}

} // namespace VORN::CamBuilder
