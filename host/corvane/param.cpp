/*
 * Keeps the items of a parameter set in a small hash table and answers reads from the set's own
 * local value or, where the item may inherit, from the nearest ancestor that has one. A typed read
 * passes through checked, which turns the item index into a slot and refuses a wrong type, and
 * then through shown. A typed write is checked the same way, records the old slot while undo is
 * active, changes the value and is journalled last, so a refused write leaves no entry. Tags that
 * are stored are also reported to the object manager, whose referrers must match what the slots
 * hold. The closing part builds objects for tests and writes a set out as text, as exact state or
 * as the tags it holds, leaving out items that hold nothing.
 */
#include "param.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/param_created.hpp"
#include "corvane/clearance.hpp"
#include "corvane/operations.hpp"
#include "trevalt/dpm.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_text.hpp"
#include "corvane/geomstore.hpp"
#include "pellarn/scopr_flow.hpp"
#include "pellarn/taxps.hpp"
#include "pellarn/blade_edge.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <span>
#include <utility>

namespace OM = VORN::OM;
using corvane::Extra;
using corvane::Slot;

// A constant initialiser, so the variable is in place before the registrant below, which is handed
// its address, is constructed during dynamic initialisation.
int PARAM::ClassId = 0;
// Kept as a symbol (used): the registration is never undone, and a leak check must see it held.
[[gnu::used]] static VORN::OM::ClassRegistrant* const PARAM_registrant = new VORN::OM::ClassRegistrant(
    PARAM::ClassName, 0, nullptr, &PARAM::ClassId, 0, 4096, 0, nullptr, "VORN::OM::TaggedObject", "VORN::CORVANE", 0,
    nullptr, 0, VORN::OM::HostCreate<PARAM>, VORN::OM::HostSizeOf<PARAM>, nullptr, nullptr);
CORVANE_DEFINE_KIND(NCGRP);
CORVANE_DEFINE_KIND(CUTTER);
CORVANE_DEFINE_KIND(OPR);
CORVANE_DEFINE_KIND(UDOP);

namespace {

const char* const kParamFile = "param";
// Ancestors beyond this depth are not looked at, so a walk through a cycle ends with no value
// found instead of running on.
constexpr int kMaxDepth = 1000; // guards the parent walk against a cycle made by a test

// Gives each item type one bit of a mask, so that checked can accept several types with a single
// test: type 3 gives 8, and types 1 and 3 together give 10. A type code must stay below the number
// of bits in unsigned, since a larger shift is undefined.
constexpr unsigned bit(int type) { return 1u << type; }
constexpr unsigned kInt = bit(PARAM_TYPE_INT);
// Real access takes length items as well, so ask_real and set_real work on both types. The length
// calls use kLength, which refuses a plain double item.
constexpr unsigned kReal = bit(PARAM_TYPE_DOUBLE) | bit(PARAM_TYPE_LENGTH);
constexpr unsigned kLength = bit(PARAM_TYPE_LENGTH);
constexpr unsigned kLogical = bit(PARAM_TYPE_LOGICAL);
constexpr unsigned kTag = bit(PARAM_TYPE_TAG);
constexpr unsigned kText = bit(PARAM_TYPE_TEXT);
constexpr unsigned k2d = bit(PARAM_TYPE_2D);
constexpr unsigned kPoint = bit(PARAM_TYPE_POINT);
constexpr unsigned kVector = bit(PARAM_TYPE_VECTOR);
constexpr unsigned kFeed = bit(PARAM_TYPE_FEED);
constexpr unsigned kIntArray = bit(PARAM_TYPE_INT_ARRAY);
constexpr unsigned kRealArray = bit(PARAM_TYPE_REAL_ARRAY);
constexpr unsigned kStringArray = bit(PARAM_TYPE_STRING_ARRAY);
constexpr unsigned kParamTagArray = bit(PARAM_TYPE_TAG_ARRAY);
constexpr unsigned kArrays = kIntArray | kRealArray | kStringArray | kParamTagArray;
constexpr unsigned kAny = ~0u;

// One flag for the whole process, tied to no parameter set and not recorded for undo. It starts
// on, and a reset turns it on again.
bool g_needUpdate = true;
HOST_RESET_HOOK([] { g_needUpdate = true; });

// On for every test: the reset turns it on, and a test that stores made-up tags on purpose turns it off.
HOST_RESET_HOOK_NAMED(DeadTags, [] { corvane::detail::g_failDeadTags = true; });

} // namespace

bool corvane::detail::g_failDeadTags = false;

// Throws its own exception type and does not go through ERROR_raise, so a caller that handles
// parameter errors can tell the two apart. For item 114 of a set named A and tag 57 the text
// reads: set_tag_value(A, 114): tag 57 names no live object.
void corvane::detail::RefuseDeadTag(const char* call, const char* object, int index, tag_t tag)
{
    throw HOST_DeadTagWrite(std::string(call) + "(" + object + ", " + std::to_string(index) + "): tag " +
                            std::to_string(tag) + " names no live object");
}

void HOST_fail_dead_tag_writes(bool on) { corvane::detail::g_failDeadTags = on; }
bool HOST_dead_tag_writes_fail() { return corvane::detail::g_failDeadTags; }

namespace {
// Before the write: a refused one changes nothing. A dead tag the item already holds is no new store: writing
// back what was read there leaves the item as it was. What the item holds is read only while the check is on.
template <class Held>
[[gnu::always_inline]] inline void checkTagWritten(const PARAM* p, const char* call, int index, tag_t tag, Held&& held)
{
    // The held value comes as a callable, so with the check off a tag write pays for one flag test
    // and not for a walk up the parents.
    if (!corvane::detail::g_failDeadTags) [[likely]]
        return;
    // The span only points at the tags, so whatever the callable returns must outlive the call to
    // it. The single-tag setters keep the value in a variable of their own for this reason, and
    // the array setters return a view of the stored vector.
    const std::span<const tag_t> was = held();
    corvane::CheckTagStored(call, [&] { return corvane::NameOf(p); }, index, tag, was.data(),
                            static_cast<int>(was.size()));
}
} // namespace

namespace {

// ---- journal text; built only while the journal is on

std::string paramNum(double v)
{
    // Ten significant digits are for reading, not for exact comparison: one third becomes
    // 0.3333333333. The longest result, with sign, point and exponent, is well under 32
    // characters. State text uses appendHex instead, where no bit may be lost.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}
// A null text is written as a pair of quotes, just like an empty one. That agrees with the
// setters, which store null as empty text.
std::string paramQuoted(const char* text) { return std::string("\"") + (text ? text : "") + "\""; }
std::string logical(bool v) { return v ? "true" : "false"; }
// Appending in place: the item lines of every parameter set are written out at each snapshot.
template <class N>
void appendNumber(std::string& out, N v)
{
    // The longest 64-bit integer with its sign takes 20 characters, so the conversion cannot run
    // out of room and its error code need not be looked at. The text has no terminator, hence the
    // append by pointer range.
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}
// Writes the double in hexadecimal floating form, which is exact: two values that differ only in
// their last bit give different text, so a comparison of two snapshots sees the change.
void appendHex(std::string& out, double v)
{
    char buffer[32];
    out.append(buffer, static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%a", v)));
}
void appendQuoted(std::string& out, const char* text)
{
    out += '"';
    out += text ? text : "";
    out += '"';
}
// Writes the elements between brackets, with the separator before each one but the first: 3 and 5
// give [3, 5], and an empty list gives []. The item callable appends to the output itself, so no
// temporary string is made for each element.
template <class V, class F>
void appendList(std::string& out, const V& values, F item)
{
    out += '[';
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k)
            out += ", ";
        item(out, values[k]);
    }
    out += ']';
}
std::string tuple(const double* v, int n)
{
    std::string s = "(";
    for (int k = 0; k < n; ++k)
        s += (k ? ", " : "") + paramNum(v[k]);
    return s + ")";
}
// Reads values only inside the loop, so a null pointer with a count of 0 gives [] and is never
// dereferenced. checkGiven lets that same pair through.
template <class T, class F>
std::string list(const T* values, int count, F item)
{
    std::string s = "[";
    for (int k = 0; k < count; ++k)
        s += (k ? ", " : "") + item(values[k]);
    return s + "]";
}
// Gives the value, unit, mode and mode value. The color is not among them: a change of color has a
// journal entry of its own, written by write_feed_color.
std::string feedText(const CPARAM_feed_data& d)
{
    return "(" + paramNum(d.value) + ", " + std::to_string(d.unit) + ", " + std::to_string(d.mode) + ", " +
           paramNum(d.modeValue) + ")";
}

// Takes the value text as a callable and runs it only while the journal is on, so a write costs no
// formatting otherwise. A flag of -1 stands for no flag, while the commit calls pass 0 or 1. A
// null p gives an empty object name, which PARAM_set_need_update relies on. Callers come here
// after the write, so the callable may only use data that is still valid then.
template <class F>
void paramJournal(const PARAM* p, const char* call, int index, int flag, F&& value)
{
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = p ? corvane::NameOf(p) : "";
    e.index = index;
    e.flag = flag;
    e.value = value();
    HOST_journal_record(std::move(e));
}
void paramJournal(const PARAM* p, const char* call, int index = 0)
{
    paramJournal(p, call, index, -1, [] { return std::string(); });
}

// The cast does not look at the class, so the tag must be one stored for a PARAM. Callers treat a
// null result as an object that is gone, which is why links between sets are kept as tags and not
// as pointers.
PARAM* paramOfTag(tag_t tag) { return static_cast<PARAM*>(TAG_ask_pointer_of_tag(tag)); }

// Hands the pointer back so that the free functions can check and call in one expression. They use
// the result at once, so they depend on ERROR_raise not returning.
PARAM* checkedParam(PARAM* p, const char* call)
{
    if (!p)
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    return p;
}

} // namespace

// ---- undo

namespace corvane {

// The item as it was before one write.
class SlotUndo : public OM::UndoEntry {
public:
    // Undo entries of this class live in the undo log's own room. The two operators belong
    // together: memory taken from one allocator must not go back to another.
    static void* operator new(std::size_t bytes) { return OM::detail::AllocateUndoEntry(bytes); }
    static void operator delete(void* entry) { OM::detail::FreeUndoEntry(entry); }

