/*
 * Builds a tool's outline as a ring of chain rings from a scripted list of gaps, then answers
 * closing and self-intersection questions from the data put on those rings. Scripts, settings and
 * the count share one state object, which the host reset replaces. A script has to be set before
 * the outline is made, because gaps and flag are copied into the caller's pool at that moment.
 * CHAIN_close later changes only the chain's own copy of the gap, and CHAIN_all_chains_are_closed
 * reads that copy.
 */
#include "turn_shape.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

namespace {
const char* const kTurnShapeFile = "turn_shape";

struct TurnShapeScript {
    std::vector<double> gaps;
    bool selfIntersecting = false;
    // Tells a script with an empty gap list, which gives an outline without chains, from no script
    // at all, which gives one closed chain.
    bool set = false;
};
struct TurnShapeState {
    TurnShapeScript script;
    std::unordered_map<tag_t, TurnShapeScript> toolScripts;
    std::unordered_map<tag_t, std::pair<int, int>> settings;
    int made = 0;
};
TurnShapeState& turnShapeState()
{
    static auto* s = new TurnShapeState; // outlives the objects destroyed at exit
    return *s;
}
// Outlines already built keep their gaps and flag through a reset, since those lie in the caller's
// pool and not in this state.
HOST_RESET_HOOK([] { turnShapeState() = TurnShapeState{}; });

void turnShapeRecord(const char* call, std::string object, std::string value)
{
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = std::move(object);
    e.value = std::move(value);
    HOST_journal_record(std::move(e));
}

std::string turnShapeNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The cast is unchecked, so the ring must be a chain whose data is a HOST_Chain; a null ring gives
// null.
HOST_Chain* chainOf(const RING_header_s* chain) { return chain ? static_cast<HOST_Chain*>(chain->data) : nullptr; }

// An outline keeps its self-intersection answer as list data under a key of the host's own, read without
// APP_DATA__ask_app_data so that the library's queries are counted alone.
constexpr int kOutlineKey = 0x7475726e; // "turn"
// The result points into the outline's list data and is valid only as long as that is; null means
// the outline carries no answer of its own.
const bool* selfIntersectionOf(const RING_header_s* outline)
{
    for (const APP_DATA_s* a = outline ? outline->app : nullptr; a; a = a->next)
        if (a->key == kOutlineKey)
            return static_cast<const bool*>(a->data);
    return nullptr;
}

std::pair<int, int> settingsOf(const CUTTER* tool)
{
    auto it = turnShapeState().settings.find(tool->GetObjectTag());
    return it == turnShapeState().settings.end() ? std::pair<int, int>{0, 0} : it->second;
}
} // namespace

int CUTTER::ask_turn_shape_first() const
{
    trace_read("ask_turn_shape_first");
    return settingsOf(this).first;
}

int CUTTER::ask_turn_shape_second() const
{
    trace_read("ask_turn_shape_second");
    return settingsOf(this).second;
}

RING_header_s* CUTTER_create_turn_shape(CUTTER* tool, CMEM_pool_t pool, int first, bool outline, int second)
{
    if (!tool || !pool)
        ERROR_raise(kTurnShapeFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "CUTTER_create_turn_shape received no tool or pool.");
    turnShapeRecord("CUTTER_create_turn_shape", corvane::NameOf(tool),
           std::to_string(first) + ", " + (outline ? "true" : "false") + ", " + std::to_string(second));
    // Counted after the argument check, so a refused call does not add to HOST_turn_shapes_made.
    ++turnShapeState().made;
    // A tool's own script replaces the general one whole; the two are not merged.
    auto own = turnShapeState().toolScripts.find(tool->GetObjectTag());
    const TurnShapeScript& script = own != turnShapeState().toolScripts.end() ? own->second : turnShapeState().script;
    const std::vector<double> gaps = script.set ? script.gaps : std::vector<double>{0.0};
    // An edge per row in use that the tables hold: a count beyond them has no edges to build.
    const int edges = std::max(std::min(tool->ask_int(1174), tool->ask_array_length(1170)), 1);
    RING_header_s* shape = hambry::NewRing(pool);
    // The flag gets its own copy in the pool, so a script set later does not change the answer for
    // this outline.
    auto* selfIntersecting = static_cast<bool*>(CMEM_private_alloc_in_pool(pool, sizeof(bool)));
    *selfIntersecting = script.selfIntersecting;
    RING_put_list_app_data(shape, kOutlineKey, selfIntersecting);
    int n = 0;
    // Gaps {0, 0.5} give chain 1 closed and chain 2 open by 0.5.
    for (double gap : gaps) {
        RING_header_s* chain = hambry::NewRing(pool);
        auto* data = static_cast<HOST_Chain*>(CMEM_private_alloc_in_pool(pool, sizeof(HOST_Chain)));
        *data = {++n, gap};
        chain->data = data;
        // With 5 in item 1174 and a table length of 3, each chain gets 3 edges; with 0 rows in use
        // it still gets 1, so no chain is empty.
        for (int k = 0; k < edges; ++k)
            hambry::Append(chain, nullptr);
        hambry::PutSubring(hambry::Append(shape, nullptr), chain);
    }
    return shape;
}

bool CHAIN_all_chains_are_closed(const RING_header_s* outline)
{
    bool closed = true;
    // The test is for exactly 0: a gap of 1e-12 counts as open until CHAIN_close sets it to 0. A
    // null outline, or one without chains, counts as closed.
    for (const RING_node_s* node = outline ? outline->first : nullptr; node; node = node->next)
        if (const HOST_Chain* chain = chainOf(RING_ask_node_subring(node)); chain && chain->gap != 0)
            closed = false;
    turnShapeRecord("CHAIN_all_chains_are_closed", {}, closed ? "true" : "false");
    return closed;
}

void CHAIN_close(RING_header_s* chain, double tolerance)
{
    HOST_Chain* data = chainOf(chain);
    if (!data)
        return;
    turnShapeRecord("CHAIN_close", {}, std::to_string(data->number) + ", " + turnShapeNumber(tolerance));
    // The limit is inclusive, and the call is journalled even when the gap is too wide to close.
    if (data->gap <= tolerance)
        data->gap = 0;
}

bool CHAIN_has_self_intersections(const RING_header_s* outline)
{
    // An outline without the stored flag, or a null one, falls back to the general script; a
    // tool's own script is not consulted here.
    const bool* made = selfIntersectionOf(outline);
    const bool answer = made ? *made : turnShapeState().script.selfIntersecting;
    turnShapeRecord("CHAIN_has_self_intersections", {}, answer ? "true" : "false");
    return answer;
}

void HOST_script_turn_shape(std::vector<double> gaps, bool selfIntersecting)
{
    turnShapeState().script = {std::move(gaps), selfIntersecting, true};
}

void HOST_script_turn_shape(const CUTTER* tool, std::vector<double> gaps, bool selfIntersecting)
{
    if (!tool)
        ERROR_raise(kTurnShapeFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "HOST_script_turn_shape received no tool.");
    turnShapeState().toolScripts[tool->GetObjectTag()] = {std::move(gaps), selfIntersecting, true};
}

void HOST_set_turn_shape_settings(const CUTTER* tool, int first, int second)
{
    if (tool)
        turnShapeState().settings[tool->GetObjectTag()] = {first, second};
}

int HOST_turn_shapes_made() { return turnShapeState().made; }
