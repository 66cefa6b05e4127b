#pragma once
// Object manager of the stand-in host: classes, objects and tags, attributes, undo log.
#include "host_export.hpp"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

typedef unsigned int tag_t;
constexpr tag_t NULL_TAG = 0;

// A function attribute: the registered name and the callback.
struct OM_function_s {
    const char* name;
    void* callback;
};

// Record layouts the host shares with callers are checked field by field, so that the checks hold for either
// pointer size; the host's 64-bit figures are checked where pointers have 64 bits (HOST_POINTER_64).
#define HOST_POINTER_64 (UINTPTR_MAX > 0xFFFFFFFFu)

// The offset a member of type T takes after the first `end` bytes of a record, aligned as the compiler aligns
// members (a double on 8 bytes in 64 bits, on 4 in 32).
template <class T>
constexpr std::size_t HOST_member_after(std::size_t end)
{
    struct Probe {
        char c;
        T member;
    };
    constexpr std::size_t align = offsetof(Probe, member);
    return (end + align - 1) / align * align;
}

namespace VORN::OM {

class Object;
class MethodicObject;
class TaggedObject;

// Host error numbers of the object manager.
enum Error : int {
    ErrorIndexOutOfRange = 580100,
    ErrorUnknownClass = 580101,
    ErrorNoSizeCallback = 580102,
    ErrorBadAttribute = 580103,
    ErrorWrongType = 580104,
    ErrorBadReference = 580105,
    ErrorWrongClass = 580106,
};

// Longest variable-length array the object manager makes: a longer (or negative) length is refused
// with ErrorIndexOutOfRange, as an allocation over the memory limit would be.
constexpr int MaxArrayLength = 1 << 20;

// Data-type codes of an attribute row.
enum DataType : int {
    TypeBool = 0,
    TypeInt = 3,
    TypeReference = 4,
    TypeDouble = 6,
    TypeTag = 9,
    TypeText = 13,
    TypeFunction = 14,
    TypePointer = 15,
    TypeWideText = 16,
};
constexpr int FixedArrayType(int count, int element) { return count * 65536 + element; }
constexpr int VarArrayType(int element) { return static_cast<int>(0xffff0000u | static_cast<unsigned>(element)); }

// Flags words of an attribute row.
enum AttributeFlags : int {
    FlagPlain = 0x1,
    FlagOwnedReference = 0x804001,
    FlagHostTag = 0x404001,
    FlagTextOrArray = 0x201,
    FlagWideText = 0x201 + (1 << 28),
    FlagOwned = 0x800000,
};

// Names one attribute of a registered class; filled in at registration.
struct HOST_API AttributeId {
    AttributeId() = default;
    int index = -1;
};

// One row of a class's attribute table, in the host's layout.
struct ClassAttributeStruct {
    int* classId;
    AttributeId* attributeId;
    const char* name;
    const void* reserved0;
    const void* initialValue;
    const char* const* allowedClasses;
    const void* reserved1;
    const void* reserved2;
    const void* reserved3;
    int zero0;
    int minusOne0;
    int minusOne1;
    unsigned int schemaNumber;
    int zero1;
    int offset;
    int flags;
    int zero2;
    int dataType;
    int extra; // 65536 on references, 1 with an initial value
};
static_assert(sizeof(ClassAttributeStruct) == 9 * sizeof(void*) + 10 * sizeof(int),
              "attribute row must keep the host's layout");
#if HOST_POINTER_64
static_assert(sizeof(ClassAttributeStruct) == 112, "attribute row must keep the host's layout");
#endif

using CreateCallback = void* (*)(void* memory, int, void*);
using SizeOfCallback = int (*)();

class HOST_API ClassRegistrant {
public:
    ClassRegistrant(const char* className, int, void*, int* classIdSlot, unsigned int schemaNumber, int flags,
                    int attributeCount, ClassAttributeStruct* attributes, const char* parentName,
                    const char* schemaName, int, void*, int, CreateCallback create, SizeOfCallback sizeOf, void*,
                    void*);
    ~ClassRegistrant();
    ClassRegistrant(const ClassRegistrant&) = delete;
    ClassRegistrant& operator=(const ClassRegistrant&) = delete;
    // Releases the registration and the record's memory.
    static void Destroy(ClassRegistrant* registrant);
    int ClassId() const { return m_classId; }

private:
    int m_classId;
};

class HOST_API ObjectFactory {
public:
    // Never null: an unknown class or one without a size raises.
    static Object* CreateObject(int classId, int memoryType, void*);
};

class HOST_API Object {
public:
    virtual ~Object();
    int GetClassId() const { return m_omClassId; }
    short GetOmFlags() const { return m_omFlags; }
    tag_t GetObjectTag() const { return m_omTag; }
    // The part the object was assigned to (kelmora's HOST_set_part_of_object); null for the work part.
    tag_t GetAssignedPart() const { return m_omPart; }
    void SetAssignedPart(tag_t part) { m_omPart = part; }
    static constexpr short FlagLogged = 4;
    // Set while the object's destruction runs (OM::Destruction): what leads back to it ends there.
    static constexpr short FlagDestroying = 8;
    // Among the holders whose count of some object is kept (OM_count_referencing_top_objects): a change of
    // what it holds is told to those counts (OM::NoteHeldChanging).
    static constexpr short FlagCounted = 16;
    // Holds an object for a kind (OM_set_hold): its deletion, revival and copy are told to the holders' counts.
    static constexpr short FlagHolding = 32;
    // The object as a MethodicObject or TaggedObject, null for other objects; cheaper than a cast across
    // libraries.
    virtual MethodicObject* AsMethodicObject() { return nullptr; }
    virtual TaggedObject* AsTaggedObject() { return nullptr; }

protected:
    Object(int, void*) {}

private:
    friend struct Manager;
    friend class ObjectFactory;
    int m_omClassId = 0;
    short m_omFlags = 0;
    tag_t m_omTag = NULL_TAG;
    tag_t m_omPart = NULL_TAG;
};

class HOST_API MethodicObject : public Object {
public:
    // Destroys the objects this one owns through its references, then itself, in one Destruction.
    virtual void cascade_destroy();
    MethodicObject* AsMethodicObject() override { return this; }
    // After OM_deep_copy_object, on the copy: first post_copy, then cascade_post_copy. The copy still shares
    // with the original whatever the original owns; a class that is to own its own replaces it here.
    // OM_ask_copy_source names the original meanwhile.
    virtual void post_copy() {}
    virtual void cascade_post_copy() {}

protected:
    MethodicObject(int a, void* b) : Object(a, b) {}
};

class HOST_API StorableObject : public MethodicObject {
protected:
    StorableObject(int a, void* b) : MethodicObject(a, b) {}
};

class HOST_API TaggedObject : public StorableObject {
public:
    virtual char* ask_journal_class_name();
    virtual tag_t GetTag() const { return GetObjectTag(); }
    virtual void destroy();
    virtual void unload() {}
    virtual tag_t ask_tag() const { return GetObjectTag(); }
    virtual void dispose() { cascade_destroy(); }
    // Told by UPDATE_log_object_to_delete before the object is logged; false keeps it off the list.
    virtual bool on_logged_to_delete() { return true; }
    // 0 when the object may be deleted; otherwise the answer a test gave (HOST_set_can_delete).
    int can_delete() const;
    TaggedObject* AsTaggedObject() override { return this; }

protected:
    TaggedObject(int a, void* b) : StorableObject(a, b) {}
};

// One object's destruction, whole. While it lasts the object carries FlagDestroying, so that owned
// references and clean-ups leading back to it end there, and objects deleted without undo are freed
// only when the outermost destruction ends. An override of cascade_destroy() with a clean-up of its
// own runs the clean-up inside one:
//     OM::Destruction destruction(this);
//     if (!destruction)
//         return;               // on its way out already
//     ...                       // the clean-up
//     destruction.Complete();   // what the object owns, then the object
class HOST_API Destruction {
public:
    explicit Destruction(MethodicObject* object);
    ~Destruction();
    Destruction(const Destruction&) = delete;
    Destruction& operator=(const Destruction&) = delete;
    // False when the object's destruction runs already: there is nothing to do.
    explicit operator bool() const { return m_object != nullptr; }
    // Destroys the objects the object owns through its references, then the object.
    void Complete();

private:
    MethodicObject* m_object;
};

// A reference attribute: the target's tag, so a deleted target reads as null.
template <class T>
class Ref {
public:
    T* get() const;
    tag_t tag() const { return m_tag; }
    explicit operator bool() const { return get() != nullptr; }

private:
    tag_t m_tag = NULL_TAG;
};

// Storage of a variable-length array attribute; owned by the object manager.
struct VlaStorage {
    void* data = nullptr;
    int length = 0;
    int capacity = 0;
};

template <class T>
class Vla : public VlaStorage {
public:
    int size() const { return length; }
    const T& operator[](int i) const { return static_cast<const T*>(data)[i]; }
};

// Array of references, held as tags.
template <class T>
class RefVla : public VlaStorage {
public:
    int size() const { return length; }
    T* operator[](int i) const;
    tag_t tag(int i) const { return static_cast<const tag_t*>(data)[i]; }
};

[[noreturn]] HOST_API void ThrowIndexOutOfRange(int index, int low, int size);
// A tag whose object is gone (580105); an object that is not of the class (580106).
[[noreturn]] HOST_API void ThrowDeletedTagError(tag_t tag);
[[noreturn]] HOST_API void ThrowBadObjectError(const Object* object, int classId);
struct HOST_API VariableObject {
    [[noreturn]] static void ThrowIndexOutOfRange(const void* array, int index);
};

HOST_API bool IsSubClass(int classId, int parentClassId);
HOST_API void SetReferencedObject(Object* object, const AttributeId& att, Object* target);
HOST_API void SetReferencedObject(Object* object, const AttributeId& att, tag_t target);

struct HOST_API PointerVla {
    static void SetOneWayPointerValue(Object* object, const AttributeId& att, int index, Object* value);
    static void SetTwoWayPointerValue(Object* object, const AttributeId& att, int index, Object* value);
};
struct HOST_API TagVla {
    static void SetOneWayTagValue(Object* object, const AttributeId& att, int index, tag_t value);
    static void SetTwoWayTagValue(Object* object, const AttributeId& att, int index, tag_t value);
};

// Undo log. Entries are recorded only while a mark exists; restoring runs newest first.
class HOST_API UndoEntry {
public:
    virtual ~UndoEntry();
    virtual void Restore() = 0;