    // Copies the slot as it stands, so it must be built before the first change. The extras are
    // copied deeply and the feed by value, because the live ones are about to be overwritten.
    // m_hasFeed keeps an item with no feed object apart from one whose feed holds default values.
    SlotUndo(const PARAM* p, int slot, const Slot& s)
        : m_tag(p->GetObjectTag()), m_slot(slot), m_unit(s.unit), m_i(s.i), m_aux(s.aux),
          m_extra(s.extra ? std::make_unique<Extra>(*s.extra) : nullptr), m_local(s.local),
          m_hasFeed(s.feed != nullptr), m_feed(s.feed ? s.feed->data() : CPARAM_feed_data{})
    {
        std::copy(s.d, s.d + 3, m_d);
        // The set from its tag up to its items, which the restore reads first.
        const auto* from = reinterpret_cast<const char*>(p);
        SetFetch(p, static_cast<unsigned>(reinterpret_cast<const char*>(&p->m_items + 1) - from));
    }
    // Looks the set up by tag, since it may have been deleted after the write, and then does
    // nothing. Local mark, unit, numbers, extras and feed are put back. A forced status is not
    // part of the record and stays as it is.
    void Restore() override
    {
        PARAM* p = paramOfTag(m_tag);
        if (!p)
            return;
        Slot* held = p->m_items.find(m_slot);
        if (!held && !m_local && !m_hasFeed)
            return; // it was blank and is
        // Has to come before the first change below, while the slot still holds what the undo is
        // about to replace.
        OM::NoteHeldChanging(p);
        Slot& s = held ? *held : p->m_items.insert(m_slot);
        s.local = m_local;
        s.unit = m_unit;
        s.i = m_i;
        s.aux = m_aux;
        std::copy(m_d, m_d + 3, s.d);
        s.extra = m_extra ? std::make_unique<Extra>(*m_extra) : nullptr;
        // A feed object that came into being after the record is given the recorded default data
        // here, so that no trace of the undone value stays in it.
        if (m_hasFeed || s.feed)
            p->set_feed_data(s, m_feed);
        // A tag brought back may have been pruned from its referrers while the item held another.
        if (m_i || m_extra)
            NoteHeld(p, s);
        // Dropping a blank slot brings the table back to what it was before a write that created
        // the slot. The reference s is no longer valid after this.
        if (s.blank())
            p->m_items.erase(m_slot);
    }

    // The items' tags as the object manager's referrers see them: a parameter set holding a tag in a tag item.
    // Here, where the items may be read, for the write, the undo and the object manager alike.
    static void NoteHeld(const PARAM* p, const Slot& s)
    {
        // The registry's type decides, not the contents: the number 57 in an integer item is no
        // reference, though it sits in the same field as a tag would. Null tags are passed over.
        switch (ItemAtSlot(s.key).type) {
        case PARAM_TYPE_TAG:
            if (s.i)
                OM::NoteStoredReference(p, static_cast<tag_t>(s.i));
            break;
        case PARAM_TYPE_TAG_ARRAY:
            for (tag_t t : PARAM::extra_or_empty(&s).tags)
                if (t)
                    OM::NoteStoredReference(p, t);
            break;
        default:
            break;
        }
    }
    // Called by the object manager through the registration at the end, which names PARAM's class.
    // The cast relies on that and checks nothing.
    static void NoteEveryHeld(const OM::Object* object)
    {
        const auto* p = static_cast<const PARAM*>(object);
        for (const Slot& s : p->m_items)
            NoteHeld(p, s);
    }
    // Its own values only: an inherited one is its parent's.
    static bool Holds(const OM::Object* object, tag_t tag)
    {
        for (const Slot& s : static_cast<const PARAM*>(object)->m_items) {
            // The type has to be known before the number is compared, or an integer item that
            // happens to equal the tag would count as a holder.
            const int type = ItemAtSlot(s.key).type;
            if (type == PARAM_TYPE_TAG && s.i && static_cast<tag_t>(s.i) == tag)
                return true;
            if (type == PARAM_TYPE_TAG_ARRAY) {
                const auto& tags = PARAM::extra_or_empty(&s).tags;
                if (std::find(tags.begin(), tags.end(), tag) != tags.end())
                    return true;
            }
        }
        return false;
    }

private:
    // The flags together, so that the record takes no more room than its values.
    tag_t m_tag;
    int m_slot;
    int m_unit, m_i, m_aux;
    double m_d[3];
    std::unique_ptr<Extra> m_extra;
    bool m_local;
    bool m_hasFeed;
    CPARAM_feed_data m_feed;
};
static_assert(alignof(SlotUndo) <= 8, "the undo log's room is aligned to 8 bytes");

// Keeps the whole State and not the one field that changed, so a single kind of entry serves the
// callers of write_state, whichever field they alter.
class StateUndo : public OM::UndoEntry {
public:
    StateUndo(tag_t tag, const PARAM::State& state) : m_tag(tag), m_state(state) {}
    void Restore() override
    {
        if (PARAM* p = paramOfTag(m_tag))
            p->m_state = m_state;
    }

private:
    tag_t m_tag;
    PARAM::State m_state;
};

class NameUndo : public OM::UndoEntry {
public:
    NameUndo(tag_t tag, std::string name) : m_tag(tag), m_name(std::move(name)) {}
    void Restore() override
    {
        if (PARAM* p = paramOfTag(m_tag))
            p->m_name = m_name;
    }

private:
    tag_t m_tag;
    std::string m_name;
};

} // namespace corvane

// Records the old name before it is replaced and hands the entry over to the undo log. A null name
// is stored as empty text.
void PARAM::set_name(const char* name)
{
    if (OM::UndoActive())
        OM::UndoRecord(new corvane::NameUndo(GetObjectTag(), m_name));
    m_name = name ? name : "";
}

// A null object is ignored here and raises nothing. The flag is neither journalled nor recorded
// for undo.
void HOST_set_name_fixed(PARAM* object, bool fixed)
{
    if (object)
        object->m_nameFixed = fixed;
}

// ---- storage

namespace corvane {

// Slots lie densely in m_entries, and m_links is a hash table with linear probing that maps a key
// to a position there. The pointer returned is good only until the next insert or erase, since
// either may move entries.
const Slot* ItemTable::find(int key) const
{
    // The filter answers most misses for absent keys without a probe when their bit is clear. It
    // is also what protects an emptied table: erase leaves the bits at 0 and m_links null, so the
    // search must stop before it touches the links.
    if (!(m_keyBits & bit_of(key)))
        return nullptr;
    const Link* links = m_links.get();
    // Starts at the key's home and wraps round through the mask. It ends at the key or at a free
    // link, and insert always leaves free links.
    for (unsigned at = home(key);; at = (at + 1) & m_mask) {
        const Link l = links[at];
        if (l.key == key)
            return m_entries.data() + l.entry;
        if (l.key < 0)
            return nullptr;
    }
}

// For keys known to be in the table only. The loop has no stop at a free link, so an absent key
// would keep it going for ever.
ItemTable::Link& ItemTable::link_of(int key)
{
    unsigned at = home(key);
    while (m_links[at].key != key)
        at = (at + 1) & m_mask;
    return m_links[at];
}

// Returns the slot already held or a new one at the end. The table grows when the new key would
// take more than three quarters of the links: four links take three keys (12 is not more than 12)
// and the fourth (16 against 12) doubles them to eight. On an emptied table the test is 4 against
// 3, so the first key allocates four links. Slot pointers taken earlier must not be used after a
// new key.
Slot& ItemTable::insert(int key)
{
    if (Slot* held = find(key))
        return *held;
    // At most three links in four are taken, so a probe soon meets a free one.
    if ((m_entries.size() + 1) * 4 > (m_mask + 1) * 3)
        rebuild(m_links ? (m_mask + 1) * 2 : 4);
    // Worked out only after a possible rebuild, because the home of a key depends on the mask and
    // shift that the rebuild changes.
    unsigned at = home(key);
    while (m_links[at].key >= 0)
        at = (at + 1) & m_mask;
    // The size before the append is the position the new slot is about to take.
    m_links[at] = {key, static_cast<int>(m_entries.size())};
    m_keyBits |= bit_of(key);
    m_entries.emplace_back().key = key;
    return m_entries.back();
}

// Removes the slot without leaving a gap in the entries or a break in a probe. With entries A, B
// and C, erasing A points C's link at position 0, moves C there and drops the last place. So an
// erase may move a slot other than the one named, and a loop over the entries must not call it.
void ItemTable::erase(int key)
{
    if (!find(key))
        return;
    Link& gone = link_of(key);
    const auto entry = static_cast<std::size_t>(gone.entry);
    // The last entry fills the gap.
    if (entry + 1 != m_entries.size()) {
        // The link is corrected while the last entry still sits at the back, where its key can be
        // read. When the erased entry is itself the last one this block is skipped, which avoids
        // moving a slot onto itself.
        link_of(m_entries.back().key).entry = gone.entry;
        m_entries[entry] = std::move(m_entries.back());
    }
    m_entries.pop_back();
    // Links after the freed one move up where their probe allows, so no probe stops short.
    unsigned hole = static_cast<unsigned>(&gone - m_links.get());
    // Follows the run of taken links after the hole, up to the first free one. A link beyond that
    // cannot have been placed by a probe that passed the hole.
    for (unsigned at = (hole + 1) & m_mask; m_links[at].key >= 0; at = (at + 1) & m_mask) {
        const unsigned want = home(m_links[at].key);
        // A link may move back only if its probe passes the hole on the way to where it lies. With
        // the hole at 2 and a link at 5, a home of 1 moves and a home of 4 stays, for its probe
        // never saw 2. The second form is for a run that wraps: with eight links, the hole at 7
        // and a link at 1, a home of 6 moves and a home of 0 stays.
        const bool reachesHole = hole <= at ? (want <= hole || want > at) : (want <= hole && want > at);
        if (reachesHole) {
            m_links[hole] = m_links[at];
            hole = at;
        }
    }
    m_links[hole] = Link{};
    // The filter keeps the key's bit until the next rebuild: a stale bit only costs a probe.
    if (m_entries.empty()) {
        m_keyBits = 0;
        // Assigning a fresh vector gives the memory back, which clear would not do. An emptied
        // table then holds no allocation at all, and the next insert starts again from four links.
        m_entries = std::vector<Slot>();
        m_links.reset();
        m_mask = 0;
        m_shift = 32;
    } else if (m_mask >= 15 && m_entries.size() * 8 <= m_mask + 1) {
        // Halves the links once no more than one in eight is taken: 16 links with 2 entries go
        // down to 8. Two of eight is far from the three quarters at which insert grows, so
        // alternate inserts and erases do not rebuild each time. Tables of eight links or fewer
        // shrink only when they become empty.
        m_entries.shrink_to_fit();
        rebuild((m_mask + 1) / 2);
    }
}

// Run after a value has been cleared, so that items without content take no room. Pointers and
// references to slots must be taken again afterwards.
void ItemTable::erase_if_blank(int key)
{
    if (const Slot* held = find(key); held && held->blank())
        erase(key);
}

// Makes the links anew from the entries, which stay where they are. The capacity must be a power
// of two, as the mask and the shift are derived from it: 8 gives a mask of 7 and a shift of 32 - 3
// = 29. It must also exceed the number of entries, or the search for a free link would not end.
// The filter is built afresh too, which clears its stale bits.
void ItemTable::rebuild(unsigned capacity)
{
    m_links = std::make_unique<Link[]>(capacity);
    m_mask = capacity - 1;
    m_shift = 32 - static_cast<unsigned>(__builtin_ctz(capacity));
    m_keyBits = 0;
    for (std::size_t k = 0; k < m_entries.size(); ++k) {
        m_keyBits |= bit_of(m_entries[k].key);
        unsigned at = home(m_entries[k].key);
        while (m_links[at].key >= 0)
            at = (at + 1) & m_mask;
        m_links[at] = {m_entries[k].key, static_cast<int>(k)};
    }
}

} // namespace corvane

