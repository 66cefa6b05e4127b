#include "framework/CamBuilder_Glue.hpp"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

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
                  sizeof(OM::ClassAttributeStruct) % alignof(OM::ClassRegistrant) == 0,
              "the class records follow the rows in one block");
} // namespace

SchemaRegistrant::SchemaRegistrant(const char* schema, std::span<const LayoutEntry> layout,
                                   std::initializer_list<ClassEntry> classes)
{
    std::size_t count = 0;
    for (const ClassEntry& entry : classes)
        count += static_cast<std::size_t>(entry.rowCount);
    m_block = ::operator new(count * sizeof(OM::ClassAttributeStruct) + classes.size() * sizeof(OM::ClassRegistrant));
    auto* rows = static_cast<OM::ClassAttributeStruct*>(m_block);
    m_records = reinterpret_cast<OM::ClassRegistrant*>(rows + count);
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
            ++m_registered;
            rows += entry.rowCount;
        }
    } catch (...) {
        // The rows go with this object: nothing may stay registered over them.
        Release();
        throw;
    }
}

SchemaRegistrant::~SchemaRegistrant() { Release(); }

void SchemaRegistrant::Release()
{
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
    OM__delete_string(old);
}

namespace {
Destruction* g_running = nullptr; // innermost first, through m_outer
}

Destruction::Destruction(OM::MethodicObject* self, const void* level)
    : m_self(self), m_level(level), m_outer(g_running), m_object(self)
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

Destruction::~Destruction()
{
    if (m_runs)
        g_running = m_outer;
}

} // namespace merrow::glue
