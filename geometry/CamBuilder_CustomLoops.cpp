/*
 * Keeps an editable list of loop sets in step with the hole items of the CAM geometry.
 * CreateLoopSetsFromItemDataList fills the list from stored item data, and UpdateLoopSets matches
 * it to the selected faces while keeping the ignored flags already chosen. MapToHoleList and
 * StoreLoopSetsToItemDataList carry the flags the other way, into the hole items. The list is
 * shared by all of these and is made only when a set has to go into it or a caller asks for it, so
 * the readers accept that there is none.
 */
#include "geometry/CamBuilder_CustomLoops.hpp"
#include "corvane/geomlist.hpp"
#include "dostrel/error.hpp"
#include "geometry/CamBuilder_CustomLoopSet.hpp"
#include "kelmora/list.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
const CAMGEOM_hole_s* HoleOf(const RING_node_s* hole)
{
    return hole ? static_cast<const CAMGEOM_hole_s*>(hole->data) : nullptr;
}

// The hole item of the loop among the first count items of the list; null when there is none.
RING_node_s* FindHole(RING_header_s* holes, unsigned int loop)
{
    // An item without data is passed over but still uses up one of the count.
    int k = 0;
    for (RING_node_s* hole = holes->first; hole && k < holes->count; hole = hole->next, ++k)
        if (const CAMGEOM_hole_s* h = HoleOf(hole); h && h->loop == loop)
            return hole;
    return nullptr;
}
} // namespace

char* CustomLoops::ask_journal_class_name() { return SM_string_copy("CAM.CustomLoops"); }

void CustomLoops::InitCreate(PART_part* part) { init_object(part); }

UICOMPJA_list* CustomLoops::GetLoopsListPrivate() const { return m_loopsList.get(); }

UICOMPJA_list* CustomLoops::GetLoopsList()
{
    // Readers that must not create the list call GetLoopsListPrivate instead, which returns null
    // until this method has run.
    if (UICOMPJA_list* list = GetLoopsListPrivate())
        return list;
    UICOMPJA_list* list = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part()));
    // The list owns its items: sets still in it are deleted along with it.
    list->SetDeleteListItemsInDestructor(true);
    OM::SetReferencedObject(this, m_loopsListAttId, list);
    return list;
}

bool CustomLoops::HasLoopSet()
{
    UICOMPJA_list* list = GetLoopsListPrivate();
    return list && list->count() > 0;
}

void CustomLoops::RemoveFrom(UICOMPJA_list* list, int first)
{
    // Sets go with the list; anything else a caller put there is only taken out, so that no edit of the list
    // destroys an owner of it.
    for (int i = list->count() - 1; i >= first; --i)
        list->erase(i, SetAt(list, i) != nullptr);
}

CustomLoopSet* CustomLoops::SetAt(UICOMPJA_list* list, int index)
{
    // Callers can put other objects into the list, so the class is checked before the cast; a
    // foreign or null element gives null, and callers skip it.
    OM::Object* element = list->element(index);
    return element && OM::IsSubClass(element->GetClassId(), CustomLoopSetClassId)
               ? static_cast<CustomLoopSet*>(element)
               : nullptr;
}

void CustomLoops::Notify(void* data)
{
    UICOMPJA_list* list = GetLoopsListPrivate();
    // A notification about the list itself is passed on as one about the object that the list
    // names as its source, if it names one. Other data reaches the base class unchanged.
    if (list && data == static_cast<OM::Object*>(list))
        if (OM::Object* source = list->AskSourceObject())
            data = source;
    JAX_BASE_BUILDER::Notify(data);
}

bool CustomLoops::GetLoopSetInfoFromHoleItem(RING_node_s* hole, unsigned int* loop)
{
    const CAMGEOM_hole_s* h = HoleOf(hole);
    if (!h)
        return false;
    if (loop)
        *loop = h->loop;
    return true;
}

CustomLoopSet* CustomLoops::CreateLoopSetFromHoleItem(RING_node_s* hole, unsigned int face)
{
    unsigned int loop = 0;
    if (!GetLoopSetInfoFromHoleItem(hole, &loop) || face == NULL_TAG)
        return nullptr;
    const CAMGEOM_hole_s* h = HoleOf(hole);
    // Only the value 1 counts as ignored; any other value gives a set that is not ignored.
    CustomLoopSet* set = CustomLoopSetFactory::Create(ask_owning_part(), face, loop, h->ignored == 1);
    set->SetParentHasObservers(true);
    set->SetSurfEdgeTag(h->surfEdge);
    return set;
}

void CustomLoops::CreateLoopSetsFromItemDataList(RING_header_s* itemData)
{
    // In any other status the list is left as it is, not emptied.
    if (m_ignoreLoopsStatus != JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED || !itemData)
        return;
    UICOMPJA_list* list = GetLoopsList();
    // Emptied first, so that reading the same item data twice does not double the sets.
    RemoveFrom(list, 0);
    int faceNumber = 1;
    for (RING_node_s* entry = itemData->first; entry; entry = entry->next) {
        const auto* data = static_cast<const CAMGEOM_itemdata_s*>(entry->data);
        if (!data || !data->holes)
            continue;
        int loopNumber = 0;
        for (RING_node_s* hole = data->holes->first; hole; hole = hole->next) {
            if (CustomLoopSet* set = CreateLoopSetFromHoleItem(hole, data->entity)) {
                list->append(set);
                set->SetInformation(faceNumber, ++loopNumber);
            }
        }
        // Only an entry that gave at least one set uses up a face number. Entries with 2, 0 and 1
        // usable holes are labelled Face 1 Loop 1, Face 1 Loop 2 and Face 2 Loop 1.
        if (loopNumber > 0)
            ++faceNumber;
    }
}