    // An undo restores entries newest first and fetches, some entries ahead, the bytes an entry's Restore
    // writes first, and later the pointer these hold at heldAt (0: none): a long undo then waits less on
    // memory. Set where the entry is made; no call per entry, so an undo of entries in the cache pays little.
    const char* fetchFrom() const { return m_fetch; }
    unsigned fetchBytes() const { return m_fetchBytes; }
    unsigned heldAt() const { return m_heldAt; }

protected:
    // What is fetched must stay readable while the entry can be restored: the object the entry restores.
    void SetFetch(const void* from, unsigned bytes, unsigned heldAt = 0)
    {
        m_fetch = static_cast<const char*>(from);
        m_fetchBytes = static_cast<std::uint16_t>(bytes < 0xffff ? bytes : 0xffff);
        m_heldAt = static_cast<std::uint16_t>(heldAt <= 0xffff ? heldAt : 0);
    }

private:
    const char* m_fetch = nullptr;
    std::uint16_t m_fetchBytes = 0;
    std::uint16_t m_heldAt = 0;
};
namespace detail {
HOST_API extern bool g_undoActive; // kept by the undo log: a mark exists and no roll-back is running
}
inline bool UndoActive() { return detail::g_undoActive; }
// Saves the object's attributes once per undo step; nothing to do without an undo mark.
HOST_API void OM__logSlow(Object* object);
inline void OM__log(Object* object)
{
    if (object && !(object->GetOmFlags() & Object::FlagLogged) && detail::g_undoActive)
        OM__logSlow(object);
}
HOST_API void UndoRecord(UndoEntry* entry); // takes ownership
namespace detail {
// Room for an undo entry among the log's snapshots, for an entry class's own operator new and delete: the log
// frees its entries newest first, so their room is reused at once instead of going back to the C heap one by one.
// Aligned to 8 bytes.
HOST_API void* AllocateUndoEntry(std::size_t bytes);
HOST_API void FreeUndoEntry(void* entry) noexcept;
} // namespace detail
HOST_API int UndoSetMark();
HOST_API bool UndoToMark(int mark);
HOST_API bool UndoDeleteToMark(int mark);
HOST_API bool UndoMarkExists(int mark);

} // namespace VORN::OM

