#include "om.hpp"
#include "made_tags.hpp"
#include "om_classes.hpp"
#include "om_rows.hpp"
#include "om_watch.hpp"
#include "om_text.hpp"
#include "undo_log.hpp"
#include "error.hpp"
#include "memory.hpp"
#include "memory_blocks.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
// Where HOST_record_made_tags puts the tags of the objects made; null when nothing records them.
std::vector<tag_t>* g_madeTags = nullptr;
} // namespace

namespace VORN::OM {

namespace {

constexpr const char* kFile = "om";

struct alignas(64) ClassRec {
    // What creation and destruction read comes first, so an object's life touches few lines of it.
    bool live = false;
    unsigned int chainGeneration = 0;
    CreateCallback create = nullptr;
    SizeOfCallback sizeOf = nullptr;
    // What creation and destruction visit, taken from the chain, so they skip plain attributes
    // and need no attribute record.
    struct InitialSlot {
        int offset;
        int bytes;
        const void* value;
    };
    struct OwnedSlot {
        int offset;
        int count; // -1: a variable-length array
    };
    struct StorageSlot {
        int offset;
        bool text;   // else a variable-length array
        int element; // of an array: its element type
        ArrayWatch watch;
        bool reference = false; // an array of references or tags: what it holds counts among the referrers
    };
    // A reference attribute of fixed size and where an undo snapshot saves it (at).
    struct ReferenceRun {
        int offset;
        int at;
        int count;
    };
    // Plain attributes as runs of adjacent bytes. An undo snapshot saves them as a few spans, runs with
    // small gaps between them taken together (savedRuns, savedBytes in all); undo writes back the runs
    // alone, each from its place in the saved bytes (at).
    struct PlainRun {
        int offset;
        int bytes;
        int at = 0;
    };
    std::vector<InitialSlot> initialised;
    std::vector<OwnedSlot> ownedReferences;
    // Where each owned tag sits, when no owned reference is a variable-length array (else empty): a destruction
    // reads them in one pass.
    std::vector<int> ownedTagOffsets;
    std::vector<OwnedSlot> references; // every reference attribute, owned or not
    std::vector<OwnedSlot> tagAttributes; // every tag attribute: its tags hold what they name, as references do
    std::vector<ReferenceRun> fixedReferences; // references and tags of fixed size, as an undo snapshot holds them
    bool initialReferences = false;    // one of them has an initial value
    std::vector<StorageSlot> storage;
    std::vector<PlainRun> plainRuns;
    std::vector<PlainRun> savedRuns;
    int savedBytes = 0;
    int reach = 0; // the bytes of an object an undo restores lie below this

    // In the registry's name pool: the name outlives the registration.
    const char* name = "";
    const char* parentName = "";
    const char* schemaName = "";
    unsigned int schemaNumber = 0;
    int flags = 0;
    int* idSlot = nullptr;
    // The class's own attribute records, consecutive.
    int firstAttribute = 0;
    int attributeCount = 0;
    // Resolved lazily: registration order across translation units is free.
    int parent = -1;
    unsigned int parentGeneration = 0;
    std::vector<int> chainAttributes;
};

struct AttrRec {
    // What every access checks comes first.
    int classId = 0;
    int offset = 0;
    int dataType = 0;
    bool live = false;
    int flags = 0;
    AttributeId* slot = nullptr;
    // The row's own name: read only while registered, as the row is.
    const char* name = "";
    const void* initialValue = nullptr;
    const ClassAttributeStruct* row = nullptr;
    ArrayWatch watch = nullptr;
};

int elementOf(int dataType) { return dataType & 0xffff; }
int countOf(int dataType) { return (dataType >> 16) & 0xffff; }
bool isVla(int dataType) { return countOf(dataType) == 0xffff; }
bool isText(int dataType)
{
    return !isVla(dataType) && (elementOf(dataType) == TypeText || elementOf(dataType) == TypeWideText);
}

std::size_t elementSize(int element)
{
    switch (element) {
    case TypeBool:
        return sizeof(bool);
    case TypeInt:
    case TypeReference:
    case TypeTag:
        return 4;
    case TypeDouble:
        return sizeof(double);
    case TypeFunction:
        return sizeof(OM_function_s);
    default:
        return sizeof(void*);
    }
}

// Bytes a plain (non-text, non-array-storage) attribute occupies in the object.
std::size_t plainSize(int dataType)
{
    int count = countOf(dataType);
    return elementSize(elementOf(dataType)) * static_cast<std::size_t>(count ? count : 1);
}

// Names the registry keeps: copied once into blocks never given back, so that a record keeps its name after
// its registration is gone, and registering costs no allocation per name.
class NamePool {
public:
    const char* copy(std::string_view name)
    {
        const std::size_t bytes = name.size() + 1;
        if (bytes > m_left)
            grow(bytes);
        char* p = m_next;
        std::memcpy(p, name.data(), name.size());
        p[name.size()] = '\0';
        m_next += bytes;
        m_left -= bytes;
        return p;
    }
    // The copy held when it says the same (a class registered again), else a new copy.
    const char* keep(const char* held, const char* name)
    {
        if (!name)
            name = "";
        return std::strcmp(held, name) == 0 ? held : copy(name);
    }

private:
    void grow(std::size_t bytes)
    {
        const std::size_t size = std::max<std::size_t>(bytes, 8192);
        m_blocks.push_back(std::make_unique<char[]>(size));
        m_next = m_blocks.back().get();
        m_left = size;
    }
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    std::size_t m_left = 0;
};

} // namespace

struct Manager;
namespace {
// First in, first out, in a ring that only grows.
class TagQueue {
public:
    std::size_t size() const { return m_count; }
    void push_back(tag_t tag)
    {
        if (m_count == m_capacity) [[unlikely]]
            grow();
        m_ring[(m_head + m_count) & m_mask] = tag;
        ++m_count;
    }
    tag_t pop_front()
    {
        tag_t tag = m_ring[m_head];
        m_head = (m_head + 1) & m_mask;
        --m_count;
        return tag;
    }

private:
    void grow()
    {
        // Room at once for the tags a session holds back before it reuses one (Manager::kReuseAfter).
        std::vector<tag_t> ring(m_ring.empty() ? 8192 : m_ring.size() * 2);
        for (std::size_t i = 0; i < m_count; ++i)
            ring[i] = m_ring[(m_head + i) & m_mask];
        m_ring.swap(ring);
        m_capacity = m_ring.size();
        m_mask = m_capacity - 1;
        m_head = 0;
    }
    std::vector<tag_t> m_ring; // size a power of two
    std::size_t m_capacity = 0; // its size
    std::size_t m_mask = 0;     // its size less one
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};

Manager* g_manager = nullptr; // made on first use: registrations in other libraries may come first
}

struct Manager {
    Manager() { byName.reserve(1024); } // a library's classes register without rehashing
    std::vector<ClassRec> classes{1}; // id 0 is none
    int classCount = 1;               // classes.size(), without the division
    NamePool names;
    // Class ids by name (the class record's own copy), released ones included; a name is a class only while
    // its id is live.
    std::unordered_map<std::string_view, int> byName;
    // The live class of that name, 0 when none.
    int liveId(std::string_view name) const
    {
        auto it = byName.find(name);
        return it != byName.end() && classes[it->second].live ? it->second : 0;
    }
    std::vector<AttrRec> attrs;
    unsigned attrCount = 0; // attrs.size(), without the division
    unsigned int generation = 1;
    // Row per class id, a bit per class id: that class is the row's class or one of its ancestors.
    // Made whole on first need after the registrations changed; no rows until then.
    std::vector<std::uint64_t> lineageBits;
    std::size_t lineageWords = 0;
    std::size_t lineageRows = 0;
    // A slot is given out again only once kReuseAfter others were freed after it (newTag), so every session past
    // its first few thousand objects holds that many slots: the tables by slot are made that large at once, and a
    // session's first objects do not pay for their growth one doubling after another.
    static constexpr std::size_t kReuseAfter = 4096;
    static constexpr std::size_t kSteadySlots = 2 * kReuseAfter;
    std::vector<Object*> objects = [] {
        std::vector<Object*> v;
        v.reserve(kSteadySlots);
        v.push_back(nullptr);
        return v;
    }(); // by tag slot; slot 0 is none
    // The class of each slot's live object (0: none), beside objects: a walk by class reads these few bytes
    // in order instead of every object alive.
    std::vector<int> classOfSlot = [] {
        std::vector<int> v;
        v.reserve(kSteadySlots);
        v.push_back(0);
        return v;
    }();
    void place(Object* o)
    {
        const tag_t slot = o->m_omTag & detail::kTagSlotMask;
        objects[slot] = o;
        classOfSlot[slot] = o->m_omClassId;
    }
    void unplace(tag_t slot)
    {
        objects[slot] = nullptr;
        classOfSlot[slot] = 0;
    }
    // For each tag slot, the objects that may refer to its object through a reference attribute, so that
    // asking for the referrers reads these few instead of every object alive. Every live object holding the
    // slot's tag in a reference attribute is among them: each store of a reference notes its holder, and
    // so do a copy, an undo and a revival for every reference the object holds then. A list may also name
    // objects gone or no longer referring (and an object twice): it is pruned when asked and when full.
    struct Referrers {
        static constexpr std::uint32_t kInline = 4;
        tag_t tag = NULL_TAG;   // the tag of the slot's object: notes of any other tag of the slot are stale
        std::uint32_t size = 0;
        std::uint32_t capacity = kInline;
        // The last of the list, else kStored once the tag was stored where references count, else 0.
        tag_t last = NULL_TAG;
        static constexpr tag_t kStored = ~tag_t{0};
        union {
            tag_t local[kInline] = {};
            tag_t* heap;
        };
        static Referrers of(tag_t t)
        {
            Referrers r;
            r.tag = t;
            return r;
        }
        tag_t* data() { return capacity == kInline ? local : heap; }
        // Back to no referrers, for the tag given.
        void reset(tag_t t)
        {
            if (capacity != kInline) {
                delete[] heap;
                capacity = kInline;
            }
            tag = t;
            size = 0;
            last = NULL_TAG;
        }
        // After the list changed other than at its end.
        void relast() { last = size ? data()[size - 1] : (last ? kStored : NULL_TAG); }
    };
    // By slot, at least as long as objects: the records of slots not given out yet stand for their first tags.
    // Slot 0 names nothing, and its tag no tag of slot 0.
    std::vector<Referrers> referrers{Referrers::of(~tag_t{0})};
    // Counts the times a list lost a holder (pruned, dropped with its object): while it stands, every reference
    // noted is still noted, and an undo restore need not look for one to note again.
    std::uint32_t referrerRemovals = 0;
    void dropReferrers(Referrers& r, tag_t t)
    {
        if (r.size || r.last)
            ++referrerRemovals;
        if (!keptCounts.empty()) [[unlikely]]
            keptCounts.erase(static_cast<std::size_t>(&r - referrerData));
        r.reset(t);
    }
    // The count of an object held by many, kept between calls beside its list: every holder found holding it,
    // once, with its class, and the counts by class asked last. The list's entries from `seen` on and the
    // holders in `pending` (flagged FlagCounted, which told of a change) are checked at the next count, so a
    // call costs what changed since the last. Shorter lists are pruned and counted instead.
    static constexpr std::uint32_t kCountKeptFrom = 64;
    struct KeptCount {
        tag_t tag = NULL_TAG;
        std::uint32_t seen = 0;
        std::unordered_map<tag_t, int> holders;
        std::vector<tag_t> pending;
        struct ByClass {
            int classId;
            int count;
        };
        ByClass byClass[4] = {};
        int classes = 0;
        int evict = 0;
    };
    std::unordered_map<std::size_t, KeptCount> keptCounts; // by the held object's slot
    // The slots whose kept counts hold a flagged holder: nearly always one, held in the map's node itself, so that
    // a holder costs one small record here.
    struct CountedSlots {
        static constexpr std::uint32_t kNone = ~std::uint32_t{0};
        std::uint32_t first = kNone;
        std::unique_ptr<std::vector<std::uint32_t>> more;
        bool contains(std::uint32_t slot) const
        {
            return first == slot || (more && std::find(more->begin(), more->end(), slot) != more->end());
        }
        void add(std::uint32_t slot)
        {
            if (first == kNone) {
                first = slot;
                return;
            }
            if (!more)
                more = std::make_unique<std::vector<std::uint32_t>>();
            more->push_back(slot);
        }
    };
    // The slots whose kept counts hold each flagged holder (a slot may stay after the count dropped it).
    std::unordered_map<tag_t, CountedSlots> countedIn;
    long referrerChecks = 0; // HOST_referrer_checks
    KeptCount* keptOf(const Referrers& r)
    {
        auto it = keptCounts.find(static_cast<std::size_t>(&r - referrerData));
        return it != keptCounts.end() && it->second.tag == r.tag ? &it->second : nullptr;
    }
    // Before a list is compacted: its entries not yet seen wait as pending, since their order goes.
    KeptCount* unseenToPending(const Referrers& r)
    {
        KeptCount* c = keptCounts.empty() ? nullptr : keptOf(r);
        if (c) {
            const tag_t* d = const_cast<Referrers&>(r).data();
            c->pending.insert(c->pending.end(), d + std::min(c->seen, r.size), d + r.size);
            c->seen = r.size;
        }
        return c;
    }
    // What a holder flagged FlagCounted holds may change: the counts that hold it look at it again.
    [[gnu::always_inline]] void holderChanging(const Object* o)
    {
        if (o->m_omFlags & Object::FlagCounted) [[unlikely]]
            countedHolderChanging(o);
    }
    // Every entry seen. The next note of any holder goes in, even by the list's last: that one may have been
    // seen not holding, and stores the tag again.
    static void seenWhole(KeptCount& c, Referrers& r)
    {
        c.seen = r.size;
        r.last = Referrers::kStored;
    }
    void countedHolderChanging(const Object* o);
    bool recount(KeptCount& c, std::size_t slot, tag_t t);
    int countKept(Referrers& r, std::size_t slot, int classId);
    Referrers* referrerData = referrers.data(); // referrers, without the vector's indirection
    std::size_t referrerCount = referrers.size();
    [[gnu::noinline]] void growReferrers()
    {
        const std::size_t from = referrers.size();
        referrers.resize(std::max<std::size_t>(2 * from, kSteadySlots));
        for (std::size_t slot = from; slot < referrers.size(); ++slot)
            referrers[slot].tag = static_cast<tag_t>(slot);
        referrerData = referrers.data();
        referrerCount = referrers.size();
    }
    // Tags beyond the records, once stored where references count.
    std::unordered_set<tag_t> storedFarTags;
    // A store of the tag where references count, by a holder that is not an object (the items of a
    // parameter set).
    void noteStored(tag_t tag)
    {
        const std::size_t slot = tag & detail::kTagSlotMask;
        if (slot < referrerCount) [[likely]] {
            if (Referrers& r = referrerData[slot]; r.tag == tag && !r.last)
                r.last = Referrers::kStored;
            return;
        }
        storedFarTags.insert(tag);
    }
    // A store of the tag in a reference attribute of the holder.
    [[gnu::always_inline]] void noteReference(const Object* holder, tag_t tag)
    {
        const std::size_t slot = tag & detail::kTagSlotMask;
        if (slot >= referrerCount) [[unlikely]]
            return noteFar(tag);
        Referrers& r = referrerData[slot];
        const tag_t by = holder->m_omTag;
        holderChanging(holder);
        if (r.tag != tag || r.last == by)
            return;
        if (r.size == r.capacity) [[unlikely]]
            return noteInFull(r, by);
        r.last = by;
        r.data()[r.size++] = by;
    }
    // The rare cases, out of the way so that the common one keeps no frame.
    [[gnu::noinline, gnu::cold]] void noteFar(tag_t tag) { storedFarTags.insert(tag); }
    [[gnu::noinline, gnu::cold]] void noteInFull(Referrers& r, tag_t by)
    {
        makeRoom(r);
        r.last = by;
        r.data()[r.size++] = by;
    }
    // Every reference and tag attribute the object holds, noted: it came back or was copied whole.
    void noteReferences(const Object* o);
    // Whether the object holds the tag in a reference attribute.
    bool refersTo(const Object* o, tag_t tag);
    // Whether the object holds the tag in a tag attribute.
    bool holdsInTags(const Object* o, tag_t tag);
    // Classes whose objects hold tags outside their attributes (OM_add_tag_holder): their lists name them too.
    struct TagHolder {
        const int* classId;
        bool (*holds)(const Object*, tag_t);
        void (*noteHeld)(const Object*);
    };
    std::vector<TagHolder> tagHolders;
    // Each store a host library keeps for objects of the object's class (several may, each its own).
    template <class F>
    void forEachTagHolder(const Object* o, F f)
    {
        for (const TagHolder& h : tagHolders)
            if (*h.classId && isSub(o->GetClassId(), *h.classId))
                f(h);
    }
    void noteEveryHeld(const Object* o)
    {
        if (!tagHolders.empty())
            forEachTagHolder(o, [&](const TagHolder& h) { h.noteHeld(o); });
    }
    // Whether the object holds the tag in a tag attribute or where a host library keeps tags for it (never
    // counting its own tag).
    bool holdsElsewhere(const Object* o, tag_t tag)
    {
        if (o->m_omTag == tag)
            return false;
        if (holdsInTags(o, tag))
            return true;
        bool held = false;
        if (!tagHolders.empty())
            forEachTagHolder(o, [&](const TagHolder& h) { held = held || h.holds(o, tag); });
        return held;
    }
    // f(tags, count) for each attribute of the object the slots name, arrays as they stand; true stops.
    template <class F>
    void forEachSpan(const Object* o, std::vector<ClassRec::OwnedSlot> ClassRec::*slots, F f);
    // Whether an attribute of the object the slots name holds the tag.
    bool spansHold(const Object* o, std::vector<ClassRec::OwnedSlot> ClassRec::*slots, tag_t tag);
    template <class F>
    void forEachReferenceSpan(const Object* o, F f) { forEachSpan(o, &ClassRec::references, f); }
    template <class F>
    void forEachTagSpan(const Object* o, F f) { forEachSpan(o, &ClassRec::tagAttributes, f); }
    // The list of a slot in slot order, each live referrer of its tag once.
    void prune(Referrers& r);
    // A full list rid of the objects gone, then pruned when that did not free three quarters of it, and grown
    // when that did not either.
    [[gnu::noinline]] void makeRoom(Referrers& r);
    bool everStored(tag_t tag) const
    {
        const std::size_t slot = tag & detail::kTagSlotMask;
        if (slot < referrerCount && referrerData[slot].tag == tag && referrerData[slot].last)
            return true;
        return !storedFarTags.empty() && storedFarTags.count(tag);
    }
    TagQueue freeTags;                     // tags of destroyed objects, oldest first
    int liveObjects = 0;
    // Counts every change of the live objects; the address index below is made again when it moved.
    std::uint64_t liveChanges = 0;
    struct AddressRange {
        const char* begin;
        const char* end;
        Object* object;
    };
    std::vector<AddressRange> byAddress; // live objects by address, sorted
    std::uint64_t byAddressAt = ~std::uint64_t{0};
    Object* containing(const void* address);
    std::size_t extent(const Object* o); // the bytes of its storage the index by address counts
    std::vector<void (*)()> resetHooks;

