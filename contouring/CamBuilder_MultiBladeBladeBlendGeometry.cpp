#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "dostrel/error.hpp"

namespace VORN::CamBuilder {

namespace MultiBladeBladeBlendGeometryLocal {
constexpr int kBladeBlend = 7100;
}

void MultiBladeBladeBlendGeometry::InitCreate(PARAM* param, MultiBladeBaseGeometry* blade,
                                              MultiBladeBaseGeometry* hub)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiBladeBladeBlendGeometry class received no PARAM object.");
    MultiBladeBaseGeometry::InitCreate(param, MultiBladeBladeBlendGeometryLocal::kBladeBlend);
    OM::SetReferencedObject(this, m_bladeBuilderAttId, blade);
    OM::SetReferencedObject(this, m_hubBuilderAttId, hub);
}

} // namespace VORN::CamBuilder
