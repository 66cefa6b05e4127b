/*
 * Specialises the multi-blade face geometry for blends, and proposes blend faces from the hub and
 * blade geometries it refers to. Creation loads the stored blends and then links both geometries,
 * whose current faces are read at each preselection.
 */
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeFaces.hpp"
#include "dostrel/error.hpp"

namespace VORN::CamBuilder {

namespace MultiBladeBladeBlendGeometryLocal {
constexpr int kBladeBlend = 7100;
} // namespace MultiBladeBladeBlendGeometryLocal
namespace Mbbg = MultiBladeBladeBlendGeometryLocal;

void MultiBladeBladeBlendGeometry::InitCreate(PARAM* param, MultiBladeBaseGeometry* blade,
                                              MultiBladeBaseGeometry* hub)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiBladeBladeBlendGeometry class received no PARAM object.");
    MultiBladeBaseGeometry::InitCreate(param, Mbbg::kBladeBlend);
    SetBladeBuilder(blade);
    SetHubBuilder(hub);
}

bool MultiBladeBladeBlendGeometry::PreselectAction(int* count, tag_t** faces)
{
    MultiBladeBaseGeometry* hub = GetHubBuilder();
    MultiBladeBaseGeometry* blade = GetBladeBuilder();
    // FacesOf dereferences its argument, so both references must be set before it is called.
    if (!hub || !blade)
        return false;
    // The hub faces go in as the base and the blade faces as the walls; the order matters to the
    // blend builder.
    return MultiBladeFaces::Preselect(GetParamObject(), "Selection Geometry Preselect", MultiBladeFaces::FacesOf(hub),
                                      MultiBladeFaces::FacesOf(blade), count, faces);
}

} // namespace VORN::CamBuilder
