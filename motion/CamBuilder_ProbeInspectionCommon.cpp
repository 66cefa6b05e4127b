/*
 * Reads how a point was defined to find its face and the normal there, and lists customization
 * items. The point and surface-point moves ask IsPointOnFace before they request a normal.
 */
#include "motion/CamBuilder_ProbeInspectionCommon.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "ostrane/smart_object.hpp"

namespace VORN::CamBuilder::probeinspect {

namespace {
constexpr int kInspectionNormalUpdate = 2;
} // namespace

// Each call creates another direction object, so a caller that needs only the vector has to delete
// it.
tag_t NormalToFace(tag_t point)
{
    tag_t face = NULL_TAG;
    if (POINT_ask_surface_parms(point, &face) != 0)
        return NULL_TAG;
    return DIRR_create_nor_to_surf_pt(CONTEXT_ask_work_part(), kInspectionNormalUpdate, face, point);
}

bool IsPointOnFace(tag_t point)
{
    // The order matters: the parameters are asked only of a set tag that is a smart object.
    if (point == NULL_TAG || !SO_is_so(point))
        return false;
    const OM::Object* parms = SO_ask_parms(point);
    return parms && parms->GetClassId() == POINT_on_surface_parms::ClassId;
}

#if !MERROW_OLDER_BUILD
void CustomItems(MoveBuilder* builder, bool boreBoss, std::vector<int>& items)
{
    items.push_back(4293);
    if (boreBoss)
        items.push_back(4294);
    items.insert(items.end(), {4296, 4297, 4298, 4299});
    builder->GetCustomParameterItems(items);
}
#endif

} // namespace VORN::CamBuilder::probeinspect
