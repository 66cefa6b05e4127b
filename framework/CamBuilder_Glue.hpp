#pragma once
// Registration glue shared by every builder class: attribute rows, class records, schemas,
// factories and the generated setters. framework/README.md shows how a class uses it.
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Export.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace merrow::glue {

namespace OM = VORN::OM;

// A reference to an object that goes with its owner.
template <class T>
class OwnedRef : public OM::Ref<T> {};
// An array of references to objects that go with their owner.
template <class T>
class OwnedRefVla : public OM::RefVla<T> {};
// Text in the host's wide form.
struct WideText {
    char* text;
};

// What a copy and an undo do with a data member that is not an attribute: its kind, in the class's MERROW_KEPT
// declaration. The object manager neither copies nor logs such a member; a kind that says "copied" is copied by
// the glue (OwnCopies, before what it copies through owned references), and a kind that says "described" is read
// by the tests' copy and undo checks (KeptText).
namespace kept {
// What the object made or took and frees with itself: memory the attributes point to (text storage, pools, lists,
// records, engines) and what it was made of, host objects it made, a session it began. Freed with the object or
// taken by an undo entry of the class, so that an undo bringing an attribute back finds it; an undo leaves it. A
// copy does not share it: the class's post_copy makes the copy's own where the copy needs it, else it has none.
struct owned {
    static constexpr bool copied = false, described = false;
};
// Sub-builders a replacement retired, kept until the object goes: a caller may still hold one, an undo may put
// one back in its slot. A copy names none of its original's (its post_copy may keep there what only it holds).
struct retired {
    static constexpr bool copied = false, described = false;
};
// Set and cleared within one call; between calls it holds its initial value.
struct transient {
    static constexpr bool copied = false, described = false;
};
// Set when the builder is made, never changed after: a copy takes the original's value; an undo has nothing to
// give back.
struct fixed {
    static constexpr bool copied = true, described = true;
};
// Changes after the builder is made; an undo entry of the class gives its value back. A copy takes the
// original's value.
struct logged {
    static constexpr bool copied = true, described = true;
};
// What the builder read of its items to tell an edit from none: declared with the function of the class that
// reads it (K(read, name, Reader)), the one its creation uses. After every commit that returns, the glue makes it
// what the items hold then (AfterCommit), undo-logged; a copy takes the original's value.
struct read {
    static constexpr bool copied = true, described = true;
};
// Host objects the builder made and deletes with itself (points, directions, planes, vectors): a tag_t, or a
// std::vector<tag_t> of every one it made. Changed only through KeepMade and HandOverMade, which log an undo entry.
// A copy owns deep copies of its own, made once per copy, and what was copied with it names them where it named
// the original's; the destroy logs each for deletion with the update unless another holder names it. Not
// described: a copy's tags differ from its original's by design.
struct made {
    static constexpr bool copied = false, described = false;
};
// Host objects the builder did not make but takes as its own where a rule of its class says so (given to it and
// never written anywhere): a tag_t, or a std::vector<tag_t>. The glue treats them as made ones: a copy owns deep
// copies of its own (the original's stay the original's), an undo gives back what the member held, the destroy
// lets go of each unless another holder names it. Changed only through KeepTaken and HandOverMade.
struct taken {
    static constexpr bool copied = false, described = false;
};
} // namespace kept

// Values a test can compare as text: arithmetic values, enumerations, host tags, texts and vectors of those.
template <class T>
inline constexpr bool kDescribable = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <>
inline constexpr bool kDescribable<std::string> = true;
template <>
inline constexpr bool kDescribable<char*> = true;
template <>
inline constexpr bool kDescribable<const char*> = true;
template <class T, class A>
inline constexpr bool kDescribable<std::vector<T, A>> = kDescribable<T>;
template <class T, std::size_t N>
inline constexpr bool kDescribable<T[N]> = kDescribable<T>;
template <class T, std::size_t N>
inline constexpr bool kDescribable<std::array<T, N>> = kDescribable<T>;
template <class T>
inline constexpr bool kDescribable<std::optional<T>> = kDescribable<T>;
template <class T>
inline constexpr bool kOptional = false;
template <class T>
inline constexpr bool kOptional<std::optional<T>> = true;

MERROW_API void DescribeKeptValue(std::string& out, long double value);
MERROW_API void DescribeKeptValue(std::string& out, const char* text);
template <class T>
void DescribeKept(std::string& out, const T& value)
{
    if constexpr (std::is_arithmetic_v<T>)
        DescribeKeptValue(out, static_cast<long double>(value));
    else if constexpr (std::is_enum_v<T>)
        DescribeKeptValue(out, static_cast<long double>(static_cast<std::underlying_type_t<T>>(value)));
    else if constexpr (std::is_same_v<T, std::string>)
        DescribeKeptValue(out, value.c_str());
    else if constexpr (std::is_pointer_v<T>)
        DescribeKeptValue(out, value);
    else if constexpr (kOptional<T>) {
        if (value)
            DescribeKept(out, *value);
        else
            out += "none";
    } else {
        out += '[';
        for (const auto& element : value) {
            DescribeKept(out, element);
            out += ',';
        }
        out += ']';
    }
}

template <class T>
inline constexpr bool kMadeMember = std::is_same_v<T, tag_t> || std::is_same_v<T, std::vector<tag_t>>;
template <class T>
inline constexpr bool kTagMember = std::is_same_v<T, tag_t> || std::is_same_v<T, std::vector<tag_t>> ||
                                   std::is_same_v<T, std::optional<tag_t>>;
template <std::size_t N>
inline constexpr bool kTagMember<std::array<tag_t, N>> = true;

// One pass over the kept members of an object's class and bases: copying those of a copied kind from the
// copy's source (and giving a copy its own of what the source made), describing those of a described kind,
// naming those out of place (a transient one away from its initial value; on a copy, a retired one that names a
// sub-builder its original's names, or a made one naming what its original made), renaming in a copy the
// original's made objects to the copy's, letting go of what the object made, or asking whether it made any;
// reading again what a read member holds, or asking whether there is any.
class KeptWalk {
public:
    enum class Mode { Copy, Describe, OutOfPlace, OutOfPlaceInCopy, Relink, LetGo, HoldsMade, HoldsTag, Refresh, HoldsRead };
    KeptWalk() = default;
    KeptWalk(Mode mode, std::string* text) : m_mode(mode), m_text(text) {}
    KeptWalk(Mode mode, const OM::Object* self) : m_mode(mode), m_self(self) {}
    // HoldsTag: whether a made or taken member holds the tag.
    KeptWalk(Mode mode, tag_t tag) : m_mode(mode), m_tag(tag) {}
    bool Found() const { return m_found; }
    // Asked of a class without an object (HoldsRead): whether it declares a read member itself.
    void NoteClass(bool reads)
    {
        if (m_mode == Mode::HoldsRead && reads)
            m_found = true;
    }

    // refresh: for a read member, stores what its function reads now; none for any other kind.
    template <class Kind, class T, class Refresh = std::nullptr_t>
    void Member(const char* name, T& member, const T& from, Refresh refresh = nullptr)
    {
        if constexpr (std::is_same_v<Kind, kept::read>) {
            static_assert(!std::is_null_pointer_v<Refresh>, "a read member names the function that reads it");
            if (m_mode == Mode::Refresh)
                refresh();
            else if (m_mode == Mode::HoldsRead)
                m_found = true;
        } else {
            static_assert(std::is_null_pointer_v<Refresh>, "only a read member names a function that reads it");
        }
        if constexpr (Kind::copied) {
            if (m_mode == Mode::Copy && &member != &from) {
                if constexpr (std::is_array_v<T>)
                    std::copy(std::begin(from), std::end(from), std::begin(member));
                else
                    member = from;
            }
        }
        if constexpr (std::is_same_v<Kind, kept::made> || std::is_same_v<Kind, kept::taken>) {
            static_assert(kMadeMember<T>, "a made or taken member is a tag_t or a std::vector<tag_t>");
            Made(name, member, from);
        } else if constexpr (Kind::copied && kTagMember<T>) {
            if (m_mode == Mode::Relink)
                Relink(member);
        }
        if constexpr (Kind::described) {
            static_assert(kDescribable<std::remove_cv_t<T>>, "a kept member of a described kind must be describable");
            if (m_mode == Mode::Describe) {
                *m_text += name;
                *m_text += '=';
                DescribeKept(*m_text, member);
                *m_text += ' ';
            }
        }
        if constexpr (std::is_same_v<Kind, kept::transient>) {
            if ((m_mode == Mode::OutOfPlace || m_mode == Mode::OutOfPlaceInCopy) && !(member == T{}))
                Name(name);
        }
        if constexpr (std::is_same_v<Kind, kept::retired>) {
            if (m_mode == Mode::OutOfPlaceInCopy && &member != &from &&
                std::any_of(member.begin(), member.end(), [&](const auto& t) {
                    return std::find(from.begin(), from.end(), t) != from.end();
                }))
                Name(name);
        }
    }

private:
    void Name(const char* name)
    {
        *m_text += name;
        *m_text += ' ';
    }
    // The copy's own of what the copy session's original made; none for an object gone.
    MERROW_API static tag_t CopyMade(tag_t original);
    // What the copy session made of the object, or the tag itself.
    MERROW_API static tag_t Renamed(tag_t tag);
    // Logged for deletion with the update unless a holder other than self names it.
    MERROW_API static void LetGo(const OM::Object* self, tag_t made);
    static void Relink(tag_t& member) { member = Renamed(member); }
    static void Relink(std::optional<tag_t>& member)
    {
        if (member)
            *member = Renamed(*member);
    }
    static void Relink(std::vector<tag_t>& member)
    {
        for (tag_t& t : member)
            t = Renamed(t);
    }
    template <std::size_t N>
    static void Relink(std::array<tag_t, N>& member)
    {
        for (tag_t& t : member)
            t = Renamed(t);
    }
    void Made(const char* name, tag_t& member, const tag_t& from)
    {
        switch (m_mode) {
        case Mode::Copy:
            if (&member != &from)
                member = CopyMade(from);
            break;
        case Mode::OutOfPlaceInCopy:
            if (&member != &from && member != NULL_TAG && member == from)
                Name(name);
            break;
        case Mode::LetGo: LetGo(m_self, member); break;
        case Mode::HoldsMade: m_found = true; break;
        case Mode::HoldsTag: m_found = m_found || (m_tag != NULL_TAG && member == m_tag); break;
        default: break;
        }
    }
    void Made(const char* name, std::vector<tag_t>& member, const std::vector<tag_t>& from)
    {
        switch (m_mode) {
        case Mode::Copy:
            if (&member == &from)
                break;
            member.clear();
            for (tag_t t : from)
                if (tag_t own = CopyMade(t))
                    member.push_back(own);
            break;
        case Mode::OutOfPlaceInCopy:
            if (&member != &from && std::any_of(member.begin(), member.end(), [&](tag_t t) {
                    return std::find(from.begin(), from.end(), t) != from.end();
                }))
                Name(name);
            break;
        case Mode::LetGo:
            for (tag_t t : member)
                LetGo(m_self, t);
            break;
        case Mode::HoldsMade: m_found = true; break;
        case Mode::HoldsTag:
            m_found = m_found || (m_tag != NULL_TAG && std::find(member.begin(), member.end(), m_tag) != member.end());
            break;
        default: break;
        }
    }
    Mode m_mode = Mode::Copy;
    std::string* m_text = nullptr;
    const OM::Object* m_self = nullptr;
    tag_t m_tag = NULL_TAG;
    bool m_found = false;
};
using KeptFunction = bool (*)(KeptWalk& walk, OM::Object* object, const OM::Object* source);

// Data-type code and flags word of a member type.
template <class T, class = void>
struct AttrType;
template <>
struct AttrType<bool> {
    static constexpr int type = OM::TypeBool, flags = OM::FlagPlain;
};
template <>
struct AttrType<int> {
    static constexpr int type = OM::TypeInt, flags = OM::FlagPlain;
};
template <class E>
struct AttrType<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr int type = OM::TypeInt, flags = OM::FlagPlain;
};
template <>
struct AttrType<double> {
    static constexpr int type = OM::TypeDouble, flags = OM::FlagPlain;
};
template <>
struct AttrType<tag_t> {
    static constexpr int type = OM::TypeTag, flags = OM::FlagHostTag;
};
template <>
struct AttrType<char*> {
    static constexpr int type = OM::TypeText, flags = OM::FlagTextOrArray;
};
template <>
struct AttrType<WideText> {
    static constexpr int type = OM::TypeWideText, flags = OM::FlagWideText;
};
template <>
struct AttrType<OM_function_s> {
    static constexpr int type = OM::TypeFunction, flags = OM::FlagPlain;
};
// Any other pointer is an untyped pointer, also where it refers to an object.
template <class T>
struct AttrType<T*, std::enable_if_t<!std::is_same_v<T, char>>> {
    static constexpr int type = OM::TypePointer, flags = OM::FlagPlain;
};
template <class T, std::size_t N>
struct AttrType<T[N]> {
    static constexpr int type = OM::FixedArrayType(static_cast<int>(N), AttrType<T>::type), flags = OM::FlagPlain;
};
template <class T>
struct AttrType<OM::Ref<T>> {
    static constexpr int type = OM::TypeReference, flags = 0x4001;
};
template <class T>
struct AttrType<OwnedRef<T>> {
    static constexpr int type = OM::TypeReference, flags = OM::FlagOwnedReference;
};
template <class T>
struct AttrType<OM::Vla<T>> {
    static constexpr int type = OM::VarArrayType(AttrType<T>::type), flags = OM::FlagTextOrArray;
};
template <class T>
struct AttrType<OM::RefVla<T>> {
    static constexpr int type = OM::VarArrayType(OM::TypeReference), flags = OM::FlagTextOrArray;
};
template <class T>
struct AttrType<OwnedRefVla<T>> {
    static constexpr int type = OM::VarArrayType(OM::TypeReference), flags = 0x804201;
};

