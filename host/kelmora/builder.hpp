#pragma once
// The host's builder bases: every builder of the library derives from one of them.
#include "dostrel/om.hpp"
#include "part.hpp"

#include <vector>

class HOST_API IGenericObserver {
public:
    virtual void Notify(void* data) = 0;
    virtual ~IGenericObserver() = default;
};

class HOST_API IChildOfObservable {
public:
    virtual void SetParentHasObservers(bool hasObservers) = 0;
    virtual ~IChildOfObservable() = default;
};

class HOST_API JAX_BASE_BUILDER : public VORN::OM::TaggedObject, public IGenericObserver, public IChildOfObservable {
public:
    static int ClassId;
    static VORN::OM::AttributeId m_owningPartAttId, m_observerListAttId, m_parentHasObserversAttId;

    // 0, or the number of the first failed check; the base's own answer is 0 unless a test set one
    // (HOST_set_base_validation).
    virtual int validate_nothrow();

    void init_object(PART_part* part);
    PART_part* ask_owning_part() const { return m_owningPart.get(); }
    // Raises the number that validate_nothrow() gives, when it is not 0.
    void validate();
    void AddObserver(IGenericObserver* observer);
    // Passes the notification on to every observer.
    void Notify(void* data) override;
    void SetParentHasObservers(bool hasObservers) override;
    bool ParentHasObservers() const { return m_parentHasObservers; }

    // Attributes, public for the registration rows.
    VORN::OM::Ref<PART_part> m_owningPart;
    VORN::OM::Vla<IGenericObserver*> m_observerList;
    bool m_parentHasObservers;

protected:
    JAX_BASE_BUILDER(int a, void* b);
    // A builder gone for good is told nothing more: it leaves every observer list that names it.
    ~JAX_BASE_BUILDER() override;
};

class HOST_API JAX_BUILDER : public JAX_BASE_BUILDER {
public:
    static int ClassId;

    int validate_nothrow() override { return JAX_BASE_BUILDER::validate_nothrow(); }
    // Writes the builder's object; returns its tag.
    virtual tag_t commit() { return NULL_TAG; }
    virtual void GetCommittedObjects(std::vector<VORN::OM::Object*>& objects);
    virtual bool CanHaveMultipleCommittedObjects() { return false; }
    // The tag of the object the builder edits: the one SetObject gave while it lives; 0 without one.
    virtual tag_t get_object();
    // Makes the object (by tag; 0: none) the one the builder edits; undoable.
    void SetObject(tag_t object);
    virtual bool needs_defaults() { return false; }
    virtual void ShowResults() {}

protected:
    JAX_BUILDER(int a, void* b) : JAX_BASE_BUILDER(a, b) {}
};

// Test surface: the message of a failed validate() is "Builder validation failed with error <n>."
// The number JAX_BASE_BUILDER::validate_nothrow() answers for this builder (0: none again); the host reset
// forgets it.
HOST_API void HOST_set_base_validation(const JAX_BASE_BUILDER* builder, int number);
