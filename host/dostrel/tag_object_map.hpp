#pragma once
// A map from tags to objects, itself an object-manager object so that it takes part in undo.
#include "om.hpp"

class PART_part;

class HOST_API OM_tag_object_map : public VORN::OM::TaggedObject {
public:
    OM_tag_object_map(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_keysAttId, m_valuesAttId, m_countAttId, m_usedAttId;

    int count() const { return m_count; }
    // Tag 0 is never a key: inserting it does nothing and finding it gives null.
    void insert(tag_t key, VORN::OM::Object* value);
    VORN::OM::Object* find(tag_t key) const;
    bool contains(tag_t key) const;
    bool remove(tag_t key); // false when absent
    void clear();
    // The keys in no particular order, as a host-heap array the caller frees with SM_free; null when empty.
    tag_t* ask_keys(int* count) const;
    // A new map of the same entries, in the same part.
    OM_tag_object_map* copy() const;

    // Attributes, public for the registration rows: an open-addressed table.
    VORN::OM::Vla<tag_t> m_keys;   // 0 empty, kTombstone removed
    VORN::OM::Vla<tag_t> m_values; // tags of the objects
    int m_count;                   // live entries
    int m_used;                    // live entries and tombstones

private:
    int slot_of(tag_t key) const; // -1 when absent
    void rehash(int capacity);
};

struct HOST_API OM_tag_object_mapFactory {
    static OM_tag_object_map* create(PART_part* part);
};
// A new, empty map of no part of its own (the work part's); the caller deletes it (OM_delete_object).
HOST_API OM_tag_object_map* OM_create_tag_object_map();

// A map from tags to ints, an object-manager object like the one above (same table, same undo).
class HOST_API OM_tag_int_map : public VORN::OM::TaggedObject {
public:
    OM_tag_int_map(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_keysAttId, m_valuesAttId, m_countAttId, m_usedAttId;

    int count() const { return m_count; }
    // Tag 0 is never a key: inserting it does nothing. insert replaces the value of a present key.
    void insert(tag_t key, int value);
    // False when absent; the value goes to *value when it is not null.
    bool find(tag_t key, int* value) const;
    bool contains(tag_t key) const;
    bool remove(tag_t key); // false when absent
    void clear();
    // The keys in no particular order, as a host-heap array the caller frees with SM_free; null when empty.
    tag_t* ask_keys(int* count) const;

    // Attributes, public for the registration rows: the same open-addressed table.
    VORN::OM::Vla<tag_t> m_keys;
    VORN::OM::Vla<int> m_values;
    int m_count;
    int m_used;
};

struct HOST_API OM_tag_int_mapFactory {
    static OM_tag_int_map* create(PART_part* part);
};
