#include "holes/CamBuilder_DrillSurfacePlane.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/om.hpp"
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

bool DrillSurfacePlane::OwnsInitialPlane() const
{
    // An inherited XForm stays the parent's; one another item, store or dialog names stays theirs.
    PARAM* param = GetParamObject();
    const tag_t xform = GetInitialPlaneXform();
    OM::Object* object = xform ? TAG_ask_pointer_of_tag(xform) : nullptr;
    if (!param || !object || !param->has_local_value(m_planeIndex) || param->ask_tag(m_planeIndex) != xform)
        return false;
    const std::vector<RM_item_reference_s> items = RM_ask_item_references(xform);
    if (items.size() != 1)
        return false;
    // The item's PARAM and this builder are the holders it may have.
    return OM_count_referencing_top_objects(object, merrow::glue::AnyObjectClass()) <= 2;
}

void DrillSurfacePlane::CommitPlaneTag(tag_t plane)
{
    if (PARAM* param = GetParamObject())
        param->set_tag(m_planeIndex, plane);
}

} // namespace VORN::CamBuilder
