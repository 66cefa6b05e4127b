/*
 * Keeps each entity's entry in two places: an ordered array that owns the entries and a map that
 * finds one by its entity's tag. New entries go into both. Removal takes the keys out of the map
 * first, packs the array down to the entries the map still leads to, and deletes the objects last.
 * Re-evaluation compares the map's keys with the collector's present members and removes the
 * entries of those that have left.
 */
#include "framework/CamBuilder_MemberDataList.hpp"
#include "corvane/collector_members.hpp"
#include "dostrel/tag_object_map.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"

#include <vector>

namespace VORN::CamBuilder {

// The list is put into the work part before its map is made there, so that both lie in one part.
void MemberDataList::InitCreate(unsigned int collector)
{
    tag_t workPart = CONTEXT_ask_work_part();
    HOST_set_part_of_object(GetObjectTag(), workPart);
    auto* part = static_cast<PART_part*>(TAG_ask_pointer_of_tag(workPart));
    OM::SetReferencedObject(this, m_memberDataMapAttId, OM_tag_object_mapFactory::create(part));
    // Any other tag leaves the association as it is; without a collector EvaluateMemberList has
    // nothing to compare and returns.
    if (GEOMETRY__IsCollectorTag(collector))
        merrow::glue::StoreValue(this, m_associatedSc, collector);
}

OM_tag_object_map* MemberDataList::Map() const { return m_memberDataMap.get(); }

SingleMemberData* MemberDataList::FindMemberData(unsigned int entity)
{
    if (entity == NULL_TAG || !Map())
        return nullptr;
    return static_cast<SingleMemberData*>(Map()->find(entity));
}

SingleMemberData* MemberDataList::GetOrCreateMemberData(unsigned int entity)
{
    if (entity == NULL_TAG)
        return nullptr;
    if (SingleMemberData* found = FindMemberData(entity))
        return found;
    SingleMemberData* entry = SingleMemberDataFactory::Create(entity);
    // Writing at the index equal to the size appends. The map must get the same entry, because
    // RemoveEntries drops array entries that the map does not lead to.
    merrow::glue::SetElement(this, m_memberDataListAttId, m_memberDataList.size(), entry);
    Map()->insert(entity, entry);
    return entry;
}

SingleMemberData** MemberDataList::AskMemberDataArray(int* count)
{
    int n = m_memberDataList.size();
    if (count)
        *count = n;
    if (n == 0)
        return nullptr;
    auto** entries = static_cast<SingleMemberData**>(SM_alloc(sizeof(SingleMemberData*) * static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        entries[i] = m_memberDataList[i];
    return entries;
}

void MemberDataList::ClearMemberData()
{
    int n = m_memberDataList.size();
    // The pointers are copied out first, since the deletion at the end needs them after the map
    // and the array have been emptied.
    std::vector<OM::Object*> entries;
    entries.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        entries.push_back(m_memberDataList[i]);
    if (Map())
        Map()->clear();
    merrow::glue::SetLength(this, m_memberDataListAttId, 0);
    UPDATE_delete_objects_immediately(entries.data(), n);
}

bool MemberDataList::RemoveMemberData(unsigned int entity)
{
    if (!FindMemberData(entity))
        return false;
    tag_t one = entity;
    RemoveEntries(&one, 1);
    return true;
}

void MemberDataList::RemoveEntries(const tag_t* entities, int count)
{
    // The map must exist: RemoveMemberData has found an entry in it by now, and EvaluateMemberList
    // has tested it.
    OM_tag_object_map* map = Map();
    std::vector<OM::Object*> doomed;
    for (int i = 0; i < count; ++i)
        if (OM::Object* entry = map->find(entities[i])) {
            // Taking the key out at once means an entity given twice is found only the first time,
            // so its entry is not deleted twice.
            map->remove(entities[i]);
            doomed.push_back(entry);
        }
    if (doomed.empty())
        return;
    // Close up the array in one pass; the entries still in the map are the ones that stay.
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    auto* tags = static_cast<tag_t*>(m_memberDataList.data);
    int n = m_memberDataList.size(), kept = 0;
    // With entries A, B, C and B removed, A stays at 0, B is skipped, C moves to 1 and the length
    // becomes 2.
    for (int i = 0; i < n; ++i)
        if (auto* entry = static_cast<SingleMemberData*>(TAG_ask_pointer_of_tag(tags[i]));
            entry && map->find(entry->GetAssociatedEntity()) == entry)
            tags[kept++] = tags[i];
    merrow::glue::SetLength(this, m_memberDataListAttId, kept);
    UPDATE_delete_objects_immediately(doomed.data(), static_cast<int>(doomed.size()));
}

void MemberDataList::EvaluateMemberList(unsigned int collector)
{
    if (GEOMETRY__IsCollectorTag(collector) && collector != m_associatedSc) {
        ClearMemberData();
        merrow::glue::StoreValue(this, m_associatedSc, collector);
        return;
    }
    if (m_associatedSc == NULL_TAG || !Map())
        return;
    std::vector<tag_t> members;
    CAMGEOM_GetPyxEidOfCollector(m_associatedSc, members);
    // Works on a copy so that the real map stays whole: keys 10, 11, 12 with members 10 and 12
    // leave 11, the former member.
    auto* former = static_cast<OM_tag_object_map*>(OM_deep_copy_object(Map(), this));
    for (tag_t member : members)
        former->remove(member);
    int count = 0;
    tag_t* entities = former->ask_keys(&count);
    std::vector<tag_t> gone;
    for (int i = 0; i < count; ++i) {
        if (entities[i] == NULL_TAG)
            continue;
        if (FindMemberData(entities[i]))
            gone.push_back(entities[i]);
        else if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "0",
                                   "VORN::CamBuilder::MemberDataList::EvaluateMemberList");
    }
    SM_free(entities);
    former->cascade_destroy();
    RemoveEntries(gone.data(), static_cast<int>(gone.size()));
}

} // namespace VORN::CamBuilder
