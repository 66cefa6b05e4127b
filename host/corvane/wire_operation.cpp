// The settings a wire operation or group keeps behind the core's accessors.
#include "operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "geomlist.hpp"
#include "geomstore.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"

#include <array>
#include <sstream>
#include <string>
#include <unordered_map>

namespace OM = VORN::OM;

namespace {
constexpr const char* kWireOperationFile = "wire_operation";

using Fields = std::array<int, HOST_WIRE_FIELD_COUNT>;

// The integer settings by PARAM tag, one array slot per field. Indexing an absent tag creates an
// array of zeros, which reads the same as no entry at all.
std::unordered_map<tag_t, Fields>& wireOperationStore()
{
    static auto* s = new std::unordered_map<tag_t, Fields>; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { wireOperationStore().clear(); });

// Saves a single field, so undoing one setting leaves the PARAM's others alone. Undoing the first
// write leaves an entry of zeros, not an absent one.
class WireFieldUndo : public OM::UndoEntry {
public:
    WireFieldUndo(tag_t param, HOST_wire_field_t field, int value) : m_param(param), m_field(field), m_value(value) {}
    void Restore() override { wireOperationStore()[m_param][m_field] = m_value; }

private:
    tag_t m_param;
    HOST_wire_field_t m_field;
    int m_value;
};

// The callers use the PARAM right after this, so they rely on ERROR_raise not returning.
PARAM* wireOperationChecked(PARAM* param, const char* call)
{
    if (!param)
        ERROR_raise(kWireOperationFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    return param;
}

// Shared body of the integer readers. The check comes first because tracing and the lookup both
// use the PARAM. A PARAM with no entry reads 0 and gets none created.
int wireOperationAsk(PARAM* param, HOST_wire_field_t field, const char* call)
{
    wireOperationChecked(param, call);
    if (HOST_read_trace_on())
        HOST_trace_read(call, corvane::NameOf(param), 0);
    auto it = wireOperationStore().find(param->GetObjectTag());
    return it == wireOperationStore().end() ? 0 : it->second[field];
}

// Shared body of the integer setters. The caller supplies the journal text, so a flag stored as 1
// can be journaled as true.
void wireOperationSet(PARAM* param, HOST_wire_field_t field, int value, const char* call, std::string text)
{
    wireOperationChecked(param, call);
    Fields& fields = wireOperationStore()[param->GetObjectTag()];
    // Recorded before the assignment, so the entry holds the old number: changing a field from 0
    // to 2 saves 0.
    if (OM::UndoActive())
        OM::UndoRecord(new WireFieldUndo(param->GetObjectTag(), field, fields[field]));
    fields[field] = value;
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(param), 0, -1, std::move(text)});
}

// The field indexes a fixed array without a bounds check, so it must lie between 0 and
// HOST_WIRE_FIELD_COUNT - 1. The public functions that take a field from their caller run this
// before touching the store.
void checkField(PARAM* param, HOST_wire_field_t field, const char* call)
{
    if (!param || field < 0 || field >= HOST_WIRE_FIELD_COUNT)
        ERROR_raise(kWireOperationFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received %s.", call,
                    param ? "an unknown field" : "no PARAM object");
}
} // namespace