// Optional parts of an attribute line.
struct Allowed {
    const char* const* names;
};
struct Initial {
    const void* value;
};
struct Flags {
    int word;
};

inline void Apply(OM::ClassAttributeStruct& r, Allowed a) { r.allowedClasses = a.names; }
inline void Apply(OM::ClassAttributeStruct& r, Initial i)
{
    r.initialValue = i.value;
    r.extra = 1;
}
inline void Apply(OM::ClassAttributeStruct& r, Flags f) { r.flags = f.word; }

// One attribute row; the schema number and the class id slot are filled in at registration.
template <class M, class... Extra>
OM::ClassAttributeStruct MakeRow(OM::AttributeId* id, const char* name, std::size_t offset, Extra... extra)
{
    OM::ClassAttributeStruct r{};
    r.attributeId = id;
    r.name = name;
    r.minusOne0 = r.minusOne1 = -1;
    r.offset = static_cast<int>(offset);
    r.dataType = AttrType<M>::type;
    r.flags = AttrType<M>::flags;
    r.extra = r.dataType == OM::TypeReference ? 65536 : 0;
    (Apply(r, extra), ...);
    return r;
}

// Classes registered with flags 4097, and those registered without a size-of callback.
inline constexpr std::string_view kFlag4097Classes[] = {
    "CamBuilder",        "DrillToolBuilder",       "FeedsBaseBuilder",  "GeometryCollection", "GeometrySeed",
    "InheritableBaseBuilder", "MillingToolBuilder", "MoveBuilder",      "NcmSubopBuilder",    "NcmCompBuilder",
    "ObjectsBuilder",    "SmartObjectCompBuilder", "SolidToolBuilder",  "ToolAxisBase",       "ToolBuilder",
    "TrackpointBuilder", "TurningToolBuilder"};
