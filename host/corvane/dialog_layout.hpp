#pragma once
// Operation dialog layouts stored in the template parts: an operation's counterpart there, and the layout
// that counterpart keeps.
#include "dostrel/host_export.hpp"

#include <string>
#include <utility>
#include <vector>

class PARAM;
struct CMEM_pool_s;

// One entry of a stored layout: an item id and a label of at most 131 bytes, NUL-terminated.
struct SETUP_dialog_item_s {
    int id;
    char name[132];
};

// The operation's counterpart in the template parts; null when there is none (or no operation).
HOST_API PARAM* SETUP__ask_param_from_template_parts(PARAM* param, CMEM_pool_s* pool);
// The layout the object keeps: its number of entries, and the entries in a new array of the pool (null when
// there are none, or no object or pool).
HOST_API int SETUP__ask_dialog_layout(PARAM* param, CMEM_pool_s* pool, SETUP_dialog_item_s** items);

// Test surface, forgotten by the host reset: the counterpart the first query gives for an object (null: none,
// the default; a counterpart deleted later reads as none), the layout an object keeps (labels longer than
// 131 bytes are cut there), and how often the first query was asked and with which pool last.
HOST_API void HOST_set_template_counterpart(const PARAM* param, const PARAM* counterpart);
HOST_API void HOST_set_dialog_layout(const PARAM* param, std::vector<std::pair<int, std::string>> layout);
HOST_API int HOST_template_counterpart_asks();
HOST_API CMEM_pool_s* HOST_template_counterpart_pool();