PARAM::~PARAM() = default;

const Slot* PARAM::peek(int slot) const { return m_items.find(slot); }

// Two things are needed: the registry or inherits_item must allow the item to inherit, and there
// must be a live parent. A set without a parent therefore inherits nothing, whatever the registry
// says.
bool PARAM::slot_can_inherit(int slot) const
{
    const param_index_att_s& item = corvane::ItemAtSlot(slot);
    return (item.can_inherit || inherits_item(item.index)) && parent() != nullptr;
}

// Returns the nearest ancestor with a local value, skipping those that only show an inherited one:
// if the parent has none and the grandparent holds 5, the grandparent is returned. Whether the
// item may inherit is asked of this set alone, not of the ancestors passed on the way.
const PARAM* PARAM::inherited_source(int slot) const
{
    if (!slot_can_inherit(slot))
        return nullptr;
    int depth = 0;
    for (const PARAM* p = parent(); p && depth < kMaxDepth; p = p->parent(), ++depth) {
        const Slot* s = p->peek(slot);
        if (s && s->local)
            return p;
    }
    return nullptr;
}

// The one place that settles which value an item has: its own if local, otherwise the inherited
// one. Null means that no value was found, and the typed reads turn that into 0, a null tag or an
// empty text or list. The slot may belong to an ancestor, so it is for reading only.
const Slot* PARAM::shown(int slot, const PARAM** source) const
{
    const PARAM* from = nullptr;
    const Slot* own = peek(slot);
    if (own && own->local)
        from = this;
    else
        from = inherited_source(slot);
    if (source)
        *source = from;
    return from ? from->peek(slot) : nullptr;
}

// Gives readers something to refer to when there is no slot or no extras, without allocating. The
// empty object is shared by them all, hence the const.
const Extra& PARAM::extra_or_empty(const Slot* s)
{
    static const Extra empty;
    return s && s->extra ? *s->extra : empty;
}

// Turns the item index a caller uses into the slot that the table is keyed by. The two must not be
// mixed: peek, shown and the writes want the slot, while the journal and the messages want the
// index. The call name is the one a caller sees in the error, so a shared helper passes on the
// name of the method it serves.
int PARAM::checked(int index, unsigned typeMask, const char* call) const
{
    int slot = corvane::ItemSlot(index);
    const param_index_att_s& att = corvane::ItemAtSlot(slot);
    if (!(typeMask & bit(att.type)))
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_WRONG_TYPE, "%s cannot be used on item %d (%s) of %s: its type is %d.",
                    call, index, att.name, m_name.c_str(), att.type);
    return slot;
}

// Every change of an item's value inside a set must start here, before the slot is touched,
// because the undo entry copies what the slot holds at this moment. An item not yet in the table
// is recorded as a new slot. The reference returned is good until the table next changes.
Slot& PARAM::begin_write(int slot)
{
    // An item that may have held a tag: the counts kept of what the set held look at it again. No other item
    // changes what it holds.
    if (GetOmFlags() & OM::Object::FlagCounted) [[unlikely]]
        if (const int type = corvane::ItemAtSlot(slot).type; type == PARAM_TYPE_TAG || type == PARAM_TYPE_TAG_ARRAY)
            OM::NoteCountedHolderChanging(this);
    Slot& s = m_items.insert(slot);
    if (OM::UndoActive())
        OM::UndoRecord(new corvane::SlotUndo(this, slot, s));
    return s;
}

// Makes an item local without losing what it showed. If the parent shows 12.5 with unit 1 and only
// the unit is set to 2 here, the item becomes a local 12.5 with unit 2. Later changes in the
// parent no longer reach it.
Slot& PARAM::write_local(int slot)
{
    Slot& s = begin_write(slot);
    if (!s.local) {
        // Start from the value the item showed, so that fields not written keep it.
        if (const Slot* from = shown(slot, nullptr)) {
            copy_value(s, *from);
            corvane::SlotUndo::NoteHeld(this, s); // an inherited tag is now held here too
        }
        // Set after the copy, as shown would otherwise stop at this slot and the inherited value
        // would never be found.
        s.local = true;
    }
    return s;
}

Extra& PARAM::extra_of(Slot& s)
{
    if (!s.extra)
        s.extra = std::make_unique<Extra>();
    return *s.extra;
}

// Keeps an existing feed object and replaces its data, so a pointer handed out by ask_feed_value
// goes on seeing the item's current value. The owner is set when the object is made;
// set_feed_value and write_feed_color use it to tell a value held by an item from a free copy.
void PARAM::set_feed_data(Slot& s, const CPARAM_feed_data& data)
{
    if (!s.feed) {
        s.feed.reset(new CPARAM_feed_value);
        s.feed->m_owner = this;
    }
    s.feed->m_data = data;
}

// Resets the value but keeps the key, a forced status and the feed object, whose data go back to
// their defaults. The caller must have called begin_write first, and erase_if_blank afterwards
// decides whether the slot stays.
void PARAM::clear_value(Slot& s)
{
    s.local = false;
    s.unit = s.i = s.aux = 0;
    std::fill(s.d, s.d + 3, 0.0);
    s.extra.reset();
    if (s.feed)
        s.feed->m_data = CPARAM_feed_data{};
}

// Copies the value only: the key, the local mark and a forced status stay the target's own. Extras
// are copied deeply, so the two sets share nothing. A target feed with no counterpart in the
// source is reset, so that no old data remain.
void PARAM::copy_value(Slot& to, const Slot& from)
{
    to.unit = from.unit;
    to.i = from.i;
    to.aux = from.aux;
    std::copy(from.d, from.d + 3, to.d);
    to.extra = from.extra ? std::make_unique<Extra>(*from.extra) : nullptr;
    if (from.feed || to.feed)
        set_feed_data(to, from.feed ? from.feed->m_data : CPARAM_feed_data{});
}

// Callers copy the current State, change a field and pass the whole back. The old one is recorded
// before the assignment, so undo brings back all its fields together.
void PARAM::write_state(const State& state)
{
    if (OM::UndoActive())
        OM::UndoRecord(new corvane::StateUndo(GetObjectTag(), m_state));
    m_state = state;
}

// ---- object

int PARAM::ask_status(int index) const
{
    trace_read("ask_status", index);
    int slot = corvane::ItemSlot(index);
    const Slot* s = peek(slot);
    // A status set by HOST_set_item_status comes before the real one. It counts from 0 upwards,
    // and -1 means that none is forced.
    if (s && s->forcedStatus >= 0)
        return s->forcedStatus;
    if (s && s->local)
        return PARAM_STATUS_LOCAL;
    return inherited_source(slot) ? PARAM_STATUS_INHERITED : PARAM_STATUS_NO_VALUE;
}

void PARAM::notify_item_changed(int kind, int index)
{
    // The result is dropped: the lookup is there for the index itself. Apart from the journal
    // entry this call changes nothing.
    corvane::ItemSlot(index);
    paramJournal(this, "notify_item_changed", index, -1, [&] { return std::to_string(kind); });
}

// Only the loaded flag changes. It goes through write_state so that it can be undone, and nothing
// is read in here.
void PARAM::load_param()
{
    State s = m_state;
    s.loaded = true;
    write_state(s);
    paramJournal(this, "load_param");
}

void PARAM::unload_param()
{
    State s = m_state;
    s.loaded = false;
    write_state(s);
    paramJournal(this, "unload_param");
}

void PARAM::set_path_status(int status)
{
    State s = m_state;
    s.pathStatus = status;
    write_state(s);
    paramJournal(this, "set_path_status", 0, -1, [&] { return std::to_string(status); });
}

void PARAM::journal_call(const char* call) const { paramJournal(this, call); }

// The pointer leads into the set's own string and is good until the name changes or the set is
// deleted.
const char* corvane::NameOf(const PARAM* param) { return param->m_name.c_str(); }

// The null check has to come first, since the class is asked of the object itself. A subclass of
// the wanted class passes too, and the caller may then cast the result.
PARAM* corvane::CheckedKind(PARAM* param, int classId, const char* className, const char* call)
{
    checkedParam(param, call);
    if (!VORN::OM::IsSubClass(param->GetClassId(), classId))
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_CLASS, "%s needs a %s, not %s %s.", call, className,
                    OM_ask_class_name(param->GetClassId()), NameOf(param));
    return param;
}

// ---- typed values

int PARAM::ask_int(int index) const
{
    trace_read("ask_int", index);
    // An item without a value reads as 0, the same as a stored 0. has_value tells the two apart.
    const Slot* s = shown(checked(index, kInt, "ask_int"), nullptr);
    return s ? s->i : 0;
}

bool PARAM::set_int(int index, int value)
{
    const int slot = checked(index, kInt, "set_int");
    const Slot* own = peek(slot);
    // False only if the item was already local with this very value: setting 5 over an inherited 5
    // makes the item local and counts as a change. It is worked out before write_local, which may
    // move slots and leave own pointing at old memory. The write is made and journalled either
    // way.
    const bool changed = !(own && own->local && own->i == value);
    write_local(slot).i = value;
    paramJournal(this, "set_int", index, -1, [&] { return std::to_string(value); });
    return changed;
}

double PARAM::ask_real(int index) const
{
    trace_read("ask_real", index);
    const Slot* s = shown(checked(index, kReal, "ask_real"), nullptr);
    return s ? s->d[0] : 0.0;
}

void PARAM::set_real(int index, double value)
{
    write_local(checked(index, kReal, "set_real")).d[0] = value;
    paramJournal(this, "set_real", index, -1, [&] { return paramNum(value); });
}

double PARAM::ask_length(int index) const
{
    trace_read("ask_length", index);
    const Slot* s = shown(checked(index, kLength, "ask_length"), nullptr);
    return s ? s->d[0] : 0.0;
}

void PARAM::set_length(int index, double value)
{
    write_local(checked(index, kLength, "set_length")).d[0] = value;
    paramJournal(this, "set_length", index, -1, [&] { return paramNum(value); });
}

bool PARAM::ask_logical(int index) const
{
    trace_read("ask_logical", index);
    const Slot* s = shown(checked(index, kLogical, "ask_logical"), nullptr);
    return s && s->i != 0;
}

void PARAM::set_logical(int index, bool value)
{
    write_local(checked(index, kLogical, "set_logical")).i = value ? 1 : 0;
    paramJournal(this, "set_logical", index, -1, [&] { return logical(value); });
}

tag_t PARAM::ask_tag_value(int index) const
{
    trace_read("ask_tag_value", index);
    const Slot* s = shown(checked(index, kTag, "ask_tag_value"), nullptr);
    return s ? static_cast<tag_t>(s->i) : NULL_TAG;
}

