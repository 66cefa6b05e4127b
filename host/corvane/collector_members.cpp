/*
 * Lists a smart collector's members in the caller's vector, replacing tags without an object by
 * NULL_TAG so that the other positions do not shift.
 */
#include "collector_members.hpp"
#include "ostrane/collector.hpp"

void CAMGEOM_GetPyxEidOfCollector(tag_t collector, std::vector<tag_t>& entities)
{
    entities.clear();
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(collector);
    if (!o || !VORN::OM::IsSubClass(o->GetClassId(), SC_collectorClassId))
        return;
    static_cast<SC_collector*>(o)->ask_members(entities);
    for (tag_t& e : entities)
        if (!TAG_ask_pointer_of_tag(e))
            e = NULL_TAG;
}