    // Undo.
    struct Mark {
        int id;
        std::size_t entry;
        // The objects the step before the mark logged: they are logged again for that step once the mark goes
        // without an undo, as a commit's own mark does, so that its caller's step does not snapshot them twice.
        std::vector<tag_t> loggedBefore;
    };
    std::vector<UndoEntry*> entries;
    std::vector<Mark> marks; // in the order set, so by id: marks go only from the newest down
    int nextMark = 1;
    long marksSet = 0; // since the host reset: HOST_undo_marks_set
    std::vector<Mark>::iterator findMark(int id)
    {
        auto it = std::lower_bound(marks.begin(), marks.end(), id,
                                   [](const Mark& k, int wanted) { return k.id < wanted; });
        return it != marks.end() && it->id == id ? it : marks.end();
    }
    bool restoring = false;
    std::vector<tag_t> loggedThisStep;

    // Destructions running. An object deleted meanwhile without undo leaves its tag at once but is
    // freed only when the outermost one ends: a running cascade_destroy may still hold it.
    int destroying = 0;
    std::vector<Object*> doomed;

    // Deep copies whose hooks are running, innermost last: each copy with the object it was made from.
    struct Copying {
        const Object* copy;
        Object* source;
    };
    std::vector<Copying> copying;

    // Holds (OM_set_hold), by slot: each holder's own record, and the heads of the live holders of each held
    // object and kind, the holders linked through their records. Registering or dropping a hold allocates
    // nothing once the table covers the slot, and asking for another holder reads the held object's own head.
    struct Hold {
        tag_t holder = NULL_TAG; // the tag of the slot's holder; NULL_TAG: none
        tag_t held = NULL_TAG;
        int kind = 0;
        bool live = false;
        std::uint32_t prev = 0, next = 0; // slots of the neighbouring live holders of (held, kind)
    };
    struct HoldHead {
        tag_t held = NULL_TAG; // NULL_TAG: free
        int kind = 0;
        std::uint32_t first = 0, last = 0, count = 0;
    };
    struct HoldSlot {
        Hold hold;
        HoldHead heads[2]; // nearly always enough: more (held, kind) at one slot go to holdHeadsMore
    };
    std::vector<HoldSlot> holdSlots;
    std::unordered_map<std::uint64_t, HoldHead> holdHeadsMore;
    static std::uint64_t holdKey(tag_t held, int kind)
    {
        return std::uint64_t{held} << 32 | static_cast<std::uint32_t>(kind);
    }
    HoldSlot& holdSlot(tag_t tag)
    {
        const std::size_t slot = tag & detail::kTagSlotMask;
        if (slot >= holdSlots.size()) [[unlikely]]
            holdSlots.resize(std::max({slot + 1, objects.capacity(), holdSlots.size() * 2}));
        return holdSlots[slot];
    }
    // The hold record of the holder, null when it holds nothing.
    const Hold* holdOf(tag_t holder) const
    {
        const std::size_t slot = holder & detail::kTagSlotMask;
        return slot < holdSlots.size() && holdSlots[slot].hold.holder == holder && holder != NULL_TAG
                   ? &holdSlots[slot].hold
                   : nullptr;
    }
    HoldHead* findHead(tag_t held, int kind)
    {
        const std::size_t slot = held & detail::kTagSlotMask;
        if (slot < holdSlots.size())
            for (HoldHead& h : holdSlots[slot].heads)
                if (h.held == held && h.kind == kind)
                    return &h;
        if (holdHeadsMore.empty()) [[likely]]
            return nullptr;
        const auto it = holdHeadsMore.find(holdKey(held, kind));
        return it == holdHeadsMore.end() ? nullptr : &it->second;
    }
    const HoldHead* holdersOf(const Object* held, int kind)
    {
        const HoldHead* h = held ? findHead(held->m_omTag, kind) : nullptr;
        return h && h->count ? h : nullptr;
    }
    // The holder's record h is in holdSlots: the held object's slot must be covered already (holdSlot).
    void holdLive(tag_t holder, Hold& h)
    {
        HoldHead* head = findHead(h.held, h.kind);
        if (!head) {
            for (HoldHead& free : holdSlots[h.held & detail::kTagSlotMask].heads)
                if (free.held == NULL_TAG) {
                    head = &free;
                    break;
                }
            if (!head)
                head = &holdHeadsMore[holdKey(h.held, h.kind)];
            *head = {h.held, h.kind, 0, 0, 0};
        }
        const std::uint32_t slot = holder & detail::kTagSlotMask;
        h.prev = head->last;
        h.next = 0;
        if (head->last)
            holdSlots[head->last].hold.next = slot;
        else
            head->first = slot;
        head->last = slot;
        ++head->count;
        h.live = true;
    }
    void holdAway(Hold& h)
    {
        HoldHead* head = findHead(h.held, h.kind);
        if (h.prev)
            holdSlots[h.prev].hold.next = h.next;
        else
            head->first = h.next;
        if (h.next)
            holdSlots[h.next].hold.prev = h.prev;
        else
            head->last = h.prev;
        if (!--head->count) {
            const std::size_t slot = h.held & detail::kTagSlotMask;
            HoldHead* heads = holdSlots[slot].heads;
            if (head == &heads[0] || head == &heads[1])
                *head = {};
            else
                holdHeadsMore.erase(holdKey(h.held, h.kind));
        }
        h.prev = h.next = 0;
        h.live = false;
    }
    void setHold(Object* holder, int kind, tag_t held);
    // A holder deleted or taken away by an undo (away), brought back (back), or gone for good.
    void holderAway(const Object* o)
    {
        if (Hold& h = holdSlots[o->m_omTag & detail::kTagSlotMask].hold; h.live)
            holdAway(h);
    }
    void holderBack(const Object* o)
    {
        if (Hold& h = holdSlots[o->m_omTag & detail::kTagSlotMask].hold; !h.live)
            holdLive(o->m_omTag, h);
    }
    void holderGone(const Object* o)
    {
        holderAway(o);
        holdSlots[o->m_omTag & detail::kTagSlotMask].hold = {};
    }

    // Outlives every static destructor that may still unregister.
    [[gnu::always_inline]] static Manager& get()
    {
        if (!g_manager) [[unlikely]]
            make();
        return *g_manager;
    }
    [[gnu::noinline, gnu::cold]] static void make() { g_manager = new Manager; }

    // Every change of the marks or of the roll-back state goes through here.
    void syncUndo() { detail::g_undoActive = !marks.empty() && !restoring; }

    ClassRec& cls(int id)
    {
        if (id <= 0 || id >= classCount || !classes[id].live)
            ERROR_raise(kFile, __LINE__, ErrorUnknownClass, "Class id %d is not registered.", id);
        return classes[id];
    }

    int parentOf(int id)
    {
        ClassRec& c = classes[id];
        if (c.parentGeneration != generation) {
            c.parent = liveId(c.parentName);
            c.parentGeneration = generation;
        }
        return c.parent;
    }

    // Every attribute of a class and its ancestors, ancestors first.
    const std::vector<int>& chain(int id)
    {
        ClassRec& c = classes[id];
        if (c.chainGeneration != generation) {
            int parent = parentOf(id);
            std::vector<int> all;
            if (parent > 0 && parent != id)
                all = chain(parent);
            for (int i = 0; i < c.attributeCount; ++i)
                all.push_back(c.firstAttribute + i);
            ClassRec& again = classes[id];
            again.chainAttributes = std::move(all);
            again.initialised.clear();
            again.ownedReferences.clear();
            again.ownedTagOffsets.clear();
            again.references.clear();
            again.tagAttributes.clear();
            again.fixedReferences.clear();
            again.initialReferences = false;
            again.storage.clear();
            again.plainRuns.clear();
            for (int index : again.chainAttributes) {
                const AttrRec& a = attrs[index];
                if (a.initialValue)
                    again.initialised.push_back(
                        {a.offset, static_cast<int>(plainSize(a.dataType)), a.initialValue});
                if (elementOf(a.dataType) == TypeReference) {
                    const ClassRec::OwnedSlot slot{
                        a.offset, isVla(a.dataType) ? -1 : (countOf(a.dataType) ? countOf(a.dataType) : 1)};
                    again.references.push_back(slot);
                    if (a.flags & FlagOwned)
                        again.ownedReferences.push_back(slot);
                    if (a.initialValue)
                        again.initialReferences = true;
                }
                if (elementOf(a.dataType) == TypeTag && !(a.flags & FlagLinkOnly)) {
                    again.tagAttributes.push_back(
                        {a.offset, isVla(a.dataType) ? -1 : (countOf(a.dataType) ? countOf(a.dataType) : 1)});
                    if (a.initialValue)
                        again.initialReferences = true;
                }
                if (isText(a.dataType) || isVla(a.dataType)) {
                    again.storage.push_back({a.offset, isText(a.dataType), elementOf(a.dataType), a.watch,
                                             elementOf(a.dataType) == TypeReference ||
                                                 elementOf(a.dataType) == TypeTag});
                    continue;
                }
                auto bytes = static_cast<int>(plainSize(a.dataType));
                if (!again.plainRuns.empty() &&
                    again.plainRuns.back().offset + again.plainRuns.back().bytes == a.offset)
                    again.plainRuns.back().bytes += bytes;
                else
                    again.plainRuns.push_back({a.offset, bytes});
            }
            // A gap this small costs less to copy than another span.
            constexpr int kGap = 8;
            std::vector<ClassRec::PlainRun> sorted = again.plainRuns;
            std::sort(sorted.begin(), sorted.end(),
                      [](const ClassRec::PlainRun& x, const ClassRec::PlainRun& y) { return x.offset < y.offset; });
            again.savedRuns.clear();
            again.savedBytes = 0;
            for (const ClassRec::PlainRun& r : sorted) {
                ClassRec::PlainRun* last = again.savedRuns.empty() ? nullptr : &again.savedRuns.back();
                const int lastEnd = last ? last->offset + last->bytes : 0;
                if (last && r.offset >= lastEnd && r.offset - lastEnd <= kGap) {
                    again.savedBytes += r.offset + r.bytes - lastEnd;
                    last->bytes = r.offset + r.bytes - last->offset;
                } else {
                    again.savedRuns.push_back({r.offset, r.bytes, again.savedBytes});
                    again.savedBytes += r.bytes;
                }
            }
            again.reach = again.savedRuns.empty() ? 0 : again.savedRuns.back().offset + again.savedRuns.back().bytes;
            for (const ClassRec::StorageSlot& slot : again.storage)
                again.reach = std::max(again.reach, slot.offset + static_cast<int>(sizeof(VlaStorage)));
            for (ClassRec::PlainRun& r : again.plainRuns)
                for (const ClassRec::PlainRun& saved : again.savedRuns)
                    if (r.offset >= saved.offset && r.offset + r.bytes <= saved.offset + saved.bytes)
                        r.at = saved.at + (r.offset - saved.offset);
            std::vector<ClassRec::OwnedSlot> held = again.references;
            held.insert(held.end(), again.tagAttributes.begin(), again.tagAttributes.end());
            for (const ClassRec::OwnedSlot& slot : held)
                for (const ClassRec::PlainRun& saved : again.savedRuns)
                    if (slot.count > 0 && slot.offset >= saved.offset && slot.offset < saved.offset + saved.bytes) {
                        const int at = saved.at + (slot.offset - saved.offset);
                        auto& runs = again.fixedReferences;
                        // Adjacent references compared as one run.
                        const int tagBytes = static_cast<int>(sizeof(tag_t));
                        if (!runs.empty() && runs.back().offset + runs.back().count * tagBytes == slot.offset &&
                            runs.back().at + runs.back().count * tagBytes == at)
                            runs.back().count += slot.count;
                        else
                            runs.push_back({slot.offset, at, slot.count});
                    }
            for (const ClassRec::OwnedSlot& slot : again.ownedReferences) {
                if (slot.count < 0) {
                    again.ownedTagOffsets.clear();
                    break;
                }
                for (int i = 0; i < slot.count; ++i)
                    again.ownedTagOffsets.push_back(slot.offset + i * static_cast<int>(sizeof(tag_t)));
            }
            again.chainGeneration = generation;
        }
        return classes[id].chainAttributes;
    }

    const ClassRec& layout(int id)
    {
        if (classes[id].chainGeneration != generation)
            chain(id);
        return classes[id];
    }

    // The walk up the parents stops at a class that is gone; 256 steps guard against a cycle.
    // A class that is gone has no ancestors.
    [[gnu::noinline]] void makeLineage()
    {
        std::size_t n = classes.size();
        std::size_t words = (n + 63) / 64;
        std::vector<std::uint64_t> bits(n * words, 0);
        for (std::size_t id = 1; id < n; ++id) {
            if (!classes[id].live)
                continue;
            std::uint64_t* row = bits.data() + id * words;
            for (int at = static_cast<int>(id), depth = 0; at > 0 && depth < 256; ++depth) {
                if (at >= static_cast<int>(n))
                    break;
                row[at >> 6] |= std::uint64_t{1} << (at & 63);
                if (!classes[at].live)
                    break;
                at = parentOf(at);
            }
        }
        lineageBits = std::move(bits);
        lineageWords = words;
        lineageRows = n;
    }

    // Both ids below lineageRows.
    bool inLineage(unsigned id, unsigned ancestor) const
    {
        return (lineageBits[id * lineageWords + (ancestor >> 6)] >> (ancestor & 63)) & 1;
    }

