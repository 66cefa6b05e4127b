#include "builder.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_watch.hpp"
#include "dostrel/om_rows.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace OM = VORN::OM;

int JAX_BASE_BUILDER::ClassId = 0;
int JAX_BUILDER::ClassId = 0;
OM::AttributeId JAX_BASE_BUILDER::m_owningPartAttId, JAX_BASE_BUILDER::m_observerListAttId,
    JAX_BASE_BUILDER::m_parentHasObserversAttId;

namespace {
const char* const kPartClasses[] = {"VORN::PART_part", nullptr};

OM::ClassAttributeStruct g_builderRows[] = {
    OM::HostRow(&JAX_BASE_BUILDER::ClassId, &JAX_BASE_BUILDER::m_owningPartAttId, "m_owningPart",
                HOST_OFFSET(JAX_BASE_BUILDER, m_owningPart), OM::TypeReference, 0x4001, kPartClasses),
    OM::HostRow(&JAX_BASE_BUILDER::ClassId, &JAX_BASE_BUILDER::m_observerListAttId, "m_observerList",
                HOST_OFFSET(JAX_BASE_BUILDER, m_observerList), OM::VarArrayType(OM::TypePointer),
                OM::FlagTextOrArray),
    OM::HostRow(&JAX_BASE_BUILDER::ClassId, &JAX_BASE_BUILDER::m_parentHasObserversAttId, "m_parentHasObservers",
                HOST_OFFSET(JAX_BASE_BUILDER, m_parentHasObservers), OM::TypeBool, OM::FlagPlain),
};

// Abstract: no create or size callback, so only subclasses are made.
OM::ClassRegistrant* const g_base =
    new OM::ClassRegistrant("VORN::JAX_BASE_BUILDER", 0, nullptr, &JAX_BASE_BUILDER::ClassId, 0, 4097, 3, g_builderRows,
                            "VORN::OM::TaggedObject", "VORN::JAX", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
OM::ClassRegistrant* const g_builder =
    new OM::ClassRegistrant("VORN::JAX_BUILDER", 0, nullptr, &JAX_BUILDER::ClassId, 0, 4097, 0, nullptr,
                            "VORN::JAX_BASE_BUILDER", "VORN::JAX", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
} // namespace

namespace {
std::unordered_map<tag_t, int> g_baseValidation;
HOST_RESET_HOOK([] { g_baseValidation.clear(); });
} // namespace

int JAX_BASE_BUILDER::validate_nothrow()
{
    if (g_baseValidation.empty()) [[likely]]
        return 0;
    auto it = g_baseValidation.find(GetObjectTag());
    return it == g_baseValidation.end() ? 0 : it->second;
}

void HOST_set_base_validation(const JAX_BASE_BUILDER* builder, int number)
{
    if (number)
        g_baseValidation[builder->GetObjectTag()] = number;
    else
        g_baseValidation.erase(builder->GetObjectTag());
}

namespace {
// The observer relation of builder lists, kept from both sides: what a builder's list may name, and by
// observer the lists that may name it. A list may be written beyond AddObserver (by a subclass, by undo,
// by a copy): the object manager reports such lists, and they are read back before the next builder is
// freed. The links may name more than the lists hold, never less. Observers are only compared, never
// read: one that is no builder may be gone.
struct Edge {
    JAX_BASE_BUILDER* lister;
    const IGenericObserver* observer;
    std::size_t listerAt;   // in the lister's names
    std::size_t observerAt; // in the observer's listers
};

struct Links {
    std::vector<Edge*> names;
    bool dirty = false;
};

struct ObserverLinks {
    std::unordered_map<const JAX_BASE_BUILDER*, Links> byLister;
    std::unordered_map<const IGenericObserver*, std::vector<Edge*>> listers;
    std::vector<JAX_BASE_BUILDER*> dirty; // lists written since they were last read back

    // Freed, and by then empty, only with its process: builders may be freed after static destructors ran.
    static ObserverLinks& get()
    {
        static auto* links = new ObserverLinks;
        return *links;
    }

    static void markDirty(VORN::OM::Object* object)
    {
        auto* b = static_cast<JAX_BASE_BUILDER*>(object);
        ObserverLinks& s = get();
        Links& l = s.byLister[b];
        if (l.dirty)
            return;
        l.dirty = true;
        s.dirty.push_back(b);
    }

    // A link for every observer the list names that has none yet.
    void readBack(JAX_BASE_BUILDER* lister, Links& l)
    {
        const auto* observers = static_cast<IGenericObserver* const*>(lister->m_observerList.data);
        const int n = lister->m_observerList.length;
        std::vector<const IGenericObserver*> known;
        known.reserve(l.names.size() + static_cast<std::size_t>(n));
        for (const Edge* e : l.names)
            known.push_back(e->observer);
        std::sort(known.begin(), known.end());
        const auto sorted = static_cast<std::ptrdiff_t>(known.size());
        for (int i = 0; i < n; ++i) {
            const IGenericObserver* observer = observers[i];
            if (!observer || std::binary_search(known.begin(), known.begin() + sorted, observer) ||
                std::find(known.begin() + sorted, known.end(), observer) != known.end())
                continue;
            known.push_back(observer);
            std::vector<Edge*>& named = listers[observer];
            auto* e = new Edge{lister, observer, l.names.size(), named.size()};
            l.names.push_back(e);
            named.push_back(e);
        }
    }

    void readBackAll()
    {
        while (!dirty.empty()) {
            JAX_BASE_BUILDER* b = dirty.back();
            dirty.pop_back();
            Links& l = byLister[b];
            l.dirty = false;
            readBack(b, l);
        }
    }

    void unlinkFromLister(Edge* e)
    {
        std::vector<Edge*>& names = byLister[e->lister].names;
        names[e->listerAt] = names.back();
        names[e->listerAt]->listerAt = e->listerAt;
        names.pop_back();
    }

    void unlinkFromObserver(Edge* e)
    {
        auto it = listers.find(e->observer);
        std::vector<Edge*>& named = it->second;
        named[e->observerAt] = named.back();
        named[e->observerAt]->observerAt = e->observerAt;
        named.pop_back();
        if (named.empty())
            listers.erase(it);
    }

    // The builder leaves every list that may name it, and its links go. Out of line: most builders are freed while
    // no builder has an observer, and their destructor then keeps no frame.
    [[gnu::noinline]] void free(JAX_BASE_BUILDER* self)
    {
        if (!dirty.empty())
            readBackAll();
        const IGenericObserver* gone = self;
        if (auto own = byLister.find(self); own != byLister.end()) {
            for (Edge* e : own->second.names) {
                if (e->observer == gone) {
                    e->lister = nullptr; // its own list goes with it: the lists that name it, below, leave it be
                    continue;
                }
                unlinkFromObserver(e);
                delete e;
            }
            byLister.erase(own);
        }
        auto it = listers.find(gone);
        if (it == listers.end())
            return;
        std::vector<Edge*> named = std::move(it->second);
        listers.erase(it);
        for (Edge* e : named) {
            if (JAX_BASE_BUILDER* b = e->lister) {
                // Not undo-logged: no undo can bring a freed builder back, so none may bring it back into a list.
                auto* observers = static_cast<IGenericObserver**>(b->m_observerList.data);
                int kept = 0;
                for (int i = 0; i < b->m_observerList.length; ++i)
                    if (observers[i] != gone)
                        observers[kept++] = observers[i];
                b->m_observerList.length = kept;
                unlinkFromLister(e);
            }
            delete e;
        }
    }
};

const bool g_observerListWatched = [] {
    VORN::OM::WatchArray(JAX_BASE_BUILDER::m_observerListAttId, ObserverLinks::markDirty);
    return true;
}();
} // namespace

JAX_BASE_BUILDER::JAX_BASE_BUILDER(int a, void* b) : VORN::OM::TaggedObject(a, b) {}

JAX_BASE_BUILDER::~JAX_BASE_BUILDER()
{
    if (ObserverLinks& links = ObserverLinks::get(); !links.byLister.empty()) [[unlikely]]
        links.free(this);
}

void JAX_BASE_BUILDER::init_object(PART_part* part)
{
    // The member is the attribute: only the undo log needs asking.
    OM::OM__log(this);
    const tag_t tag = part ? part->GetObjectTag() : NULL_TAG;
    static_assert(sizeof m_owningPart == sizeof tag);
    OM::NoteStoredReference(this, tag);
    std::memcpy(static_cast<void*>(&m_owningPart), &tag, sizeof tag);
}

void JAX_BASE_BUILDER::validate()
{
    if (int number = validate_nothrow())
        ERROR_raise("jax_builder", __LINE__, number, "Builder validation failed with error %d.", number);
}

void JAX_BASE_BUILDER::AddObserver(IGenericObserver* observer)
{
    int n = m_observerList.size();
    for (int i = 0; i < n; ++i)
        if (m_observerList[i] == observer)
            return;
    OM_set_array_length(this, m_observerListAttId, n + 1); // logs the builder
    static_cast<IGenericObserver**>(m_observerList.data)[n] = observer;
}

void JAX_BASE_BUILDER::Notify(void* data)
{
    // Copy: an observer may add observers while it is told.
    std::vector<IGenericObserver*> observers;
    for (int i = 0; i < m_observerList.size(); ++i)
        observers.push_back(m_observerList[i]);
    for (IGenericObserver* o : observers)
        if (o != this)
            o->Notify(data);
}

void JAX_BASE_BUILDER::SetParentHasObservers(bool hasObservers)
{
    OM_set_logical(this, m_parentHasObserversAttId, hasObservers);
}

namespace {
// The object each builder edits, by the builder's tag; kept outside the builders' attributes, so that the rows of
// every builder stay as they are.
std::unordered_map<tag_t, tag_t> g_builderObjects;
HOST_RESET_HOOK([] { g_builderObjects.clear(); });

class BuilderObjectUndo : public OM::UndoEntry {
public:
    BuilderObjectUndo(tag_t builder, tag_t object) : m_builder(builder), m_object(object) {}
    void Restore() override
    {
        if (m_object != NULL_TAG)
            g_builderObjects[m_builder] = m_object;
        else
            g_builderObjects.erase(m_builder);
    }

private:
    tag_t m_builder;
    tag_t m_object;
};
} // namespace

tag_t JAX_BUILDER::get_object()
{
    if (g_builderObjects.empty())
        return NULL_TAG;
    auto it = g_builderObjects.find(GetObjectTag());
    return it != g_builderObjects.end() && TAG_ask_pointer_of_tag(it->second) ? it->second : NULL_TAG;
}

void JAX_BUILDER::SetObject(tag_t object)
{
    const tag_t self = GetObjectTag();
    auto it = g_builderObjects.find(self);
    const tag_t before = it != g_builderObjects.end() ? it->second : NULL_TAG;
    if (OM::UndoActive())
        OM::UndoRecord(new BuilderObjectUndo(self, before));
    if (object != NULL_TAG)
        g_builderObjects[self] = object;
    else if (it != g_builderObjects.end())
        g_builderObjects.erase(it);
}

void JAX_BUILDER::GetCommittedObjects(std::vector<OM::Object*>& objects)
{
    if (OM::Object* o = TAG_ask_pointer_of_tag(get_object()))
        objects.push_back(o);
}