void PARAM::set_tag_value(int index, tag_t value)
{
    const int slot = checked(index, kTag, "set_tag_value");
    tag_t held = NULL_TAG;
    // Runs before write_local, so a refused tag creates no slot and no undo entry. The lambda
    // fills a variable of the enclosing method because the span it returns must still be valid
    // after it ends.
    checkTagWritten(this, "set_tag_value", index, value, [&] {
        const Slot* was = shown(slot, nullptr);
        held = was ? static_cast<tag_t>(was->i) : NULL_TAG;
        return std::span<const tag_t>(&held, 1);
    });
    Slot& s = write_local(slot);
    // write_local reports only the inherited value it copies, so the new tag has to be reported
    // here.
    VORN::OM::NoteStoredReference(this, value);
    s.i = static_cast<int>(value);
    paramJournal(this, "set_tag_value", index, -1, [&] { return std::to_string(value); });
}

void PARAM::ask_string(int index, char* buffer) const
{
    trace_read("ask_string", index);
    copy_string(index, buffer);
}

// The buffer must have room for PARAM_STRING_BUFSIZE characters. Longer text is cut to one less,
// which leaves the last place for the terminator. ask_string_stored comes through here too, and
// its errors name ask_string.
void PARAM::copy_string(int index, char* buffer) const
{
    const Slot* s = shown(checked(index, kText, "ask_string"), nullptr);
    if (!buffer)
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "ask_string of item %d received no buffer.", index);
    const std::string& text = extra_or_empty(s).text;
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(PARAM_STRING_BUFSIZE - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void PARAM::ask_string(int index, char* buffer, int size) const
{
    trace_read("ask_string", index);
    const Slot* s = shown(checked(index, kText, "ask_string"), nullptr);
    if (!buffer || size <= 0)
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "ask_string of item %d received no buffer.", index);
    const std::string& text = extra_or_empty(s).text;
    // One place is kept for the terminator. When the text is cut, the first byte left out shows
    // whether the cut falls inside a character. For the bytes 61 C3 A9 and a size of 3, n starts
    // at 2; byte 2 is a continuation, so n drops to 1, where a character starts, and only the
    // first letter is copied.
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    // A character that does not fit whole is left out: no UTF-8 sequence is cut.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

bool PARAM::set_string(int index, const char* value)
{
    const int slot = checked(index, kText, "set_string");
    const char* text = value ? value : "";
    const Slot* own = peek(slot);
    // Compared before the write for the same reason as in set_int. A null value counts as empty
    // text, so setting null on a local empty item reports no change.
    const bool changed = !(own && own->local && extra_or_empty(own).text == text);
    extra_of(write_local(slot)).text = text;
    paramJournal(this, "set_string", index, -1, [&] { return paramQuoted(value); });
    return changed;
}

namespace {
// Fills all n places even when there is no value, so a caller never reads an array left unset.
void askDoubles(const Slot* s, double* values, int n)
{
    for (int k = 0; k < n; ++k)
        values[k] = s ? s->d[k] : 0.0;
}
} // namespace

// Shared by the 2d, vector and point setters. A slot has room for three doubles, so n may be at
// most 3.
void PARAM::setDoubles(int index, unsigned kind, const char* call, const double* values, int n)
{
    Slot& s = write_local(checked(index, kind, call));
    std::copy(values, values + n, s.d);
    paramJournal(this, call, index, -1, [&] { return tuple(values, n); });
}

void PARAM::ask_2d(int index, double values[2]) const
{
    trace_read("ask_2d", index);
    askDoubles(shown(checked(index, k2d, "ask_2d"), nullptr), values, 2);
}
void PARAM::set_2d(int index, const double values[2]) { setDoubles(index, k2d, "set_2d", values, 2); }
void PARAM::ask_vector(int index, double values[3]) const
{
    trace_read("ask_vector", index);
    askDoubles(shown(checked(index, kVector, "ask_vector"), nullptr), values, 3);
}
void PARAM::set_vector(int index, const double values[3]) { setDoubles(index, kVector, "set_vector", values, 3); }
void PARAM::ask_point(int index, double values[3]) const
{
    trace_read("ask_point", index);
    askDoubles(shown(checked(index, kPoint, "ask_point"), nullptr), values, 3);
}
void PARAM::set_point(int index, const double values[3]) { setDoubles(index, kPoint, "set_point", values, 3); }

// Returns the live object, not a copy, and it may be an ancestor's when the value is inherited. It
// is null when there is no value or the item has no feed object yet.
CPARAM_feed_value* PARAM::ask_feed_value(int index) const
{
    trace_read("ask_feed_value", index);
    const Slot* s = shown(checked(index, kFeed, "ask_feed_value"), nullptr);
    return s ? s->feed.get() : nullptr;
}

void PARAM::set_feed_value(int index, CPARAM_feed_value* value)
{
    int slot = checked(index, kFeed, "set_feed_value");
    if (!value)
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "set_feed_value of item %d received no value.", index);
    // The data are copied at the start because a free value may be deleted below, while the
    // journal still needs them.
    CPARAM_feed_data data = value->m_data;
    // begin_write is enough here: the whole feed is replaced, so the inherited fields that
    // write_local would copy are not needed.
    Slot& s = begin_write(slot);
    set_feed_data(s, data);
    s.local = true;
    // A value without an owner passes to this method, and the caller must not use it afterwards.
    // One that belongs to an item is only copied from and stays with that item.
    if (!value->m_owner)
        delete value; // a free copy is the caller's gift to the item
    paramJournal(this, "set_feed_value", index, -1, [&] { return feedText(data); });
}

void PARAM::write_feed_color(int index, CPARAM_feed_value* value, short color)
{
    // Only the item's type is checked here. The value to change is the one passed in, which may
    // sit in an ancestor, so this call does not make the item local in this set.
    checked(index, kFeed, "set_color");
    if (auto* owner = const_cast<PARAM*>(value->m_owner)) {
        // The value lives in a slot of its owner: log that slot, whichever object the caller went through.
        for (const Slot& held : owner->m_items)
            if (held.feed.get() == value) {
                // The slot exists already, so begin_write adds none, and the loop ends here in any
                // case. A free value matches no slot and is changed without an undo record.
                owner->begin_write(held.key);
                break;
            }
    }
    value->m_data.color = color;
    paramJournal(this, "set_color", index, -1, [&] { return std::to_string(color); });
}

void CPARAM_feed_value::set_color(PARAM* param, int index, short color)
{
    checkedParam(param, "set_color")->write_feed_color(index, this, color);
}

// Changes one field and keeps the others, inherited ones included: setting the unit to 3 on an
// inherited feed of (0.25, 1, 2, 0) leaves a local (0.25, 3, 2, 0). Fields 0 to 3 are value, unit,
// mode and mode value. The two integers arrive as doubles, which hold an int exactly, so the cast
// back loses nothing.
void PARAM::write_feed_field(const char* call, int index, int field, double value)
{
    Slot& s = write_local(checked(index, kFeed, call));
    CPARAM_feed_data data = s.feed ? s.feed->m_data : CPARAM_feed_data{};
    switch (field) {
    case 0:
        data.value = value;
        break;
    case 1:
        data.unit = static_cast<int>(value);
        break;
    case 2:
        data.mode = static_cast<int>(value);
        break;
    default:
        data.modeValue = value;
        break;
    }
    set_feed_data(s, data);
    paramJournal(this, call, index, -1, [&] { return field == 1 || field == 2 ? std::to_string(static_cast<int>(value)) : paramNum(value); });
}

// ---- arrays

namespace {
// On the way in, *count is the room the caller has; after the read it is the number of elements.
// Five elements with room for three raise an error, and nothing is copied. An empty item needs no
// values pointer, though count must still be there.
void checkRoom(const PARAM* p, const char* call, int index, const int* count, const void* values, int n)
{
    if (!count || *count < n || (n > 0 && !values))
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_COUNT, "%s of item %d of %s: room for %d elements, the item holds %d.",
                    call, index, corvane::NameOf(p), count ? *count : 0, n);
}
// Accepts a count of 0 with a null pointer, which is how a caller stores an empty list. It runs
// before the write, so a refused call leaves the item as it was.
void checkGiven(const PARAM* p, const char* call, int index, int count, const void* values)
{
    if (count < 0 || (count > 0 && !values))
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_COUNT, "%s of item %d of %s received %d elements.", call, index,
                    corvane::NameOf(p), count);
}
} // namespace

void PARAM::ask_int_array(int index, int* count, int* values) const
{
    trace_read("ask_int_array", index);
    const auto& v = extra_or_empty(shown(checked(index, kIntArray, "ask_int_array"), nullptr)).ints;
    checkRoom(this, "ask_int_array", index, count, values, static_cast<int>(v.size()));
    // This form copies the whole array or raises. The overload that takes the count by value
    // copies a part instead.
    std::copy(v.begin(), v.end(), values);
    *count = static_cast<int>(v.size());
}

void PARAM::set_int_array(int index, int count, const int* values)
{
    int slot = checked(index, kIntArray, "set_int_array");
    checkGiven(this, "set_int_array", index, count, values);
    extra_of(write_local(slot)).ints.assign(values, values + count);
    paramJournal(this, "set_int_array", index, -1, [&] { return list(values, count, [](int v) { return std::to_string(v); }); });
}

void PARAM::ask_real_array(int index, int* count, double* values) const
{
    trace_read("ask_real_array", index);
    const auto& v = extra_or_empty(shown(checked(index, kRealArray, "ask_real_array"), nullptr)).reals;
    checkRoom(this, "ask_real_array", index, count, values, static_cast<int>(v.size()));
    std::copy(v.begin(), v.end(), values);
    *count = static_cast<int>(v.size());
}

void PARAM::set_real_array(int index, int count, const double* values)
{
    int slot = checked(index, kRealArray, "set_real_array");
    checkGiven(this, "set_real_array", index, count, values);
    Extra& e = extra_of(write_local(slot));
    e.reals.assign(values, values + count);
    // The intents go with the reals one by one. Old ones left here would be paired with the new
    // values by ask_tool_dep_real_array.
    e.intents.clear();
    paramJournal(this, "set_real_array", index, -1, [&] { return list(values, count, paramNum); });
}

// Reads at most *count pairs, or all of them when *count is negative, and sets *count to the
// number returned. Both arrays are newly allocated and belong to the caller. They are null when
// there is nothing to return.
void PARAM::ask_tool_dep_real_array(int index, int* count, double** values, int** intents) const
{
    trace_read("ask_tool_dep_real_array", index);
    const Extra& e = extra_or_empty(shown(checked(index, kRealArray, "ask_tool_dep_real_array"), nullptr));
    if (!count || !values || !intents)
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "ask_tool_dep_real_array of item %d received a null argument.",
                    index);
    int n = static_cast<int>(e.reals.size());
    if (*count >= 0)
        n = std::min(n, *count);
    *values = nullptr;
    *intents = nullptr;
    if (n > 0) {
        *values = static_cast<double*>(SM_alloc(sizeof(double) * static_cast<std::size_t>(n)));
        *intents = static_cast<int*>(SM_calloc(static_cast<std::size_t>(n), sizeof(int)));
        std::copy(e.reals.begin(), e.reals.begin() + n, *values);
        // There may be fewer intents than reals, as after set_real_array, which leaves none. The
        // rest stay 0 from the zeroed allocation: four reals, no intents and a *count of 2 give
        // two reals and two zeros.
        std::copy(e.intents.begin(), e.intents.begin() + std::min(n, static_cast<int>(e.intents.size())), *intents);
    }
    *count = n;
}

