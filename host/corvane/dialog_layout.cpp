/*
 * Answers two questions from tables keyed by object tag: which object is an operation's
 * counterpart, and which id and label pairs an object keeps. The HOST_set functions fill the
 * tables, the SETUP functions read them, and the host reset replaces the whole state. Counterparts
 * are held as tags and resolved again at each query, so no pointer is kept between calls.
 */
#include "corvane/dialog_layout.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

struct DialogLayoutState {
    std::map<tag_t, tag_t> counterparts;
    std::map<tag_t, std::vector<std::pair<int, std::string>>> layouts;
    int asks = 0;
    CMEM_pool_s* pool = nullptr;
};

DialogLayoutState& dialogLayoutState()
{
    static auto* s = new DialogLayoutState; // outlives the objects destroyed at exit
    return *s;
}

HOST_RESET_HOOK([] { dialogLayoutState() = DialogLayoutState{}; });

// A tag that resolves to nothing, or to an object outside the PARAM class tree, gives null; the
// static_cast depends on that class check.
PARAM* LiveParam(tag_t tag)
{
    VORN::OM::Object* o = tag ? TAG_ask_pointer_of_tag(tag) : nullptr;
    return o && VORN::OM::IsSubClass(o->GetClassId(), PARAM::ClassId) ? static_cast<PARAM*>(o) : nullptr;
}

tag_t TagOf(const PARAM* param) { return param ? param->GetObjectTag() : NULL_TAG; }

} // namespace

PARAM* SETUP__ask_param_from_template_parts(PARAM* param, CMEM_pool_s* pool)
{
    DialogLayoutState& s = dialogLayoutState();
    // Counted before the lookup, so a query with a null param still counts and still replaces the
    // remembered pool.
    ++s.asks;
    s.pool = pool;
    auto it = s.counterparts.find(TagOf(param));
    return param && it != s.counterparts.end() ? LiveParam(it->second) : nullptr;
}

int SETUP__ask_dialog_layout(PARAM* param, CMEM_pool_s* pool, SETUP_dialog_item_s** items)
{
    // Cleared first, so that the early return below leaves the caller a null array.
    if (items)
        *items = nullptr;
    auto it = dialogLayoutState().layouts.find(TagOf(param));
    if (!param || !pool || !items || it == dialogLayoutState().layouts.end() || it->second.empty())
        return 0;
    const auto& layout = it->second;
    auto* out = static_cast<SETUP_dialog_item_s*>(
        CMEM_private_alloc_in_pool(pool, sizeof(SETUP_dialog_item_s) * layout.size()));
    for (std::size_t i = 0; i < layout.size(); ++i) {
        out[i].id = layout[i].first;
        // One byte is kept for the terminator: a 200-byte label copies min(200, 131) = 131 bytes
        // and the NUL goes to name[131].
        const std::size_t n = std::min(layout[i].second.size(), sizeof out[i].name - 1);
        std::memcpy(out[i].name, layout[i].second.data(), n);
        out[i].name[n] = '\0';
    }
    *items = out;
    return static_cast<int>(layout.size());
}

void HOST_set_template_counterpart(const PARAM* param, const PARAM* counterpart)
{
    if (param)
        dialogLayoutState().counterparts[param->GetObjectTag()] = TagOf(counterpart);
}

void HOST_set_dialog_layout(const PARAM* param, std::vector<std::pair<int, std::string>> layout)
{
    if (param)
        dialogLayoutState().layouts[param->GetObjectTag()] = std::move(layout);
}

int HOST_template_counterpart_asks() { return dialogLayoutState().asks; }
CMEM_pool_s* HOST_template_counterpart_pool() { return dialogLayoutState().pool; }
