#pragma once
// The registry of parameter items: index, type, whether it can inherit, a name for messages.
#include "dostrel/host_export.hpp"

// Item type codes of PARAM_ask_att_by_index.
enum PARAM_item_type_t : int {
    PARAM_TYPE_LOGICAL = 1,
    PARAM_TYPE_INT = 3,
    PARAM_TYPE_FEED = 4, // a CPARAM_feed_value
    PARAM_TYPE_DOUBLE = 6,
    PARAM_TYPE_POINT = 7,
    PARAM_TYPE_VECTOR = 8,
    PARAM_TYPE_TAG = 9,
    PARAM_TYPE_TEXT = 10,
    PARAM_TYPE_INT_ARRAY = 12,
    PARAM_TYPE_REAL_ARRAY = 13,
    PARAM_TYPE_STRING_ARRAY = 14,
    PARAM_TYPE_TAG_ARRAY = 15,
    PARAM_TYPE_LENGTH = 16,
    PARAM_TYPE_2D = 17, // two-component length
};

// Host error numbers of the parameter sets.
enum PARAM_error_t : int {
    PARAM_ERROR_UNKNOWN_ITEM = 1630001,
    PARAM_ERROR_WRONG_TYPE = 1630002,
    PARAM_ERROR_BAD_COUNT = 1630003,
    PARAM_ERROR_BAD_ARGUMENT = 1630004,
    PARAM_ERROR_BAD_CLASS = 1630005,
};

struct param_index_att_s {
    int index = 0;
    int type = 0;
    bool can_inherit = false;
    const char* name = ""; // valid until the registry next changes
    int feed_unit_index = -1; // item holding the unit of a length or double feed, -1 none
    int feedrate_type = -1;   // -1: not a feed rate
};

// 0; an unknown index raises PARAM_ERROR_UNKNOWN_ITEM.
HOST_API int PARAM_ask_att_by_index(int index, param_index_att_s* description);
// -1 when the item has none (or is unknown).
HOST_API int PARAM_ask_feed_unit_index_of_param_index(int index);
HOST_API int PARAM_ask_feedrate_type_of_param_index(int index);

// Test surface: add or redefine an item until the next host reset.
HOST_API void HOST_define_item(int index, int type, bool canInherit);
HOST_API void HOST_define_feed_item(int index, int type, bool canInherit, int unitIndex, int feedrateType);

namespace corvane {
namespace detail {
// The registry's tables, read by the inline lookups below; the registry keeps them current.
struct ItemTables {
    const int* slotOf = nullptr; // by item index; -1 unknown
    int indexLimit = 0;
    const param_index_att_s* items = nullptr; // by slot
};
HOST_API extern ItemTables g_items;
// An index the tables do not know (or the registry not made yet): raises for an unknown index.
HOST_API int SlotOfUnusual(int index);
} // namespace detail

// The registry's dense numbering: every known item has a slot.
inline int ItemSlot(int index) // raises for an unknown index
{
    const detail::ItemTables& t = detail::g_items;
    if (index > 0 && index < t.indexLimit) [[likely]] {
        const int slot = t.slotOf[index];
        if (slot >= 0) [[likely]]
            return slot;
    }
    return detail::SlotOfUnusual(index);
}
HOST_API int ItemSlotCount();
// For a slot ItemSlot gave since the registry last changed.
inline const param_index_att_s& ItemAtSlot(int slot) { return detail::g_items.items[slot]; }
} // namespace corvane