    bool isSub(int id, int ancestor)
    {
        if (id <= 0)
            return false;
        if (id == ancestor)
            return true;
        if (ancestor <= 0)
            return false;
        if (!lineageRows) [[unlikely]]
            makeLineage();
        // Every class has its row; a class that is gone has an empty one.
        auto rows = static_cast<unsigned>(lineageRows);
        if (static_cast<unsigned>(id) >= rows || static_cast<unsigned>(ancestor) >= rows)
            return false;
        return inLineage(static_cast<unsigned>(id), static_cast<unsigned>(ancestor));
    }

    const AttrRec& attr(const Object* o, const AttributeId& att)
    {
        if (o && static_cast<unsigned>(att.index) < attrCount) [[likely]] {
            const AttrRec& a = attrs[static_cast<unsigned>(att.index)];
            auto id = static_cast<unsigned>(o->GetClassId());
            // The object's class or one of its ancestors owns the attribute: one look at the lineage.
            if (a.live && (a.classId == static_cast<int>(id) ||
                           (id < lineageRows && inLineage(id, static_cast<unsigned>(a.classId))))) [[likely]]
                return a;
        }
        return checkedAttr(o, att);
    }

    // Where the attribute sits in the object, when it is registered, of the type and of the object's
    // lineage; null otherwise, and the caller takes the checked way.
    static char* fastPlace(const Object* o, const AttributeId& att, int dataType)
    {
        const Manager* m = g_manager;
        auto index = static_cast<unsigned>(att.index);
        if (!m || !o || index >= m->attrCount)
            return nullptr;
        const AttrRec& a = m->attrs[index];
        auto id = static_cast<unsigned>(o->m_omClassId);
        if (!a.live || a.dataType != dataType ||
            (a.classId != static_cast<int>(id) &&
             !(id < m->lineageRows && m->inLineage(id, static_cast<unsigned>(a.classId)))))
            return nullptr;
        return const_cast<char*>(reinterpret_cast<const char*>(o)) + a.offset;
    }
    // The attribute, when registered and of the object's lineage; null otherwise.
    static const AttrRec* fastAttr(const Object* o, const AttributeId& att)
    {
        const Manager* m = g_manager;
        auto index = static_cast<unsigned>(att.index);
        if (!m || !o || index >= m->attrCount)
            return nullptr;
        const AttrRec& a = m->attrs[index];
        auto id = static_cast<unsigned>(o->m_omClassId);
        if (!a.live || (a.classId != static_cast<int>(id) &&
                        !(id < m->lineageRows && m->inLineage(id, static_cast<unsigned>(a.classId)))))
            return nullptr;
        return &a;
    }
    // Whether a change of the object is to be logged for undo now.
    static bool mustLog(const Object* o) { return !(o->m_omFlags & Object::FlagLogged) && detail::g_undoActive; }
    // As fastPlace, and only when the store needs no undo record.
    static char* fastStore(Object* o, const AttributeId& att, int dataType)
    {
        char* p = fastPlace(o, att, dataType);
        return p && !mustLog(o) ? p : nullptr;
    }

    [[gnu::noinline]] const AttrRec& checkedAttr(const Object* o, const AttributeId& att)
    {
        if (!o)
            ERROR_raise(kFile, __LINE__, ErrorBadAttribute, "Attribute access on a null object.");
        if (att.index < 0 || att.index >= static_cast<int>(attrs.size()) || !attrs[att.index].live)
            ERROR_raise(kFile, __LINE__, ErrorBadAttribute, "Attribute id %d is not registered.", att.index);
        const AttrRec& a = attrs[att.index];
        if (!isSub(o->GetClassId(), a.classId))
            ERROR_raise(kFile, __LINE__, ErrorBadAttribute, "Attribute %s does not belong to class %s.",
                        a.name, OM_ask_class_name(o->GetClassId()));
        return a;
    }

    static char* at(const Object* o, const AttrRec& a)
    {
        return const_cast<char*>(reinterpret_cast<const char*>(o)) + a.offset;
    }

    const AttrRec& typed(const Object* o, const AttributeId& att, int dataType)
    {
        const AttrRec& a = attr(o, att);
        if (a.dataType != dataType)
            ERROR_raise(kFile, __LINE__, ErrorWrongType, "Attribute %s has type %d, not %d.", a.name,
                        a.dataType, dataType);
        return a;
    }

    const AttrRec& array(const Object* o, const AttributeId& att)
    {
        const AttrRec& a = attr(o, att);
        if (!isVla(a.dataType))
            ERROR_raise(kFile, __LINE__, ErrorWrongType, "Attribute %s is not a variable-length array.",
                        a.name);
        return a;
    }

    void log(Object* o)
    {
        if (!o || (o->m_omFlags & Object::FlagLogged) || !UndoActive()) [[likely]]
            return;
        logNow(o);
    }

    [[gnu::noinline]] void logNow(Object* o)
    {
        UndoRecord(snapshot(o));
        o->m_omFlags |= Object::FlagLogged;
        loggedThisStep.push_back(o->m_omTag);
    }

    void newStep()
    {
        for (tag_t t : loggedThisStep)
            if (Object* o = TAG_ask_pointer_of_tag(t))
                o->m_omFlags &= static_cast<short>(~Object::FlagLogged);
        loggedThisStep.clear();
    }

    // A new step under a mark: what the step before logged, kept with the mark.
    std::vector<tag_t> endStep()
    {
        std::vector<tag_t> before;
        before.swap(loggedThisStep);
        for (tag_t t : before)
            if (Object* o = TAG_ask_pointer_of_tag(t))
                o->m_omFlags &= static_cast<short>(~Object::FlagLogged);
        return before;
    }

    // A mark deleted without an undo: the step before it goes on, with what it had logged.
    void resumeStep(const std::vector<tag_t>& loggedBefore)
    {
        for (tag_t t : loggedBefore)
            if (Object* o = TAG_ask_pointer_of_tag(t)) {
                o->m_omFlags |= Object::FlagLogged;
                loggedThisStep.push_back(t);
            }
    }

    // Back from the undo log under its own tag. A new step could not find the object to clear its
    // logged flag while it was away; it starts unlogged, or its next edits would go unrecorded.
    void revive(Object* o)
    {
        place(o);
        ++liveObjects;
        ++liveChanges;
        o->m_omFlags &= static_cast<short>(~Object::FlagLogged);
        if (o->m_omFlags & Object::FlagHolding) [[unlikely]]
            holderBack(o);
        // Pruned from the lists of what it refers to while it was away.
        noteReferences(o);
        noteEveryHeld(o);
    }

    void detach(Object* o)
    {
        holderChanging(o);
        if (o->m_omFlags & Object::FlagHolding) [[unlikely]]
            holderAway(o);
        unplace(o->m_omTag & detail::kTagSlotMask);
        --liveObjects;
        ++liveChanges;
    }

    void beginDestruction(Object* o)
    {
        o->m_omFlags |= Object::FlagDestroying;
        ++destroying;
    }
    void endDestruction(Object* o)
    {
        o->m_omFlags &= static_cast<short>(~Object::FlagDestroying);
        if (--destroying)
            return;
        // Taken one by one: a destructor may run another destruction, which frees what is left.
        while (!doomed.empty()) {
            Object* d = doomed.back();
            doomed.pop_back();
            destroyNow(d);
        }
    }

    UndoEntry* snapshot(Object* o);
    [[gnu::always_inline]] inline void freeStorage(Object* o, const ClassRec& c);
    void destroyNow(Object* o);
    // OM_delete_object of an object given.
    [[gnu::always_inline]] inline void deleteObject(Object* object);

    // A slot is reused once many others have been freed after it, with the next generation,
    // so that a stale tag would have to outlive 255 reuses of its slot to name another object.
    tag_t newTag()
    {
        if (freeTags.size() > kReuseAfter) {
            tag_t old = freeTags.pop_front();
            tag_t generation = ((old >> detail::kTagSlotBits) + 1) & 0xff;
            const tag_t tag = (generation << detail::kTagSlotBits) | (old & detail::kTagSlotMask);
            // What still holds this number from 256 generations before held another object: the new one starts
            // unreferenced.
            dropReferrers(referrers[old & detail::kTagSlotMask], tag);
            return tag;
        }
        tag_t slot = static_cast<tag_t>(objects.size());
        if (slot > detail::kTagSlotMask)
            ERROR_raise(kFile, __LINE__, ErrorBadReference, "The object manager holds too many objects.");
        objects.push_back(nullptr);
        classOfSlot.push_back(0);
        if (slot >= referrers.size()) [[unlikely]]
            growReferrers();
        detail::g_tagTable = {objects.data(), objects.size()};
        return slot;
    }
    [[gnu::always_inline]] static void resizeVla(VlaStorage& v, int element, int length);
};

bool detail::g_undoActive = false;
detail::TagTable detail::g_tagTable;

namespace {

// Blocks the undo log's snapshots are cut from, one after the other. The log frees them newest first, so a
// block serves again from its start once all it holds are gone. Blocks of the usual size an undo empties
// stay with the log for the next steps' snapshots until no mark remains: handing a 64 KiB block back to the
// C heap makes it merge every small block freed since, which cost an undo more than its own work.
class SnapshotArena {
public:
    struct Block {
        std::size_t size;
        std::size_t used;
        std::size_t live;
        Block* next; // among the spares
        char* data() { return reinterpret_cast<char*>(this + 1); }
    };

    void* allocate(std::size_t bytes, Block*& block)
    {
        bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
        if (!m_current || m_current->size - m_current->used < bytes) [[unlikely]]
            m_current = fresh(bytes);
        block = m_current;
        void* p = m_current->data() + m_current->used;
        m_current->used += bytes;
        ++m_current->live;
        return p;
    }

    void release(Block* block)
    {
        if (--block->live)
            return;
        block->used = 0;
        if (block != m_current)
            retire(block);
    }

    // Bytes of the emptied blocks kept for later snapshots.
    std::size_t spareBytes() const { return m_spareCount * (sizeof(Block) + kBlockBytes); }

    void freeSpares()
    {
        while (m_spare) {
            Block* next = m_spare->next;
            ::operator delete(m_spare);
            m_spare = next;
        }
        m_spareCount = 0;
    }

private:
    static constexpr std::size_t kAlign = alignof(std::uint64_t);
    static constexpr std::size_t kBlockBytes = 64 * 1024 - sizeof(Block);
    static_assert(sizeof(Block) % kAlign == 0);

    void retire(Block* block)
    {
        if (block->size != kBlockBytes) {
            ::operator delete(block); // a snapshot larger than a block had one of its own
            return;
        }
        block->next = m_spare;
        m_spare = block;
        ++m_spareCount;
    }

    Block* fresh(std::size_t bytes)
    {
        // The block left behind goes once its last snapshot does; an empty one goes now.
        if (m_current && m_current->live == 0)
            retire(m_current);
        m_current = nullptr;
        if (bytes <= kBlockBytes && m_spare) {
            Block* b = m_spare;
            m_spare = b->next;
            --m_spareCount;
            return b;
        }
        const std::size_t size = std::max(bytes, kBlockBytes);
        return new (::operator new(sizeof(Block) + size)) Block{size, 0, 0, nullptr};
    }

    Block* m_current = nullptr;
    Block* m_spare = nullptr;
    std::size_t m_spareCount = 0;
};

SnapshotArena& snapshotArena()
{
    static auto* arena = new SnapshotArena; // the undo log outlives static destructors
    return *arena;
}

// A restore notes the references it changes, before it writes them: each reference the object holds unchanged
// was noted when it was stored, so a reference many objects hold (their part) is not noted again by every undone
// step, and an object holding no reference that changes pays a compare of its reference slots alone.
[[gnu::always_inline]] inline void noteRestoredReferences(Manager& m, const Object* o, const tag_t* now, int held,
                                                         const char* restored, int count)
{
    for (int i = 0; i < count; ++i) {
        tag_t t;
        std::memcpy(&t, restored + i * static_cast<int>(sizeof(tag_t)), sizeof t);
        if (t != NULL_TAG && (i >= held || now[i] != t)) [[unlikely]]
            m.noteReference(o, t);
    }
}

// Saved attribute values of one object, in one block: its plain attributes as the class's saved spans,
// then each text and variable-length array as a count and its bytes. A count takes one byte unless large.
class Snapshot final : public UndoEntry {
public:
    static Snapshot* Make(Object* o)
    {
        Manager& m = Manager::get();
        const ClassRec& c = m.layout(o->GetClassId());
        const char* base = reinterpret_cast<const char*>(o);
        std::size_t size = static_cast<std::size_t>(c.savedBytes);
        for (const ClassRec::StorageSlot& s : c.storage) {
            const Stored stored = read(base, s);
            size += countBytes(stored.count) + stored.bytes;
        }
        SnapshotArena::Block* block = nullptr;
        void* memory = snapshotArena().allocate(sizeof(Snapshot) + size, block);
        auto* snapshot = new (memory) Snapshot(o, c, block, m.referrerRemovals);
        char* out = snapshot->data();
        for (const ClassRec::PlainRun& r : c.savedRuns)
            std::memcpy(out + r.at, base + r.offset, static_cast<std::size_t>(r.bytes));
        out += c.savedBytes;
        for (const ClassRec::StorageSlot& s : c.storage) {
            const Stored stored = read(base, s);
            out = writeCount(out, stored.count);
            if (stored.bytes)
                std::memcpy(out, stored.from, stored.bytes);
            out += stored.bytes;
        }
        return snapshot;
    }

    static void operator delete(Snapshot* snapshot, std::destroying_delete_t)
    {
        SnapshotArena::Block* block = snapshot->m_block;
        snapshot->~Snapshot();
        snapshotArena().release(block);
    }

    void Restore() override
    {
        Manager& m = Manager::get();
        Object* const o = object();
        const ClassRec& c = m.layout(o->GetClassId());
        const char* in = data();
        char* base = reinterpret_cast<char*>(o);
        // Every reference saved was noted, as each is when stored; only a list rid of some holder since may
        // miss one the restore brings back.
        const bool pruned = m_removals != m.referrerRemovals;
        m.holderChanging(o);
        if (pruned)
            for (const ClassRec::ReferenceRun& r : c.fixedReferences)
                noteRestoredReferences(m, o, reinterpret_cast<const tag_t*>(base + r.offset), r.count,
                                       in + r.at, r.count);
        for (const ClassRec::PlainRun& r : c.plainRuns)
            std::memcpy(base + r.offset, in + r.at, static_cast<std::size_t>(r.bytes));
        in += c.savedBytes;
        for (const ClassRec::StorageSlot& s : c.storage) {
            char* p = base + s.offset;
            std::int32_t count;
            in = readCount(in, count);
            std::size_t bytes = count > 0 ? static_cast<std::size_t>(count) * unit(s) : 0;
            if (s.text) {
                char*& text = *reinterpret_cast<char**>(p);
                // Most undone steps leave a text as it was: keep it then.
                const bool same = count >= 0 && text && std::strlen(text) == bytes && std::memcmp(text, in, bytes) == 0;
                if (!same) {
                    OM__delete_string(text);
                    text = nullptr;
                    if (count >= 0) {
                        text = static_cast<char*>(SM_alloc(bytes + 1));
                        std::memcpy(text, in, bytes);
                        text[bytes] = '\0';
                    }
                }
            } else {
                auto* v = reinterpret_cast<VlaStorage*>(p);
                if (s.reference && count > 0 && pruned)
                    noteRestoredReferences(m, o, static_cast<const tag_t*>(v->data), v->data ? v->length : 0,
                                           in, count);
                if (count < 0) {
                    if (v->data)
                        SM_free(v->data);
                    *v = VlaStorage{};
                } else {
                    m.resizeVla(*v, s.element, count);
                    if (bytes)
                        std::memcpy(v->data, in, bytes);
                }
                if (s.watch && count > 0)
                    s.watch(o);
            }
            in += bytes;
        }
    }

private:
    Snapshot(Object* o, const ClassRec& c, SnapshotArena::Block* block, std::uint32_t removals)
        : m_removals(removals), m_block(block)
    {
        // The object's lines the restore writes, then its first text, which it compares: a session's objects are
        // long out of the cache when an undo reaches them.
        SetFetch(o, static_cast<unsigned>(std::min(c.reach, kPrefetchBytes)), firstTextAt(c));
    }
    // The object is the one fetched ahead.
    Object* object() const { return const_cast<Object*>(reinterpret_cast<const Object*>(fetchFrom())); }
    static unsigned firstTextAt(const ClassRec& c)
    {
        for (const ClassRec::StorageSlot& s : c.storage)
            if (s.text)
                return static_cast<unsigned>(s.offset);
        return 0;
    }
    char* data() { return reinterpret_cast<char*>(this + 1); }
    static std::size_t unit(const ClassRec::StorageSlot& s) { return s.text ? 1 : elementSize(s.element); }

