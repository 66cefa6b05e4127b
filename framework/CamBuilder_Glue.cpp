#include "framework/CamBuilder_Glue.hpp"
#include "dostrel/om_classes.hpp"
#include "dostrel/tag_object_map.hpp"
#include "ferlow/select.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace merrow::glue {

namespace {
constexpr unsigned int kSchemaBase = 2147483648u; // 2^31

// Numbers of one class: its first attribute and the class itself.
struct Numbers {
    unsigned int firstAttribute;
    unsigned int cls;
};

// The numbers of a schema's classes. A group schema's classes come in the order of its layout, so each
// search starts where the last one ended: one pass over the layout for the whole schema.
class Numbering {
public:
    Numbering(std::span<const LayoutEntry> layout, const char* schema) : m_layout(layout), m_schema(schema)
    {
        for (const LayoutEntry& e : layout)
            m_total += static_cast<unsigned int>(e.attributes);
    }

    Numbers Of(const ClassEntry& entry)
    {
        if (m_layout.empty())
            return {kSchemaBase, kSchemaBase + static_cast<unsigned int>(entry.rowCount)};
        const std::size_t size = m_layout.size();
        for (std::size_t step = 0; step < size; ++step) {
            if (m_next == size) {
                m_next = 0;
                m_before = 0;
            }
            const LayoutEntry& e = m_layout[m_next];
            if (e.name == entry.shortName) {
                // A class built only as far as its users need registers fewer attributes than declared; never
                // more.
                if (e.attributes < entry.rowCount)
                    break;
                Numbers numbers{kSchemaBase + m_before, kSchemaBase + m_total + static_cast<unsigned int>(m_next)};
                m_before += static_cast<unsigned int>(e.attributes);
                ++m_next;
                return numbers;
            }
            m_before += static_cast<unsigned int>(e.attributes);
            ++m_next;
        }
        ERROR_raise("CamBuilder_Glue", __LINE__, VORN::OM::ErrorUnknownClass,
                    "Class %s does not match the layout of schema %s.", entry.name, m_schema);
    }

private:
    std::span<const LayoutEntry> m_layout;
    const char* m_schema;
    unsigned int m_total = 0;
    std::size_t m_next = 0;    // where the next search starts
    unsigned int m_before = 0; // the attributes of the classes before it
};

static_assert(alignof(OM::ClassRegistrant) <= alignof(OM::ClassAttributeStruct) &&
                  sizeof(OM::ClassAttributeStruct) % alignof(OM::ClassRegistrant) == 0 &&
                  sizeof(OM::ClassAttributeStruct) % alignof(KeptFunction) == 0 &&
                  alignof(OM::ClassRegistrant) <= alignof(KeptFunction),
              "the kept walks follow the rows in one block, and the class records the walks");
} // namespace

namespace {
// Whether a class holds made objects (a kept member of the made kind, its own or a base's), by class id: 1 or 0,
// -1 not asked yet. Its kept members fix the answer, so it holds until a registrant comes or goes, which may load
// or unload code and give an id to another class (HoldsMade).
std::vector<signed char> g_madeByClass;
// By class id, whether an object of the class may hold a read member (its class's or a base's) or own, at any
// depth, one that may, by the classes its owned references allow; with what the refresh after a commit walks: the
// class's kept walks when it reads itself, and the owned references that may lead to one that reads. Empty until
// asked; fixed by the registrations, as above.
struct ReadReach {
    bool reaches = false;
    std::vector<KeptFunction> kept;
    std::vector<OwnedAttribute> owned;
};
std::vector<ReadReach> g_readReachByClass;
// The same answers as bytes, 1 or 0, read in place by AfterCommit: every commit, its parts' too, asks it.
std::vector<signed char> g_readReachBytes;
// Registry::KeptOf's answers by class id, each list in a place of its own (a walk over one list may ask another
// class's), null not asked yet; fixed by the registrations, as above.
std::vector<std::unique_ptr<const std::vector<KeptFunction>>> g_keptByClass;
} // namespace

// What the library's rows tell about its classes: which attributes own their target, and where each
// attribute lies. Made again from the rows whenever the registry changes.
struct Registry {
    struct Row {
        int offset;
        int dataType;
        int flags;
        const char* const* allowed;
    };
    struct Links {
        std::vector<OwnedAttribute> owned;
        // The library's tag attributes, single and arrays: a copy's may name what a builder copied with it made.
        std::vector<OwnedAttribute> tags;
        // The references and untyped pointers a copy may hold into what was copied with it: the library's rows
        // with their offsets, the host's single ones without (-1).
        struct Link {
            OM::AttributeId id;
            int offset;
            int dataType;
        };
        std::vector<Link> links;
    };

    static SchemaRegistrant*& Head()
    {
        static SchemaRegistrant* head = nullptr;
        return head;
    }
    static void Link(SchemaRegistrant* r)
    {
        g_madeByClass.clear();
        g_readReachByClass.clear();
        g_readReachBytes.clear();
        g_keptByClass.clear();
        r->m_next = Head();
        if (r->m_next)
            r->m_next->m_previous = r;
        Head() = r;
    }
    static void Unlink(SchemaRegistrant* r)
    {
        g_madeByClass.clear();
        g_readReachByClass.clear();
        g_readReachBytes.clear();
        g_keptByClass.clear();
        if (r->m_previous)
            r->m_previous->m_next = r->m_next;
        else if (Head() == r)
            Head() = r->m_next;
        if (r->m_next)
            r->m_next->m_previous = r->m_previous;
        r->m_previous = r->m_next = nullptr;
    }