namespace VORN::OM::detail {
// The object manager's objects by tag, read by the inline lookup below.
struct TagTable {
    Object* const* objects = nullptr;
    std::size_t size = 0;
};
HOST_API extern TagTable g_tagTable;
} // namespace VORN::OM::detail

namespace VORN::OM::detail {
// A tag is a slot of the table and, above it, how often the slot was given out before;
// a slot is reused only long after its object went, so an old tag keeps reading null.
constexpr tag_t kTagSlotBits = 24;
constexpr tag_t kTagSlotMask = (tag_t{1} << kTagSlotBits) - 1;
} // namespace VORN::OM::detail

inline VORN::OM::Object* TAG_ask_pointer_of_tag(tag_t tag)
{
    const VORN::OM::detail::TagTable& table = VORN::OM::detail::g_tagTable;
    tag_t slot = tag & VORN::OM::detail::kTagSlotMask;
    VORN::OM::Object* o = slot < table.size ? table.objects[slot] : nullptr;
    return o && o->GetObjectTag() == tag ? o : nullptr;
}
HOST_API const char* OM_ask_class_name(int classId);
HOST_API int OM_ask_class_id(const char* className); // 0 when not registered
HOST_API tag_t OM_check_tag_class(const char* file, int line, tag_t tag, int classId);
// The pointer form: null passes; an object of another class raises 580106 (a pointer that names no live object too).
HOST_API VORN::OM::Object* OM_check_ptr_class(const char* file, int line, VORN::OM::Object* object, int classId);
HOST_API void OM_delete_object(VORN::OM::Object* object);
// Whether the pointer is a live object of the manager; it need not point to one (a scan, for checks only).
HOST_API bool OM_valid_pointer(const void* pointer);
// The live object whose storage holds the address (its start, or a base or member inside it); null for none. Tells
// what an untyped pointer names without reading through it. An index by address, made again after objects came or
// went.
HOST_API VORN::OM::Object* OM_ask_object_containing(const void* address);
// Whether the live object's storage holds the address, as OM_ask_object_containing tells it, asked of one object:
// a caller that knows which objects it means need not index them all.
HOST_API bool OM_object_contains(const VORN::OM::Object* object, const void* address);