inline constexpr std::string_view kUnsizedClasses[] = {"CamBaseBuilder", "CamPlane", "MultiplePassesBaseBuilder"};

constexpr bool Listed(std::string_view name, std::initializer_list<std::string_view> list)
{
    for (std::string_view n : list)
        if (n == name)
            return true;
    return false;
}
template <std::size_t N>
constexpr bool Listed(std::string_view name, const std::string_view (&list)[N])
{
    for (std::string_view n : list)
        if (n == name)
            return true;
    return false;
}
constexpr int ClassFlags(std::string_view shortName) { return Listed(shortName, kFlag4097Classes) ? 4097 : 4096; }
constexpr bool HasSizeOf(std::string_view shortName)
{
    return !Listed(shortName, kFlag4097Classes) && !Listed(shortName, kUnsizedClasses);
}

// The classes of a group schema in registration order with their attribute counts, declared once.
struct LayoutEntry {
    std::string_view name;
    int attributes;
};
template <std::size_t N>
constexpr int DeclaredAttributes(const LayoutEntry (&layout)[N], std::string_view name)
{
    for (const LayoutEntry& e : layout)
        if (e.name == name)
            return e.attributes;
    return -1;
}

template <class C>
int SizeOf()
{
    return static_cast<int>(sizeof(C));
}

