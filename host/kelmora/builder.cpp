#include "builder.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"

#include <cstring>
#include <unordered_map>
#include <vector>

namespace OM = VORN::OM;

int JAX_BASE_BUILDER::ClassId = 0;
int JAX_BUILDER::ClassId = 0;
OM::AttributeId JAX_BASE_BUILDER::m_owningPartAttId, JAX_BASE_BUILDER::m_observerListAttId,
    JAX_BASE_BUILDER::m_parentHasObserversAttId;

namespace {
const char* const kPartClasses[] = {"VORN::PART_part", nullptr};

OM::ClassAttributeStruct g_rows[] = {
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
    new OM::ClassRegistrant("VORN::JAX_BASE_BUILDER", 0, nullptr, &JAX_BASE_BUILDER::ClassId, 0, 4097, 3, g_rows,
                            "VORN::OM::TaggedObject", "VORN::JAX", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
OM::ClassRegistrant* const g_builder =
    new OM::ClassRegistrant("VORN::JAX_BUILDER", 0, nullptr, &JAX_BUILDER::ClassId, 0, 4097, 0, nullptr,
                            "VORN::JAX_BASE_BUILDER", "VORN::JAX", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
} // namespace

namespace {
std::unordered_map<tag_t, int> g_baseValidation;
const bool g_baseValidationHooked = [] {
    HOST_on_reset([] { g_baseValidation.clear(); });
    return true;
}();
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
// The observer list of every builder not yet freed, so that one freed leaves the lists of the others: a plain
// array walked in one pass (a reset frees thousands of builders, each walking all the others' lists), and
// where each builder's list sits in it, for an erase in constant time.
struct LiveBuilders {
    struct Entry {
        const JAX_BASE_BUILDER* builder;
        OM::VlaStorage* list;
    };
    std::vector<Entry> lists;
    std::unordered_map<const JAX_BASE_BUILDER*, std::size_t> at;
};
LiveBuilders& liveBuilders()
{
    static LiveBuilders builders;
    return builders;
}
} // namespace

JAX_BASE_BUILDER::JAX_BASE_BUILDER(int a, void* b) : VORN::OM::TaggedObject(a, b)
{
    LiveBuilders& live = liveBuilders();
    live.at.emplace(this, live.lists.size());
    live.lists.push_back({this, &m_observerList});
}

JAX_BASE_BUILDER::~JAX_BASE_BUILDER()
{
    LiveBuilders& live = liveBuilders();
    if (auto it = live.at.find(this); it != live.at.end()) {
        const std::size_t i = it->second;
        live.at.erase(it);
        if (i + 1 != live.lists.size()) {
            live.lists[i] = live.lists.back();
            live.at[live.lists[i].builder] = i;
        }
        live.lists.pop_back();
    }
    // Not undo-logged: no undo can bring a freed builder back, so none may bring it back into a list.
    const IGenericObserver* self = this;
    // Raw pointers: the walk runs once per builder freed, over every builder, and unoptimised builds call
    // the iterator's operators.
    const LiveBuilders::Entry* const end = live.lists.data() + live.lists.size();
    for (const LiveBuilders::Entry* entry = live.lists.data(); entry != end; ++entry) {
        OM::VlaStorage* list = entry->list;
        if (list->length == 0)
            continue;
        auto* observers = static_cast<IGenericObserver**>(list->data);
        int kept = 0;
        for (int i = 0; i < list->length; ++i)
            if (observers[i] != self)
                observers[kept++] = observers[i];
        list->length = kept;
    }
}

void JAX_BASE_BUILDER::init_object(PART_part* part)
{
    // The member is the attribute: only the undo log needs asking.
    OM::OM__log(this);
    const tag_t tag = part ? part->GetObjectTag() : NULL_TAG;
    static_assert(sizeof m_owningPart == sizeof tag);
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

void JAX_BUILDER::GetCommittedObjects(std::vector<OM::Object*>& objects)
{
    if (OM::Object* o = TAG_ask_pointer_of_tag(get_object()))
        objects.push_back(o);
}