    // A text or array as saved: its count (-1: none) and its bytes.
    struct Stored {
        std::int32_t count = -1;
        std::size_t bytes = 0;
        const void* from = nullptr;
    };
    static Stored read(const char* base, const ClassRec::StorageSlot& s)
    {
        const char* p = base + s.offset;
        Stored stored;
        if (s.text) {
            if (const char* text = *reinterpret_cast<char* const*>(p)) {
                stored.bytes = std::strlen(text);
                stored.count = static_cast<std::int32_t>(stored.bytes);
                stored.from = text;
            }
        } else if (const auto* v = reinterpret_cast<const VlaStorage*>(p); v->data) {
            stored.count = v->length;
            stored.bytes = static_cast<std::size_t>(v->length) * unit(s);
            stored.from = v->data;
        }
        return stored;
    }

    // One byte holds count + 1 below kLong; else the marker and the count.
    static constexpr unsigned char kLong = 0xff;
    static std::size_t countBytes(std::int32_t count) { return count + 1 < kLong ? 1 : 1 + sizeof count; }
    static char* writeCount(char* out, std::int32_t count)
    {
        if (count + 1 < kLong) {
            *out = static_cast<char>(count + 1);
            return out + 1;
        }
        *out = static_cast<char>(kLong);
        std::memcpy(out + 1, &count, sizeof count);
        return out + 1 + sizeof count;
    }
    static const char* readCount(const char* in, std::int32_t& count)
    {
        const auto first = static_cast<unsigned char>(*in);
        if (first != kLong) {
            count = static_cast<std::int32_t>(first) - 1;
            return in + 1;
        }
        std::memcpy(&count, in + 1, sizeof count);
        return in + 1 + sizeof count;
    }

    std::uint32_t m_removals; // the manager's referrerRemovals when saved
    SnapshotArena::Block* m_block;
    static constexpr int kPrefetchBytes = 1024;
};

// An object made after a mark: undoing removes it.
class Created : public UndoEntry {
public:
    explicit Created(tag_t tag) : m_tag(tag) {}
    void Restore() override
    {
        if (Object* o = TAG_ask_pointer_of_tag(m_tag))
            Manager::get().destroyNow(o);
    }

private:
    tag_t m_tag;
};

// An object deleted after a mark stays alive, detached from its tag, while an undo can reach it.
class Deleted : public UndoEntry {
public:
    explicit Deleted(Object* o) : m_object(o) {}
    ~Deleted() override
    {
        if (m_object)
            Manager::get().destroyNow(m_object);
    }
    void Restore() override
    {
        Manager::get().revive(m_object);
        m_object = nullptr;
    }

private:
    Object* m_object;
};

} // namespace

UndoEntry* Manager::snapshot(Object* o) { return Snapshot::Make(o); }

namespace detail {
// The block an entry was cut from goes in front of it.
void* AllocateUndoEntry(std::size_t bytes)
{
    SnapshotArena::Block* block = nullptr;
    void* room = snapshotArena().allocate(sizeof(SnapshotArena::Block*) + bytes, block);
    auto* at = static_cast<SnapshotArena::Block**>(room);
    *at = block;
    return at + 1;
}
void FreeUndoEntry(void* entry) noexcept
{
    if (entry)
        snapshotArena().release(static_cast<SnapshotArena::Block**>(entry)[-1]);
}
} // namespace detail

inline void Manager::deleteObject(Object* object)
{
    if (TAG_ask_pointer_of_tag(object->m_omTag) != object)
        return; // already gone
    if (UndoActive()) {
        detach(object);
        UndoRecord(new Deleted(object));
        return;
    }
    if (destroying) {
        detach(object);
        doomed.push_back(object);
        return;
    }
    destroyNow(object);
}

inline void Manager::resizeVla(VlaStorage& v, int element, int length)
{
    std::size_t size = elementSize(element);
    if (length > v.capacity) {
        int capacity = std::max(length, v.capacity * 2);
        // SM_calloc's block, inline: a capacity is at most twice MaxArrayLength.
        const std::size_t bytes = static_cast<std::size_t>(capacity) * size;
        void* data = Memory::blocks::allocate(bytes);
        std::memset(data, 0, bytes);
        if (v.length)
            std::memcpy(data, v.data, size * static_cast<std::size_t>(v.length));
        if (v.data) // most arrays grow from none
            Memory::blocks::deallocate(v.data);
        v.data = data;
        v.capacity = capacity;
    } else if (length > v.length) {
        std::memset(static_cast<char*>(v.data) + size * static_cast<std::size_t>(v.length), 0,
                    size * static_cast<std::size_t>(length - v.length));
    }
    v.length = length;
}

inline void Manager::freeStorage(Object* o, const ClassRec& c)
{
    for (const ClassRec::StorageSlot& s : c.storage) {
        char* p = reinterpret_cast<char*>(o) + s.offset;
        // Most of these are empty: no call for them.
        if (s.text) {
            char*& text = *reinterpret_cast<char**>(p);
            if (text)
                Memory::blocks::deallocate(text); // OM__delete_string's, inline
            text = nullptr;
        } else {
            auto* v = reinterpret_cast<VlaStorage*>(p);
            if (v->data)
                Memory::blocks::deallocate(v->data);
            *v = VlaStorage{};
        }
    }
}

template <class F>
void Manager::forEachSpan(const Object* o, std::vector<ClassRec::OwnedSlot> ClassRec::*slots, F f)
{
    const char* base = reinterpret_cast<const char*>(o);
    for (const ClassRec::OwnedSlot& s : layout(o->GetClassId()).*slots) {
        const tag_t* tags = reinterpret_cast<const tag_t*>(base + s.offset);
        int n = s.count;
        if (n < 0) {
            const auto* v = reinterpret_cast<const VlaStorage*>(tags);
            tags = static_cast<const tag_t*>(v->data);
            n = tags ? v->length : 0;
        }
        if (f(tags, n))
            return;
    }
}

void Manager::noteReferences(const Object* o)
{
    auto note = [&](const tag_t* tags, int n) {
        for (int i = 0; i < n; ++i)
            if (tags[i] != NULL_TAG)
                noteReference(o, tags[i]);
        return false;
    };
    forEachReferenceSpan(o, note);
    forEachTagSpan(o, note);
}

bool Manager::holdsInTags(const Object* o, tag_t tag) { return spansHold(o, &ClassRec::tagAttributes, tag); }

bool Manager::refersTo(const Object* o, tag_t tag) { return spansHold(o, &ClassRec::references, tag); }

bool Manager::spansHold(const Object* o, std::vector<ClassRec::OwnedSlot> ClassRec::*slots, tag_t tag)
{
    bool found = false;
    forEachSpan(o, slots, [&](const tag_t* tags, int n) {
        found = std::find(tags, tags + n, tag) != tags + n;
        return found;
    });
    return found;
}

void Manager::prune(Referrers& r)
{
    unseenToPending(r);
    tag_t* d = r.data();
    std::sort(d, d + r.size, [](tag_t a, tag_t b) {
        const tag_t x = a & detail::kTagSlotMask, y = b & detail::kTagSlotMask;
        return x != y ? x < y : a < b;
    });
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < r.size; ++i) {
        if (kept && d[kept - 1] == d[i])
            continue;
        ++referrerChecks;
        if (const Object* o = TAG_ask_pointer_of_tag(d[i]); o && (refersTo(o, r.tag) || holdsElsewhere(o, r.tag)))
            d[kept++] = d[i];
    }
    if (kept != r.size)
        ++referrerRemovals;
    r.size = kept;
    r.relast();
    if (KeptCount* c = keptCounts.empty() ? nullptr : keptOf(r))
        seenWhole(*c, r);
}

void Manager::makeRoom(Referrers& r)
{
    // Most referrers are builders, many made and freed around one object: dropping those gone is cheap.
    // The table read once, not again after each store into the list.
    KeptCount* const c = unseenToPending(r);
    tag_t* d = r.data();
    Object* const* live = objects.data();
    const std::size_t slots = objects.size();
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0, n = r.size; i < n; ++i) {
        const tag_t t = d[i];
        const std::size_t slot = t & detail::kTagSlotMask;
        if (const Object* o = slot < slots ? live[slot] : nullptr; o && o->m_omTag == t)
            d[kept++] = t;
    }
    if (kept != r.size)
        ++referrerRemovals;
    r.size = kept;
    r.relast();
    if (c)
        seenWhole(*c, r);
    // Room for three times what stays, so that a pass frees at least three quarters of the list.
    if (r.size <= r.capacity / 4)
        return;
    prune(r);
    if (r.size <= r.capacity / 4)
        return;
    const std::uint32_t capacity = r.capacity * 2;
    auto* heap = new tag_t[capacity];
    std::copy(r.data(), r.data() + r.size, heap);
    if (r.capacity != Referrers::kInline)
        delete[] r.heap;
    r.heap = heap;
    r.capacity = capacity;
}

void Manager::destroyNow(Object* o)
{
    tag_t tag = o->m_omTag;
    if (objects[tag & detail::kTagSlotMask] == o) {
        unplace(tag & detail::kTagSlotMask);
        --liveObjects;
        ++liveChanges;
    }
    // Whether live or kept for undo until now, the object is gone for good: its slot may serve again.
    if (o->m_omFlags & Object::FlagCounted) [[unlikely]] {
        countedHolderChanging(o);
        countedIn.erase(tag);
    }
    if (o->m_omFlags & Object::FlagHolding) [[unlikely]]
        holderGone(o);
    freeTags.push_back(tag);
    dropReferrers(referrerData[tag & detail::kTagSlotMask], tag);
    freeStorage(o, layout(o->GetClassId()));
    o->~Object();
    Memory::blocks::deallocate(o);
}

UndoEntry::~UndoEntry() = default;

void UndoRecord(UndoEntry* entry)
{
    if (!UndoActive()) {
        delete entry;
        return;
    }
    Manager::get().entries.push_back(entry);
}

int UndoSetMark()
{
    Manager& m = Manager::get();
    std::vector<tag_t> before = m.endStep();
    int id = m.nextMark++;
    ++m.marksSet;
    m.marks.push_back({id, m.entries.size(), std::move(before)});
    m.syncUndo();
    return id;
}

void WatchArray(const AttributeId& att, ArrayWatch watch)
{
    Manager& m = Manager::get();
    if (att.index < 0 || att.index >= static_cast<int>(m.attrs.size()) || !m.attrs[att.index].live ||
        !isVla(m.attrs[att.index].dataType))
        ERROR_raise(kFile, __LINE__, ErrorBadAttribute, "Attribute id %d is no registered variable-length array.",
                    att.index);
    m.attrs[att.index].watch = watch;
    ++m.generation; // the layouts carry it
}

bool UndoMarkExists(int mark) { return Manager::get().findMark(mark) != Manager::get().marks.end(); }

// How many entries ahead of the one restored an undo fetches an entry, what it reads first and what that leads to.
constexpr std::ptrdiff_t kPrefetchEntry = 24, kPrefetch = 12, kPrefetchHeld = 4;

bool UndoToMark(int mark)
{
    Manager& m = Manager::get();
    auto it = m.findMark(mark);
    if (it == m.marks.end())
        return false;
    std::size_t keep = it->entry;
    m.marks.erase(it + 1, m.marks.end());
    m.restoring = true;
    m.syncUndo();
    // No entry is recorded while restoring, so the log stays where it is.
    UndoEntry* const* const first = m.entries.data() + keep;
    for (UndoEntry* const* last = m.entries.data() + m.entries.size(); last != first;) {
        --last;
        if (const std::ptrdiff_t left = last - first; left >= kPrefetchHeld) {
            if (left >= kPrefetchEntry)
                __builtin_prefetch(last[-kPrefetchEntry]);
            if (left >= kPrefetch) {
                const UndoEntry* ahead = last[-kPrefetch];
                // Two lines a turn; offsets, so that an entry with nothing to fetch (null, 0 bytes) makes no address.
                const char* const from = ahead->fetchFrom();
                const unsigned bytes = ahead->fetchBytes();
                unsigned at = 0;
                for (; at + 64 < bytes; at += 128) {
                    __builtin_prefetch(from + at, 1);
                    __builtin_prefetch(from + at + 64, 1);
                }
                if (at < bytes)
                    __builtin_prefetch(from + at, 1);
            }
            if (const UndoEntry* ahead = last[-kPrefetchHeld]; const unsigned at = ahead->heldAt())
                __builtin_prefetch(*reinterpret_cast<const char* const*>(ahead->fetchFrom() + at));
        }
        UndoEntry* e = *last;
        m.entries.pop_back();
        e->Restore();
        delete e;
    }
    m.restoring = false;
    m.syncUndo();
    m.newStep();
    return true;
}

bool UndoDeleteToMark(int mark)
{
    Manager& m = Manager::get();
    auto it = m.findMark(mark);
    if (it == m.marks.end())
        return false;
    if (it != m.marks.begin())
        for (auto k = m.marks.end(); k != it;)
            m.resumeStep((--k)->loggedBefore);
    m.marks.erase(it, m.marks.end());
    m.syncUndo();
    if (m.marks.empty()) {
        // No undo can reach the changes any more: release what they kept.
        std::vector<UndoEntry*> entries;
        entries.swap(m.entries);
        for (auto e = entries.rbegin(); e != entries.rend(); ++e)
            delete *e;
        snapshotArena().freeSpares();
        m.newStep();
    }
    return true;
}

// ---- classes

ClassRegistrant::ClassRegistrant(const char* className, int, void*, int* classIdSlot, unsigned int schemaNumber,
                                 int flags, int attributeCount, ClassAttributeStruct* attributes,
                                 const char* parentName, const char* schemaName, int, void*, int,
                                 CreateCallback create, SizeOfCallback sizeOf, void*, void*)
{
    Manager& m = Manager::get();
    const std::string_view name(className ? className : "");
    // A class registered again once its registration is gone (its library loaded anew) takes back its
    // id and records, so loading and unloading a library does not grow the registry.
    auto named = m.byName.find(name);
    bool again = named != m.byName.end() && !m.classes[named->second].live;
    m_classId = again ? named->second : static_cast<int>(m.classes.size());
    if (!again) {
        m.classes.emplace_back();
        m.classCount = static_cast<int>(m.classes.size());
        m.classes[m_classId].name = m.names.copy(name);
    }
    ClassRec& c = m.classes[m_classId];
    c.parentName = m.names.keep(c.parentName, parentName);
    c.schemaName = m.names.keep(c.schemaName, schemaName);
    c.schemaNumber = schemaNumber;
    c.flags = flags;
    c.idSlot = classIdSlot;
    c.create = create;
    c.sizeOf = sizeOf;
    c.live = true;
    const int count = std::max(attributeCount, 0);
    if (c.attributeCount != count) {
        // Other rows than before: fresh attribute records; the old ones stay released.
        c.firstAttribute = static_cast<int>(m.attrs.size());
        c.attributeCount = count;
        m.attrs.resize(m.attrs.size() + static_cast<std::size_t>(count));
        m.attrCount = static_cast<unsigned>(m.attrs.size());
    }
    for (int i = 0; i < count; ++i) {
        const ClassAttributeStruct& row = attributes[i];
        int index = c.firstAttribute + i;
        AttrRec& a = m.attrs[static_cast<std::size_t>(index)];
        a.classId = m_classId;
        a.slot = row.attributeId;
        a.name = row.name ? row.name : "";
        a.offset = row.offset;
        a.flags = row.flags;
        a.dataType = row.dataType;
        a.initialValue = row.initialValue;
        a.row = &row;
        a.live = true;
        if (row.attributeId)
            row.attributeId->index = index;
    }
    if (!again)
        m.byName.insert_or_assign(std::string_view(c.name), m_classId);
    if (classIdSlot)
        *classIdSlot = m_classId;
    ++m.generation;
    m.lineageRows = 0;
}

