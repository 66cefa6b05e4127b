/*
 * Keeps a collection's seeds in one list object, made by the first InitCreate and emptied by later
 * ones. The size query and the destruction both go through that list.
 */
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "dostrel/error.hpp"
#include "ferlow/select.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

namespace VORN::CamBuilder {

void GeometryCollection::InitCreate(PART_part* part)
{
    init_object(part);
    if (UICOMPJA_list* seeds = GetGeometry()) {
        // The list object itself stays, so its reference and observer are not set up a second
        // time.
        seeds->clear(true);
        return;
    }
    UICOMPJA_list* seeds = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part()));
    seeds->SetDeleteListItemsInDestructor(true);
    OM::SetReferencedObject(this, m_geometryAttId, seeds);
    seeds->AddObserver(this);
}

UICOMPJA_list* GeometryCollection::GetGeometry() const { return m_geometry.get(); }

SELECT_OBJECT* GeometryCollection::GetSelection() const { return m_selection.get(); }

int GeometryCollection::GetCollectionSize()
{
    UICOMPJA_list* seeds = GetGeometry();
    if (!seeds) {
        // A missing list is reported only at a checking level above 0, yet counts as size 0 at any
        // level.
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "this->GetGeometry() != NULL");
        return 0;
    }
    return seeds->count();
}

void GeometryCollection::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        if (UICOMPJA_list* seeds = GetGeometry()) {
            UPDATE_log_object_to_delete(seeds);
            UPDATE_do_update();
        }
    });
}

} // namespace VORN::CamBuilder