// Searches from *start, or from 0 when start is null or negative, and on success leaves the index
// found in *start. Without a match *start is unchanged.
CustomLoopSet* CustomLoops::FindLoopSetFromTags(unsigned int face, unsigned int loop, int* start)
{
    UICOMPJA_list* list = GetLoopsListPrivate();
    if (!list)
        return nullptr;
    for (int i = std::max(start ? *start : 0, 0); i < list->count(); ++i) {
        CustomLoopSet* set = SetAt(list, i);
        if (!set || set->GetLoopTag() != loop)
            continue;
        // The loop tag alone decides the match. A set with another face is noted and moved to the
        // face asked for, so this lookup can change the set it returns.
        if (set->GetFaceTag() != face) {
            ERROR_note(MERROW_FILE, __LINE__, "CustomLoops::FindLoopSetFromTags: loop %u matched but face %u not matched\n",
                       loop, face);
            set->SetFaceTag(face);
        }
        if (start)
            *start = i;
        return set;
    }
    return nullptr;
}

// Walks the loops of the given faces in order and makes the set at each position fit. Everything
// before position is already settled, and what is left behind it at the end belongs to no current
// loop. A null faces array or one without loops therefore empties the list; a null geomList
// changes nothing.
void CustomLoops::UpdateLoopSets(unsigned int* faces, int count, RING_header_s* geomList)
{
    if (!geomList)
        return;
    UICOMPJA_list* list = GetLoopsListPrivate();
    int position = 0;
    int faceNumber = 0;
    for (int i = 0; faces && i < count; ++i) {
        const unsigned int face = faces[i];
        RING_node_s* item = CAMGEOM_is_item_in_geom_list(geomList, face);
        RING_header_s* holes = CAMGEOM_ask_item_holelist(item);
        if (!item || !holes)
            continue;
        int loopNumber = 1;
        for (RING_node_s* hole = holes->first; hole; hole = hole->next) {
            unsigned int loop = 0;
            if (!GetLoopSetInfoFromHoleItem(hole, &loop))
                continue;
            CustomLoopSet* set = nullptr;
            // Compared with the sets there are now, not with those there were at the start: the sets that new
            // loops pushed on are still found again, with their ignored flags.
            if (list && position < list->count()) {
                set = SetAt(list, position);
                // The search starts behind position, because the sets before it are settled. With
                // sets for loops 10, 20, 30 and holes now in the order 30, 10, 20 on the same
                // face, the first swap gives 30, 20, 10 and the second gives 30, 10, 20.
                if (!set || set->GetFaceTag() != face || set->GetLoopTag() != loop) {
                    int start = position + 1;
                    set = FindLoopSetFromTags(face, loop, &start);
                    if (set)
                        list->swap(position, start);
                }
            }
            if (!set) {
                set = CreateLoopSetFromHoleItem(hole, face);
                if (!set)
                    continue;
                if (!list)
                    list = GetLoopsList();
                // Inserting moves the unmatched set at this position back by one, where a later
                // hole can still claim it.
                list->insert(position, set);
            }
            set->SetInformation(faceNumber + 1, loopNumber);
            // Numbers and position advance only for a hole that has a set, so labels have no gaps
            // and position equals the number of settled sets.
            ++loopNumber;
            ++position;
        }
        if (loopNumber > 1)
            ++faceNumber;
    }
    // The sets of loops no face has any more.
    if (list)
        RemoveFrom(list, position);
    // With no set left there is nothing to list, so the status falls back to ignoring none.
    if (position == 0)
        SetIgnoreLoopsStatus(JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_NONE);
}

void CustomLoops::MapToHoleList(RING_header_s* holes)
{
    UICOMPJA_list* list = GetLoopsListPrivate();
    if (!holes || !list)
        return;
    for (int i = 0; i < list->count(); ++i) {
        CustomLoopSet* set = SetAt(list, i);
        if (!set)
            continue;
        // Matched by loop tag only, without looking at the face. A hole without a set keeps its
        // flag, and a set without a hole is skipped; no hole item is created here.
        if (RING_node_s* hole = FindHole(holes, set->GetLoopTag()))
            static_cast<CAMGEOM_hole_s*>(hole->data)->ignored = set->IsIgnored() ? 1 : 0;
    }
}

void CustomLoops::StoreLoopSetsToItemDataList(RING_header_s* itemData, RING_node_s* geomItem)
{
    UICOMPJA_list* list = GetLoopsListPrivate();
    if (!itemData || !list)
        return;
    for (int i = 0; i < list->count(); ++i) {
        CustomLoopSet* set = SetAt(list, i);
        if (!set)
            continue;
        // Each set finds its item data through its own face. A face without an entry or without a
        // hole list is skipped, so this adds hole items but never a hole list.
        RING_node_s* entry = CAMGEOM__GetItemData(geomItem, set->GetFaceTag(), itemData);
        RING_header_s* holes = entry && entry->data ? static_cast<CAMGEOM_itemdata_s*>(entry->data)->holes : nullptr;
        if (!holes)
            continue;
        RING_node_s* hole = FindHole(holes, set->GetLoopTag());
        // A loop the stored list does not know yet gets a new hole item. All fields below are
        // written for found and new items alike, so both end up the same.
        if (!hole)
            hole = CAMGEOM_create_holeitem(holes);
        auto* h = static_cast<CAMGEOM_hole_s*>(hole->data);
        h->loop = set->GetLoopTag();
        h->surfEdge = set->GetSurfEdgeTag();
        h->ignored = set->IsIgnored() ? 1 : 0;
        h->item = geomItem;
    }
}

} // namespace VORN::CamBuilder