// Makes a reader and a setter for one field. The name is also turned into the call text, so
// stop_type yields WEOP__ask_stop_type and WEOP__set_stop_type, both as functions and as the names
// used in trace, journal and errors. Renaming a field here therefore changes the journal as well.
#define WIRE_INT_FIELD(FIELD, name)                                                                                  \
    int WEOP__ask_##name(PARAM* param) { return wireOperationAsk(param, FIELD, "WEOP__ask_" #name); }                            \
    void WEOP__set_##name(PARAM* param, int value)                                                                   \
    {                                                                                                                \
        wireOperationSet(param, FIELD, value, "WEOP__set_" #name, std::to_string(value));                                         \
    }

// These pairs differ only in array slot and name. The values are stored as given, with no range
// check.
WIRE_INT_FIELD(HOST_WIRE_LEADIN_TYPE, leadin_type)
WIRE_INT_FIELD(HOST_WIRE_LEADOUT_TYPE, leadout_type)
WIRE_INT_FIELD(HOST_WIRE_LEADOUT_SAMEAS_LEADIN, leadout_sameas_leadin)
WIRE_INT_FIELD(HOST_WIRE_CUTCOM_ON_POS, cutcom_on_pos)
WIRE_INT_FIELD(HOST_WIRE_CUTCOM_OFF, cutcom_off)
WIRE_INT_FIELD(HOST_WIRE_CUTCOM_OFF_POS, cutcom_off_pos)
WIRE_INT_FIELD(HOST_WIRE_STOP_FLAG, stop_flag)
WIRE_INT_FIELD(HOST_WIRE_STOP_TYPE, stop_type)
WIRE_INT_FIELD(HOST_WIRE_WIRE_POS, wire_pos)
WIRE_INT_FIELD(HOST_WIRE_CUT_DIRECTION, cut_direction)
WIRE_INT_FIELD(HOST_WIRE_REGION_METHOD, region_method)
WIRE_INT_FIELD(HOST_WIRE_BACKBURN_FLAG, backburn_flag)
WIRE_INT_FIELD(HOST_WIRE_CORNER_CONTROL_MODE, corner_control_mode)
#undef WIRE_INT_FIELD

#define WIRE_BOOL_FIELD(FIELD, name)                                                                                 \
    int WEOP__ask_##name(PARAM* param) { return wireOperationAsk(param, FIELD, "WEOP__ask_" #name); }                            \
    void WEOP__set_##name(PARAM* param, bool on)                                                                     \
    {                                                                                                                \
        wireOperationSet(param, FIELD, on ? 1 : 0, "WEOP__set_" #name, on ? "true" : "false");                                    \
    }
WIRE_BOOL_FIELD(HOST_WIRE_DO_FILLETING, do_filleting)
WIRE_BOOL_FIELD(HOST_WIRE_SMOOTH_LEAD_IN_FLAG, smooth_lead_in_flag)
WIRE_BOOL_FIELD(HOST_WIRE_SMOOTH_LEAD_OUT_FLAG, smooth_lead_out_flag)
#undef WIRE_BOOL_FIELD

int WEOP__ask_cut_type(PARAM* param) { return wireOperationAsk(param, HOST_WIRE_CUT_TYPE, "WEOP__ask_cut_type"); }
// Has no setter of its own, like the cut type and the axis type; a value other than 0 gets in
// through HOST_set_wire_field.
int WEOP__ask_num_passes(PARAM* param) { return wireOperationAsk(param, HOST_WIRE_NUM_PASSES, "WEOP__ask_num_passes"); }
int WEOP__ask_cutoff_flag(PARAM* param) { return wireOperationAsk(param, HOST_WIRE_CUTOFF_FLAG, "WEOP__ask_cutoff_flag"); }
// Has no matching reader; HOST_wire_field gives the value back.
void WEOP__set_roughpass_flag(PARAM* param, int flag)
{
    wireOperationSet(param, HOST_WIRE_ROUGHPASS_FLAG, flag, "WEOP__set_roughpass_flag", std::to_string(flag));
}

// Any value other than 0 counts as true, so a 2 placed by HOST_set_wire_field also reads as true.
bool WEOP__ask_non_tilt_leadin(PARAM* param)
{
    return wireOperationAsk(param, HOST_WIRE_NON_TILT_LEADIN, "WEOP__ask_non_tilt_leadin") != 0;
}

void WEOP__set_non_tilt_leadin(PARAM* param, bool on)
{
    wireOperationSet(param, HOST_WIRE_NON_TILT_LEADIN, on ? 1 : 0, "WEOP__set_non_tilt_leadin", on ? "true" : "false");
}

int WEOP__ask_axis_type(PARAM* param) { return wireOperationAsk(param, HOST_WIRE_AXIS_TYPE, "WEOP__ask_axis_type"); }

// Writes directly, with no undo entry and no journal line, so an undo does not take this value
// back.
void HOST_set_wire_field(PARAM* param, HOST_wire_field_t field, int value)
{
    checkField(param, field, "HOST_set_wire_field");
    wireOperationStore()[param->GetObjectTag()][field] = value;
}

// Reads the same slot as the WEOP__ask functions but leaves no read trace.
int HOST_wire_field(PARAM* param, HOST_wire_field_t field)
{
    checkField(param, field, "HOST_wire_field");
    auto it = wireOperationStore().find(param->GetObjectTag());
    return it == wireOperationStore().end() ? 0 : it->second[field];
}

namespace {
// Holds tags instead of pointers; each ask resolves the tag afresh, so no object pointer is kept
// between calls.
std::unordered_map<tag_t, tag_t>& wireParentGeoms()
{
    static auto* s = new std::unordered_map<tag_t, tag_t>;
    return *s;
}
std::unordered_map<tag_t, std::vector<WE_UDE_pass_record_s>>& wirePassLists()
{
    static auto* s = new std::unordered_map<tag_t, std::vector<WE_UDE_pass_record_s>>;
    return *s;
}
// Returns a reference so that the reset and OPRGetOperationMemoryPool work on the same variable.
CMEM_pool_t& wireOperationPool()
{
    static CMEM_pool_t pool = nullptr;
    return pool;
}
HOST_RESET_HOOK([] {
    wireParentGeoms().clear();
    wirePassLists().clear();
    CMEM_private_delete_pool(wireOperationPool());
    // Without this, the next OPRGetOperationMemoryPool would hand out the pool just deleted
    // instead of making a new one.
    wireOperationPool() = nullptr;
});

// Saves the whole list, since an update replaces all the records at once.
class WirePassListUndo : public OM::UndoEntry {
public:
    WirePassListUndo(tag_t operation, std::vector<WE_UDE_pass_record_s> records)
        : m_operation(operation), m_records(std::move(records))
    {
    }
    void Restore() override { wirePassLists()[m_operation] = m_records; }

private:
    tag_t m_operation;
    std::vector<WE_UDE_pass_record_s> m_records;
};

// Passed to the geometry reader, and reported as the type of a record that is found.
constexpr int kWireBoundaryGeometryType = 3001;

// The boundaries the tag's PARAM stores, read into a list of their own while the pool lives.
RING_header_s* wireOperationGeomRecords(tag_t list, CMEM_pool_t pool)
{
    // The cast gives null when the tag leads to no object or to one that is not a PARAM; callers
    // take that as an empty list.
    auto* param = dynamic_cast<PARAM*>(TAG_ask_pointer_of_tag(list));
    if (!param)
        return nullptr;
    // The list is made in the caller's pool, so it must not be used once that pool is deleted.
    RING_header_s* ring = CAMGEOM_create_list_in_pool(pool, pool);
    NCGEOM_read_camgeom_list_wo_app(param, ring, kWireBoundaryGeometryType);
    return ring;
}
} // namespace

// Gives null when no parent was set, when it was set to null, or when the stored tag no longer
// leads to a PARAM.
PARAM* WEOP__ask_parent_w_geom(PARAM* param)
{
    wireOperationChecked(param, "WEOP__ask_parent_w_geom");
    if (HOST_read_trace_on())
        HOST_trace_read("WEOP__ask_parent_w_geom", corvane::NameOf(param), 0);
    auto it = wireParentGeoms().find(param->GetObjectTag());
    return it == wireParentGeoms().end() ? nullptr : dynamic_cast<PARAM*>(TAG_ask_pointer_of_tag(it->second));
}

// A null geometry is stored as NULL_TAG, which replaces an earlier parent. The change is not
// undoable.
void HOST_set_wire_parent_geom(PARAM* operation, PARAM* geometry)
{
    wireOperationChecked(operation, "HOST_set_wire_parent_geom");
    wireParentGeoms()[operation->GetObjectTag()] = geometry ? geometry->GetObjectTag() : NULL_TAG;
}

int OPER_ask_count_geom_list_recs(tag_t list)
{
    CMEM_pool_t pool = CMEM_private_create_pool(8, "OPER geometry list records");
    RING_header_s* ring = wireOperationGeomRecords(list, pool);
    // The count is copied out before the pool, and the list with it, is deleted.
    const int count = ring ? ring->count : 0;
    CMEM_private_delete_pool(pool);
    return count;
}

// Records are numbered from 1. With three boundaries, record 2 gives the second, while 0 or 4
// match nothing and give NULL_TAG and type 0. Either output pointer may be null.
void OPER_read_geom_list_record(tag_t list, int record, tag_t* item, int* type)
{
    tag_t found = NULL_TAG;
    int foundType = 0;
    CMEM_pool_t pool = CMEM_private_create_pool(8, "OPER geometry list records");
    if (RING_header_s* ring = wireOperationGeomRecords(list, pool)) {
        int i = 1;
        for (RING_node_s* node = ring->first; node; node = node->next, ++i)
            if (i == record) {
                // Copied into a local because the item goes away with the pool before the outputs
                // are written.
                found = static_cast<CAMGEOM_item_s*>(node->data)->tag;
                foundType = kWireBoundaryGeometryType;
                break;
            }
    }
    CMEM_private_delete_pool(pool);
    if (item)
        *item = found;
    if (type)
        *type = foundType;
}

// Appends copies of the kept records to the caller's list. The result is 0 on every path, so it
// does not tell a missing list or an unknown operation from success.
int WE_UDE_read_pass_list(RING_header_s* ring, tag_t operation)
{
    if (!ring)
        return 0;
    auto it = wirePassLists().find(operation);
    if (it == wirePassLists().end())
        return 0;
    for (const WE_UDE_pass_record_s& record : it->second) {
        // Allocated in the list's own pool, so the copies last as long as that pool and do not
        // point into the store, which a later update may overwrite.
        auto* copy = static_cast<WE_UDE_pass_record_s*>(CMEM_private_alloc_in_pool(ring->pool, sizeof record));
        *copy = record;
        RING_append(ring, copy);
    }
    return 0;
}

// Replaces the operation's pass list with the contents of the ring. A null or empty ring stores an
// empty list.
int WE_UDE_update_pass_list(tag_t operation, RING_header_s* ring)
{
    // The records are copied by value, so the store does not depend on the ring after the call.
    std::vector<WE_UDE_pass_record_s> records;
    for (RING_node_s* node = ring ? ring->first : nullptr; node; node = node->next)
        records.push_back(*static_cast<const WE_UDE_pass_record_s*>(node->data));
    std::vector<WE_UDE_pass_record_s>& kept = wirePassLists()[operation];
    // Copies the old list before it is overwritten. For an operation with no list that is an empty
    // one, so undo leaves an empty list behind, which reads like none.
    if (OM::UndoActive())
        OM::UndoRecord(new WirePassListUndo(operation, kept));
    kept = records;
    if (HOST_journal_on()) {
        std::string text;
        // The first record opens with a bracket and later ones with a comma before it, so two
        // records give a text such as [(12, 1, 0, 2, 3), (13, 1, 0, 3, 3)].
        for (const WE_UDE_pass_record_s& r : records)
            text += (text.empty() ? "(" : ", (") + std::to_string(r.pathTag) + ", " + std::to_string(r.status) +
                    ", " + std::to_string(r.reserved) + ", " + std::to_string(r.pass) + ", " +
                    std::to_string(r.kind) + ")";
        // A tag that does not lead to a PARAM is journaled as its number.
        auto* param = dynamic_cast<PARAM*>(TAG_ask_pointer_of_tag(operation));
        HOST_journal_record({"WE_UDE_update_pass_list", param ? corvane::NameOf(param) : std::to_string(operation), 0,
                             -1, "[" + text + "]"});
    }
    return 0;
}

// Replaces the list without an undo entry or a journal line.
void HOST_set_pass_list(tag_t operation, const std::vector<WE_UDE_pass_record_s>& records)
{
    wirePassLists()[operation] = records;
}

// Returns a copy, so changing it does not affect the store.
std::vector<WE_UDE_pass_record_s> HOST_pass_list(tag_t operation)
{
    auto it = wirePassLists().find(operation);
    return it == wirePassLists().end() ? std::vector<WE_UDE_pass_record_s>{} : it->second;
}

// One pool shared by all callers, made on first use and again on the first use after a reset. A
// pointer to it, or to memory in it, must not be kept across the reset.
CMEM_pool_t OPRGetOperationMemoryPool()
{
    if (!wireOperationPool())
        wireOperationPool() = CMEM_private_create_pool(8, "Operation Memory Pool");
    return wireOperationPool();
}

namespace {
using WireDoubles = std::array<double, HOST_WIRE_DOUBLE_COUNT>;

// The settings with fractions, kept apart from the integer fields but by the same rules: keyed by
// PARAM tag, with a new entry starting as zeros.
std::unordered_map<tag_t, WireDoubles>& wireDoubleStore()
{
    static auto* s = new std::unordered_map<tag_t, WireDoubles>; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { wireDoubleStore().clear(); });

// The counterpart of WireFieldUndo for one double field.
class WireDoubleUndo : public OM::UndoEntry {
public:
    WireDoubleUndo(tag_t param, HOST_wire_double_t field, double value) : m_param(param), m_field(field), m_value(value) {}
    void Restore() override { wireDoubleStore()[m_param][m_field] = m_value; }

private:
    tag_t m_param;
    HOST_wire_double_t m_field;
    double m_value;
};

// Follows wireOperationAsk: check, trace, then a lookup that creates nothing and answers 0.0 when
// there is no entry.
double wireDoubleAsk(PARAM* param, HOST_wire_double_t field, const char* call)
{
    wireOperationChecked(param, call);
    if (HOST_read_trace_on())
        HOST_trace_read(call, corvane::NameOf(param), 0);
    auto it = wireDoubleStore().find(param->GetObjectTag());
    return it == wireDoubleStore().end() ? 0.0 : it->second[field];
}

void wireDoubleSet(PARAM* param, HOST_wire_double_t field, double value, const char* call)
{
    wireOperationChecked(param, call);
    WireDoubles& fields = wireDoubleStore()[param->GetObjectTag()];
    // Takes the old value before the assignment below overwrites it.
    if (OM::UndoActive())
        OM::UndoRecord(new WireDoubleUndo(param->GetObjectTag(), field, fields[field]));
    fields[field] = value;
    if (HOST_journal_on()) {
        // Stream formatting writes six significant digits by default: 12.0 is journaled as 12 and
        // 0.1234567 as 0.123457, while the store keeps the full value.
        std::ostringstream text;
        text << value;
        HOST_journal_record({call, corvane::NameOf(param), 0, -1, text.str()});
    }
}

// The same guard as checkField, with the limit of the double array; the two field enumerations
// index different arrays.
void checkWireDouble(PARAM* param, HOST_wire_double_t field, const char* call)
{
    if (!param || field < 0 || field >= HOST_WIRE_DOUBLE_COUNT)
        ERROR_raise(kWireOperationFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received %s.", call,
                    param ? "an unknown field" : "no PARAM object");
}
} // namespace

// Makes a reader and a setter for one double field, with the call text built from the name as for
// the integer fields. The journal text is formed in wireDoubleSet, so none is passed.
#define WIRE_DOUBLE_FIELD(FIELD, name)                                                                               \
    double WEOP__ask_##name(PARAM* param) { return wireDoubleAsk(param, FIELD, "WEOP__ask_" #name); }             \
    void WEOP__set_##name(PARAM* param, double value) { wireDoubleSet(param, FIELD, value, "WEOP__set_" #name); }
// Values are stored as given: neither sign nor range is checked here.
WIRE_DOUBLE_FIELD(HOST_WIRE_UPPER_PLANE, upper_plane)
WIRE_DOUBLE_FIELD(HOST_WIRE_LOWER_PLANE, lower_plane)
WIRE_DOUBLE_FIELD(HOST_WIRE_STOP_DISTANCE, stop_distance)
WIRE_DOUBLE_FIELD(HOST_WIRE_INTOL, intol)
WIRE_DOUBLE_FIELD(HOST_WIRE_OUTTOL, outtol)
WIRE_DOUBLE_FIELD(HOST_WIRE_CUTOFF_DISTANCE, cutoff_distance)
WIRE_DOUBLE_FIELD(HOST_WIRE_CUTOFF_STOCK, cutoff_stock)
WIRE_DOUBLE_FIELD(HOST_WIRE_NOCORE_STOCK, nocore_stock)
WIRE_DOUBLE_FIELD(HOST_WIRE_BACKBURN_DISTANCE, backburn_distance)
WIRE_DOUBLE_FIELD(HOST_WIRE_SMOOTH_LEAD_IN_DISTANCE, smooth_lead_in_distance)
WIRE_DOUBLE_FIELD(HOST_WIRE_SMOOTH_LEAD_OUT_DISTANCE, smooth_lead_out_distance)
#undef WIRE_DOUBLE_FIELD

void WEOP__set_cutoff_flag(PARAM* param, int flag)
{
    // An integer setting despite its place among the doubles: it goes to the integer store, where
    // WEOP__ask_cutoff_flag reads it.
    wireOperationSet(param, HOST_WIRE_CUTOFF_FLAG, flag, "WEOP__set_cutoff_flag", std::to_string(flag));
}

// Like HOST_set_wire_field, this bypasses undo and journal.
void HOST_set_wire_double(PARAM* param, HOST_wire_double_t field, double value)
{
    checkWireDouble(param, field, "HOST_set_wire_double");
    wireDoubleStore()[param->GetObjectTag()][field] = value;
}

// Reads without a trace, and gives 0.0 for a PARAM that has no entry.
double HOST_wire_double(PARAM* param, HOST_wire_double_t field)
{
    checkWireDouble(param, field, "HOST_wire_double");
    auto it = wireDoubleStore().find(param->GetObjectTag());
    return it == wireDoubleStore().end() ? 0.0 : it->second[field];
}
