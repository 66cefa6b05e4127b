/*
 * Two maps keyed by tag, one to object tags and one to ints, share the templates here; the member
 * functions only forward to them. Keys and values lie in two parallel array attributes, and slotOf
 * finds the slot that indexes both. Insertion logs the object, replaces in place or takes a free
 * slot, and rehashes first when the table would pass half full. Removal leaves a tombstone, which
 * counts in m_used but not in m_count until a rehash drops it.
 */
#include "tag_object_map.hpp"
#include "error.hpp"
#include "memory.hpp"
#include "om_rows.hpp"
#include "kelmora/part.hpp"

#include <type_traits>
#include <vector>

namespace OM = VORN::OM;

int OM_tag_object_map::ClassId = 0;
OM::AttributeId OM_tag_object_map::m_keysAttId, OM_tag_object_map::m_valuesAttId, OM_tag_object_map::m_countAttId,
    OM_tag_object_map::m_usedAttId;
int OM_tag_int_map::ClassId = 0;
OM::AttributeId OM_tag_int_map::m_keysAttId, OM_tag_int_map::m_valuesAttId, OM_tag_int_map::m_countAttId,
    OM_tag_int_map::m_usedAttId;

namespace {
// Marks a removed slot, so this value can't serve as a key: slotOf never finds it and
// tagObjectMapPut ignores it.
constexpr tag_t kTombstone = ~tag_t{0};

template <class Map, int ValueType>
OM::ClassAttributeStruct* rowsOf()
{
    // A static of a function template, so each map type has its own rows, built at the first call,
    // which is during registration.
    static OM::ClassAttributeStruct rows[] = {
        OM::HostRow(&Map::ClassId, &Map::m_keysAttId, "m_keys", HOST_OFFSET(Map, m_keys), OM::VarArrayType(OM::TypeTag),
                    OM::FlagTextOrArray),
        OM::HostRow(&Map::ClassId, &Map::m_valuesAttId, "m_values", HOST_OFFSET(Map, m_values),
                    OM::VarArrayType(ValueType), OM::FlagTextOrArray),
        OM::HostRow(&Map::ClassId, &Map::m_countAttId, "m_count", HOST_OFFSET(Map, m_count), OM::TypeInt,
                    OM::FlagPlain),
        OM::HostRow(&Map::ClassId, &Map::m_usedAttId, "m_used", HOST_OFFSET(Map, m_used), OM::TypeInt, OM::FlagPlain),
    };
    return rows;
}

template <class Map, int ValueType>
OM::ClassRegistrant* registerMap(const char* name)
{
    // The 4 is the number of rows in rowsOf and must change with it.
    return new OM::ClassRegistrant(name, 0, nullptr, &Map::ClassId, 0, 4096, 4, rowsOf<Map, ValueType>(),
                                   "VORN::OM::TaggedObject", "VORN::OM", 0, nullptr, 0, OM::HostCreate<Map>,
                                   OM::HostSizeOf<Map>, nullptr, nullptr);
}
OM::ClassRegistrant* const g_objectMap = registerMap<OM_tag_object_map, OM::TypeTag>("VORN::OM_tag_object_map");
OM::ClassRegistrant* const g_intMap = registerMap<OM_tag_int_map, OM::TypeInt>("VORN::OM_tag_int_map");

// The open-addressed table both maps keep in their attributes: keys (0 empty, kTombstone removed) and values
// side by side, at most half full counting tombstones.
std::size_t hashOf(tag_t key) { return static_cast<std::size_t>(key) * 2654435761u; }

template <class Map>
tag_t* keysOf(Map* m)
{
    return static_cast<tag_t*>(m->m_keys.data);
}
template <class Map>
auto* tagObjectMapValuesOf(Map* m)
{
    using Value = std::remove_cvref_t<decltype(m->m_values[0])>;
    return static_cast<Value*>(m->m_values.data);
}

// Linear probing from the hashed slot, wrapping by the mask, which works only for a capacity that
// is a power of two. With 8 slots, keys 1 and 9 both hash to slot 1, so the later one goes to slot
// 2. The probe count ends the search even if no slot is empty.
template <class Map>
int slotOf(const Map* m, tag_t key)
{
    int capacity = m->m_keys.size();
    if (key == NULL_TAG || key == kTombstone || capacity == 0)
        return -1;
    std::size_t mask = static_cast<std::size_t>(capacity) - 1;
    for (std::size_t i = hashOf(key) & mask, probes = 0; probes < static_cast<std::size_t>(capacity);
         i = (i + 1) & mask, ++probes) {
        tag_t k = m->m_keys[static_cast<int>(i)];
        if (k == key)
            return static_cast<int>(i);
        // Only an empty slot proves the key absent; a tombstone is passed over, as the key may
        // have been placed beyond it.
        if (k == NULL_TAG)
            return -1;
    }
    return -1;
}

// Moves the live entries into a table of the given capacity, which may equal the old one. It must
// be a power of two and exceed the number of live entries, or the probing below would not end.
template <class Map>
void rehash(Map* m, int capacity)
{
    using Value = std::remove_cvref_t<decltype(m->m_values[0])>;
    int old = m->m_keys.size();
    // Copied out before the arrays are emptied, since every entry gets a new place.
    std::vector<tag_t> keys(keysOf(m), keysOf(m) + old);
    std::vector<Value> values(tagObjectMapValuesOf(m), tagObjectMapValuesOf(m) + old);
    // Down to length 0 first: the probing below takes a slot for free only if it reads 0, so no
    // old key may remain.
    OM_set_array_length(m, Map::m_keysAttId, 0);
    OM_set_array_length(m, Map::m_valuesAttId, 0);
    OM_set_array_length(m, Map::m_keysAttId, capacity);
    OM_set_array_length(m, Map::m_valuesAttId, capacity);
    std::size_t mask = static_cast<std::size_t>(capacity) - 1;
    for (int j = 0; j < old; ++j) {
        if (keys[j] == NULL_TAG || keys[j] == kTombstone)
            continue;
        std::size_t i = hashOf(keys[j]) & mask;
        while (keysOf(m)[i] != NULL_TAG)
            i = (i + 1) & mask;
        keysOf(m)[i] = keys[j];
        tagObjectMapValuesOf(m)[i] = values[j];
    }
    // No tombstone was carried over, so the used slots are just the live entries.
    OM_set_int(m, Map::m_usedAttId, m->m_count);
}

template <class Map, class Value>
void tagObjectMapPut(Map* m, tag_t key, Value value)
{
    if (key == NULL_TAG || key == kTombstone)
        return;
    // Logged before the writes below, which go straight to the array memory rather than through a
    // setter.
    OM::OM__log(m);
    // The whole probe chain is searched before a tombstone may be reused; otherwise a key lying
    // beyond it would be stored twice.
    if (int s = slotOf(m, key); s >= 0) {
        tagObjectMapValuesOf(m)[s] = value;
        return;
    }
    if (2 * (m->m_used + 1) > m->m_keys.size()) {
        // Grow only when live entries need it; otherwise the rehash just drops tombstones.
        int capacity = m->m_keys.size() < 8 ? 8 : m->m_keys.size();
        // Leaves the table at most a quarter full with the new entry. With 8 slots and 4 live
        // entries, a fifth key needs 20, so the capacity goes to 32; with 1 live entry and 3
        // tombstones it needs 8, so the capacity stays.
        while (4 * (m->m_count + 1) > capacity)
            capacity *= 2;
        rehash(m, capacity);
    }
    std::size_t mask = static_cast<std::size_t>(m->m_keys.size()) - 1;
    std::size_t i = hashOf(key) & mask;
    // Ends without a probe count because the half-full limit guarantees an empty slot.
    while (keysOf(m)[i] != NULL_TAG && keysOf(m)[i] != kTombstone)
        i = (i + 1) & mask;
    // A reused tombstone is already counted in m_used; only a slot that was empty adds to it.
    if (keysOf(m)[i] == NULL_TAG)
        OM_set_int(m, Map::m_usedAttId, m->m_used + 1);
    keysOf(m)[i] = key;
    tagObjectMapValuesOf(m)[i] = value;
    OM_set_int(m, Map::m_countAttId, m->m_count + 1);
}

template <class Map>
bool erase(Map* m, tag_t key)
{
    int s = slotOf(m, key);
    if (s < 0)
        return false;
    OM::OM__log(m);
    // Marking the slot empty would cut the chain: with keys 1 and 9 in slots 1 and 2, removing 1
    // would hide 9. m_used stays as it is, since the slot is still not empty.
    keysOf(m)[s] = kTombstone;
    tagObjectMapValuesOf(m)[s] = {};
    OM_set_int(m, Map::m_countAttId, m->m_count - 1);
    return true;
}

template <class Map>
void clearAll(Map* m)
{
    OM_set_array_length(m, Map::m_keysAttId, 0);
    OM_set_array_length(m, Map::m_valuesAttId, 0);
    OM_set_int(m, Map::m_countAttId, 0);
    OM_set_int(m, Map::m_usedAttId, 0);
}

template <class Map>
tag_t* keysCopy(const Map* m, int* count)
{
    if (count)
        *count = m->m_count;
    if (m->m_count == 0)
        return nullptr;
    // Sized by m_count, so the loop stays within the array only while m_count equals the number of
    // live keys.
    auto* keys = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(m->m_count)));
    int n = 0;
    for (int i = 0; i < m->m_keys.size(); ++i)
        if (m->m_keys[i] != NULL_TAG && m->m_keys[i] != kTombstone)
            keys[n++] = m->m_keys[i];
    return keys;
}