HOST_API void OM_set_int(VORN::OM::Object* object, const VORN::OM::AttributeId& att, int value);
HOST_API void OM_set_real(VORN::OM::Object* object, const VORN::OM::AttributeId& att, double value);
HOST_API void OM_set_logical(VORN::OM::Object* object, const VORN::OM::AttributeId& att, bool value);
HOST_API void OM_set_string(VORN::OM::Object* object, const VORN::OM::AttributeId& att, const char* value);
HOST_API void OM_set_tag(VORN::OM::Object* object, const VORN::OM::AttributeId& att, tag_t value);
HOST_API void OM_set_pointer(VORN::OM::Object* object, const VORN::OM::AttributeId& att, void* value);
HOST_API void OM_set_function(VORN::OM::Object* object, const VORN::OM::AttributeId& att, const OM_function_s& value);
HOST_API int OM_ask_int(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);
HOST_API double OM_ask_real(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);
HOST_API bool OM_ask_logical(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);
HOST_API const char* OM_ask_string(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);
HOST_API tag_t OM_ask_tag(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);
HOST_API void* OM_ask_pointer(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);
HOST_API int OM_ask_array_length(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);
HOST_API void OM_set_array_length(VORN::OM::Object* object, const VORN::OM::AttributeId& att, int length);
HOST_API void OM_vset_array_length(VORN::OM::Object* object, const VORN::OM::AttributeId& att, int length, int);
// Element store of a plain array attribute (ints, doubles, bools, tags).
HOST_API void OM_set_array_int(VORN::OM::Object* object, const VORN::OM::AttributeId& att, int index, int value);
HOST_API void OM_set_array_real(VORN::OM::Object* object, const VORN::OM::AttributeId& att, int index, double value);
// Moves element `from` of an array attribute to position `to`; the elements between move by one.
HOST_API void OM_reorder_elems(VORN::OM::Object* object, const VORN::OM::AttributeId& att, int from, int to);
// Removes `count` elements from position `first` on; referenced objects stay.
HOST_API void OM_remove_elems(VORN::OM::Object* object, const VORN::OM::AttributeId& att, int first, int count);

