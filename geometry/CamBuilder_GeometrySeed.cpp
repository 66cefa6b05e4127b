/*
 * Keeps one selection list that can mix plain entities with smart collectors, and answers
 * questions either by selected object or by the entities behind them. The delete flag decides who
 * owns the first collector: with it, the collector is logged for deletion along with the seed and
 * duplicated when the seed is copied; without it, both steps leave the collector alone. Whoever
 * installs a list must also make the seed its observer, as InitCreate and post_copy do.
 */
#include "geometry/CamBuilder_GeometrySeed.hpp"
#include "corvane/collector_members.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "ostrane/collector.hpp"

namespace VORN::CamBuilder {

namespace {
// The class is tested before the cast, so a plain entity or tag 0 gives null and not a wrongly
// typed pointer.
SC_collector* AsCollector(tag_t tag)
{
    return GEOMETRY__IsCollectorTag(tag) ? static_cast<SC_collector*>(TAG_ask_pointer_of_tag(tag)) : nullptr;
}
} // namespace

void GeometrySeed::InitCreate()
{
    PART_part* part = PART_ask_part_of_object_p(nullptr); // the work part
    init_object(part);
    SELECT_OBJECT_list* selection = SELECT_OBJECT_listFactory::Create(part, false);
    OM::SetReferencedObject(this, m_selectionAttId, selection);
    selection->AddObserver(this);
}

SELECT_OBJECT_list* GeometrySeed::GetSelection() const { return m_selection.get(); }

// Counts selected objects, not entities: one collector with ten faces is 1 here, while
// GetAllEntities can give ten.
int GeometrySeed::GetNumberOfItems() const
{
    SELECT_OBJECT_list* selection = GetSelection();
    return selection ? selection->count() : 0;
}

SC_collector* GeometrySeed::GetCollector() const
{
    SELECT_OBJECT_list* selection = GetSelection();
    // The list is tested in the loop condition, so a seed without a list falls through to null.
    for (int i = 0; selection && i < selection->count(); ++i)
        if (SC_collector* collector = AsCollector(selection->m_objects[i]))
            return collector;
    return nullptr;
}

void GeometrySeed::GetAllEntities(std::vector<unsigned int>& entities) const
{
    SELECT_OBJECT_list* selection = GetSelection();
    std::vector<tag_t> members;
    for (int i = 0; selection && i < selection->count(); ++i) {
        const tag_t tag = selection->m_objects[i];
        if (tag == NULL_TAG)
            continue;
        if (!AsCollector(tag)) {
            entities.push_back(tag);
            continue;
        }
        // The vector is reused; emptying it keeps the members of the previous collector from being
        // added again.
        members.clear();
        CAMGEOM_GetPyxEidOfCollector(tag, members);
        for (tag_t member : members)
            if (member != NULL_TAG)
                entities.push_back(member);
    }
}

// Asks for the entities and not the item count, so a selection of one collector without members is
// empty although it has one item.
bool GeometrySeed::IsEmptySelection()
{
    std::vector<unsigned int> entities;
    GetAllEntities(entities);
    return entities.empty();
}

void GeometrySeed::AddEntity(unsigned int tag)
{
    if (SELECT_OBJECT_list* selection = GetSelection())
        selection->add_object_tags(1, &tag);
}

bool GeometrySeed::on_logged_to_delete()
{
    if (GetDeleteCollectorInDestroy())
        if (SC_collector* collector = GetCollector()) {
            // GetSelection() cannot be null here, since GetCollector has just found the collector
            // in it.
            GetSelection()->remove_object_tag(collector->GetObjectTag());
            // Out of the selection nothing holds it any more.
            UPDATE_log_object_to_delete(collector);
        }
    return true;
}

void GeometrySeed::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        if (SELECT_OBJECT_list* selection = GetSelection()) {
            // The list is logged first and the update then runs at once, inside the destruction.
            UPDATE_log_object_to_delete(selection);
            UPDATE_do_update();
        }
    });
}

void GeometrySeed::post_copy()
{
    JAX_BUILDER::post_copy();
    // Shared, the collector would go with whichever side is deleted first. The rest of the selection is the glue's
    // to copy.
    SC_collector* collector = GetDeleteCollectorInDestroy() ? GetCollector() : nullptr;
    // Without an owned collector the copied selection stands as it is.
    if (!collector)
        return;
    const tag_t from = collector->GetObjectTag();
    const tag_t to = OM_deep_copy_object(collector, this)->GetObjectTag();
    // The copy gets a list of its own, filled from the old one with the collector exchanged in
    // place: A, C, B becomes A, C', B, so the order is kept.
    SELECT_OBJECT_list* own = SELECT_OBJECT_listFactory::Create(ask_owning_part(), false);
    int count = 0;
    tag_t* tags = GetSelection()->ask_object_tags(&count);
    for (int i = 0; i < count; ++i)
        if (tags[i] == from)
            tags[i] = to;
    own->add_object_tags(count, tags);
    SM_free(tags);
    OM::SetReferencedObject(this, m_selectionAttId, own);
    own->AddObserver(this);
}

} // namespace VORN::CamBuilder