void PARAM::set_tool_dep_real_array(int index, int count, const double* values, const int* intents)
{
    int slot = checked(index, kRealArray, "set_tool_dep_real_array");
    checkGiven(this, "set_tool_dep_real_array", index, count, values);
    checkGiven(this, "set_tool_dep_real_array", index, count, intents);
    Extra& e = extra_of(write_local(slot));
    e.reals.assign(values, values + count);
    e.intents.assign(intents, intents + count);
    paramJournal(this, "set_tool_dep_real_array", index, -1, [&] {
        return list(values, count, paramNum) + ", " + list(intents, count, [](int v) { return std::to_string(v); });
    });
}

void PARAM::ask_tag_array(int index, int* count, tag_t* values) const
{
    trace_read("ask_tag_array", index);
    const auto& v = extra_or_empty(shown(checked(index, kParamTagArray, "ask_tag_array"), nullptr)).tags;
    checkRoom(this, "ask_tag_array", index, count, values, static_cast<int>(v.size()));
    std::copy(v.begin(), v.end(), values);
    *count = static_cast<int>(v.size());
}

// Checks all the tags before the write begins, so a dead one at the end of the list still leaves
// the old list whole.
void PARAM::set_tag_array(int index, int count, const tag_t* values)
{
    int slot = checked(index, kParamTagArray, "set_tag_array");
    checkGiven(this, "set_tag_array", index, count, values);
    for (int k = 0; k < count; ++k)
        checkTagWritten(this, "set_tag_array", index, values[k],
                        [&] { return std::span<const tag_t>(extra_or_empty(shown(slot, nullptr)).tags); });
    auto& tags = extra_of(write_local(slot)).tags;
    for (int k = 0; k < count; ++k)
        VORN::OM::NoteStoredReference(this, values[k]);
    tags.assign(values, values + count);
    paramJournal(this, "set_tag_array", index, -1, [&] { return list(values, count, [](tag_t v) { return std::to_string(v); }); });
}

void PARAM::ask_string_array(int index, int* count, char** values) const
{
    trace_read("ask_string_array", index);
    const auto& v = extra_or_empty(shown(checked(index, kStringArray, "ask_string_array"), nullptr)).strings;
    checkRoom(this, "ask_string_array", index, count, values, static_cast<int>(v.size()));
    // Each string is a fresh copy that the caller owns. The stored strings are never handed out.
    for (std::size_t k = 0; k < v.size(); ++k)
        values[k] = SM_string_copy(v[k].c_str());
    *count = static_cast<int>(v.size());
}

void PARAM::set_string_array(int index, int count, const char* const* values)
{
    int slot = checked(index, kStringArray, "set_string_array");
    checkGiven(this, "set_string_array", index, count, values);
    auto& v = extra_of(write_local(slot)).strings;
    // write_local may have brought in the inherited list, which has to go before the new elements
    // are appended.
    v.clear();
    for (int k = 0; k < count; ++k)
        v.emplace_back(values[k] ? values[k] : "");
    paramJournal(this, "set_string_array", index, -1, [&] { return list(values, count, paramQuoted); });
}

// Serves all four array types, not just tags. The default case can only be a tag array, because
// checked has refused everything else. A real array counts its reals, not its intents.
int PARAM::ask_tag_array_count(int index) const
{
    trace_read("ask_tag_array_count", index);
    int slot = checked(index, kArrays, "ask_tag_array_count");
    const Extra& e = extra_or_empty(shown(slot, nullptr));
    switch (corvane::ItemAtSlot(slot).type) {
    case PARAM_TYPE_INT_ARRAY:
        return static_cast<int>(e.ints.size());
    case PARAM_TYPE_REAL_ARRAY:
        return static_cast<int>(e.reals.size());
    case PARAM_TYPE_STRING_ARRAY:
        return static_cast<int>(e.strings.size());
    default:
        return static_cast<int>(e.tags.size());
    }
}

tag_t PARAM::tag_vla_nth(int index, int n) const
{
    trace_read("PARAM_ask_tag_vla_nth", index);
    const auto& v = extra_or_empty(shown(checked(index, kParamTagArray, "PARAM_ask_tag_vla_nth"), nullptr)).tags;
    // Positions start at 0, and one outside the list raises. A null tag returned from here is
    // therefore an element of the list and not a sign of a bad position.
    if (n < 0 || n >= static_cast<int>(v.size()))
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_COUNT, "Position %d is outside the %d tags of item %d of %s.", n,
                    static_cast<int>(v.size()), index, m_name.c_str());
    return v[static_cast<std::size_t>(n)];
}

void PARAM::append_tag(int index, tag_t value)
{
    const int slot = checked(index, kParamTagArray, "PARAM_append_tag_to_vla");
    checkTagWritten(this, "PARAM_append_tag_to_vla", index, value,
                    [&] { return std::span<const tag_t>(extra_or_empty(shown(slot, nullptr)).tags); });
    // The first append to an inherited list copies it here: a parent list of 10 and 20 with 30
    // appended gives a local 10, 20, 30, and the parent keeps its two.
    auto& tags = extra_of(write_local(slot)).tags;
    VORN::OM::NoteStoredReference(this, value);
    tags.push_back(value);
    paramJournal(this, "PARAM_append_tag_to_vla", index, -1, [&] { return std::to_string(value); });
}

int PARAM::find_tag(int index, tag_t value) const
{
    trace_read("PARAM_find_tag_vla_index", index);
    const auto& v = extra_or_empty(shown(checked(index, kParamTagArray, "PARAM_find_tag_vla_index"), nullptr)).tags;
    // Finds the first of several equal tags. A tag that is not in the list gives -1.
    auto it = std::find(v.begin(), v.end(), value);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

// ---- the same under the builders' names

namespace {
// The first count elements of v (all for -1) into values.
template <class T, class Out>
void copyFirst(const PARAM* p, const char* call, int index, int count, const std::vector<T>& v, Out* values,
               Out (*convert)(const T&))
{
    const int n = static_cast<int>(v.size());
    // A count of -1 takes everything, and a count beyond the end takes what there is: with five
    // elements held, 8 copies five and leaves the other places untouched. Nothing tells the caller
    // how many were copied, so the length has to be asked for separately. Counts below -1 raise.
    const int take = count < 0 ? n : std::min(count, n);
    if (count < -1 || (take > 0 && !values))
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_COUNT,
                    "%s of item %d of %s asked for %d elements, the item holds %d.", call, index, corvane::NameOf(p),
                    count, n);
    for (int k = 0; k < take; ++k)
        values[k] = convert(v[static_cast<std::size_t>(k)]);
}
template <class T>
T paramSame(const T& v)
{
    return v;
}
// Makes a copy for each string taken, and the caller owns it.
char* hostCopy(const std::string& s) { return SM_string_copy(s.c_str()); }
} // namespace

void PARAM::ask_int_array(int index, int count, int* values) const
{
    trace_read("ask_int_array", index);
    const auto& v = extra_or_empty(shown(checked(index, kIntArray, "ask_int_array"), nullptr)).ints;
    copyFirst(this, "ask_int_array", index, count, v, values, &paramSame<int>);
}

void PARAM::ask_double_array(int index, int count, double* values) const
{
    HOST_AccessorScope s("ask_real_array", index, "ask_double_array");
    ask_real_array_first(index, count, values);
}

// Also serves ask_double_array and ask_length_array, so errors from either carry the name
// ask_real_array.
void PARAM::ask_real_array_first(int index, int count, double* values) const
{
    trace_read("ask_real_array", index);
    const auto& v = extra_or_empty(shown(checked(index, kRealArray, "ask_real_array"), nullptr)).reals;
    copyFirst(this, "ask_real_array", index, count, v, values, &paramSame<double>);
}

void PARAM::ask_length_array(int index, int count, double* values) const
{
    HOST_AccessorScope s("ask_real_array", index, "ask_length_array");
    ask_real_array_first(index, count, values);
}

void PARAM::ask_tag_array(int index, int count, tag_t* values) const
{
    trace_read("ask_tag_array", index);
    const auto& v = extra_or_empty(shown(checked(index, kParamTagArray, "ask_tag_array"), nullptr)).tags;
    copyFirst(this, "ask_tag_array", index, count, v, values, &paramSame<tag_t>);
}

void PARAM::ask_string_array(int index, int count, char** values) const
{
    trace_read("ask_string_array", index);
    const auto& v = extra_or_empty(shown(checked(index, kStringArray, "ask_string_array"), nullptr)).strings;
    copyFirst(this, "ask_string_array", index, count, v, values, &hostCopy);
}

bool PARAM::is_set(int index) const
{
    trace_read("is_set", index);
    const Slot* s = peek(corvane::ItemSlot(index));
    return s && s->local;
}

bool PARAM::set_int_inheritable(int index, bool keepInherited, int value)
{
    const int slot = checked(index, kInt, "set_int_inheritable");
    const Slot* own = peek(slot);
    const bool local = own && own->local;
    bool changed = false;
    // Nothing is written only when the item is not local and the caller asks to keep what it
    // inherits. With an inherited 5 and a value of 7, keeping still shows 5 and returns false,
    // while not keeping makes a local 7. The call is journalled in both cases.
    if (local || !keepInherited) {
        changed = !(local && own->i == value);
        write_local(slot).i = value;
    }
    paramJournal(this, "set_int_inheritable", index, -1,
            [&] { return logical(keepInherited) + ", " + std::to_string(value); });
    return changed;
}

void PARAM::set_value_mode(int index, int mode)
{
    // The mode is stored in the item's unit field, the same one that commit_unit writes and
    // ask_unit reads. The number itself is kept, even if it was inherited until now.
    write_local(checked(index, kReal, "set_value_mode")).unit = mode;
    paramJournal(this, "set_value_mode", index, -1, [&] { return std::to_string(mode); });
}

void PARAM::revert_items_to_inherited(int count, const int* items)
{
    checkGiven(this, "revert_items_to_inherited", 0, count, items);
    for (int k = 0; k < count; ++k)
        corvane::ItemSlot(items[k]); // every index is checked before anything changes
    for (int k = 0; k < count; ++k) {
        const int slot = corvane::ItemSlot(items[k]);
        // Items without a local value are passed over and make no undo entry. An index listed
        // twice does no harm, for the second time its item is no longer local.
        if (const Slot* s = peek(slot); s && s->local) {
            clear_value(begin_write(slot));
            m_items.erase_if_blank(slot);
        }
    }
    paramJournal(this, "revert_items_to_inherited", 0, -1,
            [&] { return list(items, count, [](int v) { return std::to_string(v); }); });
}

void PARAM::finish_commit() { paramJournal(this, "finish_commit"); }

// ---- inheritance

bool PARAM::has_value(int index) const
{
    trace_read("has_value", index);
    return shown(corvane::ItemSlot(index), nullptr) != nullptr;
}

bool PARAM::has_local_value(int index) const
{
    trace_read("has_local_value", index);
    const Slot* s = peek(corvane::ItemSlot(index));
    return s && s->local;
}