template <class Map>
Map* createMap(PART_part* part)
{
    auto* map = static_cast<Map*>(OM::ObjectFactory::CreateObject(Map::ClassId, 1, nullptr));
    if (part)
        HOST_set_part_of_object(map->GetObjectTag(), part->GetObjectTag());
    return map;
}
} // namespace

OM_tag_object_map* OM_tag_object_mapFactory::create(PART_part* part) { return createMap<OM_tag_object_map>(part); }

OM_tag_object_map* OM_create_tag_object_map() { return createMap<OM_tag_object_map>(nullptr); }

int OM_tag_object_map::slot_of(tag_t key) const { return slotOf(this, key); }

// The :: reaches the template above; the plain name would find this member.
void OM_tag_object_map::rehash(int capacity) { ::rehash(this, capacity); }

void OM_tag_object_map::insert(tag_t key, OM::Object* value)
{
    // A null object is stored as tag 0 under its key, so contains still answers true for it.
    tagObjectMapPut(this, key, value ? value->GetObjectTag() : NULL_TAG);
}

OM::Object* OM_tag_object_map::find(tag_t key) const
{
    int s = slot_of(key);
    return s < 0 ? nullptr : TAG_ask_pointer_of_tag(m_values[s]);
}

bool OM_tag_object_map::contains(tag_t key) const { return slot_of(key) >= 0; }