// The registrant's way to a class's rows, which the class's attribute list generates.
struct Access {
    template <class C>
    static auto Rows()
    {
        return C::template OmRows<C>(0);
    }
    template <class C>
    static constexpr int Count = static_cast<int>(std::tuple_size_v<decltype(Rows<C>())>);
    // The kept members the class declares itself (MERROW_KEPT), its bases' left out.
    template <class C>
    static bool Kept(KeptWalk& walk, OM::Object* object, const OM::Object* source)
    {
        return C::template OmKept<C>(walk, object, source, 0);
    }
    template <class C>
    static constexpr KeptFunction KeptOf()
    {
        if constexpr (std::is_same_v<decltype(C::template OmKept<C>(std::declval<KeptWalk&>(), nullptr, nullptr, 0)),
                                     bool>)
            return &Kept<C>;
        else
            return nullptr;
    }
};

// Writes a class's rows, in order.
template <class C>
void WriteRows(OM::ClassAttributeStruct* out)
{
    for (const OM::ClassAttributeStruct& row : Access::Rows<C>())
        *out++ = row;
}

// What the schema registrant passes to the object manager for one class.
struct ClassEntry {
    std::string_view shortName;
    const char* name;
    const char* parent;
    int* classId;
    void (*writeRows)(OM::ClassAttributeStruct* out);
    int rowCount;
    int flags;
    OM::CreateCallback create;
    OM::SizeOfCallback sizeOf;
    KeptFunction kept; // null for a class that declares no kept member itself
};

// Flags and size-of are decided from the name when compiling (MERROW_ENTRY), not at each load.
template <class C, int Flags, bool Sized>
ClassEntry Entry(std::string_view shortName, const char* name, const char* parent)
{
    return {shortName,        name,  parent, &C::ThisClassId, &WriteRows<C>, Access::Count<C>,
            Flags,            &C::CreateCallback, Sized ? &SizeOf<C> : nullptr,
            Access::KeptOf<C>()};
}

// Registers the classes of one schema when the library is loaded and releases them at unload.
class MERROW_API SchemaRegistrant {
    friend struct Registry;

public:
    // layout: the group schema's declared classes; empty for a schema of one class. Read only here.
    SchemaRegistrant(const char* schema, std::span<const LayoutEntry> layout,
                     std::initializer_list<ClassEntry> classes);
    ~SchemaRegistrant();
    SchemaRegistrant(const SchemaRegistrant&) = delete;
    SchemaRegistrant& operator=(const SchemaRegistrant&) = delete;

private:
    void Release();

    // One block: the rows of every class of the schema, where the object manager reads them while
    // registered, then each class's kept walk, then the class records. On the heap, not in the library's own
    // data: a library loaded again finds the memory ready.
    void* m_block = nullptr;
    OM::ClassRegistrant* m_records = nullptr;
    std::size_t m_registered = 0;
    std::size_t m_rows = 0;
    // Each registered class's own kept members (ClassEntry::kept), beside m_records.
    KeptFunction* m_kept = nullptr;
    // The library's registrants, for what its rows tell about its classes.
    SchemaRegistrant* m_previous = nullptr;
    SchemaRegistrant* m_next = nullptr;
};

// An attribute through which an object of a library class owns another (an owned reference or an array of
// them), its ancestors' included.
struct OwnedAttribute {
    OM::AttributeId id;
    int offset;
    bool array;
};
// The owned references of a class the library registered, ancestors first; empty for any other class.
MERROW_API std::vector<OwnedAttribute> OwnedAttributes(int classId);
// The ids of the classes the library registered, in registration order.
MERROW_API std::vector<int> RegisteredClasses();

// After OM_deep_copy_object, on the copy (every registered class's cascade_post_copy): what the copy still
// shares with the original through owned references becomes a copy of its own, and the copies made for it
// name the copy (and each other) where they named the original (or what the original owns).
MERROW_API void OwnCopies(OM::Object* copy);

// In the holder's post_copy: the copy it made of an object it holds through a plain reference (one its destroy
// deletes). References to the original in what the same outermost copy makes name the copy, as for owned ones.
MERROW_API void NoteCopy(OM::Object* holder, OM::Object* original, OM::Object* copy);
// In the holder's post_copy: its own copy of what a made or taken member of its original holds, where a deep copy
// would not do (a parameter set's items are no attributes). The copy's member takes it in place of a deep copy, it
// goes with the copy if the copy raises, and references to the original in what the same outermost copy makes name
// it.
MERROW_API void NoteMadeCopy(OM::Object* holder, OM::Object* original, OM::Object* copy);

// In a post_copy (or what it calls): the object the copy is being made from, which the host names while the
// copy's hooks run; null elsewhere. A class that must read what only the original knows (which of the memory
// it names it still holds) reads it here.
template <class T>
const T* CopiedFrom(const T* copy)
{
    return dynamic_cast<const T*>(OM_ask_copy_source(copy));
}

// The members of a described kind (MERROW_KEPT) of the object's class and its bases, as text: "m_<name>=<value> "
// each, the class's own after its bases'. Empty for an object of another class. For tests.
MERROW_API std::string KeptText(const OM::Object* object);
// The kept members of the object's class and its bases that are out of place: a transient one away from its
// initial value, and, for a copy of original, a retired one that names what the original's names. "m_<name> "
// each. For tests.
MERROW_API std::string KeptOutOfPlace(const OM::Object* object, const OM::Object* original = nullptr);

