/*
 * Stores the extended boundary points per PARAM and boundary item, and the tab count per PARAM.
 * Setting points decodes the caller's raw record into vectors, keeps a copy with a rebuilt raw
 * record pointing into it, and logs the call; asking hands out a pointer to that rebuilt record.
 * Kept records are immutable and shared with undo entries, so a change replaces the whole object.
 * Tab arrays are not stored here but read from the PARAM's own items. The reset clears the stores,
 * the log and a pending scripted error.
 */
#include "wire_boundary.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace OM = VORN::OM;

namespace {
constexpr const char* kWireBoundaryFile = "wire_boundary";

// The boundary points record as the core reads it: three counts (avoidance points, tabs, in-path events), each
// followed by its array's pointer; 48 bytes with 64-bit pointers.
constexpr std::size_t kWireBoundaryArrayAt = HOST_member_after<void*>(sizeof(int));
// With 64-bit pointers the array pointer sits at 8 and a slot takes 16 bytes, so the three slots
// start at 0, 16 and 32.
constexpr std::size_t kWireBoundarySlot = kWireBoundaryArrayAt + sizeof(void*);
static_assert(kWireBoundarySlot == 2 * sizeof(void*));

// A boundary item's record as the core keeps it: copies of the wireBoundaryRecords, and the record that points at them.
struct WireKept {
    HOST_BoundaryPoints data;
    // Holds raw pointers into the vectors of data, so both must live and die together. A copied
    // WireKept would still point at the arrays of the one it was copied from.
    alignas(void*) unsigned char record[3 * kWireBoundarySlot] = {};
};
using WireKeptKey = std::pair<tag_t, tag_t>; // PARAM, boundary item

std::vector<HOST_BoundaryPoints> g_wireBoundaryCalls;
// Zero means no failure is pending.
int g_wireBoundaryFailNext = 0;
std::unordered_map<tag_t, int> g_numTabs;
// Shared ownership lets an undo entry hold a replaced record and put the same object back, with
// its addresses unchanged.
std::map<WireKeptKey, std::shared_ptr<const WireKept>> g_wireKept;
HOST_RESET_HOOK([] {
    g_wireBoundaryCalls.clear();
    g_wireBoundaryFailNext = 0;
    g_numTabs.clear();
    g_wireKept.clear();
});

// A null m_before means nothing was kept for the key, so restoring removes the entry.
class WireKeptUndo : public OM::UndoEntry {
public:
    WireKeptUndo(WireKeptKey key, std::shared_ptr<const WireKept> before) : m_key(key), m_before(std::move(before)) {}
    void Restore() override
    {
        if (m_before)
            g_wireKept[m_key] = m_before;
        else
            g_wireKept.erase(m_key);
    }

private:
    WireKeptKey m_key;
    std::shared_ptr<const WireKept> m_before;
};

// m_had tells a count that was set to 0 from one that was never set; the latter is undone by
// erasing the entry.
class NumTabsUndo : public OM::UndoEntry {
public:
    NumTabsUndo(tag_t param, bool had, int count) : m_param(param), m_had(had), m_count(count) {}
    void Restore() override
    {
        if (m_had)
            g_numTabs[m_param] = m_count;
        else
            g_numTabs.erase(m_param);
    }

private:
    tag_t m_param;
    bool m_had;
    int m_count;
};

void wireBoundaryCheckParam(const PARAM* param, const char* call)
{
    if (!param)
        ERROR_raise(kWireBoundaryFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
}

// Decodes one slot of the raw record. With 64-bit pointers, countAt 32 reads the count at 32 and
// the array pointer at 40. memcpy avoids any assumption about the alignment of the caller's bytes.
// A count of 0 or less, or a null array, gives an empty vector.
template <class T>
std::vector<T> wireBoundaryRecords(const unsigned char* record, std::size_t countAt)
{
    int count;
    const T* array;
    std::memcpy(&count, record + countAt, sizeof count);
    std::memcpy(&array, record + countAt + kWireBoundaryArrayAt, sizeof array);
    return count > 0 && array ? std::vector<T>(array, array + count) : std::vector<T>{};
}

// The reverse of wireBoundaryRecords. It stores the vector's address, not its contents, so the
// vector must neither grow nor go away while the record is in use. An empty vector is written as
// count 0 with a null pointer.
template <class T>
void wireBoundaryPlace(unsigned char* record, std::size_t countAt, const std::vector<T>& array)
{
    int count = static_cast<int>(array.size());
    const T* data = array.empty() ? nullptr : array.data();
    std::memcpy(record + countAt, &count, sizeof count);
    std::memcpy(record + countAt + kWireBoundaryArrayAt, &data, sizeof data);
}

// Replaces the record kept for the key, or drops it when data is null. Param and boundary item are
// taken from the key, not from data, and the pool name stays empty.
void keep(WireKeptKey key, const HOST_BoundaryPoints* data, bool undoable)
{
    auto it = g_wireKept.find(key);
    // Must come before the map changes, while the iterator still leads to the old record.
    if (undoable && OM::UndoActive())
        OM::UndoRecord(new WireKeptUndo(key, it == g_wireKept.end() ? nullptr : it->second));
    if (!data) {
        if (it != g_wireKept.end())
            g_wireKept.erase(it);
        return;
    }
    // A new object is built because undo entries may still hold the old one.
    auto kept = std::make_shared<WireKept>();
    kept->data.boundaryItem = key.second;
    kept->data.param = key.first;
    kept->data.hasRecord = true;
    kept->data.avoidance = data->avoidance;
    kept->data.tabs = data->tabs;
    kept->data.events = data->events;
    // The pointers are taken only now that the vectors have their final contents; filling them
    // later could move their storage. Moving the shared pointer into the map leaves the object
    // where it is.
    wireBoundaryPlace(kept->record, 0, kept->data.avoidance);
    wireBoundaryPlace(kept->record, kWireBoundarySlot, kept->data.tabs);
    wireBoundaryPlace(kept->record, 2 * kWireBoundarySlot, kept->data.events);
    g_wireKept[key] = std::move(kept);
}

// The first count entries of an array item, in the pool; the entries found lower *found.
template <class T, class Read>
T* readTabs(PARAM* param, int item, CMEM_pool_t pool, int count, int* found, Read read)
{
    // Allocates for the full count requested, even if the item turns out to hold fewer entries.
    auto* values = static_cast<T*>(CMEM_private_alloc_in_pool(pool, sizeof(T) * static_cast<std::size_t>(count)));
    read(param, item, count, values);
    *found = std::min(*found, param->ask_tag_array_count(item));
    return values;
}
} // namespace

void GM_APP_init_machine_data(GM_APP_machine_data_s* block, void*, bool)
{
    // Clearing the whole block also nulls boundaryPoints; the other two parameters are not used.
    if (block)
        std::memset(block, 0, sizeof *block);
}

// The pool is registered before any check that can raise, so an error below still leaves it to the
// reset.
void WE_BND_set_points_data_extended(tag_t boundaryItem, PARAM* param, GM_APP_machine_data_s* block, CMEM_pool_t pool)
{
    // The core holds on to the pool: should the caller not get to delete it, the reset does.
    hambry::KeepPoolUntilReset(pool);
    wireBoundaryCheckParam(param, "WE_BND_set_points_data_extended");
    if (g_wireBoundaryFailNext) {
        // Taken and cleared before raising, so the failure hits one call only.
        int error = g_wireBoundaryFailNext;
        g_wireBoundaryFailNext = 0;
        ERROR_raise(kWireBoundaryFile, __LINE__, error, "Boundary %u: the points data could not be set.", boundaryItem);
    }
    const char* poolName = HOST_cmem_pool_name(pool);
    HOST_BoundaryPoints call{boundaryItem, param->GetObjectTag(), poolName ? poolName : "", false, {}, {}, {}};
    // A missing block and a block without a record are treated alike: any record kept for the item
    // is dropped.
    if (block && block->boundaryPoints) {
        const auto* record = static_cast<const unsigned char*>(block->boundaryPoints);
        call.hasRecord = true;
        call.avoidance = wireBoundaryRecords<WE_APP_BND_avd_point_data_s>(record, 0);
        call.tabs = wireBoundaryRecords<WE_APP_BND_tab_point_data_s>(record, kWireBoundarySlot);
        call.events = wireBoundaryRecords<WE_APP_BND_ude_point_data_s>(record, 2 * kWireBoundarySlot);
    }
    if (HOST_journal_on())
        HOST_journal_record({"WE_BND_set_points_data_extended", corvane::NameOf(param), static_cast<int>(boundaryItem),
                             -1,
                             std::to_string(call.avoidance.size()) + ", " + std::to_string(call.tabs.size()) + ", " +
                                 std::to_string(call.events.size())});
    // Must run before the move below, since keep copies from call. Undo brings back the kept
    // record but does not take the call out of the log.
    keep({param->GetObjectTag(), boundaryItem}, call.hasRecord ? &call : nullptr, true);
    g_wireBoundaryCalls.push_back(std::move(call));
}

void WE_BND_ask_points_data_extended(tag_t boundaryItem, PARAM* param, GM_APP_machine_data_s* block)
{
    wireBoundaryCheckParam(param, "WE_BND_ask_points_data_extended");
    if (HOST_read_trace_on())
        HOST_trace_read("WE_BND_ask_points_data_extended", corvane::NameOf(param), static_cast<int>(boundaryItem));
    if (!block)
        return;
    // The block receives a pointer into the kept object, not a copy, so replacing or removing that
    // object can leave the pointer dangling.
    auto it = g_wireKept.find({param->GetObjectTag(), boundaryItem});
    // The core hands out its own copy; callers only read it.
    block->boundaryPoints = it == g_wireKept.end() ? nullptr : const_cast<unsigned char*>(it->second->record);
}

int WEOP__ask_num_tabs(PARAM* param)
{
    wireBoundaryCheckParam(param, "WEOP__ask_num_tabs");
    if (HOST_read_trace_on())
        HOST_trace_read("WEOP__ask_num_tabs", corvane::NameOf(param), 0);
    // Searched with find, so asking does not create an entry.
    auto it = g_numTabs.find(param->GetObjectTag());
    return it == g_numTabs.end() ? 0 : it->second;
}

void WEOP__set_num_tabs(PARAM* param, int count)
{
    wireBoundaryCheckParam(param, "WEOP__set_num_tabs");
    tag_t tag = param->GetObjectTag();
    if (OM::UndoActive()) {
        auto it = g_numTabs.find(tag);
        OM::UndoRecord(new NumTabsUndo(tag, it != g_numTabs.end(), it == g_numTabs.end() ? 0 : it->second));
    }
    g_numTabs[tag] = count;
    if (HOST_journal_on())
        HOST_journal_record({"WEOP__set_num_tabs", corvane::NameOf(param), 0, -1, std::to_string(count)});
}

void WEOP__ask_tab_arrays(PARAM* param, CMEM_pool_t pool, int* count, tag_t** starts, tag_t** ends,
                          tag_t** threadPoints, int** threadMethods, double** widths, int** methods)
{
    wireBoundaryCheckParam(param, "WEOP__ask_tab_arrays");
    // With an unusable count or a missing output nothing is written, and *count keeps its value.
    if (!count || *count < 1 || !starts || !ends || !threadPoints || !threadMethods || !widths || !methods)
        return;
    // Fixed up front because readTabs lowers *count as it goes. If 5 are asked for and the items
    // hold 5, 3 and then at least 4 entries, each array still has room for 5 while *count ends at
    // 3; entries beyond that are not backed by every item.
    const int n = *count;
    // The three lambdas give the typed getters one signature, so a single readTabs serves all the
    // items.
    auto tags = [](PARAM* p, int item, int k, tag_t* v) { p->ask_tag_array(item, k, v); };
    auto ints = [](PARAM* p, int item, int k, int* v) { p->ask_int_array(item, k, v); };
    auto reals = [](PARAM* p, int item, int k, double* v) { p->ask_double_array(item, k, v); };
    *starts = readTabs<tag_t>(param, 954, pool, n, count, tags);
    *ends = readTabs<tag_t>(param, 955, pool, n, count, tags);
    *threadPoints = readTabs<tag_t>(param, 963, pool, n, count, tags);
    *threadMethods = readTabs<int>(param, 967, pool, n, count, ints);
    *widths = readTabs<double>(param, 956, pool, n, count, reals);
    *methods = readTabs<int>(param, 968, pool, n, count, ints);
}

// Refers to the live log: later calls extend it and the reset empties it, so copy it to keep a
// snapshot.
const std::vector<HOST_BoundaryPoints>& HOST_boundary_points() { return g_wireBoundaryCalls; }

// The pointer leads into the kept object and holds only as long as that object does. Unlike the
// other calls, a null PARAM gives null here instead of an error.
const HOST_BoundaryPoints* HOST_kept_boundary_points(PARAM* param, tag_t boundaryItem)
{
    if (!param)
        return nullptr;
    auto it = g_wireKept.find({param->GetObjectTag(), boundaryItem});
    return it == g_wireKept.end() ? nullptr : &it->second->data;
}

// Goes straight to keep, so the call is neither logged nor journaled.
void HOST_keep_boundary_points(PARAM* param, tag_t boundaryItem,
                               const std::vector<WE_APP_BND_avd_point_data_s>& avoidance,
                               const std::vector<WE_APP_BND_tab_point_data_s>& tabs,
                               const std::vector<WE_APP_BND_ude_point_data_s>& events)
{
    wireBoundaryCheckParam(param, "HOST_keep_boundary_points");
    HOST_BoundaryPoints data{boundaryItem, param->GetObjectTag(), "", true, avoidance, tabs, events};
    keep({param->GetObjectTag(), boundaryItem}, &data, false);
}

// Passing 0 cancels a pending failure.
void HOST_fail_next_boundary_points(int error) { g_wireBoundaryFailNext = error; }