// The name keeps its entry: a later registration of that name takes the id back.
ClassRegistrant::~ClassRegistrant()
{
    Manager& m = Manager::get();
    ClassRec& c = m.classes[m_classId];
    for (int index = c.firstAttribute; index < c.firstAttribute + c.attributeCount; ++index) {
        AttrRec& a = m.attrs[static_cast<std::size_t>(index)];
        a.live = false;
        if (a.slot)
            a.slot->index = -1;
    }
    if (c.idSlot)
        *c.idSlot = 0;
    c.live = false;
    ++m.generation;
    m.lineageRows = 0;
}

void ClassRegistrant::Destroy(ClassRegistrant* registrant)
{
    if (!registrant)
        return;
    registrant->~ClassRegistrant();
    Memory::CppMemory::free(registrant);
}

Object* ObjectFactory::CreateObject(int classId, int memoryType, void* data)
{
    Manager& m = Manager::get();
    ClassRec& c = m.cls(classId);
    if (!c.sizeOf || !c.create)
        ERROR_raise(kFile, __LINE__, ErrorNoSizeCallback, "Class %s cannot be created: it has no size.",
                    c.name);
    std::size_t size = static_cast<std::size_t>(c.sizeOf());
    void* memory = Memory::blocks::allocate(size); // Memory::CppMemory's, inline
    std::memset(memory, 0, size);
    Object* o = nullptr;
    try {
        o = static_cast<Object*>(c.create(memory, memoryType, data));
    } catch (...) {
        Memory::blocks::deallocate(memory);
        throw;
    }
    o->m_omClassId = classId;
    o->m_omTag = m.newTag();
    if (g_madeTags) [[unlikely]]
        g_madeTags->push_back(o->m_omTag);
    m.place(o);
    ++m.liveObjects;
    ++m.liveChanges;
    const ClassRec& layout = m.layout(classId);
    for (const ClassRec::InitialSlot& s : layout.initialised)
        std::memcpy(reinterpret_cast<char*>(o) + s.offset, s.value, static_cast<std::size_t>(s.bytes));
    if (layout.initialReferences) [[unlikely]]
        m.noteReferences(o);
    if (UndoActive())
        UndoRecord(new Created(o->m_omTag));
    return o;
}

Object::~Object() = default;

char* TaggedObject::ask_journal_class_name() { return SM_string_copy(OM_ask_class_name(GetClassId())); }

// Owned objects go with their owner.
void TaggedObject::destroy() { cascade_destroy(); }

namespace {
// The objects a test said may not be deleted, with the answer.
std::map<tag_t, int>& cannotDelete()
{
    static auto* answers = new std::map<tag_t, int>;
    return *answers;
}
HOST_RESET_HOOK([] { cannotDelete().clear(); });
} // namespace

int TaggedObject::can_delete() const
{
    auto it = cannotDelete().find(GetObjectTag());
    return it == cannotDelete().end() ? 0 : it->second;
}

namespace {
// Tags gathered on the stack; only a long list goes to the heap.
class TagBuffer {
public:
    void push_back(tag_t tag)
    {
        if (m_count == m_capacity) [[unlikely]]
            grow();
        m_data[m_count++] = tag;
    }
    const tag_t* begin() const { return m_data; }
    const tag_t* end() const { return m_data + m_count; }

private:
    void grow()
    {
        if (m_heap.empty())
            m_heap.assign(m_inline, m_inline + m_count);
        m_heap.resize(m_heap.size() * 2);
        m_data = m_heap.data();
        m_capacity = m_heap.size();
    }
    static constexpr std::size_t kInline = 32;
    tag_t m_inline[kInline];
    tag_t* m_data = m_inline;
    std::size_t m_count = 0;
    std::size_t m_capacity = kInline;
    std::vector<tag_t> m_heap;
};
} // namespace

namespace {
// What the object owns through its references, destroyed; out of the way of the objects that own nothing.
// Destroys the child the tag names, unless it is gone or on its way out.
inline void destroyChild(tag_t t)
{
    if (Object* o = TAG_ask_pointer_of_tag(t))
        if (MethodicObject* child = o->AsMethodicObject(); child && !(child->GetOmFlags() & Object::FlagDestroying))
            child->cascade_destroy();
}

[[gnu::noinline]] void destroyOwned(MethodicObject* object, const ClassRec& c)
{
    // Copy the owned tags first: destroying a child must not disturb the walk.
    constexpr std::size_t kFew = 32;
    if (const std::size_t n = c.ownedTagOffsets.size(); n && n <= kFew) {
        tag_t owned[kFew];
        const char* base = reinterpret_cast<const char*>(object);
        for (std::size_t i = 0; i < n; ++i)
            std::memcpy(&owned[i], base + c.ownedTagOffsets[i], sizeof(tag_t));
        for (std::size_t i = 0; i < n; ++i)
            if (owned[i] != NULL_TAG)
                destroyChild(owned[i]);
        return;
    }
    TagBuffer owned;
    for (const ClassRec::OwnedSlot& s : c.ownedReferences) {
        char* p = reinterpret_cast<char*>(object) + s.offset;
        if (s.count < 0) {
            auto* v = reinterpret_cast<VlaStorage*>(p);
            for (int i = 0; i < v->length; ++i)
                owned.push_back(static_cast<tag_t*>(v->data)[i]);
        } else {
            for (int i = 0; i < s.count; ++i)
                owned.push_back(reinterpret_cast<tag_t*>(p)[i]);
        }
    }
    for (tag_t t : owned)
        destroyChild(t);
}

// Destruction::Complete of a running destruction, inline in the default cascade_destroy.
[[gnu::always_inline]] inline void completeDestruction(Manager& m, MethodicObject* object)
{
    if (const ClassRec& c = m.layout(object->GetClassId()); !c.ownedReferences.empty())
        destroyOwned(object, c);
    m.deleteObject(object);
}
} // namespace

void MethodicObject::cascade_destroy()
{
    if (Destruction destruction(this); destruction)
        completeDestruction(Manager::get(), this);
}

Destruction::Destruction(MethodicObject* object) : m_object(object)
{
    // Owned references or clean-ups may lead back to an object on its way out: it goes once.
    if (object->GetOmFlags() & Object::FlagDestroying)
        m_object = nullptr;
    else
        Manager::get().beginDestruction(object);
}

Destruction::~Destruction()
{
    if (m_object)
        Manager::get().endDestruction(m_object);
}

void Destruction::Complete()
{
    if (m_object)
        completeDestruction(Manager::get(), m_object);
}

[[noreturn]] void ThrowIndexOutOfRange(int index, int low, int size)
{
    ERROR_raise(kFile, __LINE__, ErrorIndexOutOfRange, "Index %d is out of range (%d, %d).", index, low, size);
}

void VariableObject::ThrowIndexOutOfRange(const void*, int index)
{
    ERROR_raise(kFile, __LINE__, ErrorIndexOutOfRange, "Index %d is out of range of a variable-length array.",
                index);
}

[[noreturn]] void ThrowDeletedTagError(tag_t tag)
{
    ERROR_raise(kFile, __LINE__, ErrorBadReference, "Tag %u names a deleted object.", tag);
}

[[noreturn]] void ThrowBadObjectError(const Object* object, int classId)
{
    ERROR_raise(kFile, __LINE__, ErrorWrongClass, "Object %u of class %s is no %s.", object ? object->GetObjectTag() : 0,
                object ? OM_ask_class_name(object->GetClassId()) : "", OM_ask_class_name(classId));
}

void OM__logSlow(Object* object) { Manager::get().log(object); }

bool IsSubClass(int classId, int parentClassId) { return Manager::get().isSub(classId, parentClassId); }

unsigned int ClassRegistryGeneration() { return Manager::get().generation; }

namespace {
[[gnu::noinline]] void storeReference(Object* object, const AttributeId& att, tag_t target)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.typed(object, att, TypeReference);
    m.log(object);
    m.noteReference(object, target);
    *reinterpret_cast<tag_t*>(Manager::at(object, a)) = target;
}

void storeVlaTag(Object* object, const AttributeId& att, int index, tag_t value, int element)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.array(object, att);
    if (elementOf(a.dataType) != element)
        ERROR_raise(kFile, __LINE__, ErrorWrongType, "Attribute %s does not hold %s.", a.name,
                    element == TypeTag ? "tags" : "references");
    auto* v = reinterpret_cast<VlaStorage*>(Manager::at(object, a));
    if (index < 0 || index >= v->length)
        VariableObject::ThrowIndexOutOfRange(v, index);
    m.log(object);
    m.noteReference(object, value);
    static_cast<tag_t*>(v->data)[index] = value;
}
} // namespace

namespace {
// Out of the setters' way: they keep few registers, and jump here.
[[gnu::noinline]] void noteStoredReference(const Object* holder, tag_t tag) { g_manager->noteReference(holder, tag); }
} // namespace

// A reference already held was noted when it came.
void SetReferencedObject(Object* object, const AttributeId& att, Object* target)
{
    tag_t tag = target ? target->GetObjectTag() : NULL_TAG;
    if (char* p = Manager::fastStore(object, att, TypeReference)) [[likely]] {
        tag_t& held = *reinterpret_cast<tag_t*>(p);
        if (held == tag)
            return;
        held = tag;
        return g_manager->noteReference(object, tag);
    }
    storeReference(object, att, tag);
}

void SetReferencedObject(Object* object, const AttributeId& att, tag_t target)
{
    if (target != NULL_TAG && !TAG_ask_pointer_of_tag(target))
        ERROR_raise(kFile, __LINE__, ErrorBadReference, "Tag %u names no object.", target);
    if (char* p = Manager::fastStore(object, att, TypeReference)) [[likely]] {
        tag_t& held = *reinterpret_cast<tag_t*>(p);
        if (held == target)
            return;
        held = target;
        return noteStoredReference(object, target);
    }
    storeReference(object, att, target);
}

void PointerVla::SetOneWayPointerValue(Object* object, const AttributeId& att, int index, Object* value)
{
    storeVlaTag(object, att, index, value ? value->GetObjectTag() : NULL_TAG, TypeReference);
}

void PointerVla::SetTwoWayPointerValue(Object* object, const AttributeId& att, int index, Object* value)
{
    SetOneWayPointerValue(object, att, index, value);
}

void TagVla::SetOneWayTagValue(Object* object, const AttributeId& att, int index, tag_t value)
{
    storeVlaTag(object, att, index, value, TypeTag);
}

void TagVla::SetTwoWayTagValue(Object* object, const AttributeId& att, int index, tag_t value)
{
    SetOneWayTagValue(object, att, index, value);
}

} // namespace VORN::OM

using VORN::OM::AttrRec;
using VORN::OM::Manager;
namespace OM = VORN::OM;

const char* OM_ask_class_name(int classId)
{
    Manager& m = Manager::get();
    if (classId <= 0 || classId >= static_cast<int>(m.classes.size()))
        return "";
    return m.classes[classId].name;
}

int OM_ask_class_id(const char* className)
{
    Manager& m = Manager::get();
    return m.liveId(className ? className : "");
}

tag_t OM_check_tag_class(const char* file, int line, tag_t tag, int classId)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (tag != NULL_TAG && (!o || !OM::IsSubClass(o->GetClassId(), classId)))
        ERROR_raise(file, line, OM::ErrorWrongClass, "Tag %u is not of class %s.", tag, OM_ask_class_name(classId));
    return tag;
}

OM::Object* OM_check_ptr_class(const char* file, int line, OM::Object* object, int classId)
{
    if (object && (!OM_valid_pointer(object) || !OM::IsSubClass(object->GetClassId(), classId)))
        ERROR_raise(file, line, OM::ErrorWrongClass, "Object is not of class %s.", OM_ask_class_name(classId));
    return object;
}

std::size_t OM::Manager::extent(const Object* o)
{
    const ClassRec& c = cls(o->GetClassId());
    return c.sizeOf ? static_cast<std::size_t>(c.sizeOf()) : sizeof(Object);
}

OM::Object* OM::Manager::containing(const void* address)
{
    if (byAddressAt != liveChanges) {
        byAddress.clear();
        for (Object* o : objects)
            if (o) {
                const char* begin = reinterpret_cast<const char*>(o);
                byAddress.push_back({begin, begin + extent(o), o});
            }
        std::sort(byAddress.begin(), byAddress.end(),
                  [](const AddressRange& a, const AddressRange& b) { return std::less<>{}(a.begin, b.begin); });
        byAddressAt = liveChanges;
    }
    const char* at = static_cast<const char*>(address);
    auto next = std::upper_bound(byAddress.begin(), byAddress.end(), at, [](const char* a, const AddressRange& r) {
        return std::less<>{}(a, r.begin);
    });
    if (next == byAddress.begin())
        return nullptr;
    const AddressRange& r = *(next - 1);
    return std::less<>{}(at, r.end) ? r.object : nullptr;
}

OM::Object* OM_ask_object_containing(const void* address)
{
    return address ? Manager::get().containing(address) : nullptr;
}

bool OM_object_contains(const OM::Object* object, const void* address)
{
    if (!object || !address)
        return false;
    const char* begin = reinterpret_cast<const char*>(object);
    const char* at = static_cast<const char*>(address);
    return !std::less<>{}(at, begin) && std::less<>{}(at, begin + Manager::get().extent(object));
}

bool OM_valid_pointer(const void* pointer)
{
    if (!pointer)
        return false;
    // Compared, never read: the pointer may name memory freed long ago.
    for (const OM::Object* o : Manager::get().objects)
        if (o == pointer)
            return true;
    return false;
}

void OM_delete_object(VORN::OM::Object* object)
{
    if (object)
        Manager::get().deleteObject(object);
}

namespace {
template <class T>
[[gnu::noinline]] void setPlainChecked(OM::Object* object, const OM::AttributeId& att, int dataType, T value)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.typed(object, att, dataType);
    m.log(object);
    std::memcpy(Manager::at(object, a), &value, sizeof(T));
}

template <class T>
void setPlain(OM::Object* object, const OM::AttributeId& att, int dataType, T value)
{
    if (char* p = Manager::fastStore(object, att, dataType)) [[likely]] {
        std::memcpy(p, &value, sizeof(T));
        return;
    }
    setPlainChecked(object, att, dataType, value);
}

template <class T>
[[gnu::noinline]] T askPlainChecked(const OM::Object* object, const OM::AttributeId& att, int dataType)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.typed(object, att, dataType);
    T value;
    std::memcpy(&value, Manager::at(object, a), sizeof(T));
    return value;
}

template <class T>
T askPlain(const OM::Object* object, const OM::AttributeId& att, int dataType)
{
    if (const char* p = Manager::fastPlace(object, att, dataType)) [[likely]] {
        T value;
        std::memcpy(&value, p, sizeof(T));
        return value;
    }
    return askPlainChecked<T>(object, att, dataType);
}
} // namespace

void OM_set_int(OM::Object* o, const OM::AttributeId& att, int v) { setPlain(o, att, OM::TypeInt, v); }
void OM_set_real(OM::Object* o, const OM::AttributeId& att, double v) { setPlain(o, att, OM::TypeDouble, v); }
void OM_set_logical(OM::Object* o, const OM::AttributeId& att, bool v) { setPlain(o, att, OM::TypeBool, v); }
void OM_set_tag(OM::Object* o, const OM::AttributeId& att, tag_t v)
{
    // A tag attribute holds what it names: the holder is noted, and the counts kept with it told first.
    Manager::get().holderChanging(o);
    setPlain(o, att, OM::TypeTag, v);
    if (v != NULL_TAG)
        Manager::get().noteReference(o, v);
}
void OM_set_pointer(OM::Object* o, const OM::AttributeId& att, void* v) { setPlain(o, att, OM::TypePointer, v); }
void OM_set_function(OM::Object* o, const OM::AttributeId& att, const OM_function_s& v)
{
    setPlain(o, att, OM::TypeFunction, v);
}
int OM_ask_int(const OM::Object* o, const OM::AttributeId& att) { return askPlain<int>(o, att, OM::TypeInt); }
double OM_ask_real(const OM::Object* o, const OM::AttributeId& att)
{
    return askPlain<double>(o, att, OM::TypeDouble);
}
bool OM_ask_logical(const OM::Object* o, const OM::AttributeId& att) { return askPlain<bool>(o, att, OM::TypeBool); }
tag_t OM_ask_tag(const OM::Object* o, const OM::AttributeId& att) { return askPlain<tag_t>(o, att, OM::TypeTag); }
void* OM_ask_pointer(const OM::Object* o, const OM::AttributeId& att)
{
    return askPlain<void*>(o, att, OM::TypePointer);
}