// Whether the object's class or a base declares a member of the made kind.
MERROW_API bool HoldsMade(const OM::Object* object);
namespace detail {
// HoldsMade's answers by class id (1 or 0, -1 not asked yet), forgotten when a registrant comes or goes.
MERROW_API extern const std::vector<signed char>* const g_madeAnswers;
} // namespace detail
// HoldsMade with its kept answer read in place: every object destroyed asks it.
inline bool HoldsMadeKept(const OM::Object* object)
{
    const std::vector<signed char>& answers = *detail::g_madeAnswers;
    const auto id = static_cast<std::size_t>(object->GetClassId());
    if (id < answers.size()) [[likely]]
        if (const signed char answer = answers[id]; answer >= 0)
            return answer != 0;
    return HoldsMade(object);
}

// AfterCommit's walk, for an object whose class may reach a read member (or is not asked yet).
MERROW_API void RefreshAfterCommit(OM::Object* self);
namespace detail {
// Whether a class may reach a read member, by class id (1 or 0; empty until asked), forgotten when a registrant
// comes or goes.
MERROW_API extern const std::vector<signed char>* const g_readReachAnswers;
} // namespace detail
// After a commit of the builder returned without raising: its read members (kept::read), and those of what it
// owns, become what their items hold now, undo-logged. The commit entry points call it, once a commit; no class
// refreshes its own. Most classes reach none: answered in place.
inline void AfterCommit(OM::Object* self)
{
    if (!self)
        return;
    const std::vector<signed char>& reach = *detail::g_readReachAnswers;
    if (const auto id = static_cast<std::size_t>(self->GetClassId()); id < reach.size() && !reach[id]) [[likely]]
        return;
    RefreshAfterCommit(self);
}

// "CamBuilder_<Name>" from a source path, for error reports.
MERROW_API const char* SourceName(const char* path);

// The same, worked out when compiling: MERROW_FILE is evaluated on paths that never raise.
constexpr std::size_t SourceNameBegin(const char* path)
{
    std::size_t begin = 0;
    for (std::size_t i = 0; path[i]; ++i)
        if (path[i] == '/')
            begin = i + 1;
    return begin;
}
constexpr std::size_t SourceNameLength(const char* path)
{
    std::size_t n = 0;
    for (const char* p = path + SourceNameBegin(path); p[n] && p[n] != '.';)
        ++n;
    return n;
}
template <std::size_t N>
struct SourceNameText {
    char text[N + 1];
};
template <std::size_t N>
constexpr SourceNameText<N> MakeSourceName(const char* path)
{
    SourceNameText<N> name{};
    const char* from = path + SourceNameBegin(path);
    for (std::size_t i = 0; i < N; ++i)
        name.text[i] = from[i];
    return name;
}

[[noreturn]] MERROW_API void RaiseAbstract(const char* file, int line, const char* format, const void* self,
                                           int classId);

template <class C, class Init>
C* Build(Init&& init)
{
    auto* object = static_cast<C*>(OM::ObjectFactory::CreateObject(C::ThisClassId, 1, nullptr));
    try {
        init(object);
    } catch (...) {
        // A builder whose InitCreate failed is not handed out: nothing is left behind.
        object->cascade_destroy();
        throw;
    }
    return object;
}

// Array element setter: index n (the length) appends, beyond it raises the index error.
MERROW_API void SetElement(OM::Object* self, const OM::AttributeId& att, int index, OM::Object* value);
MERROW_API void SetTagElement(OM::Object* self, const OM::AttributeId& att, int index, tag_t value);
MERROW_API void SetTwoWayTagElement(OM::Object* self, const OM::AttributeId& att, int index, tag_t value);
MERROW_API void SetIntElement(OM::Object* self, const OM::AttributeId& att, int index, int value);
MERROW_API void SetRealElement(OM::Object* self, const OM::AttributeId& att, int index, double value);
inline void SetLength(OM::Object* self, const OM::AttributeId& att, int length)
{
    OM_vset_array_length(self, att, length, 0);
}