    struct Cache {
        unsigned int generation = 0;
        bool made = false;
        std::unordered_map<int, Row> rows; // by attribute index
        std::vector<int> classes;
        std::unordered_map<int, Links> byClass;
        std::vector<std::pair<int, KeptFunction>> ownKept; // the classes that declare kept members, by id
        std::unordered_map<int, std::vector<KeptFunction>> kept; // by class: its bases' and its own
    };
    // Derived from the registrations alone, so it holds until they change (no state of a session).
    static Cache& Current()
    {
        static auto* cache = new Cache;
        const unsigned int generation = OM::ClassRegistryGeneration();
        if (cache->made && cache->generation == generation)
            return *cache;
        cache->rows.clear();
        cache->classes.clear();
        cache->byClass.clear();
        cache->ownKept.clear();
        cache->kept.clear();
        for (SchemaRegistrant* r = Head(); r; r = r->m_next) {
            const auto* rows = static_cast<const OM::ClassAttributeStruct*>(r->m_block);
            for (std::size_t i = 0; i < r->m_rows; ++i)
                cache->rows[rows[i].attributeId->index] = {rows[i].offset, rows[i].dataType, rows[i].flags,
                                                           rows[i].allowedClasses};
            for (std::size_t i = 0; i < r->m_registered; ++i) {
                cache->classes.push_back(r->m_records[i].ClassId());
                if (r->m_kept[i])
                    cache->ownKept.emplace_back(r->m_records[i].ClassId(), r->m_kept[i]);
            }
        }
        cache->generation = generation;
        cache->made = true;
        return *cache;
    }

    static bool IsReference(int dataType) { return (dataType & 0xffff) == OM::TypeReference; }
    static bool IsPointer(int dataType) { return (dataType & 0xffff) == OM::TypePointer; }
    static bool IsArray(int dataType) { return dataType == OM::VarArrayType(dataType & 0xffff); }

    // The kept members' walks of a class: of each class it is, bases first. Asked of every object destroyed that
    // holds made objects: read from a table by class id once known.
    static const std::vector<KeptFunction>& KeptOf(int classId)
    {
        const auto id = static_cast<std::size_t>(classId);
        if (id < g_keptByClass.size()) [[likely]]
            if (const std::vector<KeptFunction>* known = g_keptByClass[id].get())
                return *known;
        const std::vector<KeptFunction>& kept = AskKeptOf(classId);
        if (classId < 0)
            return kept;
        if (id >= g_keptByClass.size())
            g_keptByClass.resize(std::max<std::size_t>(id + 1, 2 * g_keptByClass.size()));
        g_keptByClass[id] = std::make_unique<const std::vector<KeptFunction>>(kept);
        return *g_keptByClass[id];
    }
    static const std::vector<KeptFunction>& AskKeptOf(int classId)
    {
        Cache& cache = Current();
        auto [it, fresh] = cache.kept.try_emplace(classId);
        if (fresh) {
            std::vector<std::pair<int, KeptFunction>> levels;
            for (const auto& [id, kept] : cache.ownKept)
                if (OM::IsSubClass(classId, id))
                    levels.emplace_back(id, kept);
            std::sort(levels.begin(), levels.end(),
                      [](const auto& a, const auto& b) { return OM::IsSubClass(b.first, a.first) && a.first != b.first; });
            for (const auto& level : levels)
                it->second.push_back(level.second);
        }
        return it->second;
    }

    static const Links& Of(int classId)
    {
        Cache& cache = Current();
        auto [it, fresh] = cache.byClass.try_emplace(classId);
        if (!fresh)
            return it->second;
        Links& links = it->second;
        int count = 0;
        OM::AttributeId* ids = nullptr;
        OM_ask_class_attributes(classId, &count, &ids);
        for (int i = 0; i < count; ++i) {
            if (auto row = cache.rows.find(ids[i].index); row != cache.rows.end()) {
                const Row& r = row->second;
                if ((r.dataType & 0xffff) == OM::TypeTag && (r.dataType == OM::TypeTag || IsArray(r.dataType)))
                    links.tags.push_back({ids[i], r.offset, r.dataType != OM::TypeTag});
                if (!IsReference(r.dataType) && !IsPointer(r.dataType))
                    continue;
                if (IsArray(r.dataType) || r.dataType == OM::TypeReference || r.dataType == OM::TypePointer)
                    links.links.push_back({ids[i], r.offset, r.dataType});
                if ((r.flags & OM::FlagOwned) && IsReference(r.dataType) &&
                    (r.dataType == OM::TypeReference || IsArray(r.dataType)))
                    links.owned.push_back({ids[i], r.offset, r.dataType != OM::TypeReference});
                continue;
            }
            // A host row: its single references and pointers, through the object manager.
            int dimension = 0;
            const int type = OM_ask_attribute_type(ids[i]);
            if ((type == OM::TypeReference || type == OM::TypePointer) && !OM_ask_array_description(ids[i], &dimension))
                links.links.push_back({ids[i], -1, type});
        }
        SM_free(ids);
        return links;
    }
};

SchemaRegistrant::SchemaRegistrant(const char* schema, std::span<const LayoutEntry> layout,
                                   std::initializer_list<ClassEntry> classes)
{
    std::size_t count = 0;
    for (const ClassEntry& entry : classes)
        count += static_cast<std::size_t>(entry.rowCount);
    m_rows = count;
    m_block = ::operator new(count * sizeof(OM::ClassAttributeStruct) +
                             classes.size() * (sizeof(OM::ClassRegistrant) + sizeof(KeptFunction)));
    auto* rows = static_cast<OM::ClassAttributeStruct*>(m_block);
    m_kept = reinterpret_cast<KeptFunction*>(rows + count);
    m_records = reinterpret_cast<OM::ClassRegistrant*>(m_kept + classes.size());
    try {
        Numbering numbering(layout, schema);
        for (const ClassEntry& entry : classes) {
            Numbers numbers = numbering.Of(entry);
            entry.writeRows(rows);
            for (int i = 0; i < entry.rowCount; ++i) {
                rows[i].classId = entry.classId;
                rows[i].schemaNumber = numbers.firstAttribute + static_cast<unsigned int>(i);
            }
            new (m_records + m_registered)
                OM::ClassRegistrant(entry.name, 0, nullptr, entry.classId, numbers.cls, entry.flags, entry.rowCount,
                                    entry.rowCount ? rows : nullptr, entry.parent, schema, 0, nullptr, 0, entry.create,
                                    entry.sizeOf, nullptr, nullptr);
            m_kept[m_registered] = entry.kept;
            ++m_registered;
            rows += entry.rowCount;
        }
    } catch (...) {
        // The rows go with this object: nothing may stay registered over them.
        Release();
        throw;
    }
    Registry::Link(this);
}

