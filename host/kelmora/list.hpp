#pragma once
// The host's ordered object list, made on the CM part of a part.
#include "builder.hpp"
#include "dostrel/om.hpp"
#include "part.hpp"

class HOST_API UICOMPJA_list : public VORN::OM::TaggedObject {
public:
    UICOMPJA_list(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_itemsAttId, m_deleteItemsAttId, m_observersAttId;

    int count() const { return m_items.size(); }
    // Index errors of the object manager outside 0 .. count() - 1.
    VORN::OM::Object* element(int index) const;
    void append(VORN::OM::Object* item);
    void insert(int index, VORN::OM::Object* item); // index count() appends
    void erase(int index, bool deleteItem);
    void swap(int first, int second);
    void clear(bool deleteItems);
    int index_of(const VORN::OM::Object* item) const; // -1 when absent
    // Whether the list deletes its elements with itself (the default).
    void SetDeleteListItemsInDestructor(bool deleteItems);
    void cascade_destroy() override;

    // Observers are told after every edit, each once, with the list as the notifier (Notify's data is the
    // list as an OM::Object*). Clear tells once per element it takes out.
    void AddObserver(IGenericObserver* observer);
    // While observers are told: the element the edit concerns (the one appended or inserted, the one erased,
    // before it is deleted); null for a swap and outside notifications.
    VORN::OM::Object* AskSourceObject() const;

    // Attributes, public for the registration rows.
    VORN::OM::RefVla<VORN::OM::Object> m_items;
    bool m_keepItems;
    VORN::OM::Vla<IGenericObserver*> m_observers;

private:
    void store(int index, VORN::OM::Object* item);
    void notify(VORN::OM::Object* source);
    // Not an attribute: the source of the notification being sent.
    tag_t m_source = NULL_TAG;
};

struct HOST_API UICOMPJA_listFactory {
    static UICOMPJA_list* object(PART_part* part);
};
