/*
 * Implements the two selection objects and registers their classes and attributes with the object
 * manager. A list edit first works out whether the selection would change, then resizes the array
 * through the object manager, writes the tags in place and tells the observers last, so they see
 * the finished list. Edits that change nothing return early and tell nobody. The single-object
 * selection has no observers and only sets its attributes.
 */
#include "select.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"

#include <unordered_set>
#include <vector>

namespace OM = VORN::OM;

int SELECT_OBJECT_list::ClassId = 0;
OM::AttributeId SELECT_OBJECT_list::m_objectsAttId, SELECT_OBJECT_list::m_singleAttId,
    SELECT_OBJECT_list::m_observersAttId;

namespace {
OM::ClassAttributeStruct g_selectRows[] = {
    OM::HostRow(&SELECT_OBJECT_list::ClassId, &SELECT_OBJECT_list::m_objectsAttId, "m_objects",
                HOST_OFFSET(SELECT_OBJECT_list, m_objects), OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&SELECT_OBJECT_list::ClassId, &SELECT_OBJECT_list::m_singleAttId, "m_single",
                HOST_OFFSET(SELECT_OBJECT_list, m_single), OM::TypeBool, OM::FlagPlain),
    OM::HostRow(&SELECT_OBJECT_list::ClassId, &SELECT_OBJECT_list::m_observersAttId, "m_observers",
                HOST_OFFSET(SELECT_OBJECT_list, m_observers), OM::VarArrayType(OM::TypePointer),
                OM::FlagTextOrArray),
};
// The 3 is the number of rows in g_selectRows and has to change with them.
OM::ClassRegistrant* const g_selectClass = new OM::ClassRegistrant(
    "VORN::SELECT_OBJECT_list", 0, nullptr, &SELECT_OBJECT_list::ClassId, 0, 4096, 3, g_selectRows,
    "VORN::OM::TaggedObject", "VORN::SELECT", 0, nullptr, 0, OM::HostCreate<SELECT_OBJECT_list>,
    OM::HostSizeOf<SELECT_OBJECT_list>, nullptr, nullptr);
OM::ClassAttributeStruct g_objectRows[] = {
    OM::HostRow(&SELECT_OBJECT::ClassId, &SELECT_OBJECT::m_objectAttId, "m_object",
                HOST_OFFSET(SELECT_OBJECT, m_object), OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&SELECT_OBJECT::ClassId, &SELECT_OBJECT::m_pickPointAttId, "m_pickPoint",
                HOST_OFFSET(SELECT_OBJECT, m_pickPoint), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassRegistrant* const g_objectClass = new OM::ClassRegistrant(
    "VORN::SELECT_OBJECT", 0, nullptr, &SELECT_OBJECT::ClassId, 0, 4096, 2, g_objectRows, "VORN::OM::TaggedObject",
    "VORN::SELECT", 0, nullptr, 0, OM::HostCreate<SELECT_OBJECT>, OM::HostSizeOf<SELECT_OBJECT>, nullptr, nullptr);
} // namespace

int SELECT_OBJECT::ClassId = 0;
OM::AttributeId SELECT_OBJECT::m_objectAttId, SELECT_OBJECT::m_pickPointAttId;

SELECT_OBJECT* SELECT_OBJECTFactory::Create(PART_part* part)
{
    auto* selection = static_cast<SELECT_OBJECT*>(OM::ObjectFactory::CreateObject(SELECT_OBJECT::ClassId, 1, nullptr));
    if (part)
        HOST_set_part_of_object(selection->GetObjectTag(), part->GetObjectTag());
    return selection;
}

void SELECT_OBJECT::set_object(tag_t object) { OM_set_tag(this, m_objectAttId, object); }

void SELECT_OBJECT::ask_pick_point(double point[3]) const
{
    for (int k = 0; k < 3; ++k)
        point[k] = m_pickPoint[k];
}

void SELECT_OBJECT::set_pick_point(const double point[3])
{
    // The loop writes the member directly, past the attribute setters, so the object is logged
    // here while it still has the old point.
    OM::OM__log(this);
    for (int k = 0; k < 3; ++k)
        m_pickPoint[k] = point[k];
}

SELECT_OBJECT_list* SELECT_OBJECT_listFactory::Create(PART_part* part, bool single)
{
    auto* list =
        static_cast<SELECT_OBJECT_list*>(OM::ObjectFactory::CreateObject(SELECT_OBJECT_list::ClassId, 1, nullptr));
    if (single)
        OM_set_logical(list, SELECT_OBJECT_list::m_singleAttId, true);
    if (part)
        HOST_set_part_of_object(list->GetObjectTag(), part->GetObjectTag());
    return list;
}

bool SELECT_OBJECT_list::contains(tag_t tag) const
{
    for (int i = 0; i < m_objects.size(); ++i)
        if (m_objects[i] == tag)
            return true;
    return false;
}

// However many tags one call adds, observers are told once, after the last is stored. Order
// matters in both branches: the length is set first, which logs the list and makes room, and only
// then are the slots written directly.
void SELECT_OBJECT_list::add_object_tags(int n, const tag_t* tags)
{
    if (n <= 0 || !tags)
        return;
    if (m_single) {
        // Searches from the end, so the last tag that is not 0 wins: {5, 7, 0} selects 7. With
        // nothing but zeros the old selection stays.
        for (int i = n; i-- > 0;)
            if (tags[i] != NULL_TAG) {
                // Selecting the object already held is no change, so observers are not told.
                if (count() == 1 && m_objects[0] == tags[i])
                    return;
                OM_set_array_length(this, m_objectsAttId, 1);
                static_cast<tag_t*>(m_objects.data)[0] = tags[i];
                OM::NoteStoredReference(this, tags[i]); // a selection holds what it selects
                notify();
                return;
            }
        return;
    }
    // Starts with the tags already selected and then takes in each new one, so it filters repeats
    // within the input as well. With 4 selected, the input {4, 9, 0, 9} leaves just 9 in fresh.
    std::unordered_set<tag_t> seen;
    for (int i = 0; i < count(); ++i)
        seen.insert(m_objects[i]);
    std::vector<tag_t> fresh;
    for (int i = 0; i < n; ++i)
        if (tags[i] != NULL_TAG && seen.insert(tags[i]).second)
            fresh.push_back(tags[i]);
    if (fresh.empty())
        return;
    // Taken before the array grows, as it is the index of the first new slot: with 2 tags selected
    // and 3 fresh ones, the length becomes 5 and slots 2 to 4 are filled.
    int length = count();
    OM_set_array_length(this, m_objectsAttId, length + static_cast<int>(fresh.size()));
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        static_cast<tag_t*>(m_objects.data)[length + static_cast<int>(i)] = fresh[i];
        OM::NoteStoredReference(this, fresh[i]); // a selection holds what it selects
    }
    notify();
}

bool SELECT_OBJECT_list::remove_object_tag(tag_t tag)
{
    int n = count();
    for (int i = 0; i < n; ++i) {
        if (m_objects[i] != tag)
            continue;
        // Logged before the shift, which writes the array directly; by the time the length is cut,
        // the old order would already be lost to an undo.
        OM::OM__log(this);
        OM::NoteHeldChanging(this); // the shift below drops the tag before the length is cut
        auto* data = static_cast<tag_t*>(m_objects.data);
        // Closes the gap and keeps selection order: removing 5 from {3, 5, 8} gives {3, 8, 8}, and
        // the cut to length 2 drops the spare 8.
        for (int j = i; j + 1 < n; ++j)
            data[j] = data[j + 1];
        OM_set_array_length(this, m_objectsAttId, n - 1);
        notify();
        return true;
    }
    return false;
}

void SELECT_OBJECT_list::clear()
{
    // Clearing an empty list is no edit, so it neither logs nor notifies.
    if (count() == 0)
        return;
    OM_set_array_length(this, m_objectsAttId, 0);
    notify();
}

void SELECT_OBJECT_list::AddObserver(IGenericObserver* observer)
{
    int n = m_observers.size();
    // An observer already on the list is not added again, which is what keeps it to one call per
    // edit.
    for (int i = 0; i < n; ++i)
        if (m_observers[i] == observer)
            return;
    OM_set_array_length(this, m_observersAttId, n + 1); // logs the list
    static_cast<IGenericObserver**>(m_observers.data)[n] = observer;
}

void SELECT_OBJECT_list::notify()
{
    if (m_observers.size() == 0)
        return;
    // Copy: an observer may add observers, or edit the list, while it is told.
    std::vector<IGenericObserver*> observers(static_cast<IGenericObserver* const*>(m_observers.data),
                                             static_cast<IGenericObserver* const*>(m_observers.data) +
                                                 m_observers.size());
    // Runs over the copy, so an observer added during this round is not told in it, but from the
    // next edit on.
    for (IGenericObserver* o : observers)
        o->Notify(static_cast<OM::Object*>(this));
}

tag_t* SELECT_OBJECT_list::ask_object_tags(int* n) const
{
    int c = count();
    // Written before the early return, so a caller of an empty list gets 0 along with the null
    // array.
    if (n)
        *n = c;
    if (c == 0)
        return nullptr;
    auto* tags = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(c)));
    for (int i = 0; i < c; ++i)
        tags[i] = m_objects[i];
    return tags;
}