SchemaRegistrant::~SchemaRegistrant() { Release(); }

void SchemaRegistrant::Release()
{
    Registry::Unlink(this);
    while (m_registered)
        m_records[--m_registered].~ClassRegistrant();
    ::operator delete(m_block);
    m_block = nullptr;
}

const char* SourceName(const char* path)
{
    static auto* names = new std::unordered_map<const char*, std::string>;
    auto [it, fresh] = names->try_emplace(path);
    if (fresh) {
        std::string_view p(path);
        if (auto slash = p.find_last_of('/'); slash != std::string_view::npos)
            p.remove_prefix(slash + 1);
        if (auto dot = p.find('.'); dot != std::string_view::npos)
            p = p.substr(0, dot);
        it->second = p;
    }
    return it->second.c_str();
}

void RaiseAbstract(const char* file, int line, const char* format, const void* self, int classId)
{
    ERROR_raise(file, line, 580203, format, self, OM_ask_class_name(classId));
}

namespace {
template <class Store>
void SetAt(OM::Object* self, const OM::AttributeId& att, int index, Store store)
{
    int length = OM_ask_array_length(self, att);
    if (static_cast<unsigned int>(index) > static_cast<unsigned int>(length))
        OM::ThrowIndexOutOfRange(index, 0, -1);
    if (index == length)
        OM_set_array_length(self, att, length + 1);
    store();
}
} // namespace

void SetElement(OM::Object* self, const OM::AttributeId& att, int index, OM::Object* value)
{
    SetAt(self, att, index, [&] { OM::PointerVla::SetOneWayPointerValue(self, att, index, value); });
}

void SetTagElement(OM::Object* self, const OM::AttributeId& att, int index, tag_t value)
{
    SetAt(self, att, index, [&] { OM::TagVla::SetOneWayTagValue(self, att, index, value); });
}

void SetTwoWayTagElement(OM::Object* self, const OM::AttributeId& att, int index, tag_t value)
{
    SetAt(self, att, index, [&] { OM::TagVla::SetTwoWayTagValue(self, att, index, value); });
}

void SetIntElement(OM::Object* self, const OM::AttributeId& att, int index, int value)
{
    SetAt(self, att, index, [&] { OM_set_array_int(self, att, index, value); });
}

void SetRealElement(OM::Object* self, const OM::AttributeId& att, int index, double value)
{
    SetAt(self, att, index, [&] { OM_set_array_real(self, att, index, value); });
}

void StoreText(OM::Object* self, char*& member, const char* text)
{
    Log(self);
    char* old = member;
    member = OM_create_string(text ? text : "");
    if (old) // a builder's first text replaces none
        OM__delete_string(old);
}

namespace {
Destruction* g_running = nullptr; // innermost first, through m_outer
}

namespace {
// The holders noted while objects go, each with the object it named; cleared when the outermost going ends.
struct Named {
    tag_t holder;
    tag_t gone;
};
// A short list kept inline, the rare longer one on the heap: no heap block for the few a going or a destroy gathers.
template <class T>
class SmallList {
public:
    void push_back(T t)
    {
        if (m_count < kInline)
            m_inline[m_count++] = t;
        else
            m_more.push_back(t);
    }
    bool empty() const { return m_count == 0; }
    template <class F>
    void ForEach(F&& f) const
    {
        for (std::size_t i = 0; i < m_count; ++i)
            f(m_inline[i]);
        for (const T& t : m_more)
            f(t);
    }
    // Takes the list whole: what f does may gather a list of its own.
    template <class F>
    void Drain(F&& f)
    {
        std::vector<T> all(m_inline, m_inline + m_count);
        all.insert(all.end(), m_more.begin(), m_more.end());
        m_count = 0;
        m_more.clear();
        for (const T& t : all)
            f(t);
    }

private:
    static constexpr std::size_t kInline = 8;
    T m_inline[kInline];
    std::size_t m_count = 0;
    std::vector<T> m_more;
};
using NamedList = SmallList<Named>;
NamedList g_named;
int g_forgettingDepth = 0;
const OM::Object* g_going = nullptr; // the object whose going noted its holders last

void NoteNamer(OM::Object* holder, void* going)
{
    // What goes with it (its owner, a destruction running) is left alone: it names nothing once gone. A holder noted
    // that names it no longer is cleared of nothing (ClearNamed looks at what it holds).
    if (holder != going && !(holder->GetOmFlags() & OM::Object::FlagDestroying))
        g_named.push_back({holder->GetObjectTag(), static_cast<OM::Object*>(going)->GetObjectTag()});
}

// The holder's references and tag attributes that name the gone object, cleared; the library's own rows alone.
void ClearNamed(OM::Object* holder, tag_t gone)
{
    const std::vector<int>& classes = Registry::Current().classes;
    if (std::find(classes.begin(), classes.end(), holder->GetClassId()) == classes.end())
        return;
    const Registry::Links& links = Registry::Of(holder->GetClassId());
    char* const base = reinterpret_cast<char*>(holder);
    for (const Registry::Links::Link& l : links.links) {
        if (l.offset < 0 || !Registry::IsReference(l.dataType))
            continue;
        if (Registry::IsArray(l.dataType)) {
            const auto* v = reinterpret_cast<const OM::VlaStorage*>(base + l.offset);
            for (int i = 0; i < v->length; ++i)
                if (static_cast<const tag_t*>(v->data)[i] == gone)
                    OM::PointerVla::SetOneWayPointerValue(holder, l.id, i, nullptr);
        } else if (*reinterpret_cast<const tag_t*>(base + l.offset) == gone) {
            OM::SetReferencedObject(holder, l.id, static_cast<OM::Object*>(nullptr));
        }
    }
    for (const OwnedAttribute& t : links.tags) {
        if (t.array) {
            const auto* v = reinterpret_cast<const OM::VlaStorage*>(base + t.offset);
            for (int i = 0; i < v->length; ++i)
                if (static_cast<const tag_t*>(v->data)[i] == gone)
                    OM::TagVla::SetOneWayTagValue(holder, t.id, i, NULL_TAG);
        } else if (*reinterpret_cast<const tag_t*>(base + t.offset) == gone) {
            OM_set_tag(holder, t.id, NULL_TAG);
        }
    }
}
} // namespace