void OM_set_string(OM::Object* o, const OM::AttributeId& att, const char* value)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.attr(o, att);
    if (!OM::isText(a.dataType))
        ERROR_raise("om", __LINE__, OM::ErrorWrongType, "Attribute %s is not a text.", a.name);
    m.log(o);
    char*& text = *reinterpret_cast<char**>(Manager::at(o, a));
    char* fresh = value ? OM_create_string(value) : nullptr;
    OM__delete_string(text);
    text = fresh;
}

const char* OM_ask_string(const OM::Object* o, const OM::AttributeId& att)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.attr(o, att);
    if (!OM::isText(a.dataType))
        ERROR_raise("om", __LINE__, OM::ErrorWrongType, "Attribute %s is not a text.", a.name);
    return *reinterpret_cast<char**>(Manager::at(o, a));
}

int OM_ask_array_length(const OM::Object* o, const OM::AttributeId& att)
{
    Manager& m = Manager::get();
    return reinterpret_cast<OM::VlaStorage*>(Manager::at(o, m.array(o, att)))->length;
}

void OM_set_array_length(OM::Object* o, const OM::AttributeId& att, int length)
{
    if (length < 0)
        OM::ThrowIndexOutOfRange(length, 0, -1);
    if (length > OM::MaxArrayLength)
        OM::ThrowIndexOutOfRange(length, 0, OM::MaxArrayLength);
    Manager::get().holderChanging(o);
    if (const AttrRec* a = Manager::fastAttr(o, att); a && OM::isVla(a->dataType) && !Manager::mustLog(o)) [[likely]] {
        Manager::resizeVla(*reinterpret_cast<OM::VlaStorage*>(Manager::at(o, *a)), OM::elementOf(a->dataType),
                           length);
        if (a->watch && length > 0)
            a->watch(o);
        return;
    }
    Manager& m = Manager::get();
    const AttrRec& a = m.array(o, att);
    m.log(o);
    m.resizeVla(*reinterpret_cast<OM::VlaStorage*>(Manager::at(o, a)), OM::elementOf(a.dataType), length);
    if (a.watch && length > 0)
        a.watch(o);
}

void OM_vset_array_length(OM::Object* o, const OM::AttributeId& att, int length, int)
{
    OM_set_array_length(o, att, length);
}

namespace {
template <class T>
void setElement(OM::Object* o, const OM::AttributeId& att, int index, T value, int element)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.array(o, att);
    if (OM::elementOf(a.dataType) != element)
        ERROR_raise("om", __LINE__, OM::ErrorWrongType, "Attribute %s has another element type.", a.name);
    auto* v = reinterpret_cast<OM::VlaStorage*>(Manager::at(o, a));
    if (index < 0 || index >= v->length)
        OM::VariableObject::ThrowIndexOutOfRange(v, index);
    m.log(o);
    static_cast<T*>(v->data)[index] = value;
}
} // namespace

void OM_set_array_int(OM::Object* o, const OM::AttributeId& att, int index, int value)
{
    setElement(o, att, index, value, OM::TypeInt);
}

void OM_set_array_real(OM::Object* o, const OM::AttributeId& att, int index, double value)
{
    setElement(o, att, index, value, OM::TypeDouble);
}

void OM_reorder_elems(OM::Object* o, const OM::AttributeId& att, int from, int to)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.array(o, att);
    auto* v = reinterpret_cast<OM::VlaStorage*>(Manager::at(o, a));
    if (from < 0 || from >= v->length)
        OM::VariableObject::ThrowIndexOutOfRange(v, from);
    if (to < 0 || to >= v->length)
        OM::VariableObject::ThrowIndexOutOfRange(v, to);
    if (from == to)
        return;
    m.log(o);
    std::size_t size = OM::elementSize(OM::elementOf(a.dataType));
    char* data = static_cast<char*>(v->data);
    char moved[sizeof(OM_function_s)];
    std::memcpy(moved, data + size * static_cast<std::size_t>(from), size);
    if (from < to)
        std::memmove(data + size * static_cast<std::size_t>(from), data + size * static_cast<std::size_t>(from + 1),
                     size * static_cast<std::size_t>(to - from));
    else
        std::memmove(data + size * static_cast<std::size_t>(to + 1), data + size * static_cast<std::size_t>(to),
                     size * static_cast<std::size_t>(from - to));
    std::memcpy(data + size * static_cast<std::size_t>(to), moved, size);
}

void OM_remove_elems(OM::Object* o, const OM::AttributeId& att, int first, int count)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.array(o, att);
    auto* v = reinterpret_cast<OM::VlaStorage*>(Manager::at(o, a));
    if (first < 0 || first >= v->length)
        OM::VariableObject::ThrowIndexOutOfRange(v, first);
    if (count < 0 || count > v->length - first)
        OM::VariableObject::ThrowIndexOutOfRange(v, first + count);
    if (count == 0)
        return;
    m.log(o);
    m.holderChanging(o);
    std::size_t size = OM::elementSize(OM::elementOf(a.dataType));
    char* data = static_cast<char*>(v->data);
    std::memmove(data + size * static_cast<std::size_t>(first), data + size * static_cast<std::size_t>(first + count),
                 size * static_cast<std::size_t>(v->length - first - count));
    v->length -= count;
}

OM::Object* OM_deep_copy_object(OM::Object* object, OM::Object*)
{
    if (!object)
        return nullptr;
    Manager& m = Manager::get();
    const int classId = object->GetClassId();
    OM::Object* copy = OM::ObjectFactory::CreateObject(classId, 1, nullptr);
    const OM::ClassRec& c = m.layout(classId);
    const char* from = reinterpret_cast<const char*>(object);
    char* to = reinterpret_cast<char*>(copy);
    for (const OM::ClassRec::PlainRun& r : c.plainRuns)
        std::memcpy(to + r.offset, from + r.offset, static_cast<std::size_t>(r.bytes));
    for (const OM::ClassRec::StorageSlot& s : c.storage) {
        if (s.text) {
            const char* text = *reinterpret_cast<char* const*>(from + s.offset);
            *reinterpret_cast<char**>(to + s.offset) = text ? OM_create_string(text) : nullptr;
            continue;
        }
        const auto* source = reinterpret_cast<const OM::VlaStorage*>(from + s.offset);
        auto* target = reinterpret_cast<OM::VlaStorage*>(to + s.offset);
        if (!source->data)
            continue;
        Manager::resizeVla(*target, s.element, source->length);
        if (source->length)
            std::memcpy(target->data, source->data,
                        OM::elementSize(s.element) * static_cast<std::size_t>(source->length));
        if (s.watch && source->length > 0)
            s.watch(copy);
    }
    copy->SetAssignedPart(object->GetAssignedPart());
    if (object->GetOmFlags() & OM::Object::FlagHolding) [[unlikely]] {
        const Manager::Hold h = *m.holdOf(object->GetObjectTag());
        m.setHold(copy, h.kind, h.held);
    }
    if (!c.references.empty() || !c.tagAttributes.empty())
        m.noteReferences(copy);
    if (OM::MethodicObject* methodic = copy->AsMethodicObject()) {
        m.copying.push_back({copy, object});
        try {
            methodic->post_copy();
            methodic->cascade_post_copy();
        } catch (...) {
            m.copying.pop_back();
            // Only the copy goes: what it owns may still be the original's.
            OM_delete_object(copy);
            throw;
        }
        m.copying.pop_back();
    }
    return copy;
}

OM::Object* OM_ask_copy_source(const OM::Object* copy)
{
    if (!copy)
        return nullptr;
    const std::vector<Manager::Copying>& copying = Manager::get().copying;
    for (auto c = copying.rbegin(); c != copying.rend(); ++c)
        if (c->copy == copy)
            return c->source;
    return nullptr;
}

namespace {
// A change of hold after a mark: undoing gives the holder back what it held.
class HoldChanged final : public OM::UndoEntry {
public:
    HoldChanged(tag_t holder, int kind, tag_t held) : m_holder(holder), m_kind(kind), m_held(held) {}
    // Among the log's snapshots: a builder takes and gives back its hold under every mark.
    static void* operator new(std::size_t bytes) { return OM::detail::AllocateUndoEntry(bytes); }
    static void operator delete(void* entry) { OM::detail::FreeUndoEntry(entry); }
    void Restore() override
    {
        if (OM::Object* o = TAG_ask_pointer_of_tag(m_holder))
            Manager::get().setHold(o, m_kind, m_held);
    }

private:
    tag_t m_holder;
    int m_kind;
    tag_t m_held;
};
} // namespace

void Manager::setHold(OM::Object* holder, int kind, tag_t held)
{
    const tag_t tag = holder->m_omTag;
    const Hold* had = holdOf(tag);
    if (had ? had->held == held && had->kind == kind : held == NULL_TAG)
        return;
    if (OM::UndoActive())
        OM::UndoRecord(had ? new HoldChanged(tag, had->kind, had->held) : new HoldChanged(tag, 0, NULL_TAG));
    const bool wasHolding = had != nullptr;
    if (held != NULL_TAG)
        holdSlot(held); // may move the records: had is not read past here
    Hold& h = holdSlot(tag).hold;
    if (wasHolding && h.live)
        holdAway(h);
    if (held == NULL_TAG) {
        h = {};
        holder->m_omFlags &= static_cast<short>(~OM::Object::FlagHolding);
        return;
    }
    h = {};
    h.holder = tag;
    h.held = held;
    h.kind = kind;
    if (TAG_ask_pointer_of_tag(tag) == holder)
        holdLive(tag, h);
    holder->m_omFlags |= OM::Object::FlagHolding;
}

void OM_set_hold(OM::Object* holder, int kind, const OM::Object* held)
{
    if (holder)
        Manager::get().setHold(holder, kind, held ? held->GetObjectTag() : NULL_TAG);
}

OM::Object* OM_ask_held(const OM::Object* holder, int kind)
{
    if (!holder)
        return nullptr;
    const Manager::Hold* h = Manager::get().holdOf(holder->GetObjectTag());
    return h && h->kind == kind && h->live ? TAG_ask_pointer_of_tag(h->held) : nullptr;
}

int OM_count_holders(const OM::Object* held, int kind)
{
    const Manager::HoldHead* head = Manager::get().holdersOf(held, kind);
    return head ? static_cast<int>(head->count) : 0;
}

OM::Object* OM_ask_other_holder(const OM::Object* held, int kind, const OM::Object* self)
{
    Manager& m = Manager::get();
    const Manager::HoldHead* head = m.holdersOf(held, kind);
    if (!head)
        return nullptr;
    // Each holder is in the list once: the first or the second is not self.
    const tag_t own = self ? self->GetObjectTag() : NULL_TAG;
    std::uint32_t slot = head->first;
    for (int i = 0; slot && i < 2; ++i) {
        ++m.referrerChecks;
        if (m.holdSlots[slot].hold.holder != own)
            return TAG_ask_pointer_of_tag(m.holdSlots[slot].hold.holder);
        slot = m.holdSlots[slot].hold.next;
    }
    return nullptr;
}

void OM_add_tag_holder(const int* classId, bool (*holds)(const OM::Object*, tag_t), void (*noteHeld)(const OM::Object*))
{
    Manager::get().tagHolders.push_back({classId, holds, noteHeld});
}

namespace {
#ifndef NDEBUG
// What the referrer lists stand for: every live object, asked whether it refers to the object (through an
// attribute alone, or anywhere it holds tags).
std::vector<OM::Object*> referencingObjectsWalked(const OM::Object* object, int classId, bool anywhere)
{
    std::vector<OM::Object*> found;
    Manager& m = Manager::get();
    const tag_t tag = object->GetObjectTag();
    for (OM::Object* o : m.objects)
        if (o && m.isSub(o->GetClassId(), classId) && (m.refersTo(o, tag) || (anywhere && m.holdsElsewhere(o, tag))))
            found.push_back(o);
    return found;
}
#endif

// The live objects of the class that refer to the object, each once, in the manager's order (by tag slot):
// through a reference attribute, or also where a tag holder holds it (anywhere).
std::vector<OM::Object*> referencingObjects(const OM::Object* object, int classId, bool anywhere)
{
    std::vector<OM::Object*> found;
    if (!object)
        return found;
    Manager& m = Manager::get();
    const tag_t tag = object->GetObjectTag();
    const std::size_t slot = tag & OM::detail::kTagSlotMask;
    if (slot < m.referrers.size() && m.referrers[slot].tag == tag) {
        Manager::Referrers& r = m.referrers[slot];
        m.prune(r);
        found.reserve(r.size);
        for (std::uint32_t i = 0; i < r.size; ++i) {
            OM::Object* o = TAG_ask_pointer_of_tag(r.data()[i]);
            if (!m.isSub(o->GetClassId(), classId))
                continue;
            // The prune kept it for holding the tag somewhere; the ask wants a reference attribute.
            if (anywhere || m.refersTo(o, tag))
                found.push_back(o);
        }
    }
#ifndef NDEBUG
    if (found != referencingObjectsWalked(object, classId, anywhere)) {
        std::fprintf(stderr, "om: the referrers noted of object %u differ from those alive\n", tag);
        std::abort();
    }
#endif
    return found;
}
} // namespace

void OM::NoteStoredTag(tag_t tag) { Manager::get().noteStored(tag); }

void OM::NoteHeldAttributes(const OM::Object* holder)
{
    if (holder)
        Manager::get().noteReferences(holder);
}

void OM::NoteCountedHolderChanging(const OM::Object* holder) { Manager::get().countedHolderChanging(holder); }

void Manager::countedHolderChanging(const Object* o)
{
    const auto it = countedIn.find(o->m_omTag);
    if (it == countedIn.end()) {
        const_cast<Object*>(o)->m_omFlags &= static_cast<short>(~Object::FlagCounted);
        return;
    }
    // The slots whose counts are kept stay, whether they hold it now or not (it may come back); the others are
    // forgotten here.
    CountedSlots& slots = it->second;
    CountedSlots kept;
    auto tell = [&](std::uint32_t slot) {
        const auto k = keptCounts.find(slot);
        if (k == keptCounts.end())
            return;
        KeptCount& c = k->second;
        if (c.pending.empty() || c.pending.back() != o->m_omTag)
            c.pending.push_back(o->m_omTag);
        // Changes of many holders between two counts: counted again whole, once.
        if (c.pending.size() > 2 * c.holders.size() + 1024) {
            keptCounts.erase(k);
            return;
        }
        kept.add(slot);
    };
    if (slots.first != CountedSlots::kNone)
        tell(slots.first);
    if (slots.more)
        for (std::uint32_t slot : *slots.more)
            tell(slot);
    if (kept.first == CountedSlots::kNone) {
        countedIn.erase(it);
        const_cast<Object*>(o)->m_omFlags &= static_cast<short>(~Object::FlagCounted);
        return;
    }
    slots = std::move(kept);
}

// The holder looked at again: counted when it holds the object, else not. True when it does not: the list
// names it no longer as holding.
bool Manager::recount(KeptCount& c, std::size_t slot, tag_t t)
{
    Object* o = TAG_ask_pointer_of_tag(t);
    ++referrerChecks;
    const bool holding = o && (refersTo(o, c.tag) || holdsElsewhere(o, c.tag));
    if (o) {
        // Told of its next change, holding or not.
        o->m_omFlags |= Object::FlagCounted;
        CountedSlots& slots = countedIn[t];
        if (!slots.contains(static_cast<std::uint32_t>(slot)))
            slots.add(static_cast<std::uint32_t>(slot));
    }
    const auto h = c.holders.find(t);
    if (holding == (h != c.holders.end()))
        return !holding;
    int cls;
    int delta;
    if (holding) {
        cls = o->GetClassId();
        delta = 1;
        c.holders.emplace(t, cls);
    } else {
        cls = h->second;
        delta = -1;
        c.holders.erase(h);
    }
    for (int i = 0; i < c.classes; ++i)
        if (isSub(cls, c.byClass[i].classId))
            c.byClass[i].count += delta;
    return !holding;
}