bool PARAM::is_inherited(int index) const
{
    trace_read("is_inherited", index);
    int slot = corvane::ItemSlot(index);
    const Slot* s = peek(slot);
    // This tells whether the item takes its value from above, not whether one is there: it is also
    // true when no ancestor has a value, in which case has_value is false.
    return slot_can_inherit(slot) && !(s && s->local);
}

bool PARAM::can_inherit(int index) const
{
    trace_read("can_inherit", index);
    return slot_can_inherit(corvane::ItemSlot(index));
}

namespace {
// The clearance objects an object's own clearance list (item 6113) holds are the object's: they go with the
// list, as set_clearance_geometry deletes the ones it replaces.
constexpr int kOwnClearances = 6113;

// Takes the tags as a separate list because the item that held them has been cleared by now. Tags
// that name no object, or one of another class, are passed over.
void DeleteClearances(const std::vector<tag_t>& tags)
{
    for (tag_t t : tags)
        if (OM::Object* o = TAG_ask_pointer_of_tag(t); o && OM::IsSubClass(o->GetClassId(), Cam::Clrgeom::ClassId))
            OM_delete_object(o);
}
} // namespace

// Returns a copy, since the callers clear the item before they use the tags. An inherited list
// gives nothing: its objects belong to the ancestor and must not be deleted from here.
std::vector<tag_t> PARAM::own_clearances() const
{
    const Slot* s = m_items.find(corvane::ItemSlot(kOwnClearances));
    return s && s->local ? extra_or_empty(s).tags : std::vector<tag_t>{};
}

void PARAM::remove_local_value(int index)
{
    const int slot = corvane::ItemSlot(index);
    // Read before the item is cleared, and the objects are deleted after it, so the set never
    // holds the tag of a clearance that this method has already deleted.
    const std::vector<tag_t> owned = index == kOwnClearances ? own_clearances() : std::vector<tag_t>{};
    clear_value(begin_write(slot));
    m_items.erase_if_blank(slot);
    paramJournal(this, "remove_local_value", index);
    DeleteClearances(owned);
}

void PARAM::reset_to_inherited()
{
    std::vector<tag_t> owned;
    if (parent()) {
        // The list is collected only if the loop below is going to clear it. A clearance list that
        // cannot inherit keeps its value and its objects.
        if (slot_can_inherit(corvane::ItemSlot(kOwnClearances)))
            owned = own_clearances();
        // Cleared in place first: erasing moves entries.
        std::vector<int> cleared;
        for (Slot& s : m_items)
            if (s.local && slot_can_inherit(s.key)) {
                // The key is already in the table, so begin_write adds no entry and the loop's
                // reference stays valid. Items that cannot inherit are left alone, since they
                // would have no value to fall back on.
                clear_value(begin_write(s.key));
                cleared.push_back(s.key);
            }
        for (int slot : cleared)
            m_items.erase_if_blank(slot);
    }
    paramJournal(this, "reset_to_inherited");
    DeleteClearances(owned);
}

bool PARAM::ask_value_source(int index, PARAM** source) const
{
    trace_read("ask_value_source", index);
    const PARAM* from = nullptr;
    // The source is this set itself when the value is local. ask_inherited_source looks only at
    // the ancestors and so tells what would show if the local value were removed.
    shown(corvane::ItemSlot(index), &from);
    if (source)
        *source = const_cast<PARAM*>(from);
    return from != nullptr;
}

bool PARAM::ask_inherited_source(int index, PARAM** source) const
{
    trace_read("ask_inherited_source", index);
    const PARAM* from = inherited_source(corvane::ItemSlot(index));
    if (source)
        *source = const_cast<PARAM*>(from);
    return from != nullptr;
}

bool PARAM::ask_inherit_parent(int index, PARAM** parent) const
{
    trace_read("ask_inherit_parent", index);
    // This is the direct parent, which need not hold the value; ask_value_source names the set
    // that does.
    PARAM* p = slot_can_inherit(corvane::ItemSlot(index)) ? this->parent() : nullptr;
    if (parent)
        *parent = p;
    return p != nullptr;
}

// A parent that no longer exists gives null, so its children act as if they had none.
PARAM* PARAM::parent() const { return paramOfTag(m_parent); }

PARAM* PARAM::ask_parent() const
{
    trace_read("ask_parent");
    return parent();
}

PARAM* PARAM::ask_parent_of_kind(int kind) const
{
    trace_read("ask_parent_of_kind", kind);
    // The kind indexes m_kindParents below, so it must be in range before the walk starts.
    if (kind <= NCGRP_KIND_NONE || kind >= NCGRP_KIND_COUNT)
        return nullptr;
    int depth = 0;
    for (const PARAM* q = this; q && depth < kMaxDepth; q = q->parent(), ++depth) {
        // The starting set is not tested, so a group that asks for its own kind gets one above it
        // and not itself. At each step the group's kind comes first and then its direct link for
        // that kind, so the nearest answer wins.
        if (q != this && OM::IsSubClass(q->GetClassId(), NCGRP::ClassId) &&
            static_cast<const NCGRP*>(q)->m_groupKind == kind)
            return const_cast<PARAM*>(q);
        if (PARAM* p = paramOfTag(q->m_kindParents[kind]))
            return p;
    }
    return nullptr;
}

// ---- commit forms

void PARAM::commit_int(int index, bool unchanged, int value)
{
    // The value is written whatever unchanged says, which also makes an inherited item local. The
    // flag only reaches the journal, as 1 or 0. The other commit calls work the same way.
    write_local(checked(index, kInt, "commit_int")).i = value;
    paramJournal(this, "commit_int", index, unchanged ? 1 : 0, [&] { return std::to_string(value); });
}

void PARAM::commit_real(int index, bool unchanged, double value)
{
    write_local(checked(index, kReal, "commit_real")).d[0] = value;
    paramJournal(this, "commit_real", index, unchanged ? 1 : 0, [&] { return paramNum(value); });
}

void PARAM::commit_string(int index, bool unchanged, const char* value)
{
    extra_of(write_local(checked(index, kText, "commit_string"))).text = value ? value : "";
    paramJournal(this, "commit_string", index, unchanged ? 1 : 0, [&] { return paramQuoted(value); });
}

void PARAM::commit_unit(int index, bool unchanged, int unit)
{
    write_local(checked(index, kReal, "commit_unit")).unit = unit;
    paramJournal(this, "commit_unit", index, unchanged ? 1 : 0, [&] { return std::to_string(unit); });
}

// The stored value is the one shown; type errors name the plain read, as they always did.
int PARAM::ask_int_stored(int index) const
{
    trace_read("ask_int_stored", index);
    const Slot* s = shown(checked(index, kInt, "ask_int"), nullptr);
    return s ? s->i : 0;
}

double PARAM::ask_real_stored(int index) const
{
    trace_read("ask_real_stored", index);
    const Slot* s = shown(checked(index, kReal, "ask_real"), nullptr);
    return s ? s->d[0] : 0.0;
}

double PARAM::ask_length_stored(int index) const
{
    trace_read("ask_length_stored", index);
    const Slot* s = shown(checked(index, kLength, "ask_length"), nullptr);
    return s ? s->d[0] : 0.0;
}

void PARAM::ask_string_stored(int index, char* buffer) const
{
    trace_read("ask_string_stored", index);
    copy_string(index, buffer);
}

int PARAM::ask_unit(int index) const
{
    trace_read("ask_unit", index);
    // There is no type check, so the unit of any item can be asked. Without a value it is 0.
    const Slot* s = shown(corvane::ItemSlot(index), nullptr);
    return s ? s->unit : 0;
}

// ---- operations

CUTTER* OPR::ask_cutter() const
{
    trace_read("ask_cutter");
    return static_cast<CUTTER*>(paramOfTag(m_cutter));
}

CUTTER* OPR::ask_reference_tool() const
{
    trace_read("ask_reference_tool");
    // The reference tool is kept in State, so a change to it can be undone. The cutter is a field
    // of its own, which HOST_set_cutter sets without an undo entry.
    return static_cast<CUTTER*>(paramOfTag(state().referenceTool));
}

void OPR::set_reference_tool(CUTTER* tool)
{
    State s = state();
    s.referenceTool = tool ? tool->GetObjectTag() : NULL_TAG;
    write_state(s);
    paramJournal(this, "set_reference_tool", 0, -1, [&] { return std::string(tool ? corvane::NameOf(tool) : "null"); });
}

void OPR::SetPathGenerated(bool generated)
{
    State s = state();
    s.pathGenerated = generated;
    write_state(s);
    paramJournal(this, "SetPathGenerated", 0, -1, [&] { return logical(generated); });
}

// Here slot is an item index, as checked takes it, and not a key of the table. The status sits
// beside the tag in the same slot, so the two are inherited together.
tag_t OPR::ask_events(int slot, int* status) const
{
    trace_read("ask_events", slot);
    const Slot* s = shown(checked(slot, kTag, "OPR_ask_start_of_path"), nullptr);
    if (status)
        *status = s ? s->aux : 0;
    return s ? static_cast<tag_t>(s->i) : NULL_TAG;
}

void OPR::set_events(const char* call, int slot, tag_t events, int status)
{
    const int at = checked(slot, kTag, call);
    tag_t held = NULL_TAG;
    checkTagWritten(this, call, slot, events, [&] {
        const Slot* was = shown(at, nullptr);
        held = was ? static_cast<tag_t>(was->i) : NULL_TAG;
        return std::span<const tag_t>(&held, 1);
    });
    // Tag and status go into one slot under one undo entry, so undo cannot bring back the one
    // without the other.
    Slot& s = write_local(at);
    VORN::OM::NoteStoredReference(this, events);
    s.i = static_cast<int>(events);
    s.aux = status;
    paramJournal(this, call, slot, -1, [&] { return std::to_string(events) + ", " + std::to_string(status); });
}

namespace {
OPR* checkedOpr(OPR* o, const char* call) { return static_cast<OPR*>(checkedParam(o, call)); }
} // namespace

// Item 114 holds the events at the start of the path and 115 those at its end, each with its
// status. These reads see inherited events as well as local ones.
tag_t OPR_ask_start_of_path(OPR* o) { return checkedOpr(o, "OPR_ask_start_of_path")->ask_events(114, nullptr); }
tag_t OPR_ask_end_of_path(OPR* o) { return checkedOpr(o, "OPR_ask_end_of_path")->ask_events(115, nullptr); }
int OPR_ask_status_of_start(OPR* o)
{
    int status = 0;
    checkedOpr(o, "OPR_ask_status_of_start")->ask_events(114, &status);
    return status;
}
int OPR_ask_status_of_end(OPR* o)
{
    int status = 0;
    checkedOpr(o, "OPR_ask_status_of_end")->ask_events(115, &status);
    return status;
}
void OPR_set_start_of_path(OPR* o, tag_t events, int status)
{
    checkedOpr(o, "OPR_set_start_of_path")->set_events("OPR_set_start_of_path", 114, events, status);
}
void OPR_set_end_of_path(OPR* o, tag_t events, int status)
{
    checkedOpr(o, "OPR_set_end_of_path")->set_events("OPR_set_end_of_path", 115, events, status);
}