Forgetting::Forgetting(OM::Object* going) : m_outer(g_going)
{
    ++g_forgettingDepth;
    g_going = going; // NoteNamer reads the object going from its argument, not from here
    if (going && going != m_outer && !(going->GetOmFlags() & OM::Object::FlagDestroying))
        OM_visit_noted_referrers(going, NoteNamer, going);
}

Forgetting::~Forgetting()
{
    g_going = m_outer;
    if (--g_forgettingDepth != 0 || g_named.empty())
        return;
    // A clearing that raises leaves that holder as it was; the others are still cleared.
    ++g_forgettingDepth;
    while (!g_named.empty())
        g_named.Drain([](const Named& n) {
            OM::Object* holder = TAG_ask_pointer_of_tag(n.holder);
            if (!holder || TAG_ask_pointer_of_tag(n.gone))
                return;
            try {
                ClearNamed(holder, n.gone);
            } catch (...) {
            }
        });
    --g_forgettingDepth;
}

Destruction::Destruction(OM::MethodicObject* self, const void* level)
    : m_self(self), m_level(level), m_outer(g_running), m_forgetting(self), m_object(self)
{
    if (m_object) {
        m_runs = true;
    } else {
        // On its way out already. A base's override, called by a derived one's clean-up, adds the base's
        // clean-up; an override that ran already (reached again through what the object owns) does not.
        for (const Destruction* d = g_running; d; d = d->m_outer) {
            if (d->m_self != self)
                continue;
            if (d->m_level == level) {
                m_runs = false;
                break;
            }
            m_runs = true;
        }
    }
    if (m_runs)
        g_running = this;
}

namespace {
// What one destruction lets go of, in order: the few a builder makes held on the stack, no heap block per destroy.
using LettingGo = SmallList<tag_t>;

// What the destruction running lets go of, gathered before what the object owns goes.
LettingGo* g_lettingGo = nullptr;
} // namespace

void Destruction::Complete()
{
    if (!m_object || !HoldsMade(m_self)) {
        m_object.Complete();
        return;
    }
    // Asked once the object and what it owns are gone: a sub-builder of its own that names what it made (a smart
    // plane over its plane) is no other holder.
    LettingGo made;
    LettingGo* const outer = g_lettingGo;
    g_lettingGo = &made;
    try {
        KeptWalk walk(KeptWalk::Mode::LetGo, m_self);
        for (KeptFunction kept : Registry::KeptOf(m_self->GetClassId()))
            kept(walk, m_self, nullptr);
    } catch (...) {
        g_lettingGo = outer;
        throw;
    }
    g_lettingGo = outer;
    m_object.Complete();
    made.ForEach([](tag_t t) { LetGoOfMade(nullptr, t); });
}

Destruction::~Destruction()
{
    if (m_runs)
        g_running = m_outer;
}

std::vector<OwnedAttribute> OwnedAttributes(int classId)
{
    const std::vector<int>& classes = Registry::Current().classes;
    if (std::find(classes.begin(), classes.end(), classId) == classes.end())
        return {};
    return Registry::Of(classId).owned;
}

std::vector<int> RegisteredClasses() { return Registry::Current().classes; }

namespace {
[[gnu::noinline]] bool AskHoldsMade(const OM::Object* object)
{
    KeptWalk walk(KeptWalk::Mode::HoldsMade, object);
    const int classId = object->GetClassId();
    for (KeptFunction kept : Registry::KeptOf(classId))
        kept(walk, const_cast<OM::Object*>(object), nullptr);
    if (classId >= 0) {
        const auto id = static_cast<std::size_t>(classId);
        if (id >= g_madeByClass.size())
            g_madeByClass.resize(std::max<std::size_t>(id + 1, 2 * g_madeByClass.size()), -1);
        g_madeByClass[id] = walk.Found() ? 1 : 0;
    }
    return walk.Found();
}
} // namespace

const std::vector<signed char>* const detail::g_madeAnswers = &g_madeByClass;

bool HoldsMade(const OM::Object* object)
{
    // Asked of every object destroyed: answered by its class in a few instructions; the walk runs once a class.
    const auto id = static_cast<std::size_t>(object->GetClassId());
    if (id < g_madeByClass.size()) [[likely]]
        if (const signed char answer = g_madeByClass[id]; answer >= 0)
            return answer != 0;
    return AskHoldsMade(object);
}

int AnyObjectClass()
{
    static const int anyObject = OM_ask_class_id("VORN::OM::Object");
    return anyObject;
}