bool OM_tag_object_map::remove(tag_t key) { return erase(this, key); }

void OM_tag_object_map::clear() { clearAll(this); }

tag_t* OM_tag_object_map::ask_keys(int* count) const { return keysCopy(this, count); }

OM_tag_object_map* OM_tag_object_map::copy() const
{
    // Copies slot by slot, tombstones included. At the same capacity each key keeps its hashed
    // place, so no rehash is needed, but m_used must come along with m_count.
    OM_tag_object_map* c = OM_tag_object_mapFactory::create(PART_ask_part_of_object_p(this));
    int capacity = m_keys.size();
    OM_set_array_length(c, m_keysAttId, capacity);
    OM_set_array_length(c, m_valuesAttId, capacity);
    for (int i = 0; i < capacity; ++i) {
        keysOf(c)[i] = m_keys[i];
        tagObjectMapValuesOf(c)[i] = m_values[i];
    }
    OM_set_int(c, m_countAttId, m_count);
    OM_set_int(c, m_usedAttId, m_used);
    return c;
}

OM_tag_int_map* OM_tag_int_mapFactory::create(PART_part* part) { return createMap<OM_tag_int_map>(part); }

void OM_tag_int_map::insert(tag_t key, int value) { tagObjectMapPut(this, key, value); }

bool OM_tag_int_map::find(tag_t key, int* value) const
{
    int s = slotOf(this, key);
    // An absent key leaves *value untouched.
    if (s >= 0 && value)
        *value = m_values[s];
    return s >= 0;
}

bool OM_tag_int_map::contains(tag_t key) const { return slotOf(this, key) >= 0; }

bool OM_tag_int_map::remove(tag_t key) { return erase(this, key); }

void OM_tag_int_map::clear() { clearAll(this); }

tag_t* OM_tag_int_map::ask_keys(int* count) const { return keysCopy(this, count); }
