/*
 * Collects the entities that a PARAM's stored geometry refers to, filtered by entity type and
 * subtype, and keeps a side table from group to in-process-workpiece feature. Both geometry
 * queries run through one helper that looks through collectors to their members. The table holds
 * tags rather than pointers, so each read resolves the feature anew, and the host reset empties
 * it.
 */
#include "mill_geom.hpp"
#include "corvane/collector_members.hpp"
#include "corvane/geomstore.hpp"
#include "kelmora/part_services.hpp"
#include "saltra/feature_record.hpp"

#include <unordered_map>

CORVANE_DEFINE_KIND(MILL_geom);
CORVANE_DEFINE_KIND(MILL_area);

namespace {
// Group tag to feature tag: a feature an undo deletes, or a group that goes, reads as none.
std::unordered_map<tag_t, tag_t>& features()
{
    // Allocated once and not deleted, so the table still exists while other statics are destroyed
    // at exit.
    static auto* m = new std::unordered_map<tag_t, tag_t>;
    return *m;
}
HOST_RESET_HOOK([] { features().clear(); });

// subtype -1: any.
bool matches(tag_t entity, int type, int subtype)
{
    int t = 0, s = 0;
    RM_ask_entity_type_and_subtype(entity, &t, &s);
    return t == type && (subtype == -1 || s == subtype);
}

int millGeomEntitiesOf(const PARAM* param, int index, int type, int subtype, std::vector<tag_t>& entities)
{
    // The vector is appended to, not cleared: with 2 entries on entry and 5 at the end, the result
    // is 3.
    std::size_t before = entities.size();
    if (!param)
        return 0;
    for (const HOST_GeomItem& item : HOST_stored_geometry(param, index)) {
        std::vector<tag_t> members;
        CAMGEOM_GetPyxEidOfCollector(item.entity, members);
        // An item without collector members stands for itself and passes through the same filter.
        if (members.empty())
            members.push_back(item.entity);
        for (tag_t m : members)
            if (m != NULL_TAG && matches(m, type, subtype))
                entities.push_back(m);
    }
    return static_cast<int>(entities.size() - before);
}
} // namespace

MILL_geom* MILL_geom_of(PARAM* param)
{
    return param && VORN::OM::IsSubClass(param->GetClassId(), MILL_geom::ClassId) ? static_cast<MILL_geom*>(param)
                                                                                   : nullptr;
}

FEATURE_RECORD* MILL_geom_ask_ipw_feature(const MILL_geom* group)
{
    if (!group)
        return nullptr;
    auto it = features().find(group->GetObjectTag());
    VORN::OM::Object* o = it == features().end() ? nullptr : TAG_ask_pointer_of_tag(it->second);
    // The class check guards the cast: a tag that resolves to some other kind of object reads as
    // no feature.
    return o && VORN::OM::IsSubClass(o->GetClassId(), FEATURE_RECORD::ClassId) ? static_cast<FEATURE_RECORD*>(o)
                                                                              : nullptr;
}

void MILL_geom_set_ipw_feature(MILL_geom* group, FEATURE_RECORD* feature)
{
    if (group)
        features()[group->GetObjectTag()] = feature ? feature->GetObjectTag() : NULL_TAG;
}

int MILL_geom_ask_geometry_entities(const MILL_geom* group, int index, int type, int subtype,
                                    std::vector<tag_t>& entities)
{
    return millGeomEntitiesOf(group, index, type, subtype, entities);
}

int OPR_ask_geometry_objects(const PARAM* operation, int index, int type, std::vector<tag_t>& objects)
{
    return millGeomEntitiesOf(operation, index, type, -1, objects);
}