namespace {
// Of the class expected, and named by no holder but self.
bool MayDelete(const OM::Object* self, OM::Object* object, int expectedClass)
{
    if (!object || !OM::IsSubClass(object->GetClassId(), expectedClass))
        return false;
    const int anyObject = AnyObjectClass();
    // The builder itself may name it through an attribute of its own (none once it is gone).
    const int holders = OM_count_referencing_top_objects(object, anyObject);
    if (holders > 1)
        return false;
    if (holders == 1 &&
        (!self || !OM_find_referencing_top_object(
                      object, anyObject, [](OM::Object* referrer, void* maker) { return referrer == maker; },
                      const_cast<OM::Object*>(self))))
        return false;
    return true;
}

// Only what a made or taken member of self holds is the builder's to delete.
bool MayDeleteOwn(const OM::Object* self, OM::Object* object, int expectedClass)
{
    return object && HoldsOwn(self, object->GetObjectTag()) && MayDelete(self, object, expectedClass);
}

void DeleteAs(OM::Object* object, Deletion when)
{
    switch (when) {
    case Deletion::Now: UPDATE_delete_objects_immediately(&object, 1); break;
    case Deletion::Temporary: OM_delete_object(object); break;
    case Deletion::WithUpdate: UPDATE_log_object_to_delete(object); break;
    }
}
} // namespace

bool DeleteOwn(const OM::Object* self, tag_t tag, int expectedClass, Deletion when)
{
    return DeleteOwn(self, TAG_ask_pointer_of_tag(tag), expectedClass, when);
}

bool DeleteOwn(const OM::Object* self, OM::Object* object, int expectedClass, Deleter deleter)
{
    if (!MayDeleteOwn(self, object, expectedClass))
        return false;
    deleter(object);
    return true;
}

bool DeleteOwn(const OM::Object* self, OM::Object* object, int expectedClass, Deletion when)
{
    if (!MayDeleteOwn(self, object, expectedClass))
        return false;
    DeleteAs(object, when);
    return true;
}

// What a made or taken member held: self (if any) names it no longer there.
void LetGoOfMade(const OM::Object* self, tag_t made)
{
    OM::Object* object = TAG_ask_pointer_of_tag(made);
    if (MayDelete(self, object, AnyObjectClass()))
        DeleteAs(object, Deletion::WithUpdate);
}

void KeptWalk::LetGo(const OM::Object* self, tag_t made)
{
    if (!g_lettingGo)
        LetGoOfMade(self, made);
    else if (made != NULL_TAG)
        g_lettingGo->push_back(made);
}

void DescribeKeptValue(std::string& out, long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17Lg", value);
    out += text;
}

