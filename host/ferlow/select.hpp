#pragma once
// Selection lists: the objects a user selected, in selection order.
#include "dostrel/om.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/part.hpp"

class HOST_API SELECT_OBJECT_list : public VORN::OM::TaggedObject {
public:
    SELECT_OBJECT_list(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_objectsAttId, m_singleAttId, m_observersAttId;

    int count() const { return m_objects.size(); }
    // Appends the tags not yet selected; tag 0 is skipped. A single-object list keeps the last one only.
    void add_object_tags(int count, const tag_t* tags);
    // false when the tag was not selected.
    bool remove_object_tag(tag_t tag);
    void clear();
    bool contains(tag_t tag) const;
    // The selected tags in order as a host-heap array the caller frees with SM_free; null when empty.
    tag_t* ask_object_tags(int* count) const;

    // Observers are told after every edit that changed the selection, each once, with the list as the notifier
    // (Notify's data is the list as an OM::Object*). Undoable.
    void AddObserver(IGenericObserver* observer);

    // Attributes, public for the registration rows.
    VORN::OM::Vla<tag_t> m_objects;
    bool m_single;
    VORN::OM::Vla<IGenericObserver*> m_observers;

private:
    void notify();
};

struct HOST_API SELECT_OBJECT_listFactory {
    // A list on the part (null: unassigned); single keeps at most one object.
    static SELECT_OBJECT_list* Create(PART_part* part, bool single);
};

// A selection of one object (or none).
class HOST_API SELECT_OBJECT : public VORN::OM::TaggedObject {
public:
    SELECT_OBJECT(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_objectAttId, m_pickPointAttId;

    tag_t ask_object() const { return m_object; }
    // Tag 0 clears it. Undoable.
    void set_object(tag_t object);
    // Where the object was picked, in absolute coordinates ((0, 0, 0) until set). Undoable.
    void ask_pick_point(double point[3]) const;
    void set_pick_point(const double point[3]);

    // Attributes, public for the registration rows.
    tag_t m_object;
    double m_pickPoint[3];
};

struct HOST_API SELECT_OBJECTFactory {
    // An empty selection on the part (null: unassigned).
    static SELECT_OBJECT* Create(PART_part* part);
};