// ---- free functions

tag_t PARAM_ask_tag_vla_nth(PARAM* p, int index, int n)
{
    return checkedParam(p, "PARAM_ask_tag_vla_nth")->tag_vla_nth(index, n);
}

void PARAM_append_tag_to_vla(PARAM* p, int index, tag_t value)
{
    checkedParam(p, "PARAM_append_tag_to_vla")->append_tag(index, value);
}

int PARAM_find_tag_vla_index(PARAM* p, int index, tag_t value)
{
    return checkedParam(p, "PARAM_find_tag_vla_index")->find_tag(index, value);
}

bool PARAM_ask_need_update() { return g_needUpdate; }

void PARAM_set_need_update(bool on)
{
    g_needUpdate = on;
    paramJournal(nullptr, "PARAM_set_need_update", 0, -1, [&] { return logical(on); });
}

// Only checks for null and writes a journal entry; the set is not changed. PARAM_udc_update_kf
// does the same.
void PARAM_udc_update_param_from_kf(PARAM* p)
{
    checkedParam(p, "PARAM_udc_update_param_from_kf")->journal_call("PARAM_udc_update_param_from_kf");
}

void PARAM_udc_update_kf(PARAM* p) { checkedParam(p, "PARAM_udc_update_kf")->journal_call("PARAM_udc_update_kf"); }

// The number after the index picks the field in write_feed_field: 0 value, 1 unit, 2 mode, 3 mode
// value. They must stay in step with the switch there.
void set_value(PARAM* p, int index, double value) { checkedParam(p, "set_value")->write_feed_field("set_value", index, 0, value); }
void set_unit(PARAM* p, int index, int unit) { checkedParam(p, "set_unit")->write_feed_field("set_unit", index, 1, unit); }
void set_mode(PARAM* p, int index, int mode) { checkedParam(p, "set_mode")->write_feed_field("set_mode", index, 2, mode); }
void set_mode_value(PARAM* p, int index, double value)
{
    checkedParam(p, "set_mode_value")->write_feed_field("set_mode_value", index, 3, value);
}

// ---- test surface

namespace {
// Groups and operations inherit from groups only.
void checkParentClass(int classId, const char* name, const PARAM* parent)
{
    bool isGroup = OM::IsSubClass(classId, NCGRP::ClassId);
    bool isOperation = OM::IsSubClass(classId, OPR::ClassId);
    // No parent at all is allowed, and a set that is neither group nor operation may have any
    // parent. Callers run this before they create or link anything, so a refusal leaves nothing
    // half done.
    if (parent && (isGroup || isOperation) && !OM::IsSubClass(parent->GetClassId(), NCGRP::ClassId))
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_CLASS, "%s %s cannot have %s %s as its parent: it must be a group.",
                    OM_ask_class_name(classId), name ? name : "", OM_ask_class_name(parent->GetClassId()),
                    corvane::NameOf(parent));
}
} // namespace

namespace {
std::vector<std::pair<const int*, void (*)(PARAM*)>>& paramCreatedHooks()
{
    // A static inside the function is built on first use, so another source file may register a
    // hook during start-up, before the globals here are ready.
    static std::vector<std::pair<const int*, void (*)(PARAM*)>> hooks;
    return hooks;
}
} // namespace

// Keeps the address of the class id and not its value, because an id is 0 until its class is
// registered and hooks may be added before that.
void corvane::OnParamCreated(const int* classId, void (*made)(PARAM*)) { paramCreatedHooks().emplace_back(classId, made); }

PARAM* HOST_create_param(int classId, const char* name, PARAM* parent)
{
    if (!OM::IsSubClass(classId, PARAM::ClassId))
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_CLASS, "Class %s is not a kind of PARAM.", OM_ask_class_name(classId));
    checkParentClass(classId, name, parent);
    auto* p = static_cast<PARAM*>(OM::ObjectFactory::CreateObject(classId, 1, nullptr));
    p->m_name = name ? name : "";
    p->m_parent = parent ? parent->GetObjectTag() : NULL_TAG;
    if (OM::IsSubClass(classId, SCOPR::ClassId)) {
        // A new contouring operation's own cut values, as the host's templates give them: ramps of 45 degrees, a
        // stepover limit of 100 and rotary limits of 0 to 180 degrees. Not journalled: nobody wrote them.
        constexpr double radian = 0.017453292519943295;
        const std::pair<int, double> defaults[] = {
            {401, 45 * radian}, {402, 45 * radian}, {453, 100}, {7363, 180 * radian}};
        // The parent is linked by now, so write_local first copies what the item inherits and only
        // the number is replaced. In radians, 45 degrees is about 0.785398 and 180 degrees about
        // 3.141593.
        for (const auto& [index, value] : defaults)
            p->write_local(p->checked(index, kReal, "HOST_create_param")).d[0] = value;
    }
    // Hooks run in the order they were added, for the class itself and for its subclasses, once
    // name, parent and defaults are in place. A hook must not add another, since that could move
    // the list under this loop.
    for (const auto& [kind, made] : paramCreatedHooks())
        if (OM::IsSubClass(classId, *kind))
            made(p);
    return p;
}

NCGRP* HOST_create_group(const char* name, int kind, NCGRP* parent)
{
    auto* g = static_cast<NCGRP*>(HOST_create_param(NCGRP::ClassId, name, parent));
    // The kind is filled in after the creation hooks have run, so a hook does not see it yet.
    g->m_groupKind = kind;
    return g;
}

void HOST_set_parent(PARAM* object, PARAM* parent)
{
    checkedParam(object, "HOST_set_parent");
    checkParentClass(object->GetClassId(), object->m_name.c_str(), parent);
    // A loop would leave inheritance without a root.
    int depth = 0;
    // Starts at the new parent itself, so a set cannot become its own parent either. If B already
    // inherits from A, making B the parent of A meets A on the second step and raises before the
    // link changes.
    for (const PARAM* p = parent; p && depth < kMaxDepth; p = p->parent(), ++depth)
        if (p == object)
            ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s cannot inherit from %s: it is its own ancestor.",
                        corvane::NameOf(object), corvane::NameOf(parent));
    object->m_parent = parent ? parent->GetObjectTag() : NULL_TAG;
}

void HOST_set_parent_of_kind(PARAM* object, int kind, PARAM* parent)
{
    checkedParam(object, "HOST_set_parent_of_kind");
    if (kind <= NCGRP_KIND_NONE || kind >= NCGRP_KIND_COUNT)
        ERROR_raise(kParamFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "Group kind %d is unknown.", kind);
    // This link serves only the search in ask_parent_of_kind. Values are inherited through
    // m_parent, whatever is set here.
    object->m_kindParents[kind] = parent ? parent->GetObjectTag() : NULL_TAG;
}

void HOST_set_item_status(PARAM* object, int index, int status)
{
    int slot = corvane::ItemSlot(index);
    checkedParam(object, "HOST_set_item_status");
    // Any negative status means none and is stored as -1. The table is changed directly, without
    // undo or journal, and a slot may be created only to carry the status.
    object->m_items.insert(slot).forcedStatus = status < 0 ? -1 : status;
    object->m_items.erase_if_blank(slot);
}

void HOST_set_update_status(PARAM* object, int status) { checkedParam(object, "HOST_set_update_status")->m_state.updateStatus = status; }

void HOST_set_cutter(OPR* operation, CUTTER* tool)
{
    checkedOpr(operation, "HOST_set_cutter")->m_cutter = tool ? tool->GetObjectTag() : NULL_TAG;
}

void HOST_set_path(OPR* operation, tag_t path) { checkedOpr(operation, "HOST_set_path")->m_path = path; }

namespace {
// One item by its bytes, for HOST_param_state.
void appendItemState(std::string& out, int index, const Slot& s, const Extra& e, bool extraSet,
                     const CPARAM_feed_data* feed)
{
    HOST_state_label(out, "item", index);
    HOST_state_field(out, "local", HOST_STATE_BOOL, HOST_STATE_SCALAR, &s.local, 1);
    // The order has to match the names in the label below, since the four numbers are written
    // under one heading.
    const int ints[] = {s.forcedStatus, s.unit, s.i, s.aux};
    HOST_state_field(out, "status unit i aux", HOST_STATE_INT, HOST_STATE_FIXED, ints, 4);
    HOST_state_field(out, "d", HOST_STATE_DOUBLE, HOST_STATE_FIXED, s.d, 3);
    // The extras are written only if one of them has content, so extras that were allocated and
    // then emptied give the same state as none at all.
    if (extraSet) {
        HOST_state_text_field(out, "text", e.text.data(), e.text.size());
        HOST_state_field(out, "ints", HOST_STATE_INT, HOST_STATE_LIST, e.ints.data(), e.ints.size());
        HOST_state_field(out, "reals", HOST_STATE_DOUBLE, HOST_STATE_LIST, e.reals.data(), e.reals.size());
        HOST_state_field(out, "intents", HOST_STATE_INT, HOST_STATE_LIST, e.intents.data(), e.intents.size());
        HOST_state_field(out, "tags", HOST_STATE_TAG, HOST_STATE_LIST, e.tags.data(), e.tags.size());
        HOST_state_texts(out, "strings", HOST_STATE_LIST, e.strings.size());
        for (const std::string& text : e.strings)
            HOST_state_text(out, text.data(), text.size());
    }
    if (feed) {
        const double reals[] = {feed->value, feed->modeValue};
        const int fields[] = {feed->unit, feed->mode, feed->color};
        HOST_state_field(out, "feed value, mode value", HOST_STATE_DOUBLE, HOST_STATE_FIXED, reals, 2);
        HOST_state_field(out, "feed unit, mode, color", HOST_STATE_INT, HOST_STATE_FIXED, fields, 3);
    }
}
} // namespace