void DescribeKeptValue(std::string& out, const char* text)
{
    if (!text) {
        out += "null";
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

namespace {
std::string KeptWalkOf(const OM::Object* object, KeptWalk::Mode mode, const OM::Object* source)
{
    std::string text;
    if (!object)
        return text;
    KeptWalk walk(mode, &text);
    for (KeptFunction kept : Registry::KeptOf(object->GetClassId()))
        kept(walk, const_cast<OM::Object*>(object), source);
    return text;
}
} // namespace

std::string KeptText(const OM::Object* object) { return KeptWalkOf(object, KeptWalk::Mode::Describe, nullptr); }

std::string KeptOutOfPlace(const OM::Object* object, const OM::Object* original)
{
    if (original && original->GetClassId() != object->GetClassId())
        return "(of another class than its original)";
    return KeptWalkOf(object, original ? KeptWalk::Mode::OutOfPlaceInCopy : KeptWalk::Mode::OutOfPlace, original);
}

namespace {

tag_t* OwnCopiesRefSlot(OM::Object* object, const OwnedAttribute& a, int index)
{
    char* at = reinterpret_cast<char*>(object) + a.offset;
    if (!a.array)
        return reinterpret_cast<tag_t*>(at);
    auto* v = reinterpret_cast<OM::VlaStorage*>(at);
    return index < v->length ? static_cast<tag_t*>(v->data) + index : nullptr;
}

int OwnCopiesLength(const OM::Object* object, const OwnedAttribute& a)
{
    return a.array ? reinterpret_cast<const OM::VlaStorage*>(reinterpret_cast<const char*>(object) + a.offset)->length
                   : 1;
}

// One outermost copy: every object copied in it, by its original, and the copies in the order made.
struct CopySession {
    std::unordered_map<OM::Object*, OM::Object*> copies;
    std::vector<OM::Object*> made;
    // The copies of what the copied builders made (kept::made), by the original's tag, and in the order made.
    std::unordered_map<tag_t, tag_t> madeTags;
    std::vector<std::pair<OM::Object*, tag_t>> madeObjects; // original, copy
    void Add(OM::Object* original, OM::Object* copy)
    {
        if (copies.try_emplace(original, copy).second)
            made.push_back(copy);
    }
    // A copy of what a builder made, as CopyMade keeps one.
    void AddMade(OM::Object* original, OM::Object* copy)
    {
        if (!madeTags.emplace(original->GetObjectTag(), copy->GetObjectTag()).second)
            return;
        madeObjects.emplace_back(original, copy->GetObjectTag());
        copies.try_emplace(original, copy);
    }
    OM::Object* Find(OM::Object* original) const
    {
        auto it = copies.find(original);
        return it == copies.end() ? nullptr : it->second;
    }
    // The original whose storage holds the address, among those copied: an index of the session's every object
    // would be made again after each make or destroy, so a copy's cost would grow with the session.
    OM::Object* OriginalContaining(const void* address) const
    {
        if (indexed != copies.size()) {
            byAddress.clear();
            byAddress.reserve(copies.size());
            for (const auto& [original, copy] : copies)
                byAddress.push_back(original);
            std::sort(byAddress.begin(), byAddress.end(), std::less<>{});
            indexed = copies.size();
        }
        // Objects do not overlap: only the last one starting at or before the address may hold it.
        auto next = std::upper_bound(byAddress.begin(), byAddress.end(), address, [](const void* a, OM::Object* o) {
            return std::less<>{}(a, static_cast<const void*>(o));
        });
        if (next == byAddress.begin())
            return nullptr;
        return OM_object_contains(*(next - 1), address) ? *(next - 1) : nullptr;
    }

private:
    mutable std::vector<OM::Object*> byAddress;
    mutable std::size_t indexed = 0;
};
CopySession* g_copySession = nullptr;
} // namespace

tag_t KeptWalk::CopyMade(tag_t original)
{
    OM::Object* object = TAG_ask_pointer_of_tag(original);
    if (!object)
        return NULL_TAG;
    CopySession* session = g_copySession;
    if (session)
        if (auto it = session->madeTags.find(original); it != session->madeTags.end())
            return it->second;
    OM::Object* own = OM_deep_copy_object(object, nullptr);
    if (session) {
        session->madeObjects.emplace_back(object, own->GetObjectTag());
        session->madeTags.emplace(original, own->GetObjectTag());
        // References into it name the copy's, as they do for owned objects; it is not walked itself.
        session->copies.try_emplace(object, own);
    }
    return own->GetObjectTag();
}

tag_t KeptWalk::Renamed(tag_t tag)
{
    if (!g_copySession || tag == NULL_TAG)
        return tag;
    auto it = g_copySession->madeTags.find(tag);
    return it == g_copySession->madeTags.end() ? tag : it->second;
}

namespace {

// Where a pointer into an original lies in its copy; the pointer itself when it names nothing copied.
void* OwnCopiesMoved(const CopySession& session, void* pointer)
{
    if (!pointer)
        return pointer;
    OM::Object* holder = session.OriginalContaining(pointer);
    OM::Object* copy = holder ? session.Find(holder) : nullptr;
    if (!copy)
        return pointer;
    return reinterpret_cast<char*>(copy) + (static_cast<char*>(pointer) - reinterpret_cast<char*>(holder));
}

void OwnCopiesMovePointers(const CopySession& session, OM::Object* object, OM::VlaStorage& v)
{
    auto* data = static_cast<void**>(v.data);
    for (int i = 0; i < v.length; ++i)
        if (void* moved = OwnCopiesMoved(session, data[i]); moved != data[i]) {
            Log(object);
            data[i] = moved;
        }
}

// A copy's references and pointers into what was copied with it name the copies instead: a sub-builder's
// owner, its observers, its siblings.
void OwnCopiesRelink(const CopySession& session, OM::Object* object)
{
    for (const Registry::Links::Link& l : Registry::Of(object->GetClassId()).links) {
        char* at = reinterpret_cast<char*>(object) + l.offset;
        if (Registry::IsArray(l.dataType)) {
            auto& v = *reinterpret_cast<OM::VlaStorage*>(at);
            if (Registry::IsPointer(l.dataType)) {
                OwnCopiesMovePointers(session, object, v);
                continue;
            }
            for (int i = 0; i < v.length; ++i)
                if (OM::Object* copy = session.Find(TAG_ask_pointer_of_tag(static_cast<tag_t*>(v.data)[i])))
                    OM::PointerVla::SetOneWayPointerValue(object, l.id, i, copy);
        } else if (l.dataType == OM::TypeReference) {
            if (OM::Object* copy = session.Find(OM_ask_referenced_object(object, l.id)))
                OM::SetReferencedObject(object, l.id, copy);
        } else {
            void* pointer = OM_ask_pointer(object, l.id);
            if (void* moved = OwnCopiesMoved(session, pointer); moved != pointer)
                OM_set_pointer(object, l.id, moved);
        }
    }
    // Tags that named what was copied with it, or what a builder copied with it made, name the copy's own.
    for (const OwnedAttribute& a : Registry::Of(object->GetClassId()).tags)
        for (int i = 0, n = OwnCopiesLength(object, a); i < n; ++i) {
            tag_t* slot = OwnCopiesRefSlot(object, a, i);
            if (*slot == NULL_TAG)
                continue;
            tag_t renamed = NULL_TAG;
            if (auto it = session.madeTags.find(*slot); it != session.madeTags.end())
                renamed = it->second;
            else if (OM::Object* copy = session.Find(TAG_ask_pointer_of_tag(*slot)))
                renamed = copy->GetObjectTag();
            if (renamed != NULL_TAG) {
                Log(object);
                OM::NoteHeldChanging(object);
                *slot = renamed;
                OM::NoteStoredReference(object, renamed);
            }
        }
    if (!session.madeTags.empty()) {
        KeptWalk walk(KeptWalk::Mode::Relink, object);
        for (KeptFunction kept : Registry::KeptOf(object->GetClassId()))
            kept(walk, object, nullptr);
    }
    // The host's observer lists and maps, which its rows alone do not open.
    const int classId = object->GetClassId();
    if (OM::IsSubClass(classId, JAX_BASE_BUILDER::ClassId))
        OwnCopiesMovePointers(session, object, static_cast<JAX_BASE_BUILDER*>(object)->m_observerList);
    else if (OM::IsSubClass(classId, SELECT_OBJECT_list::ClassId))
        OwnCopiesMovePointers(session, object, static_cast<SELECT_OBJECT_list*>(object)->m_observers);
    else if (OM::IsSubClass(classId, UICOMPJA_list::ClassId))
        OwnCopiesMovePointers(session, object, static_cast<UICOMPJA_list*>(object)->m_observers);
    else if (OM::IsSubClass(classId, OM_tag_object_map::ClassId)) {
        auto* map = static_cast<OM_tag_object_map*>(object);
        int count = 0;
        tag_t* keys = map->ask_keys(&count);
        for (int i = 0; i < count; ++i)
            if (OM::Object* copy = session.Find(map->find(keys[i])))
                map->insert(keys[i], copy);
        SM_free(keys);
    }
}

// A host list that deletes its items with itself owns them as an owned reference would.
void OwnCopiesListItems(CopySession& session, OM::Object* copy, std::vector<OM::Object*>& made)
{
    if (!OM::IsSubClass(copy->GetClassId(), UICOMPJA_list::ClassId))
        return;
    auto* list = static_cast<UICOMPJA_list*>(copy);
    if (list->m_keepItems)
        return;
    for (int i = 0; i < list->count(); ++i) {
        OM::Object* item = list->element(i);
        if (!item)
            continue;
        OM::Object* own = session.Find(item);
        if (!own) {
            own = OM_deep_copy_object(item, copy);
            made.push_back(own);
            session.Add(item, own);
        }
        OM::PointerVla::SetOneWayPointerValue(copy, UICOMPJA_list::m_itemsAttId, i, own);
    }
}

} // namespace

namespace {
// Whether the class or a base declares a read member: asked of the classes' walks without an object.
bool ClassReads(int classId)
{
    KeptWalk walk(KeptWalk::Mode::HoldsRead, static_cast<const OM::Object*>(nullptr));
    for (KeptFunction kept : Registry::KeptOf(classId))
        kept(walk, nullptr, nullptr);
    return walk.Found();
}

// The classes that read, then, until none is added, every class with an owned reference that allows one of them
// (or a base of one); a reference that names no allowed class allows any. Once per registration.
void AskReadReach()
{
    Registry::Cache& cache = Registry::Current();
    int top = 0;
    for (int id : cache.classes)
        top = std::max(top, id);
    std::vector<ReadReach> reach(static_cast<std::size_t>(top) + 1);
    std::vector<int> reaching;
    for (int id : cache.classes)
        if (id >= 0 && ClassReads(id)) {
            ReadReach& r = reach[static_cast<std::size_t>(id)];
            r.reaches = true;
            r.kept = Registry::KeptOf(id);
            reaching.push_back(id);
        }
    // Each owned reference's allowed class ids, by class; 0 stands for any.
    struct Owner {
        int id;
        std::vector<std::pair<OwnedAttribute, std::vector<int>>> owned;
    };
    std::vector<Owner> owners;
    std::unordered_map<int, bool> allowedReaches;
    for (int id : cache.classes) {
        Owner owner{id, {}};
        for (const OwnedAttribute& a : Registry::Of(id).owned) {
            std::vector<int> allowed;
            auto row = cache.rows.find(a.id.index);
            const char* const* names = row == cache.rows.end() ? nullptr : row->second.allowed;
            if (!names || !*names)
                allowed.push_back(0);
            for (; names && *names; ++names)
                if (const int allowedId = OM_ask_class_id(*names))
                    allowed.push_back(allowedId);
            if (!allowed.empty())
                owner.owned.emplace_back(a, std::move(allowed));
        }
        if (!owner.owned.empty() && id >= 0)
            owners.push_back(std::move(owner));
    }
    auto reaches = [&](int allowedId) {
        if (allowedId == 0)
            return true;
        auto [it, fresh] = allowedReaches.try_emplace(allowedId, false);
        if (fresh)
            it->second =
                std::any_of(reaching.begin(), reaching.end(), [&](int c) { return OM::IsSubClass(c, allowedId); });
        return it->second;
    };
    for (bool grew = !reaching.empty(); grew;) {
        grew = false;
        allowedReaches.clear();
        for (const Owner& owner : owners) {
            ReadReach& r = reach[static_cast<std::size_t>(owner.id)];
            if (!r.reaches && std::any_of(owner.owned.begin(), owner.owned.end(), [&](const auto& a) {
                    return std::any_of(a.second.begin(), a.second.end(), reaches);
                })) {
                r.reaches = true;
                reaching.push_back(owner.id);
                grew = true;
            }
        }
    }
    // What the walk follows: the owned references of a class that reaches which allow a class that does.
    allowedReaches.clear();
    for (const Owner& owner : owners) {
        ReadReach& r = reach[static_cast<std::size_t>(owner.id)];
        if (r.reaches)
            for (const auto& [a, allowed] : owner.owned)
                if (std::any_of(allowed.begin(), allowed.end(), reaches))
                    r.owned.push_back(a);
    }
    std::vector<signed char> bytes(reach.size());
    for (std::size_t id = 0; id < reach.size(); ++id)
        bytes[id] = reach[id].reaches ? 1 : 0;
    g_readReachByClass = std::move(reach);
    g_readReachBytes = std::move(bytes);
}

// Asked after every commit, of the builder and all it owns: an object whose class cannot reach a read member costs
// a look at its class; only the classes that read walk their kept members.
void RefreshRead(OM::Object* object, int depth)
{
    const auto id = static_cast<std::size_t>(object->GetClassId());
    if (g_readReachByClass.empty()) [[unlikely]]
        AskReadReach();
    if (id >= g_readReachByClass.size() || depth > 256)
        return;
    const ReadReach& r = g_readReachByClass[id];
    if (!r.reaches)
        return;
    if (!r.kept.empty()) {
        KeptWalk walk(KeptWalk::Mode::Refresh, static_cast<const OM::Object*>(object));
        for (KeptFunction kept : r.kept)
            kept(walk, object, nullptr);
    }
    for (const OwnedAttribute& a : r.owned)
        for (int i = 0, n = OwnCopiesLength(object, a); i < n; ++i)
            if (const tag_t* slot = OwnCopiesRefSlot(object, a, i))
                if (OM::Object* owned = TAG_ask_pointer_of_tag(*slot))
                    RefreshRead(owned, depth + 1);
}
} // namespace

const std::vector<signed char>* const detail::g_readReachAnswers = &g_readReachBytes;

void RefreshAfterCommit(OM::Object* self)
{
    if (self)
        RefreshRead(self, 0);
}

namespace {
// Copies a holder's post_copy noted before any copy session began: its own cascade_post_copy begins one.
struct NotedCopy {
    OM::Object* holder;
    OM::Object* original;
    OM::Object* copy;
    bool made;
};
std::vector<NotedCopy> g_notedCopies;
} // namespace

void NoteCopy(OM::Object* holder, OM::Object* original, OM::Object* copy)
{
    if (!original || !copy)
        return;
    if (g_copySession)
        g_copySession->Add(original, copy);
    else
        g_notedCopies.push_back({holder, original, copy, false});
}

void NoteMadeCopy(OM::Object* holder, OM::Object* original, OM::Object* copy)
{
    if (!original || !copy)
        return;
    if (g_copySession)
        g_copySession->AddMade(original, copy);
    else
        g_notedCopies.push_back({holder, original, copy, true});
}

void OwnCopies(OM::Object* copy)
{
    CopySession outermost;
    const bool first = !g_copySession;
    // Counted before the noted copies are taken in: what the holder's post_copy made goes too if the copy raises.
    const std::size_t madeBefore = first ? 0 : g_copySession->madeObjects.size();
    if (first) {
        g_copySession = &outermost;
        std::erase_if(g_notedCopies, [&](const NotedCopy& n) {
            if (n.holder != copy)
                return false;
            if (n.made)
                outermost.AddMade(n.original, n.copy);
            else
                outermost.Add(n.original, n.copy);
            return true;
        });
    }
    CopySession& session = *g_copySession;
    struct Replaced {
        const OwnedAttribute* attribute;
        int index;
        tag_t original;
    };
    std::vector<Replaced> replaced;
    std::vector<OM::Object*> made;
    const std::vector<OwnedAttribute>& owned = Registry::Of(copy->GetClassId()).owned;
    try {
        // The object copied, asked of the host: a search among the target's referrers would pass every builder
        // over the same object.
        OM::Object* const source = OM_ask_copy_source(copy);
        OM::Object* original = nullptr;
        // The members a copy takes as they are, first, with its own of what the original made: what follows and
        // the copies made for it may read them.
        if (source) {
            KeptWalk walk;
            for (KeptFunction kept : Registry::KeptOf(copy->GetClassId()))
                kept(walk, copy, source);
            if (session.madeObjects.size() != madeBefore)
                original = source;
        }
        for (const OwnedAttribute& a : owned)
            for (int i = 0, n = OwnCopiesLength(copy, a); i < n; ++i) {
                const tag_t target = *OwnCopiesRefSlot(copy, a, i);
                OM::Object* object = TAG_ask_pointer_of_tag(target);
                if (!object)
                    continue;
                OM::Object* own = session.Find(object);
                if (!own) {
                    // What the class's post_copy made its own already, the original does not own here.
                    const tag_t* held = source ? OwnCopiesRefSlot(source, a, i) : nullptr;
                    if (!held || *held != target)
                        continue;
                    original = source;
                    own = OM_deep_copy_object(object, copy);
                    made.push_back(own);
                    session.Add(object, own);
                    OwnCopiesListItems(session, own, made);
                }
                replaced.push_back({&a, i, target});
                if (a.array)
                    OM::PointerVla::SetOneWayPointerValue(copy, a.id, i, own);
                else
                    OM::SetReferencedObject(copy, a.id, own);
            }
        if (original)
            session.Add(original, copy);
        if (first) {
            for (OM::Object* object : session.made)
                OwnCopiesRelink(session, object);
            g_copySession = nullptr;
        }
    } catch (...) {
        // The host takes back only the copy, which must then share again what the original owns: the copies
        // made for it go here.
        for (const Replaced& r : replaced)
            if (r.attribute->array)
                OM::PointerVla::SetOneWayPointerValue(copy, r.attribute->id, r.index,
                                                      TAG_ask_pointer_of_tag(r.original));
            else
                OM::SetReferencedObject(copy, r.attribute->id, r.original);
        // A list copy's items go one by one below: some are copies made here, the rest still the original's.
        for (OM::Object* own : made)
            if (OM::IsSubClass(own->GetClassId(), UICOMPJA_list::ClassId))
                static_cast<UICOMPJA_list*>(own)->SetDeleteListItemsInDestructor(false);
        for (OM::Object* own : made)
            if (OM::MethodicObject* methodic = own->AsMethodicObject())
                methodic->cascade_destroy();
            else
                OM_delete_object(own);
        // What the original made and was copied for it goes too; the copy's members are not read again.
        // By tag: what the copies made for it let go of may be gone already.
        for (std::size_t i = session.madeObjects.size(); i-- > madeBefore;) {
            const auto [original, own] = session.madeObjects[i];
            session.madeTags.erase(original->GetObjectTag());
            session.copies.erase(original);
            if (OM::Object* object = TAG_ask_pointer_of_tag(own)) {
                if (OM::MethodicObject* methodic = object->AsMethodicObject())
                    methodic->cascade_destroy();
                else
                    OM_delete_object(object);
            }
        }
        session.madeObjects.resize(madeBefore);
        if (first)
            g_copySession = nullptr;
        throw;
    }
}

bool HoldsOwn(const OM::Object* object, tag_t tag)
{
    if (!object || tag == NULL_TAG)
        return false;
    if (HoldsMade(object)) {
        KeptWalk walk(KeptWalk::Mode::HoldsTag, tag);
        for (KeptFunction kept : Registry::KeptOf(object->GetClassId())) {
            kept(walk, const_cast<OM::Object*>(object), nullptr);
            if (walk.Found())
                return true;
        }
    }
    // A sub-builder an owned reference holds is the builder's as much: it goes with it.
    auto* self = const_cast<OM::Object*>(object);
    for (const OwnedAttribute& a : Registry::Of(object->GetClassId()).owned)
        for (int i = 0, n = OwnCopiesLength(self, a); i < n; ++i)
            if (const tag_t* slot = OwnCopiesRefSlot(self, a, i); slot && *slot == tag)
                return true;
    return false;
}

} // namespace merrow::glue
