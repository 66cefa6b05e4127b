#include "tag_object_map.hpp"
#include "error.hpp"
#include "memory.hpp"
#include "om_rows.hpp"
#include "kelmora/part.hpp"

#include <vector>

namespace OM = VORN::OM;

int OM_tag_object_map::ClassId = 0;
OM::AttributeId OM_tag_object_map::m_keysAttId, OM_tag_object_map::m_valuesAttId, OM_tag_object_map::m_countAttId,
    OM_tag_object_map::m_usedAttId;

namespace {
constexpr tag_t kTombstone = ~tag_t{0};

OM::ClassAttributeStruct g_rows[] = {
    OM::HostRow(&OM_tag_object_map::ClassId, &OM_tag_object_map::m_keysAttId, "m_keys",
                HOST_OFFSET(OM_tag_object_map, m_keys), OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&OM_tag_object_map::ClassId, &OM_tag_object_map::m_valuesAttId, "m_values",
                HOST_OFFSET(OM_tag_object_map, m_values), OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&OM_tag_object_map::ClassId, &OM_tag_object_map::m_countAttId, "m_count",
                HOST_OFFSET(OM_tag_object_map, m_count), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&OM_tag_object_map::ClassId, &OM_tag_object_map::m_usedAttId, "m_used",
                HOST_OFFSET(OM_tag_object_map, m_used), OM::TypeInt, OM::FlagPlain),
};
OM::ClassRegistrant* const g_class = new OM::ClassRegistrant(
    "VORN::OM_tag_object_map", 0, nullptr, &OM_tag_object_map::ClassId, 0, 4096, 4, g_rows,
    "VORN::OM::TaggedObject", "VORN::OM", 0, nullptr, 0, OM::HostCreate<OM_tag_object_map>,
    OM::HostSizeOf<OM_tag_object_map>, nullptr, nullptr);

std::size_t hashOf(tag_t key) { return static_cast<std::size_t>(key) * 2654435761u; }
tag_t* keysOf(OM_tag_object_map* m) { return static_cast<tag_t*>(m->m_keys.data); }
tag_t* valuesOf(OM_tag_object_map* m) { return static_cast<tag_t*>(m->m_values.data); }
} // namespace

OM_tag_object_map* OM_tag_object_mapFactory::create(PART_part* part)
{
    auto* map = static_cast<OM_tag_object_map*>(OM::ObjectFactory::CreateObject(OM_tag_object_map::ClassId, 1, nullptr));
    if (part)
        HOST_set_part_of_object(map->GetObjectTag(), part->GetObjectTag());
    return map;
}

int OM_tag_object_map::slot_of(tag_t key) const
{
    int capacity = m_keys.size();
    if (key == NULL_TAG || key == kTombstone || capacity == 0)
        return -1;
    std::size_t mask = static_cast<std::size_t>(capacity) - 1;
    for (std::size_t i = hashOf(key) & mask, probes = 0; probes < static_cast<std::size_t>(capacity);
         i = (i + 1) & mask, ++probes) {
        tag_t k = m_keys[static_cast<int>(i)];
        if (k == key)
            return static_cast<int>(i);
        if (k == NULL_TAG)
            return -1;
    }
    return -1;
}

void OM_tag_object_map::rehash(int capacity)
{
    int old = m_keys.size();
    std::vector<tag_t> keys(keysOf(this), keysOf(this) + old), values(valuesOf(this), valuesOf(this) + old);
    OM_set_array_length(this, m_keysAttId, 0);
    OM_set_array_length(this, m_valuesAttId, 0);
    OM_set_array_length(this, m_keysAttId, capacity);
    OM_set_array_length(this, m_valuesAttId, capacity);
    std::size_t mask = static_cast<std::size_t>(capacity) - 1;
    for (int j = 0; j < old; ++j) {
        if (keys[j] == NULL_TAG || keys[j] == kTombstone)
            continue;
        std::size_t i = hashOf(keys[j]) & mask;
        while (keysOf(this)[i] != NULL_TAG)
            i = (i + 1) & mask;
        keysOf(this)[i] = keys[j];
        valuesOf(this)[i] = values[j];
    }
    OM_set_int(this, m_usedAttId, m_count);
}

