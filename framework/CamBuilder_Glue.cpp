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

Numbers NumbersOf(const std::vector<LayoutEntry>& layout, const ClassEntry& entry, const char* schema)
{
    if (layout.empty())
        return {kSchemaBase, kSchemaBase + static_cast<unsigned int>(entry.rowCount)};
    unsigned int total = 0, before = 0;
    int position = -1;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].name == entry.shortName)
            position = static_cast<int>(i);
        if (position < 0)
            before += static_cast<unsigned int>(layout[i].attributes);
        total += static_cast<unsigned int>(layout[i].attributes);
    }
    // A class built only as far as its users need registers fewer attributes than declared; never more.
    if (position < 0 || layout[static_cast<std::size_t>(position)].attributes < entry.rowCount)
        ERROR_raise("CamBuilder_Glue", __LINE__, VORN::OM::ErrorUnknownClass,
                    "Class %s does not match the layout of schema %s.", entry.name, schema);
    return {kSchemaBase + before, kSchemaBase + total + static_cast<unsigned int>(position)};
}
} // namespace

SchemaRegistrant::SchemaRegistrant(const char* schema, std::vector<LayoutEntry> layout,
                                   std::initializer_list<ClassEntry> classes)
{
    std::size_t count = 0;
    for (const ClassEntry& entry : classes)
        count += static_cast<std::size_t>(entry.rowCount);
    m_rows.resize(count); // once: the object manager keeps pointers into it
    m_records.reserve(classes.size());
    try {
        OM::ClassAttributeStruct* rows = m_rows.data();
        for (const ClassEntry& entry : classes) {
            Numbers numbers = NumbersOf(layout, entry, schema);
            entry.writeRows(rows);
            for (int i = 0; i < entry.rowCount; ++i) {
                rows[i].classId = entry.classId;
                rows[i].schemaNumber = numbers.firstAttribute + static_cast<unsigned int>(i);
            }
            void* memory = VORN::Memory::CppMemory::allocate(sizeof(OM::ClassRegistrant));
            try {
                m_records.push_back(new (memory) OM::ClassRegistrant(
                    entry.name, 0, nullptr, entry.classId, numbers.cls, ClassFlags(entry.shortName), entry.rowCount,
                    entry.rowCount ? rows : nullptr, entry.parent, schema, 0, nullptr, 0, entry.create, entry.sizeOf,
                    nullptr, nullptr));
            } catch (...) {
                VORN::Memory::CppMemory::free(memory);
                throw;
            }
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
    for (auto r = m_records.rbegin(); r != m_records.rend(); ++r)
        OM::ClassRegistrant::Destroy(*r);
    m_records.clear();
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
    if (!(self->GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(self);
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
