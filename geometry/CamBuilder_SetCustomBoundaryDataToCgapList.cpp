/*
 * Walks a list of wire-EDM boundary builders and, for each one, turns its custom data into point
 * lists, passes them to its boundary item in the CAM core and commits the builder. The lists live
 * in a memory pool made for that one boundary and deleted after its commit, while a single machine
 * data record serves the whole loop.
 */
#include "geometry/CamBuilder_SetCustomBoundaryDataToCgapList.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "ulmark/interfaces.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataUtils.hpp"

namespace VORN::CamBuilder {

void SetCustomBoundaryDataToCgapList(PARAM* param, UICOMPJA_list* boundaries)
{
    GM_APP_machine_data_s record;
    GM_APP_init_machine_data(&record, nullptr, true);
    if (!boundaries || boundaries->count() == 0)
        return;
    auto* objectList = static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
    tag_t listTag = boundaries->GetObjectTag();
    for (int i = 0; i < boundaries->count(); ++i) {
        tag_t tag = objectList ? objectList->GetObject(listTag, i) : boundaries->element(i)->GetObjectTag();
        OM::Object* object = TAG_ask_pointer_of_tag(tag);
        if (!object)
            OM::ThrowDeletedTagError(tag);
        // The cast below is unchecked, so the class is tested first. A wrong object ends the loop
        // here, with the boundaries before it already committed.
        if (!OM::IsSubClass(object->GetClassId(), WedmCustomBoundaryDataBuilderClassId))
            OM::ThrowBadObjectError(object, WedmCustomBoundaryDataBuilderClassId);
        auto* boundary = static_cast<WedmCustomBoundaryDataBuilder*>(object);
        // A failing core call leaves this pool to the host.
        CMEM_pool_t pool = CMEM_private_create_pool(8, "Set point data in WedmBasedGeomBuilder Commit");
        auto* data = static_cast<WedmBoundaryPointsRecord*>(
            CMEM_private_alloc_in_pool(pool, sizeof(WedmBoundaryPointsRecord)));
        WEDM_CUSTOM_BOUNDARY_DATA_to_lists(tag, pool, &data->avoidanceCount, &data->avoidance, &data->tabCount,
                                           &data->tabs, &data->eventCount, &data->events);
        // The record outlives each pool, so it must be pointed at the new boundary's lists on
        // every pass.
        record.boundaryPoints = data;
        WE_BND_set_points_data_extended(boundary->GetBndItem(), param, &record, pool);
        if (i == 0)
            boundary->SaveFirstBndTabPointsData();
        boundary->commit();
        CMEM_private_delete_pool(pool);
    }
}

} // namespace VORN::CamBuilder