int Manager::countKept(Referrers& r, std::size_t slot, int classId)
{
    KeptCount& c = keptCounts[slot];
    if (c.tag != r.tag) {
        c = KeptCount();
        c.tag = r.tag;
    }
    const tag_t* d = r.data();
    bool dropped = false;
    for (; c.seen < r.size; ++c.seen)
        dropped |= recount(c, slot, d[c.seen]);
    // Recounting may flag a holder, never push to this list: read by index all the same.
    for (std::size_t i = 0; i < c.pending.size(); ++i)
        dropped |= recount(c, slot, c.pending[i]);
    c.pending.clear();
    seenWhole(c, r);
    // A holder seen not holding counts as one the list lost: an undo that brings its reference back notes it.
    if (dropped)
        ++referrerRemovals;
    for (int i = 0; i < c.classes; ++i)
        if (c.byClass[i].classId == classId)
            return c.byClass[i].count;
    int count = 0;
    for (const auto& [holder, cls] : c.holders)
        count += isSub(cls, classId);
    const int at = c.classes < 4 ? c.classes++ : (c.evict++ & 3);
    c.byClass[at] = {classId, count};
    return count;
}

void OM::NoteStoredReference(const OM::Object* holder, tag_t tag)
{
    if (holder)
        Manager::get().noteReference(holder, tag);
    else
        Manager::get().noteStored(tag);
}

int OM_count_referencing_top_objects(const OM::Object* object, int classId)
{
    if (!object || !Manager::get().everStored(object->GetObjectTag()))
        return 0;
    Manager& m = Manager::get();
    const tag_t tag = object->GetObjectTag();
    const std::size_t slot = tag & OM::detail::kTagSlotMask;
    if (slot < m.referrerCount && m.referrerData[slot].tag == tag) {
        Manager::Referrers& r = m.referrerData[slot];
        if (r.size >= Manager::kCountKeptFrom || (!m.keptCounts.empty() && m.keptOf(r))) {
            const int count = m.countKept(r, slot, classId);
#ifndef NDEBUG
            if (static_cast<std::size_t>(count) != referencingObjectsWalked(object, classId, true).size()) {
                std::fprintf(stderr, "om: the count kept of object %u differs from the holders alive\n", tag);
                std::abort();
            }
#endif
            return count;
        }
    }
    return static_cast<int>(referencingObjects(object, classId, true).size());
}

int OM_ask_referencing_top_objects(const OM::Object* object, int classId, OM::Object*** objects)
{
    std::vector<OM::Object*> found = referencingObjects(object, classId, false);
    *objects = nullptr;
    if (!found.empty()) {
        *objects = static_cast<OM::Object**>(SM_alloc(found.size() * sizeof(OM::Object*)));
        std::copy(found.begin(), found.end(), *objects);
    }
    return static_cast<int>(found.size());
}

OM::Object* OM_find_referencing_top_object(const OM::Object* object, int classId,
                                           bool (*accept)(OM::Object* referrer, void* data), void* data)
{
    if (!object)
        return nullptr;
    Manager& m = Manager::get();
    const tag_t tag = object->GetObjectTag();
    const std::size_t slot = tag & OM::detail::kTagSlotMask;
    if (slot >= m.referrerCount || m.referrerData[slot].tag != tag)
        return nullptr;
#ifndef NDEBUG
    {
        // Every live referrer is noted: the walk's are all in the list.
        const Manager::Referrers& r = m.referrerData[slot];
        const tag_t* d = const_cast<Manager::Referrers&>(r).data();
        for (const OM::Object* o : referencingObjectsWalked(object, classId, false))
            if (std::find(d, d + r.size, o->GetObjectTag()) == d + r.size) {
                std::fprintf(stderr, "om: the referrers noted of object %u differ from those alive\n", tag);
                std::abort();
            }
    }
#endif
    // The list as it stands, neither sorted nor pruned: a walk to the first accepted, skipping what is gone or
    // holds the tag no longer. Read by index, as accept may note references elsewhere.
    for (std::uint32_t i = 0; i < m.referrerData[slot].size; ++i) {
        OM::Object* o = TAG_ask_pointer_of_tag(m.referrerData[slot].data()[i]);
        if (!o || !m.isSub(o->GetClassId(), classId))
            continue;
        ++m.referrerChecks;
        if ((m.refersTo(o, tag) || m.holdsInTags(o, tag)) && accept(o, data))
            return o;
    }
    return nullptr;
}

namespace {
[[gnu::noinline]] void visitNotedReferrers(Manager& m, std::size_t slot, void (*visit)(OM::Object* referrer, void* data),
                                           void* data)
{
    // Read by index: visit may note references elsewhere.
    for (std::uint32_t i = 0; i < m.referrerData[slot].size; ++i)
        if (OM::Object* o = TAG_ask_pointer_of_tag(m.referrerData[slot].data()[i]))
            visit(o, data);
}
} // namespace

void OM_visit_noted_referrers(const OM::Object* object, void (*visit)(OM::Object* referrer, void* data), void* data)
{
    // No manager yet: nothing was noted. Every call below is the last, so the common case keeps no frame.
    Manager* const m = OM::g_manager;
    if (!object || !m)
        return;
    const tag_t tag = object->GetObjectTag();
    const std::size_t slot = tag & OM::detail::kTagSlotMask;
    if (slot >= m->referrerCount)
        return;
    Manager::Referrers& r = m->referrerData[slot];
    if (r.tag != tag || r.size == 0)
        return;
    // Most objects that go are named by one holder, their owner.
    if (r.size == 1) [[likely]] {
        if (OM::Object* o = TAG_ask_pointer_of_tag(r.data()[0]))
            return visit(o, data);
        return;
    }
    return visitNotedReferrers(*m, slot, visit, data);
}

char* OM_create_string(const char* text) { return SM_string_copy(text ? text : ""); }
char* OM_create_utf8_string(const char* text) { return OM_create_string(text); }
void OM__delete_string(char* text) { SM_free(text); }
void OM__delete_utf8_string(char* text) { SM_free(text); }

void HOST_on_reset(void (*hook)()) { Manager::get().resetHooks.push_back(hook); }

void HOST_reset()
{
    g_madeTags = nullptr;
    Manager& m = Manager::get();
    // Drop undo state first so that deletions below are final.
    m.marks.clear();
    m.marksSet = 0;
    m.syncUndo();
    m.copying.clear();
    std::vector<OM::UndoEntry*> entries;
    entries.swap(m.entries);
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        delete *e;
    OM::snapshotArena().freeSpares();
    m.newStep();
    for (void (*hook)() : m.resetHooks)
        hook();
    for (std::size_t t = m.objects.size(); t-- > 1;)
        if (OM::Object* o = m.objects[t])
            m.destroyNow(o);
    // Tags start again from the first, as in a new session, so that what a test makes (and a seed of the
    // random program does) cannot depend on what ran before it. Not while a destruction still holds
    // objects with tags of their own.
    if (m.destroying == 0) {
        m.objects.assign(1, nullptr);
        m.classOfSlot.assign(1, 0);
        for (Manager::Referrers& r : m.referrers)
            m.dropReferrers(r, NULL_TAG);
        m.referrers.assign(1, Manager::Referrers::of(~tag_t{0}));
        m.referrerData = m.referrers.data();
        m.referrerCount = m.referrers.size();
        m.storedFarTags.clear();
        m.keptCounts.clear();
        m.countedIn.clear();
        m.holdSlots.clear();
        m.holdHeadsMore.clear();
        m.referrerChecks = 0;
        m.freeTags = {};
        OM::detail::g_tagTable = {m.objects.data(), m.objects.size()};
    }
}

int HOST_live_object_count() { return Manager::get().liveObjects; }

long HOST_referrer_checks() { return Manager::get().referrerChecks; }

long HOST_undo_spare_bytes() { return static_cast<long>(OM::snapshotArena().spareBytes()); }

long HOST_undo_marks_set() { return Manager::get().marksSet; }

bool HOST_class_info(int classId, HOST_ClassInfo* info)
{
    Manager& m = Manager::get();
    if (classId <= 0 || classId >= static_cast<int>(m.classes.size()) || !m.classes[classId].live)
        return false;
    const OM::ClassRec& c = m.classes[classId];
    *info = {c.name, c.parentName, c.schemaName, c.schemaNumber, c.flags, c.attributeCount,
             c.create != nullptr, c.sizeOf != nullptr};
    return true;
}

const VORN::OM::ClassAttributeStruct* HOST_attribute_row(const VORN::OM::AttributeId& att)
{
    Manager& m = Manager::get();
    if (att.index < 0 || att.index >= static_cast<int>(m.attrs.size()) || !m.attrs[att.index].live)
        return nullptr;
    return m.attrs[att.index].row;
}

const VORN::OM::ClassAttributeStruct* HOST_attribute_row(int classId, const char* name)
{
    Manager& m = Manager::get();
    if (classId <= 0 || classId >= static_cast<int>(m.classes.size()) || !m.classes[classId].live)
        return nullptr;
    const OM::ClassRec& c = m.classes[classId];
    for (int index = c.firstAttribute; name && index < c.firstAttribute + c.attributeCount; ++index)
        if (std::strcmp(m.attrs[static_cast<std::size_t>(index)].name, name) == 0)
            return m.attrs[static_cast<std::size_t>(index)].row;
    return nullptr;
}

std::vector<const VORN::OM::ClassAttributeStruct*> HOST_class_rows(int classId)
{
    Manager& m = Manager::get();
    std::vector<const VORN::OM::ClassAttributeStruct*> rows;
    if (classId > 0 && classId < static_cast<int>(m.classes.size()) && m.classes[classId].live)
        for (int index = m.classes[classId].firstAttribute,
                 end = index + m.classes[classId].attributeCount;
             index < end; ++index)
            rows.push_back(m.attrs[static_cast<std::size_t>(index)].row);
    return rows;
}

std::vector<OM::Object*> HOST_live_objects(int classId)
{
    Manager& m = Manager::get();
    std::vector<OM::Object*> objects;
    const int* ids = m.classOfSlot.data();
    const std::size_t slots = m.classOfSlot.size();
    int last = 0; // the class asked about last, and the answer: neighbours are often of one class
    bool lastTaken = false;
    for (std::size_t slot = 1; slot < slots; ++slot) {
        const int id = ids[slot];
        if (!id)
            continue;
        if (id != last) {
            last = id;
            lastTaken = classId == 0 || m.isSub(id, classId);
        }
        if (lastTaken)
            objects.push_back(m.objects[slot]);
    }
    return objects;
}

void HOST_record_made_tags(std::vector<tag_t>* into) { g_madeTags = into; }

void HOST_held_tags(const OM::Object* object, std::vector<tag_t>* into)
{
    if (!object || !into)
        return;
    auto add = [&](const tag_t* tags, int n) {
        for (int i = 0; i < n; ++i)
            if (tags[i] != NULL_TAG)
                into->push_back(tags[i]);
        return false;
    };
    Manager& m = Manager::get();
    m.forEachReferenceSpan(object, add);
    m.forEachTagSpan(object, add);
}

std::uint64_t HOST_live_changes() { return Manager::get().liveChanges; }

std::vector<tag_t> HOST_live_tags()
{
    Manager& m = Manager::get();
    std::vector<tag_t> tags;
    for (std::size_t slot = 1; slot < m.objects.size(); ++slot)
        if (const OM::Object* o = m.objects[slot])
            tags.push_back(o->GetObjectTag());
    return tags;
}

namespace {
// One element of an attribute as text; the tags it holds go to tags when given.
void describeElement(std::string& out, std::vector<tag_t>* tags, int element, const char* p)
{
    char buffer[64];
    switch (element) {
    case OM::TypeBool:
        out += *reinterpret_cast<const bool*>(p) ? "true" : "false";
        return;
    case OM::TypeInt:
        std::snprintf(buffer, sizeof buffer, "%d", *reinterpret_cast<const int*>(p));
        out += buffer;
        return;
    case OM::TypeReference:
    case OM::TypeTag: {
        tag_t tag;
        std::memcpy(&tag, p, sizeof tag);
        std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(tag));
        out += buffer;
        if (tags && tag != NULL_TAG)
            tags->push_back(tag);
        return;
    }
    case OM::TypeDouble: {
        double d;
        std::memcpy(&d, p, sizeof d);
        std::snprintf(buffer, sizeof buffer, "%a", d);
        out += buffer;
        return;
    }
    case OM::TypeText:
    case OM::TypeWideText: {
        const char* text = *reinterpret_cast<char* const*>(p);
        if (!text) {
            out += "null";
            return;
        }
        out += '"';
        out += text;
        out += '"';
        return;
    }
    case OM::TypeFunction: {
        const auto* f = reinterpret_cast<const OM_function_s*>(p);
        std::snprintf(buffer, sizeof buffer, "%p", f->callback);
        out += f->name ? f->name : "null";
        out += '@';
        out += buffer;
        return;
    }
    default:
        std::snprintf(buffer, sizeof buffer, "%p", *reinterpret_cast<void* const*>(p));
        out += buffer;
        return;
    }
}

// One attribute's value as text, appended to out.
void describeAttribute(std::string& out, std::vector<tag_t>* tags, const OM::Object* object, const AttrRec& a)
{
    const char* p = Manager::at(object, a);
    int element = OM::elementOf(a.dataType);
    if (OM::isVla(a.dataType)) {
        const auto* v = reinterpret_cast<const OM::VlaStorage*>(p);
        std::size_t size = OM::elementSize(element);
        out += '[';
        for (int i = 0; i < v->length; ++i) {
            if (i)
                out += ", ";
            describeElement(out, tags, element, static_cast<const char*>(v->data) + size * i);
        }
        out += ']';
    } else if (int count = OM::countOf(a.dataType); count > 1) {
        out += '(';
        for (int i = 0; i < count; ++i) {
            if (i)
                out += ", ";
            describeElement(out, tags, element, p + OM::elementSize(element) * i);
        }
        out += ')';
    } else {
        describeElement(out, tags, element, p);
    }
}
} // namespace

std::vector<HOST_Attribute> HOST_attributes(const OM::Object* object)
{
    std::vector<HOST_Attribute> result;
    if (!object)
        return result;
    Manager& m = Manager::get();
    const std::vector<int>& chain = m.chain(object->GetClassId());
    result.reserve(chain.size());
    for (int index : chain) {
        const AttrRec& a = m.attrs[index];
        HOST_Attribute h;
        h.name = a.name;
        describeAttribute(h.value, &h.tags, object, a);
        result.push_back(std::move(h));
    }
    return result;
}

void HOST_append_attributes(std::string& out, const OM::Object* object, const std::vector<std::string>& skip)
{
    if (!object)
        return;
    Manager& m = Manager::get();
    for (int index : m.chain(object->GetClassId())) {
        const AttrRec& a = m.attrs[index];
        if (!skip.empty() && std::find(skip.begin(), skip.end(), a.name) != skip.end())
            continue;
        out += ' ';
        out += a.name;
        out += '=';
        describeAttribute(out, nullptr, object, a);
    }
}

// ---- exact states