// Logs the object for undo once per step: a function that stores several members logs once, then writes them.
// Without a mark nothing is logged, and that is asked first: most stores happen so.
inline void Log(OM::Object* self)
{
    if (OM::UndoActive() && !(self->GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(self);
}

// Undo-logged direct store: log once per step, then write.
template <class T, class V>
void Store(OM::Object* self, T& member, V&& value)
{
    Log(self);
    member = std::forward<V>(value);
}
// A tag attribute holds what it names, and the host counts its holders (OM_count_referencing_top_objects): it is
// told of the store, as of the object manager's own.
template <class V>
void Store(OM::Object* self, tag_t& member, V&& value)
{
    Log(self);
    OM::NoteHeldChanging(self);
    member = static_cast<tag_t>(std::forward<V>(value));
    if (member != NULL_TAG)
        OM::NoteStoredReference(self, member);
}

// Puts back a value StoreKept replaced, on the object found again by its tag.
template <class C, class T>
class KeptUndo final : public OM::UndoEntry {
public:
    KeptUndo(tag_t object, T C::*member, T value) : m_object(object), m_member(member), m_value(std::move(value)) {}
    void Restore() override
    {
        if (auto* object = dynamic_cast<C*>(TAG_ask_pointer_of_tag(m_object)))
            object->*m_member = std::move(m_value);
    }

private:
    tag_t m_object;
    T C::*m_member;
    T m_value;
};

// Undo-logged store of a plain value a class keeps beside its attributes (the object manager's log holds the
// attributes only): an undo gives back the value it held. Records only a change, and only under a mark.
template <class C, class T, class V>
void StoreKept(C* self, T C::*member, V&& value)
{
    if (self->*member == value)
        return;
    if (OM::UndoActive())
        OM::UndoRecord(new KeptUndo<C, T>(self->GetObjectTag(), member, self->*member));
    self->*member = std::forward<V>(value);
}

// Puts back the length a made list had before KeepMade appended to it: what it appended was made since, and the
// same undo takes it back.
template <class C>
class MadeLengthUndo final : public OM::UndoEntry {
public:
    MadeLengthUndo(tag_t object, std::vector<tag_t> C::*member, std::size_t length)
        : m_object(object), m_member(member), m_length(length)
    {
    }
    void Restore() override
    {
        if (auto* object = dynamic_cast<C*>(TAG_ask_pointer_of_tag(m_object)))
            (object->*m_member).resize(m_length);
    }

private:
    tag_t m_object;
    std::vector<tag_t> C::*m_member;
    std::size_t m_length;
};

// The one way the library deletes a host object for a builder (deletions_declared checks it: tests/README.md).
// What it deletes is one a made or taken member of self holds (the builder made it, or took it as its own by a
// rule of its class) or a sub-builder an owned reference of self holds; anything else is kept, for a builder never
// deletes what it was only shown. Of those, only an object of the class expected (a tag of the wrong kind is never
// deleted), and only while no holder other than self names it (OM_count_referencing_top_objects: an item, a
// reference or tag attribute, any store the host counts). Logged for deletion with the update, or deleted at once
// (without a journal line for Temporary). The object has its say (on_logged_to_delete) on a deletion with the
// update. Answers whether it was. A caller that forgets the object too deletes first, then drops it from its
// member (HandOverMade).
enum class Deletion { WithUpdate, Now, Temporary };
MERROW_API bool DeleteOwn(const OM::Object* self, OM::Object* object, int expectedClass,
                          Deletion when = Deletion::WithUpdate);
MERROW_API bool DeleteOwn(const OM::Object* self, tag_t object, int expectedClass, Deletion when = Deletion::WithUpdate);
// The same, deleted at once by the service that made it (a collector through its collection).
using Deleter = void (*)(OM::Object* object);
MERROW_API bool DeleteOwn(const OM::Object* self, OM::Object* object, int expectedClass, Deleter deleter);
// Any class: what the walk over made members lets go of.
MERROW_API int AnyObjectClass();

// Lets go of an object a made or taken member held, as the holder's destroy would: logged for deletion with the
// update unless a holder other than self names it. Only the glue calls it, with what it took out of such a member.
MERROW_API void LetGoOfMade(const OM::Object* self, tag_t made);
// Whether a made or taken member of the object, or one of its owned references, holds the tag: what DeleteOwn
// may delete for it.
MERROW_API bool HoldsOwn(const OM::Object* object, tag_t tag);

// What the builder made, kept in a member of the made kind (MERROW_KEPT): the list form appends, the single form
// replaces and lets go of what it held. Undo-logged: an undo gives back what the member held.
template <class C>
void KeepMade(C* self, std::vector<tag_t> C::*member, tag_t made)
{
    if (made == NULL_TAG)
        return;
    if (OM::UndoActive())
        OM::UndoRecord(new MadeLengthUndo<C>(self->GetObjectTag(), member, (self->*member).size()));
    (self->*member).push_back(made);
}
template <class C>
void KeepMade(C* self, tag_t C::*member, tag_t made)
{
    const tag_t held = self->*member;
    if (held == made)
        return;
    StoreKept(self, member, made);
    LetGoOfMade(self, held);
}

// What the builder takes as its own (a taken member): the list form appends, the single form replaces and lets go
// of what it held. Undo-logged as KeepMade.
template <class C>
void KeepTaken(C* self, std::vector<tag_t> C::*member, tag_t taken)
{
    if (taken == NULL_TAG || std::find((self->*member).begin(), (self->*member).end(), taken) != (self->*member).end())
        return;
    KeepMade(self, member, taken);
}
template <class C>
void KeepTaken(C* self, tag_t C::*member, tag_t taken)
{
    KeepMade(self, member, taken);
}

// A made object handed over to a store that keeps it from now on, where the host does not count its holders: the
// builder forgets it and will not delete it. Undo-logged.
template <class C>
void HandOverMade(C* self, std::vector<tag_t> C::*member, tag_t made)
{
    const std::vector<tag_t>& held = self->*member;
    if (made == NULL_TAG || std::find(held.begin(), held.end(), made) == held.end())
        return;
    std::vector<tag_t> kept;
    kept.reserve(held.size());
    std::copy_if(held.begin(), held.end(), std::back_inserter(kept), [&](tag_t t) { return t != made; });
    StoreKept(self, member, std::move(kept));
}
template <class C>
void HandOverMade(C* self, tag_t C::*member, tag_t made)
{
    if (made != NULL_TAG && self->*member == made)
        StoreKept(self, member, NULL_TAG);
}

// As Store, converting like the object manager's typed setters (OM_set_int and the like) do.
template <class T, class V>
void StoreValue(OM::Object* self, T& member, V value)
{
    Store(self, member, static_cast<T>(value));
}

// Text attribute replacement: log, create the new string, delete the old one.
MERROW_API void StoreText(OM::Object* self, char*& member, const char* text);
inline const char* Text(const char* member) { return member ? member : ""; }

// A library object going: the other live library objects that name it (a reference, owned or not, or a tag
// attribute) name nothing once it has gone, so that none goes on naming a dead object (the copy's relink, a commit
// writing the tag, a count of holders would read it). Their holders are read while it lives (the host notes who
// names it: no walk over the session); each is cleared, undo-logged, when the outermost object going ends and only
// where the object is gone by then. The roots' destruction and Destruction below hold one.
class MERROW_API Forgetting {
public:
    explicit Forgetting(OM::Object* going);
    ~Forgetting();
    Forgetting(const Forgetting&) = delete;
    Forgetting& operator=(const Forgetting&) = delete;

private:
    const OM::Object* m_outer; // the object going when this began: a base's override of the same object notes none
};

// Between a host base and the first class of the library over it (CommitEntry and the builders' roots hold it too):
// what names an object of the class is cleared once the object has gone, whatever clean-up a class adds.
template <class HostBase>
class MERROW_API Forgets : public HostBase {
public:
    void cascade_destroy() override
    {
        Forgetting forgetting(this);
        HostBase::cascade_destroy();
    }

protected:
    Forgets(int a, void* b) : HostBase(a, b) {}
};
using MethodicRoot = Forgets<OM::MethodicObject>;

// One destruction of an object whose class has a clean-up of its own; Destroy below runs it.
class MERROW_API Destruction {
public:
    // level: the class whose override of cascade_destroy() makes it.
    Destruction(OM::MethodicObject* self, const void* level);
    ~Destruction();
    Destruction(const Destruction&) = delete;
    Destruction& operator=(const Destruction&) = delete;
    // False when the object is on its way out already and this is no base's part of it.
    bool Runs() const { return m_runs; }
    // What the object made and no other holder names goes with the update (the made kept members); what the
    // object owns, then the object. The override that began the destruction does it.
    void Complete();

private:
    OM::MethodicObject* m_self;
    const void* m_level;
    Destruction* m_outer; // the one running when this one began
    Forgetting m_forgetting; // ends after m_object: what named the object is cleared once it has gone
    OM::Destruction m_object;
    bool m_runs = false;
};

template <class T>
inline constexpr char kDestroyLevel = 0;

// The body of an override of cascade_destroy() with a clean-up: the clean-up and the base destruction
// run as one destruction of the object, once, whatever its owned references and clean-ups lead back
// to. A base's override called at the end of a derived one's clean-up runs only the base's clean-up.
template <class Self, class CleanUp>
void Destroy(Self* self, CleanUp&& cleanUp)
{
    Destruction destruction(self, &kDestroyLevel<Self>);
    if (!destruction.Runs())
        return;
    cleanUp();
    destruction.Complete();
}

} // namespace merrow::glue

// ---- In a class body.

// Declares the class's registration members and its cascade_post_copy (OwnCopies); leaves the access at
// private. A class without an attribute list of its own registers no rows.
#define MERROW_OM_CLASS(C)                                                                                           \
public:                                                                                                              \
    static int& ThisClassId;                                                                                         \
    MERROW_HIDDEN static void* Create##C##Callback(void* memory, int a, void* b);                                    \
    static void* CreateCallback(void* memory, int a, void* b) { return Create##C##Callback(memory, a, b); }         \
    /* What a copy owns is its own; a class's own work on its copies goes in post_copy. */                         \
    void cascade_post_copy() override { ::merrow::glue::OwnCopies(this); }                                          \
                                                                                                                     \
private:                                                                                                             \
    template <class Self>                                                                                            \
    static std::array<::VORN::OM::ClassAttributeStruct, 0> OmRows(long)                                             \
    {                                                                                                                \
        return {};                                                                                                   \
    }                                                                                                                \
    template <class Self>                                                                                            \
    static void OmKept(::merrow::glue::KeptWalk&, ::VORN::OM::Object*, const ::VORN::OM::Object*, long)            \
    {                                                                                                                \
    }                                                                                                                \
    friend struct ::merrow::glue::Access;                                                                            \
    friend class C##Factory

// The attributes of a class, from its list: LIST(A) holds one A(type, name[, row options]) per
// attribute, in member and row order. Declares each member m_<name> with its id m_<name>AttId,
// under the access in force, and the rows the registrant takes. The ids of a class are one array,
// so that loading the library looks up one symbol for them, not one per attribute.
#define MERROW_ATTRIBUTES(LIST)                                                                                      \
    enum OmAttributeIndex : int { LIST(MERROW_ATTRIBUTE_INDEX) OmAttributeCount };                                   \
    static inline ::VORN::OM::AttributeId OmAttributeIds[OmAttributeCount];                                          \
    LIST(MERROW_MEMBER)                                                                                              \
    template <class Self>                                                                                            \
    static auto OmRows(int)                                                                                          \
    {                                                                                                                \
        return std::array{LIST(MERROW_ROW)};                                                                         \
    }                                                                                                                \
    static_assert(true)

// The data members of a class that are not attributes, each with what a copy and an undo do with it: LIST(K)
// holds one K(kind, name) per member m_<name>, kind one of merrow::glue::kept (K(read, name, Reader) for a read
// one). Beside MERROW_ATTRIBUTES, in the class's private part; members_declared fails on a member neither list
// names. Costs nothing per object or edit: an enumeration the check reads, and the walk the glue's copy, its
// refresh after a commit and the tests' KeptText run.
#define MERROW_KEPT(LIST)                                                                                            \
    enum OmKeptIndex : int { LIST(MERROW_KEPT_INDEX) OmKeptCount };                                                  \
    template <class Self>                                                                                            \
    static bool OmKept(::merrow::glue::KeptWalk& walk, ::VORN::OM::Object* object,                                  \
                       const ::VORN::OM::Object* source, int)                                                        \
    {                                                                                                                \
        if (!object) {                                                                                               \
            walk.NoteClass(false LIST(MERROW_KEPT_READS));                                                           \
            return true;                                                                                             \
        }                                                                                                            \
        Self* self = static_cast<Self*>(object);                                                                     \
        const Self* from = source ? static_cast<const Self*>(source) : self;                                         \
        LIST(MERROW_KEPT_WALK)                                                                                       \
        return true;                                                                                                 \
    }                                                                                                                \
    static_assert(true)
#define MERROW_KEPT_INDEX(kind, name, ...) OmKept_##name,
#define MERROW_KEPT_READS(kind, name, ...) || std::is_same_v<::merrow::glue::kept::kind, ::merrow::glue::kept::read>
// A read member's third argument names the class's function that reads it: `T Reader() const`.
#define MERROW_KEPT_WALK(kind, name, ...)                                                                            \
    walk.Member<::merrow::glue::kept::kind>("m_" #name, self->m_##name, from->m_##name __VA_OPT__(, [self] {        \
        ::merrow::glue::StoreKept<Self, decltype(Self::m_##name)>(self, &Self::m_##name, self->__VA_ARGS__());       \
    }));

// A registered class whose rows are the attributes a base that is not registered declares
// (with MERROW_ATTRIBUTES, in a protected or public part).
#define MERROW_ROWS_OF_BASE(Base) using Base::OmRows

// What MERROW_ATTRIBUTES makes of one list entry: its place among the ids, the member, and its row.
#define MERROW_ATTRIBUTE_INDEX(Type, name, ...) OmAttribute_##name,
#define MERROW_MEMBER(Type, name, ...)                                                                               \
    static constexpr ::VORN::OM::AttributeId& m_##name##AttId = OmAttributeIds[OmAttribute_##name];                  \
    std::type_identity_t<Type> m_##name;
#define MERROW_ROW(Type, name, ...)                                                                                  \
    ::merrow::glue::MakeRow<decltype(m_##name)>(&m_##name##AttId, "m_" #name,                                       \
                                                offsetof(Self, m_##name) __VA_OPT__(, ) __VA_ARGS__),

// ---- In a schema registrant, inside namespace VORN::CamBuilder.

// Class id and create callback.
#define MERROW_CLASS_RECORD(C)                                                                                       \
    int C##ClassId = 0;                                                                                              \
    int& C::ThisClassId = C##ClassId;                                                                                \
    void* C::Create##C##Callback(void* memory, int a, void* b)                                                       \
    {                                                                                                                \
        return memory ? static_cast<void*>(static_cast<::VORN::OM::Object*>(new (memory) C(a, b))) : nullptr;       \
    }

#define MERROW_ALLOWED(...)                                                                                          \
    ::merrow::glue::Allowed                                                                                          \
    {                                                                                                                \
        [] {                                                                                                         \
            static const char* const names[] = {__VA_ARGS__, nullptr};                                               \
            return static_cast<const char* const*>(names);                                                           \
        }()                                                                                                          \
    }
// The value lives in a static of its own, not in a template argument: clang (members_declared parses the headers
// with it) takes no floating-point template argument yet.
#define MERROW_INITIAL(value)                                                                                        \
    ::merrow::glue::Initial                                                                                          \
    {                                                                                                                \
        [] {                                                                                                         \
            static constexpr auto initial = value;                                                                   \
            return static_cast<const void*>(&initial);                                                               \
        }()                                                                                                          \
    }

// One class of a schema, for MERROW_SCHEMA.
#define MERROW_ENTRY(C, parent)                                                                                      \
    ::merrow::glue::Entry<C, ::merrow::glue::ClassFlags(#C), ::merrow::glue::HasSizeOf(#C)>(                         \
        #C, "VORN::CamBuilder::" #C, parent)

// Abstract-method stub body.
#define MERROW_ABSTRACT(C, M, classId)                                                                               \
    ::merrow::glue::RaiseAbstract(::merrow::glue::SourceName(__FILE__), __LINE__,                                    \
                                  "Attempt to invoke abstract method " #C "::" #M " on &%p of class %s",             \
                                  static_cast<const void*>(this), classId)

// Source name of the current file for ERROR_raise.
#define MERROW_FILE                                                                                                  \
    ([]() -> const char* {                                                                                           \
        static constexpr auto name =                                                                                 \
            ::merrow::glue::MakeSourceName<::merrow::glue::SourceNameLength(__FILE__)>(__FILE__);                   \
        return name.text;                                                                                            \
    }())

// The group layout of a schema, declared once in its registrant.
#define MERROW_LAYOUT(Schema, ...) constexpr ::merrow::glue::LayoutEntry Schema##Layout[] = {__VA_ARGS__}

// A class of a group schema must have the attribute count its layout declares.
#define MERROW_CHECK_LAYOUT(Schema, C)                                                                               \
    static_assert(::merrow::glue::DeclaredAttributes(Schema##Layout, #C) == ::merrow::glue::Access::Count<C>,       \
                  #C " has another attribute count than its schema declares")

// The registrant of a group schema: its classes in registration order.
#define MERROW_GROUP_SCHEMA(Schema, ...)                                                                             \
    const ::merrow::glue::SchemaRegistrant Schema##SchemaRegistrant{                                                 \
        "VORN::CamBuilder::" #Schema, Schema##Layout, {__VA_ARGS__}}

// The registrant of a schema of one class, named like the class.
#define MERROW_CLASS_SCHEMA(C, parent)                                                                               \
    const ::merrow::glue::SchemaRegistrant C##SchemaRegistrant{"VORN::CamBuilder::" #C, {}, {MERROW_ENTRY(C, parent)}}

// One factory overload: creates the object, runs the matching InitCreate and returns it.
#define MERROW_FACTORY(C, params, args)                                                                              \
    C* C##Factory::Create params                                                                                     \
    {                                                                                                                \
        return ::merrow::glue::Build<C>([&](C* object) { object->InitCreate args; });                               \
    }