// A copy of the object: a new object of its class, in its part, with every attribute's value (texts and
// arrays copied; references, owned ones too, naming what the original names), then the copy's post_copy and
// cascade_post_copy. Null for null; a class that cannot be created raises (580102). The context is not used.
HOST_API VORN::OM::Object* OM_deep_copy_object(VORN::OM::Object* object, VORN::OM::Object* context);
// While the copy's post_copy and cascade_post_copy run: the object it is being made from (live and unchanged
// by the copy so far). Null for any other object, and once OM_deep_copy_object has returned.
HOST_API VORN::OM::Object* OM_ask_copy_source(const VORN::OM::Object* copy);
// How many live objects of the class (or of a class derived from it) hold the object: through a reference or tag
// attribute, arrays of either included, or where a host library holds tags of its own (OM_add_tag_holder: the
// parameter sets whose tag items or floor hold it, stored geometry, drive data, tool-axis records), never counting
// the object itself; each holder counts once. Only an object whose tag slot was ever stored where it counts
// (OM::NoteStoredReference) is looked for: the others answer 0 at once, whatever the session holds. An object
// held by many keeps its count between calls: a call checks only the holders noted or changed since the last,
// so it costs the same for a thousand holders as for a hundred thousand.
HOST_API int OM_count_referencing_top_objects(const VORN::OM::Object* object, int classId);
// Those objects themselves (parameter sets that hold it in items are not among them), by tag slot, in a host-heap
// array the caller frees with SM_free (null when none); returns their number. Both look only at the objects noted
// as holding the object's tag (OM::NoteStoredReference), not at every object alive.
HOST_API int OM_ask_referencing_top_objects(const VORN::OM::Object* object, int classId, VORN::OM::Object*** objects);

// The first live object of the class (or of a class derived from it), holding the object in a reference or tag
// attribute, that accept(referrer, data) accepts; null when none. Stops there: it costs what it looks at before, not
// the object's referrers whole, and suits "is there another holder" asked of an object many refer to. Asks in no
// set order and may ask of an object twice; accept must not store or drop a reference to the object.
HOST_API VORN::OM::Object* OM_find_referencing_top_object(const VORN::OM::Object* object, int classId,
                                                           bool (*accept)(VORN::OM::Object* referrer, void* data),
                                                           void* data);

// Calls visit(referrer, data) for each live object noted among the object's holders, as noted: unchecked, so one
// may hold the object no longer, or be visited twice. The cheap question of who may name an object that goes: the
// caller checks what it finds. visit must not store or drop a reference to the object.
HOST_API void OM_visit_noted_referrers(const VORN::OM::Object* object,
                                       void (*visit)(VORN::OM::Object* referrer, void* data), void* data);