// Writes the set as one line of text and, if tags is given, collects the tags in the same pass.
// With itemState given, the items go there as exact fields and the stored geometry is left out of
// the text. A null set gives the word null and adds no tags.
std::string HOST_param_text(const PARAM* param, std::vector<tag_t>* tags, std::string* itemState)
{
    if (!param)
        return "null";
    auto hex = [](double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%a", v);
        return std::string(buffer);
    };
    const PARAM::State& st = param->m_state;
    // Appended in place, one reserve for the whole: every parameter set is written out at each snapshot.
    std::string out;
    // Only an estimate that spares repeated growth: ten items reserve 256 + 960 = 1216 characters.
    // Longer text still fits, as the string grows by itself.
    out.reserve(256 + 96 * static_cast<std::size_t>(param->m_items.end() - param->m_items.begin()));
    out += "name=";
    appendQuoted(out, param->m_name.c_str());
    out += " parent=";
    appendNumber(out, param->m_parent);
    out += " views=";
    for (tag_t t : param->m_kindParents) {
        appendNumber(out, t);
        out += ',';
    }
    out += " loaded=";
    out += logical(st.loaded);
    out += " update=";
    appendNumber(out, st.updateStatus);
    out += " path status=";
    appendNumber(out, st.pathStatus);
    out += " reference=";
    appendNumber(out, st.referenceTool);
    out += " generated=";
    out += logical(st.pathGenerated);
    if (OM::IsSubClass(param->GetClassId(), OPR::ClassId)) {
        const auto* o = static_cast<const OPR*>(param);
        out += " cutter=";
        appendNumber(out, o->m_cutter);
        out += " path=";
        appendNumber(out, o->m_path);
        out += " subtype=";
        appendNumber(out, o->m_subtype);
        out += " ncm=";
        // The non-cutting-move objects made so far; one an undo took away is made again when asked for.
        for (tag_t ncm : o->m_ncm)
            if (TAG_ask_pointer_of_tag(ncm)) {
                appendNumber(out, ncm);
                out += ',';
                if (tags)
                    tags->push_back(ncm);
            }
    }
    // The geometry items stored for it are its own.
    if (tags)
        HOST_stored_geometry_tags(param, tags);
    // An exact state takes the stored geometry as fields of its own (HOST_param_state).
    if (!itemState)
        HOST_append_stored_geometry(out, param);
    // A surface-contouring operation's drive data.
    if (OM::IsSubClass(param->GetClassId(), SCOPR::ClassId)) {
        const auto* s = static_cast<const SCOPR*>(param);
        out += HOST_taxps_text(param, tags);
        out += HOST_fcut_text(param);
        out += " dpm type=" + std::to_string(s->m_dpmType) + " dpm=";
        // Shown only while the object is alive. Its tag is printed and collected under the same
        // test, so the text and the tag list agree.
        if (TAG_ask_pointer_of_tag(s->m_dpm)) {
            out += std::to_string(s->m_dpm);
            if (tags)
                tags->push_back(s->m_dpm);
        }
        out += HOST_blade_edges_text(param, tags);
    }
    // A face milling operation's floor-wall data, once made.
    if (OM::IsSubClass(param->GetClassId(), PMOP_fc::ClassId))
        out += HOST_floor_wall_text(static_cast<const PMOP_fc*>(param), tags);
    // The projection that drive data hold; the direction object among the tags.
    if (OM::IsSubClass(param->GetClassId(), DPM::ClassId)) {
        const auto* d = static_cast<const DPM*>(param);
        out += " proj point=" + hex(d->m_projPoint[0]) + "," + hex(d->m_projPoint[1]) + "," + hex(d->m_projPoint[2]) +
               " direction=" + hex(d->m_projDirection[0]) + "," + hex(d->m_projDirection[1]) + "," +
               hex(d->m_projDirection[2]) + " vec=" + std::to_string(d->m_projVec);
        if (tags && TAG_ask_pointer_of_tag(d->m_projVec))
            tags->push_back(d->m_projVec);
        out += HOST_taxds_text(d);
        // The linked CAM geometry; a link record makes the data one of its referrers.
        out += " cam geom=" + std::to_string(d->m_camGeom) + " link record=" + std::to_string(d->m_geomLinkRecord);
        if (tags && d->m_geomLinkRecord && TAG_ask_pointer_of_tag(d->m_camGeom))
            tags->push_back(d->m_camGeom);
        if (OM::IsSubClass(param->GetClassId(), DPMSA::ClassId)) {
            out += " reverse racetrack=" + std::to_string(static_cast<const DPMSA*>(param)->m_reverseRacetrack);
            out += HOST_dpmsa_text(static_cast<const DPMSA*>(param));
        }
    }
    // In registry order, however the table placed its entries.
    std::vector<const Slot*> held;
    // Sorting pointers leaves the table as it is. They stay valid because nothing below inserts or
    // erases an item of this set.
    for (const Slot& s : param->m_items)
        held.push_back(&s);
    std::sort(held.begin(), held.end(), [](const Slot* a, const Slot* b) { return a->key < b->key; });
    for (const Slot* entry : held) {
        const Slot& s = *entry;
        const int slot = s.key;
        const Extra& e = PARAM::extra_or_empty(&s);
        const CPARAM_feed_data feed = s.feed ? s.feed->data() : CPARAM_feed_data{};
        const bool feedSet =
            feed.value != 0 || feed.unit != 0 || feed.mode != 0 || feed.modeValue != 0 || feed.color != 0;
        const bool extraSet = !e.text.empty() || !e.ints.empty() || !e.reals.empty() || !e.intents.empty() ||
                              !e.tags.empty() || !e.strings.empty();
        // An item that is not local and holds nothing is left out, even if its slot or feed object
        // still exists. A write that has been undone thus gives the same text as before it. A
        // local item is written even when all its numbers are 0, because being local is itself
        // part of the state.
        if (!s.local && s.forcedStatus < 0 && !s.unit && !s.i && !s.aux && !s.d[0] && !s.d[1] && !s.d[2] &&
            !extraSet && !feedSet)
            continue;
        const param_index_att_s& att = corvane::ItemAtSlot(static_cast<int>(slot));
        // Comes before the itemState branch, which ends the round with continue, so the tags are
        // collected in both forms.
        if (tags) {
            if (att.type == PARAM_TYPE_TAG && s.i)
                tags->push_back(static_cast<tag_t>(s.i));
            if (att.type == PARAM_TYPE_TAG_ARRAY)
                for (tag_t t : e.tags)
                    if (t)
                        tags->push_back(t);
        }
        if (itemState) {
            appendItemState(*itemState, att.index, s, e, extraSet, feedSet ? &feed : nullptr);
            continue;
        }
        out += " | ";
        appendNumber(out, att.index);
        // The letter marks a local value: item 401 starts as 401L when local and as 401 when only
        // something else, such as a forced status, keeps it in the table.
        if (s.local)
            out += 'L';
        out += " unit=";
        appendNumber(out, s.unit);
        out += " i=";
        appendNumber(out, s.i);
        out += " aux=";
        appendNumber(out, s.aux);
        out += " d=";
        appendHex(out, s.d[0]);
        out += ',';
        appendHex(out, s.d[1]);
        out += ',';
        appendHex(out, s.d[2]);
        if (s.forcedStatus >= 0) {
            out += " status=";
            appendNumber(out, s.forcedStatus);
        }
        if (extraSet) {
            auto number = [](std::string& o, auto v) { appendNumber(o, v); };
            auto text = [](std::string& o, const std::string& v) { appendQuoted(o, v.c_str()); };
            out += " text=";
            appendQuoted(out, e.text.c_str());
            out += " ints=";
            appendList(out, e.ints, number);
            out += " reals=";
            appendList(out, e.reals, [](std::string& o, double v) { appendHex(o, v); });
            out += " intents=";
            appendList(out, e.intents, number);
            out += " tags=";
            appendList(out, e.tags, number);
            out += " strings=";
            appendList(out, e.strings, text);
        }
        if (feedSet) {
            out += " feed=(";
            appendHex(out, feed.value);
            out += ", ";
            appendNumber(out, feed.unit);
            out += ", ";
            appendNumber(out, feed.mode);
            out += ", ";
            appendHex(out, feed.modeValue);
            out += ')';
            if (feed.color) {
                out += " color=";
                appendNumber(out, feed.color);
            }
        }
    }
    return out;
}

void HOST_param_tags(const PARAM* param, std::vector<tag_t>* tags)
{
    // The tags HOST_param_text gives, in its order, without writing the text: reach walks read every PARAM often.
    if (!param || !tags)
        return;
    // The order of these blocks follows HOST_param_text step by step. A tag added to one of the
    // two functions has to be added to the other at the same place.
    if (OM::IsSubClass(param->GetClassId(), OPR::ClassId))
        for (tag_t ncm : static_cast<const OPR*>(param)->m_ncm)
            if (TAG_ask_pointer_of_tag(ncm))
                tags->push_back(ncm);
    HOST_stored_geometry_tags(param, tags);
    if (OM::IsSubClass(param->GetClassId(), SCOPR::ClassId)) {
        const auto* s = static_cast<const SCOPR*>(param);
        if (const tag_t axis = HOST_taxps_direction(param); TAG_ask_pointer_of_tag(axis))
            tags->push_back(axis);
        if (TAG_ask_pointer_of_tag(s->m_dpm))
            tags->push_back(s->m_dpm);
        HOST_blade_edges_text(param, tags); // a few characters, and only for these operations
    }
    // Called for the tags it adds to the list; the text it returns is dropped.
    if (OM::IsSubClass(param->GetClassId(), PMOP_fc::ClassId))
        HOST_floor_wall_text(static_cast<const PMOP_fc*>(param), tags);
    if (OM::IsSubClass(param->GetClassId(), DPM::ClassId)) {
        const auto* d = static_cast<const DPM*>(param);
        if (TAG_ask_pointer_of_tag(d->m_projVec))
            tags->push_back(d->m_projVec);
        if (d->m_geomLinkRecord && TAG_ask_pointer_of_tag(d->m_camGeom))
            tags->push_back(d->m_camGeom);
    }
    // In registry order, as the text: only the items holding a tag need sorting.
    thread_local std::vector<const Slot*> held;
    // The vector is kept between calls for its memory only. What it still contains are pointers
    // from the last call, perhaps into a set that is gone, so it must be cleared before use.
    held.clear();
    for (const Slot& s : param->m_items) {
        const int type = corvane::ItemAtSlot(s.key).type;
        if ((type == PARAM_TYPE_TAG && s.i) || (type == PARAM_TYPE_TAG_ARRAY && s.extra && !s.extra->tags.empty()))
            held.push_back(&s);
    }
    std::sort(held.begin(), held.end(), [](const Slot* a, const Slot* b) { return a->key < b->key; });
    // The filter above has let in only tag items that are not null and tag arrays that are not
    // empty, so the else branch can take the number as a tag. Null elements inside an array are
    // still skipped.
    for (const Slot* s : held)
        if (s->extra && corvane::ItemAtSlot(s->key).type == PARAM_TYPE_TAG_ARRAY) {
            for (tag_t t : s->extra->tags)
                if (t)
                    tags->push_back(t);
        } else {
            tags->push_back(static_cast<tag_t>(s->i));
        }
}

void HOST_param_state(const PARAM* param, std::string& out)
{
    if (!param)
        return;
    // The items go straight into out during this call, so they stand before the label of the set
    // they belong to. Passing out also keeps the stored geometry out of the text, which is why it
    // is added separately at the end.
    const std::string text = HOST_param_text(param, nullptr, &out);
    HOST_state_label(out, "parameter set", static_cast<int>(param->GetObjectTag()));
    HOST_state_text_field(out, "state", text.data(), text.size());
    HOST_stored_geometry_state(param, out);
}

void HOST_set_subtype(OPR* operation, int subtype) { checkedOpr(operation, "HOST_set_subtype")->m_subtype = subtype; }

namespace {
// The comma expression runs the registration once during start-up, and the constant exists only to
// make that happen. The class id goes in by address, as it may not be filled in yet. The two
// callbacks must agree on which items hold tags: one tests for a single tag and the other reports
// them all.
const bool g_itemReferences =
    (OM_add_tag_holder(&PARAM::ClassId, corvane::SlotUndo::Holds, corvane::SlotUndo::NoteEveryHeld), true);
} // namespace
