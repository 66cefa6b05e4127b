/*
 * Keeps an ordered array of object references and tells registered observers about inserts, erases
 * and swaps. Append goes through insert and clear repeats erase, so both share the same shifting
 * and notification. Elements are shifted as raw tags inside the array, which the object manager
 * doesn't see, so the list must be logged before such a write. During a notification m_source
 * holds the tag of the element concerned, and AskSourceObject turns it back into an object.
 */
#include "list.hpp"
#include "dostrel/om_rows.hpp"

#include <utility>
#include <vector>

namespace OM = VORN::OM;

int UICOMPJA_list::ClassId = 0;
OM::AttributeId UICOMPJA_list::m_itemsAttId, UICOMPJA_list::m_deleteItemsAttId, UICOMPJA_list::m_observersAttId;

namespace {
OM::ClassAttributeStruct g_listRows[] = {
    OM::HostRow(&UICOMPJA_list::ClassId, &UICOMPJA_list::m_itemsAttId, "m_items",
                HOST_OFFSET(UICOMPJA_list, m_items), OM::VarArrayType(OM::TypeReference), 0x800201),
    OM::HostRow(&UICOMPJA_list::ClassId, &UICOMPJA_list::m_deleteItemsAttId, "m_keepItems",
                HOST_OFFSET(UICOMPJA_list, m_keepItems), OM::TypeBool, OM::FlagPlain),
    OM::HostRow(&UICOMPJA_list::ClassId, &UICOMPJA_list::m_observersAttId, "m_observers",
                HOST_OFFSET(UICOMPJA_list, m_observers), OM::VarArrayType(OM::TypePointer), OM::FlagTextOrArray),
};
OM::ClassRegistrant* const g_list = new OM::ClassRegistrant(
    "VORN::UICOMPJA_list", 0, nullptr, &UICOMPJA_list::ClassId, 0, 4096, 3, g_listRows, "VORN::OM::TaggedObject",
    "VORN::UICOMPJA", 0, nullptr, 0, OM::HostCreate<UICOMPJA_list>, OM::HostSizeOf<UICOMPJA_list>, nullptr, nullptr);

void checkIndex(int index, int size)
{
    if (index < 0 || index >= size)
        OM::ThrowIndexOutOfRange(index, 0, size);
}
} // namespace

// With a null part the list is still made but gets no assigned part, so a later query for its
// owner falls back to the work part.
UICOMPJA_list* UICOMPJA_listFactory::object(PART_part* part)
{
    auto* list = static_cast<UICOMPJA_list*>(OM::ObjectFactory::CreateObject(UICOMPJA_list::ClassId, 1, nullptr));
    if (part)
        HOST_set_part_of_object(list->GetObjectTag(), PART_ask_cm_part_of_part_p(part)->GetObjectTag());
    return list;
}

OM::Object* UICOMPJA_list::element(int index) const
{
    checkIndex(index, count());
    return m_items[index];
}

void UICOMPJA_list::store(int index, OM::Object* item) { OM::PointerVla::SetOneWayPointerValue(this, m_itemsAttId, index, item); }

void UICOMPJA_list::append(OM::Object* item) { insert(count(), item); }

void UICOMPJA_list::insert(int index, OM::Object* item)
{
    int n = count();
    if (index < 0 || index > n)
        OM::ThrowIndexOutOfRange(index, 0, n);
    // Growing the array comes first: it logs the list and makes room for the shift. The loop then
    // runs from the top down, so that no tag is overwritten before it is copied. Inserting X at 1
    // in A, B, C moves C to 3 and B to 2, then stores X in slot 1.
    OM_set_array_length(this, m_itemsAttId, n + 1);
    for (int i = n; i > index; --i)
        static_cast<tag_t*>(m_items.data)[i] = m_items.tag(i - 1);
    store(index, item);
    notify(item);
}

void UICOMPJA_list::erase(int index, bool deleteItem)
{
    int n = count();
    checkIndex(index, n);
    OM::Object* item = m_items[index];
    // The shift below writes tags before the array length is set, so the list has to be logged
    // here for undo to know the old order.
    OM::OM__log(this);
    for (int i = index; i + 1 < n; ++i)
        static_cast<tag_t*>(m_items.data)[i] = m_items.tag(i + 1);
    OM_set_array_length(this, m_itemsAttId, n - 1);
    // Observers are told while the element still exists but is already out of the list; only
    // afterwards is it destroyed. An element that isn't a MethodicObject is taken out but not
    // destroyed.
    notify(item);
    if (deleteItem && item)
        if (OM::MethodicObject* methodic = item->AsMethodicObject())
            methodic->cascade_destroy();
}

void UICOMPJA_list::swap(int first, int second)
{
    checkIndex(first, count());
    checkIndex(second, count());
    OM::OM__log(this);
    auto* tags = static_cast<tag_t*>(m_items.data);
    std::swap(tags[first], tags[second]);
    notify(nullptr);
}

void UICOMPJA_list::clear(bool deleteItems)
{
    // Erasing from the end needs no shifting, and count() is read again on each pass, so changes
    // made by observers are taken into account.
    while (int n = count())
        erase(n - 1, deleteItems);
}

int UICOMPJA_list::index_of(const OM::Object* item) const
{
    if (!item)
        return -1;
    // Elements are compared by tag, and the first match wins when an object is in the list more
    // than once.
    for (int i = 0; i < count(); ++i)
        if (m_items.tag(i) == item->GetObjectTag())
            return i;
    return -1;
}

void UICOMPJA_list::SetDeleteListItemsInDestructor(bool deleteItems)
{
    // The attribute stores the opposite of the argument: despite its name, m_deleteItemsAttId
    // belongs to m_keepItems, where true means the elements outlive the list.
    OM_set_logical(this, m_deleteItemsAttId, !deleteItems);
}

void UICOMPJA_list::cascade_destroy()
{
    OM::Destruction destruction(this);
    if (!destruction)
        return;
    // Kept elements must leave the array before the destruction completes, while the list can
    // still be edited. Observers aren't told of this.
    if (m_keepItems)
        OM_set_array_length(this, m_itemsAttId, 0);
    destruction.Complete();
}

void UICOMPJA_list::AddObserver(IGenericObserver* observer)
{
    int n = m_observers.size();
    for (int i = 0; i < n; ++i)
        if (m_observers[i] == observer)
            return;
    OM_set_array_length(this, m_observersAttId, n + 1); // logs the list
    static_cast<IGenericObserver**>(m_observers.data)[n] = observer;
}

OM::Object* UICOMPJA_list::AskSourceObject() const { return TAG_ask_pointer_of_tag(m_source); }

void UICOMPJA_list::notify(OM::Object* source)
{
    if (m_observers.size() == 0)
        return;
    // Copy: an observer may add observers while it is told.
    std::vector<IGenericObserver*> observers(static_cast<IGenericObserver* const*>(m_observers.data),
                                             static_cast<IGenericObserver* const*>(m_observers.data) +
                                                 m_observers.size());
    // Sets m_source for this round and puts the former value back on leaving, even by an
    // exception. If an observer edits the list, the inner round therefore hands the outer one its
    // own source again.
    struct Source {
        tag_t& slot;
        tag_t before;
        ~Source() { slot = before; }
    } restore{m_source, std::exchange(m_source, source ? source->GetObjectTag() : NULL_TAG)};
    for (IGenericObserver* o : observers)
        o->Notify(static_cast<OM::Object*>(this));
}