// Holds: a holder object names one object it holds for a kind of its choosing (a class id, say), and the host keeps,
// for each object and kind, the live objects that hold it: "does another hold it" is answered from them, whatever
// else refers to the object. A change of hold is logged for undo as an attribute's store is; a holder deleted, or
// taken away by an undo, holds nothing until an undo brings it back; a copy (OM_deep_copy_object) holds what its
// original held. Null held lets go; a null holder does nothing.
HOST_API void OM_set_hold(VORN::OM::Object* holder, int kind, const VORN::OM::Object* held);
// The object the holder holds for the kind; null when none (or it is away).
HOST_API VORN::OM::Object* OM_ask_held(const VORN::OM::Object* holder, int kind);
// How many live objects hold the object for the kind.
HOST_API int OM_count_holders(const VORN::OM::Object* held, int kind);
// A live object but `self` that holds the object for the kind; null when none. Looks at two holders at most
// (HOST_referrer_checks counts them).
HOST_API VORN::OM::Object* OM_ask_other_holder(const VORN::OM::Object* held, int kind, const VORN::OM::Object* self);

// Object-manager strings of text attributes.
HOST_API char* OM_create_string(const char* text);
HOST_API char* OM_create_utf8_string(const char* text);
HOST_API void OM__delete_string(char* text);
HOST_API void OM__delete_utf8_string(char* text);

// Class reflection, answered from the registrations.
// The attributes of a class and of its ancestors, ancestors first, in a host-heap array the caller frees
// with SM_free (null when none); returns their number, also in *count. An unknown class raises 580101.
HOST_API int OM_ask_class_attributes(int classId, int* count, VORN::OM::AttributeId** attributes);
// The element data type of an attribute (4 for a reference and an array of references); an unknown
// attribute raises 580103.
HOST_API int OM_ask_attribute_type(const VORN::OM::AttributeId& att);
// 1 for an array attribute, with its element count in *dimension (-1 for a variable length), else 0
// (*dimension 0). An unknown attribute raises 580103.
HOST_API int OM_ask_array_description(const VORN::OM::AttributeId& att, int* dimension);
// The registered classes a reference attribute of the class may refer to, in a host-heap array the
// caller frees with SM_free (null when none); returns their number, also in *count. Names not
// registered are left out; an attribute that is no reference has none. An attribute the class does
// not have raises 580103.
HOST_API int OM_ask_pointer_classes(int classId, const VORN::OM::AttributeId& att, int* count, int** classIds);
// The object a reference attribute refers to; null when none or gone.
HOST_API VORN::OM::Object* OM_ask_referenced_object(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);

template <class T>
T* VORN::OM::Ref<T>::get() const
{
    return static_cast<T*>(TAG_ask_pointer_of_tag(m_tag));
}

template <class T>
T* VORN::OM::RefVla<T>::operator[](int i) const
{
    return static_cast<T*>(TAG_ask_pointer_of_tag(tag(i)));
}

namespace VORN::OM {
// A store of the tag where OM_count_referencing_top_objects looks, with no holder to note. Never forgotten while
// its object lives: a tag never noted is held by no reference.
HOST_API void NoteStoredTag(tag_t tag);
// Host code that writes a reference attribute of an object itself, not through SetReferencedObject or PointerVla,
// or a tag where a tag holder keeps them (OM_add_tag_holder), notes the holder with the tag, just before or after
// the write: the referrers of an object are looked for among the holders noted for its tag (null holder: as
// NoteStoredTag).
HOST_API void NoteStoredReference(const Object* holder, tag_t tag);
HOST_API void NoteCountedHolderChanging(const Object* holder);
// Host code that wrote reference or tag attributes of an object itself, not through the setters (an object filled
// in where it is made), notes every one the object then holds.
HOST_API void NoteHeldAttributes(const Object* holder);
// Host code that may drop a tag the holder holds where a tag holder keeps them (OM_add_tag_holder: an item
// cleared, rewritten or brought back by an undo) calls this first: the counts kept of the objects it held
// look at it again. One flag test for a holder no count was kept with.
inline void NoteHeldChanging(const Object* holder)
{
    if (holder->GetOmFlags() & Object::FlagCounted) [[unlikely]]
        NoteCountedHolderChanging(holder);
}
} // namespace VORN::OM