namespace {
void stateRaw(std::string& out, const void* data, std::size_t bytes)
{
    out.append(static_cast<const char*>(data), bytes);
}

void stateU32(std::string& out, std::uint32_t v) { stateRaw(out, &v, sizeof v); }

void stateHeader(std::string& out, const char* name, HOST_StateElement element, HOST_StateShape shape, std::size_t count)
{
    out += static_cast<char>(element);
    out += static_cast<char>(shape);
    const std::size_t length = std::strlen(name);
    stateU32(out, static_cast<std::uint32_t>(length));
    out.append(name, length);
    stateU32(out, static_cast<std::uint32_t>(count));
}

std::size_t stateElementSize(int element)
{
    switch (element) {
    case HOST_STATE_BOOL: return sizeof(bool);
    case HOST_STATE_INT:
    case HOST_STATE_LABEL: return sizeof(int);
    case HOST_STATE_TAG: return sizeof(tag_t);
    case HOST_STATE_DOUBLE: return sizeof(double);
    case HOST_STATE_POINTER: return sizeof(void*);
    default: return 0; // texts and functions: each its own length
    }
}

constexpr std::uint32_t kNullText = 0xffffffffu;

// One field of a state, read back.
struct StateField {
    int element = 0, shape = 0;
    std::string_view name;
    std::uint32_t count = 0;
    std::size_t begin = 0, payload = 0, end = 0; // the whole field, its elements
};

[[nodiscard]] bool stateRead(const std::string& s, std::size_t& at, void* to, std::size_t bytes)
{
    if (at > s.size() || s.size() - at < bytes)
        return false;
    std::memcpy(to, s.data() + at, bytes);
    at += bytes;
    return true;
}

// Skips one text at at; false past the end.
bool stateSkipText(const std::string& s, std::size_t& at)
{
    std::uint32_t length;
    if (!stateRead(s, at, &length, sizeof length))
        return false;
    if (length == kNullText)
        return true;
    if (s.size() - at < length)
        return false;
    at += length;
    return true;
}

// Moves at past one element.
void stateSkipElement(const std::string& s, int element, std::size_t& at)
{
    if (std::size_t size = stateElementSize(element)) {
        at += size;
        return;
    }
    stateSkipText(s, at);
    if (element == HOST_STATE_FUNCTION)
        at += sizeof(void*);
}

bool stateNext(const std::string& s, std::size_t& at, StateField& f)
{
    if (s.size() - at < 2 + 2 * sizeof(std::uint32_t))
        return false;
    f.begin = at;
    f.element = static_cast<unsigned char>(s[at]);
    f.shape = static_cast<unsigned char>(s[at + 1]);
    at += 2;
    std::uint32_t length;
    if (!stateRead(s, at, &length, sizeof length) || s.size() - at < length)
        return false;
    f.name = std::string_view(s.data() + at, length);
    at += length;
    if (!stateRead(s, at, &f.count, sizeof f.count))
        return false;
    f.payload = at;
    if (std::size_t size = stateElementSize(f.element)) {
        if ((s.size() - at) / size < f.count)
            return false;
        at += size * f.count;
    } else {
        for (std::uint32_t i = 0; i < f.count; ++i) {
            if (!stateSkipText(s, at) || (f.element == HOST_STATE_FUNCTION && s.size() - at < sizeof(void*)))
                return false;
            if (f.element == HOST_STATE_FUNCTION)
                at += sizeof(void*);
        }
    }
    f.end = at;
    return true;
}

// Where element i of the field begins.
std::size_t stateElementAt(const std::string& s, const StateField& f, std::uint32_t i)
{
    if (std::size_t size = stateElementSize(f.element))
        return f.payload + size * i;
    std::size_t at = f.payload;
    for (std::uint32_t k = 0; k < i; ++k)
        stateSkipElement(s, f.element, at);
    return at;
}

// Element i as text; an element that cannot be read (a state cut short) reads "?".
void stateElementText(std::string& out, const std::string& s, const StateField& f, std::uint32_t i)
{
    std::size_t at = stateElementAt(s, f, i);
    char buffer[64] = "?";
    switch (f.element) {
    case HOST_STATE_BOOL: {
        bool b;
        if (stateRead(s, at, &b, sizeof b))
            std::snprintf(buffer, sizeof buffer, "%s", b ? "true" : "false");
        break;
    }
    case HOST_STATE_INT:
    case HOST_STATE_LABEL: {
        int v;
        if (stateRead(s, at, &v, sizeof v))
            std::snprintf(buffer, sizeof buffer, "%d", v);
        break;
    }
    case HOST_STATE_TAG: {
        tag_t v;
        if (stateRead(s, at, &v, sizeof v))
            std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(v));
        break;
    }
    case HOST_STATE_DOUBLE: {
        double v;
        if (!stateRead(s, at, &v, sizeof v))
            break;
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        if (v != v) // NaNs apart by their bits
            std::snprintf(buffer, sizeof buffer, "nan(0x%llx)", static_cast<unsigned long long>(bits));
        else
            std::snprintf(buffer, sizeof buffer, "%a", v);
        break;
    }
    case HOST_STATE_POINTER: {
        void* v;
        if (stateRead(s, at, &v, sizeof v))
            std::snprintf(buffer, sizeof buffer, "%p", v);
        break;
    }
    default: {
        std::uint32_t length;
        if (!stateRead(s, at, &length, sizeof length))
            break;
        if (length == kNullText) {
            out += "null";
        } else {
            if (s.size() - at < length)
                break;
            out += '"';
            out.append(s, at, length);
            out += '"';
            at += length;
        }
        if (f.element != HOST_STATE_FUNCTION)
            return;
        void* v;
        if (stateRead(s, at, &v, sizeof v))
            std::snprintf(buffer, sizeof buffer, "@%p", v);
        break;
    }
    }
    out += buffer;
}

void stateFieldText(std::string& out, const std::string& s, const StateField& f, std::size_t limit)
{
    if (f.element == HOST_STATE_LABEL) {
        out += " | ";
        out += f.name;
        out += ' ';
        stateElementText(out, s, f, 0);
        return;
    }
    out += ' ';
    out += f.name;
    out += '=';
    const char* brackets = f.shape == HOST_STATE_LIST ? "[]" : "()";
    if (f.shape != HOST_STATE_SCALAR)
        out += brackets[0];
    for (std::uint32_t i = 0; i < f.count; ++i) {
        if (i)
            out += ", ";
        if (out.size() > limit) {
            out += "... (" + std::to_string(f.count) + " in all)";
            break;
        }
        stateElementText(out, s, f, i);
    }
    if (f.shape != HOST_STATE_SCALAR)
        out += brackets[1];
}
} // namespace

void HOST_state_field(std::string& out, const char* name, HOST_StateElement element, HOST_StateShape shape,
                      const void* data, std::size_t count)
{
    stateHeader(out, name, element, shape, count);
    if (count)
        stateRaw(out, data, stateElementSize(element) * count);
}

void HOST_state_label(std::string& out, const char* name, int value)
{
    HOST_state_field(out, name, HOST_STATE_LABEL, HOST_STATE_SCALAR, &value, 1);
}

void HOST_state_texts(std::string& out, const char* name, HOST_StateShape shape, std::size_t count)
{
    stateHeader(out, name, HOST_STATE_TEXT, shape, count);
}

void HOST_state_text(std::string& out, const char* text, std::size_t length)
{
    if (!text)
        return stateU32(out, kNullText);
    stateU32(out, static_cast<std::uint32_t>(length));
    out.append(text, length);
}

void HOST_state_text(std::string& out, const char* text) { HOST_state_text(out, text, text ? std::strlen(text) : 0); }

void HOST_state_text_field(std::string& out, const char* name, const char* text, std::size_t length)
{
    HOST_state_texts(out, name, HOST_STATE_SCALAR, 1);
    HOST_state_text(out, text, length);
}

void HOST_append_attribute_state(std::string& out, const OM::Object* object, const std::vector<std::string>& skip)
{
    if (!object)
        return;
    Manager& m = Manager::get();
    for (int index : m.chain(object->GetClassId())) {
        const AttrRec& a = m.attrs[index];
        if (!skip.empty() && std::find(skip.begin(), skip.end(), a.name) != skip.end())
            continue;
        const char* p = Manager::at(object, a);
        const int element = OM::elementOf(a.dataType);
        HOST_StateShape shape = HOST_STATE_SCALAR;
        std::size_t count = 1;
        if (OM::isVla(a.dataType)) {
            const auto* v = reinterpret_cast<const OM::VlaStorage*>(p);
            shape = HOST_STATE_LIST;
            count = v->length > 0 ? static_cast<std::size_t>(v->length) : 0;
            p = static_cast<const char*>(v->data);
        } else if (int fixed = OM::countOf(a.dataType); fixed > 1) {
            shape = HOST_STATE_FIXED;
            count = static_cast<std::size_t>(fixed);
        }
        const std::size_t size = OM::elementSize(element);
        switch (element) {
        case OM::TypeBool: HOST_state_field(out, a.name, HOST_STATE_BOOL, shape, p, count); break;
        case OM::TypeInt: HOST_state_field(out, a.name, HOST_STATE_INT, shape, p, count); break;
        case OM::TypeReference:
        case OM::TypeTag: HOST_state_field(out, a.name, HOST_STATE_TAG, shape, p, count); break;
        case OM::TypeDouble: HOST_state_field(out, a.name, HOST_STATE_DOUBLE, shape, p, count); break;
        case OM::TypeText:
        case OM::TypeWideText:
            HOST_state_texts(out, a.name, shape, count);
            for (std::size_t i = 0; i < count; ++i)
                HOST_state_text(out, *reinterpret_cast<char* const*>(p + size * i));
            break;
        case OM::TypeFunction:
            stateHeader(out, a.name, HOST_STATE_FUNCTION, shape, count);
            for (std::size_t i = 0; i < count; ++i) {
                const auto* f = reinterpret_cast<const OM_function_s*>(p + size * i);
                HOST_state_text(out, f->name);
                const void* callback = reinterpret_cast<const void*>(f->callback);
                stateRaw(out, &callback, sizeof callback);
            }
            break;
        default: HOST_state_field(out, a.name, HOST_STATE_POINTER, shape, p, count); break;
        }
    }
}

std::string HOST_state_render(const std::string& state, std::size_t limit)
{
    std::string out;
    std::size_t at = 0;
    StateField f;
    while (out.size() <= limit && stateNext(state, at, f))
        stateFieldText(out, state, f, limit);
    if (at < state.size())
        out += " ...";
    return out;
}

std::string HOST_state_differences(const std::string& before, const std::string& after, int most)
{
    std::string out;
    std::size_t a = 0, b = 0;
    StateField fa, fb;
    std::string label; // the label the fields are under
    for (int shown = 0; shown < most;) {
        const bool hasA = stateNext(before, a, fa), hasB = stateNext(after, b, fb);
        if (!hasA && !hasB)
            break;
        if (hasA && hasB && fa.element == fb.element && fa.name == fb.name) {
            if (fa.end - fa.begin == fb.end - fb.begin &&
                std::memcmp(before.data() + fa.begin, after.data() + fb.begin, fa.end - fa.begin) == 0) {
                if (fa.element == HOST_STATE_LABEL) {
                    label.clear();
                    stateFieldText(label, before, fa, 200);
                }
                continue;
            }
            if (fa.element != HOST_STATE_LABEL) {
                out += "\n   ";
                out += label;
                out += ' ';
                out += fa.name;
                if (fa.count != fb.count)
                    out += ": " + std::to_string(fa.count) + " elements at the mark, " + std::to_string(fb.count) + " now";
                // The first element that differs, by its bytes.
                std::uint32_t i = 0;
                const std::uint32_t common = std::min(fa.count, fb.count);
                for (std::size_t ca = fa.payload, cb = fb.payload; i < common; ++i) {
                    const std::size_t ea = ca, eb = cb;
                    stateSkipElement(before, fa.element, ca);
                    stateSkipElement(after, fb.element, cb);
                    if (ca - ea != cb - eb || std::memcmp(before.data() + ea, after.data() + eb, ca - ea) != 0) {
                        std::string x, y;
                        stateElementText(x, before, fa, i);
                        stateElementText(y, after, fb, i);
                        out += (fa.shape == HOST_STATE_SCALAR ? std::string(": ") : "[" + std::to_string(i) + "]: ") + x +
                               " at the mark, " + y + " now";
                        break;
                    }
                }
                if (i == common && fa.count != fb.count) {
                    std::string x, y;
                    if (i < fa.count)
                        stateElementText(x, before, fa, i);
                    if (i < fb.count)
                        stateElementText(y, after, fb, i);
                    out += "; from [" + std::to_string(i) + "]: " + (x.empty() ? "nothing" : x) + " at the mark, " +
                           (y.empty() ? "nothing" : y) + " now";
                }
                ++shown;
                continue;
            }
        }
        // The fields part ways (an item or a field only one of them holds): what follows on each side.
        out += "\n   ";
        out += label;
        out += " at the mark:";
        if (hasA) {
            std::string rest = HOST_state_render(before.substr(fa.begin), 300);
            out += rest;
        } else {
            out += " (nothing more)";
        }
        out += "\n   ";
        out += label;
        out += " now:";
        out += hasB ? HOST_state_render(after.substr(fb.begin), 300) : std::string(" (nothing more)");
        break;
    }
    return out;
}

namespace {
// The object manager's own classes, which builders name as ancestors.
struct BaseClasses {
    int object = 0, methodic = 0, storable = 0, tagged = 0;
    OM::ClassRegistrant r0{"VORN::OM::Object", 0, nullptr, &object, 0, 4097, 0, nullptr, "", "VORN::OM", 0,
                           nullptr, 0, nullptr, nullptr, nullptr, nullptr};
    OM::ClassRegistrant r1{"VORN::OM::MethodicObject", 0, nullptr, &methodic, 0, 4097, 0, nullptr,
                           "VORN::OM::Object", "VORN::OM", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr};
    OM::ClassRegistrant r2{"VORN::OM::StorableObject", 0, nullptr, &storable, 0, 4097, 0, nullptr,
                           "VORN::OM::MethodicObject", "VORN::OM", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr};
    OM::ClassRegistrant r3{"VORN::OM::TaggedObject", 0, nullptr, &tagged, 0, 4097, 0, nullptr,
                           "VORN::OM::StorableObject", "VORN::OM", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr};
};
BaseClasses& baseClasses = *new BaseClasses; // kept for the life of the process
} // namespace

// ---- Class reflection

namespace {
const AttrRec& registeredAttribute(const OM::AttributeId& att)
{
    Manager& m = Manager::get();
    if (att.index < 0 || att.index >= static_cast<int>(m.attrs.size()) || !m.attrs[att.index].live)
        ERROR_raise("om", __LINE__, OM::ErrorBadAttribute, "Attribute id %d is not registered.", att.index);
    return m.attrs[att.index];
}

template <class T>
T* heapCopy(const std::vector<T>& values)
{
    if (values.empty())
        return nullptr;
    auto* copy = static_cast<T*>(SM_alloc(sizeof(T) * values.size()));
    std::copy(values.begin(), values.end(), copy);
    return copy;
}
} // namespace

int OM_ask_class_attributes(int classId, int* count, OM::AttributeId** attributes)
{
    Manager& m = Manager::get();
    m.cls(classId);
    std::vector<OM::AttributeId> ids;
    for (int index : m.chain(classId)) {
        OM::AttributeId id;
        id.index = index;
        ids.push_back(id);
    }
    if (attributes)
        *attributes = heapCopy(ids);
    int n = static_cast<int>(ids.size());
    if (count)
        *count = n;
    return n;
}

int OM_ask_attribute_type(const OM::AttributeId& att) { return OM::elementOf(registeredAttribute(att).dataType); }

int OM_ask_array_description(const OM::AttributeId& att, int* dimension)
{
    const int type = registeredAttribute(att).dataType;
    const int elements = OM::countOf(type);
    if (dimension)
        *dimension = elements == 0 ? 0 : (OM::isVla(type) ? -1 : elements);
    return elements == 0 ? 0 : 1;
}

int OM_ask_pointer_classes(int classId, const OM::AttributeId& att, int* count, int** classIds)
{
    Manager& m = Manager::get();
    m.cls(classId);
    const AttrRec& a = registeredAttribute(att);
    if (!m.isSub(classId, a.classId))
        ERROR_raise("om", __LINE__, OM::ErrorBadAttribute, "Attribute %s does not belong to class %s.", a.name,
                    OM_ask_class_name(classId));
    std::vector<int> ids;
    if (OM::elementOf(a.dataType) == OM::TypeReference && a.row && a.row->allowedClasses)
        for (const char* const* name = a.row->allowedClasses; *name; ++name)
            if (int id = OM_ask_class_id(*name))
                ids.push_back(id);
    if (classIds)
        *classIds = heapCopy(ids);
    int n = static_cast<int>(ids.size());
    if (count)
        *count = n;
    return n;
}

OM::Object* OM_ask_referenced_object(const OM::Object* object, const OM::AttributeId& att)
{
    Manager& m = Manager::get();
    const AttrRec& a = m.typed(object, att, OM::TypeReference);
    return TAG_ask_pointer_of_tag(*reinterpret_cast<const tag_t*>(Manager::at(object, a)));
}

void HOST_set_can_delete(tag_t object, int answer)
{
    if (answer)
        OM::cannotDelete()[object] = answer;
    else
        OM::cannotDelete().erase(object);
}