void OM_tag_object_map::insert(tag_t key, OM::Object* value)
{
    if (key == NULL_TAG || key == kTombstone)
        return;
    OM::OM__log(this);
    tag_t v = value ? value->GetObjectTag() : NULL_TAG;
    if (int s = slot_of(key); s >= 0) {
        valuesOf(this)[s] = v;
        return;
    }
    // Keep the table at most half full, tombstones included.
    if (2 * (m_used + 1) > m_keys.size()) {
        // Grow only when live entries need it; otherwise the rehash just drops tombstones.
        int capacity = m_keys.size() < 8 ? 8 : m_keys.size();
        while (4 * (m_count + 1) > capacity)
            capacity *= 2;
        rehash(capacity);
    }
    std::size_t mask = static_cast<std::size_t>(m_keys.size()) - 1;
    std::size_t i = hashOf(key) & mask;
    while (keysOf(this)[i] != NULL_TAG && keysOf(this)[i] != kTombstone)
        i = (i + 1) & mask;
    if (keysOf(this)[i] == NULL_TAG)
        OM_set_int(this, m_usedAttId, m_used + 1);
    keysOf(this)[i] = key;
    valuesOf(this)[i] = v;
    OM_set_int(this, m_countAttId, m_count + 1);
}

OM::Object* OM_tag_object_map::find(tag_t key) const
{
    int s = slot_of(key);
    return s < 0 ? nullptr : TAG_ask_pointer_of_tag(m_values[s]);
}

bool OM_tag_object_map::contains(tag_t key) const { return slot_of(key) >= 0; }

bool OM_tag_object_map::remove(tag_t key)
{
    int s = slot_of(key);
    if (s < 0)
        return false;
    OM::OM__log(this);
    keysOf(this)[s] = kTombstone;
    valuesOf(this)[s] = NULL_TAG;
    OM_set_int(this, m_countAttId, m_count - 1);
    return true;
}

void OM_tag_object_map::clear()
{
    OM_set_array_length(this, m_keysAttId, 0);
    OM_set_array_length(this, m_valuesAttId, 0);
    OM_set_int(this, m_countAttId, 0);
    OM_set_int(this, m_usedAttId, 0);
}

tag_t* OM_tag_object_map::ask_keys(int* count) const
{
    if (count)
        *count = m_count;
    if (m_count == 0)
        return nullptr;
    auto* keys = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(m_count)));
    int n = 0;
    for (int i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] != NULL_TAG && m_keys[i] != kTombstone)
            keys[n++] = m_keys[i];
    return keys;
}

OM_tag_object_map* OM_tag_object_map::copy() const
{
    OM_tag_object_map* c = OM_tag_object_mapFactory::create(PART_ask_part_of_object_p(this));
    int capacity = m_keys.size();
    OM_set_array_length(c, m_keysAttId, capacity);
    OM_set_array_length(c, m_valuesAttId, capacity);
    for (int i = 0; i < capacity; ++i) {
        keysOf(c)[i] = m_keys[i];
        valuesOf(c)[i] = m_values[i];
    }
    OM_set_int(c, m_countAttId, m_count);
    OM_set_int(c, m_usedAttId, m_used);
    return c;
}

OM::Object* OM_deep_copy_object(OM::Object* object, OM::Object*)
{
    if (!object)
        return nullptr;
    if (OM::IsSubClass(object->GetClassId(), OM_tag_object_map::ClassId))
        return static_cast<OM_tag_object_map*>(object)->copy();
    ERROR_raise("om", __LINE__, OM::ErrorWrongClass, "Objects of class %s cannot be copied.",
                OM_ask_class_name(object->GetClassId()));
}