// A host library whose objects of the class (and of classes derived from it) hold tags outside their attributes
// (the items of parameter sets, an operation's floor). A class may have several, each asked. It notes each holder with the tag it stores (OM::NoteStoredReference), and
// again for each tag an undo of its own brings back; holds() tells whether the object holds the tag now, and
// noteHeld() notes every tag the object holds (called when an undo revives it). The holders count among the
// referrers (OM_count_referencing_top_objects), not among those asked for (OM_ask_referencing_top_objects).
// The class id is read where used: it may be registered after the call.
HOST_API void OM_add_tag_holder(const int* classId, bool (*holds)(const VORN::OM::Object* object, tag_t tag),
                                void (*noteHeld)(const VORN::OM::Object* object));

// Test surface.
HOST_API void HOST_reset();                       // deletes every object, drops undo marks, runs reset hooks
HOST_API void HOST_on_reset(void (*hook)());      // host libraries register their own resets
// Registers a reset hook at load, at namespace scope: HOST_RESET_HOOK([] { ... });. The flag it keeps has a
// name of its own in the unit, so that sources compiled as one unit may each register theirs.
#define HOST_RESET_HOOK(...) HOST_RESET_HOOK_NUMBERED(__COUNTER__, __VA_ARGS__)
#define HOST_RESET_HOOK_NUMBERED(n, ...) HOST_RESET_HOOK_NAMED(n, __VA_ARGS__)
#define HOST_RESET_HOOK_NAMED(n, ...) [[maybe_unused]] const bool g_hostResetHook##n = (HOST_on_reset(__VA_ARGS__), true)
HOST_API int HOST_live_object_count();
// How many times the object manager looked at a holder to tell whether it still holds an object (to count or
// ask for an object's referrers) since the host reset.
HOST_API long HOST_referrer_checks();
// What a class was registered with.
struct HOST_ClassInfo {
    std::string name, parent, schema;
    unsigned int schemaNumber;
    int flags;
    int attributeCount;
    bool hasCreate, hasSizeOf;
};
HOST_API bool HOST_class_info(int classId, HOST_ClassInfo* info); // false when not registered
// The row an attribute was registered with, null when not registered.
HOST_API const VORN::OM::ClassAttributeStruct* HOST_attribute_row(const VORN::OM::AttributeId& att);
HOST_API const VORN::OM::ClassAttributeStruct* HOST_attribute_row(int classId, const char* name);
// The class's own rows in registration order; empty when not registered.
HOST_API std::vector<const VORN::OM::ClassAttributeStruct*> HOST_class_rows(int classId);
// The live objects of the class and of the classes derived from it (0: every object), in no set order.
HOST_API std::vector<VORN::OM::Object*> HOST_live_objects(int classId);
// Read-back of what objects hold, for snapshots: every live object's tag in tag order, and every
// attribute of one object by its class's rows, ancestors first.
struct HOST_Attribute {
    std::string name;
    std::string value;       // numbers exactly (doubles in hexadecimal), texts quoted, arrays in brackets
    std::vector<tag_t> tags; // the tags it holds: references and host tags, arrays of them included
};
HOST_API std::vector<tag_t> HOST_live_tags();
// Every tag the object's reference and tag attributes hold by its class's layout, the slots the holder count reads
// (arrays whole, null tags left out), appended to *into, without text.
HOST_API void HOST_held_tags(const VORN::OM::Object* object, std::vector<tag_t>* into);
// How many times an object was made, deleted or brought back by an undo since the host reset: equal counts
// mean the same live objects.
HOST_API std::uint64_t HOST_live_changes();
HOST_API std::vector<HOST_Attribute> HOST_attributes(const VORN::OM::Object* object);
// Test surface: what the object's can_delete() answers from now on (0 takes it back); the host reset forgets it.
HOST_API void HOST_set_can_delete(tag_t object, int answer);
