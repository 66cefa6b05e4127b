/*
 * Builds and answers the processor data of operations: cut levels, analysis records, shapes,
 * features and the region tree. HOST_give_processor makes the data in a pool of its own, the
 * HOST_add functions fill it from that pool, and the PMP functions read it. Path levels, flags,
 * debug statuses and the logs of hook calls and exclude writes live in one shared state instead,
 * which a host reset replaces. An analysis record hangs on its level node as application data, so
 * it is found from the node alone.
 */
#include "pm_processor.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"

#include <map>
#include <unordered_map>

// Only the address matters: it is the key under which hookCalls logs what the hook was told.
struct PMP_level_hook_s {
    int unused;
};

namespace {
constexpr int kPmpRecordKey = -0x5b2; // the analysis record of a cut level node; no application's key

// The maps by tag hold only operations that were given something, and each reader supplies its own
// default for a missing tag. The processor pointers refer to pool memory that this state does not
// own.
struct PmProcessorState {
    std::unordered_map<tag_t, PMP_processor_s*> processors;
    std::unordered_map<tag_t, std::vector<CUT_LEVEL_s>> pathLevels;
    std::unordered_map<tag_t, bool> pathEmpty;
    std::unordered_map<tag_t, bool> analysisData;
    std::map<const PMP_level_hook_s*, std::vector<std::pair<RING_node_s*, int>>> hookCalls;
    std::vector<std::pair<TREE_node_s*, int>> excludeWrites;
    int failQueries = 0;
    int mfDebug = 0;
    int pmrpDebug = 0;
};
PmProcessorState& pmProcessorState()
{
    static auto* state = new PmProcessorState; // outlives the objects destroyed at exit
    return *state;
}
// The pools go with every other pool the host keeps (hambry::KeepPoolUntilReset).
HOST_RESET_HOOK([] { pmProcessorState() = PmProcessorState{}; });

// Returns the operation so that callers can chain GetObjectTag on it.
OPR* pmProcessorOperation(OPR* operation, const char* call)
{
    if (!operation)
        ERROR_raise("pm_processor", __LINE__, 1990104, "%s: no operation.", call);
    return operation;
}

// The analysis queries call this before looking at their arguments, so a set failure number raises
// even for a null processor or node.
void pmProcessorQuery()
{
    if (const int number = pmProcessorState().failQueries)
        ERROR_exception(number, "The analysis data cannot be read.");
}

// No constructor runs, so T must be plain data. The tests for missing lists, tree and hook rely on
// fresh memory reading as null.
template <class T>
T* pmProcessorAlloc(CMEM_pool_t pool)
{
    return static_cast<T*>(CMEM_private_alloc_in_pool(pool, sizeof(T)));
}
} // namespace

// A null operation answers null here instead of raising, unlike the functions that use
// pmProcessorOperation.
PMP_processor_s* PMOP_ask_processor(OPR* operation)
{
    auto& m = pmProcessorState().processors;
    auto it = operation ? m.find(operation->GetObjectTag()) : m.end();
    return it == m.end() ? nullptr : it->second;
}

RING_header_s* PMP_ask_analysis_cut_shapes(PMP_processor_s* processor, RING_node_s* levelNode)
{
    pmProcessorQuery();
    if (!processor || !levelNode)
        return nullptr;
    // The record comes from the node itself; the processor is only tested for null, not searched
    // for the node.
    const PMP_analysis_s* record = HOST_analysis_record(levelNode);
    return record ? record->cutShapes : nullptr;
}

PMP_analysis_s* PMP_ask_analysis_at_level(PMP_processor_s* processor, int n, CUT_LEVEL_s** level, RING_node_s** node)
{
    pmProcessorQuery();
    // n counts from 1. With two levels, n = 2 takes one step to the second node, n = 3 steps off
    // the end and gives null, and n = 0 never starts.
    RING_node_s* at = processor && processor->cutLevels && n >= 1 ? processor->cutLevels->first : nullptr;
    for (int i = 1; at && i < n; ++i)
        at = at->next;
    // Both outputs are optional, and those given are written even when no level is found, so the
    // caller never reads an old value.
    if (level)
        *level = at ? static_cast<CUT_LEVEL_s*>(at->data) : nullptr;
    if (node)
        *node = at;
    return at ? HOST_analysis_record(at) : nullptr;
}

int PMP_ask_exclude_flag_of_region(PMP_processor_s*, TREE_s*, TREE_node_s* region)
{
    // A region that is null or has no data counts as not excluded. The processor and tree
    // arguments are not used.
    const auto* r = region ? static_cast<const PMP_region_s*>(region->data) : nullptr;
    return r ? r->exclude : 0;
}

void PMP_set_exclude_flag_of_region(PMP_processor_s*, TREE_s*, TREE_node_s* region, int flag)
{
    // Logged before the region is looked at, so a write to a null region still shows in
    // HOST_exclude_flag_writes although no flag changes.
    pmProcessorState().excludeWrites.emplace_back(region, flag);
    if (auto* r = region ? static_cast<PMP_region_s*>(region->data) : nullptr)
        r->exclude = flag;
}

void PMP_level_hook_level_changed(PMP_level_hook_s* hook, RING_node_s* levelNode, int kind)
{
    if (hook)
        pmProcessorState().hookCalls[hook].emplace_back(levelNode, kind);
}

RING_header_s* PMOP_create_levels_from_path(OPR* operation, CMEM_pool_t pool)
{
    pmProcessorOperation(operation, "PMOP_create_levels_from_path");
    auto& m = pmProcessorState().pathLevels;
    auto it = m.find(operation->GetObjectTag());
    // An operation without stored levels gives null, but one stored with an empty vector gets an
    // empty list.
    if (it == m.end() || !pool)
        return nullptr;
    RING_header_s* list = hambry::NewRing(pool);
    for (const CUT_LEVEL_s& level : it->second) {
        // Each level is copied into the caller's pool, so the list stays valid when
        // HOST_set_path_levels later replaces the stored vector.
        auto* copy = pmProcessorAlloc<CUT_LEVEL_s>(pool);
        *copy = level;
        hambry::Append(list, copy);
    }
    return list;
}

bool OPR_is_path_empty(OPR* operation)
{
    auto& m = pmProcessorState().pathEmpty;
    auto it = m.find(pmProcessorOperation(operation, "OPR_is_path_empty")->GetObjectTag());
    // A missing entry means empty, the opposite default to OPR_has_analysis_data, where it means
    // no.
    return it == m.end() || it->second;
}

bool OPR_has_analysis_data(OPR* operation)
{
    auto& m = pmProcessorState().analysisData;
    auto it = m.find(pmProcessorOperation(operation, "OPR_has_analysis_data")->GetObjectTag());
    return it != m.end() && it->second;
}

int MF_ask_debug_status() { return pmProcessorState().mfDebug; }
int PMRP_ask_pmrp_debug_status() { return pmProcessorState().pmrpDebug; }
void MF_set_debug_status(int status) { pmProcessorState().mfDebug = status; }

PMP_processor_s* HOST_give_processor(OPR* operation)
{
    // A reference to the map slot, so assigning p below stores the new processor, and a later call
    // finds it and returns the same one.
    PMP_processor_s*& p = pmProcessorState().processors[pmProcessorOperation(operation, "HOST_give_processor")->GetObjectTag()];
    if (!p) {
        CMEM_pool_t pool = CMEM_private_create_pool(8, "processor data");
        hambry::KeepPoolUntilReset(pool);
        // The processor is allocated from the pool it then points to, so it and all that is built
        // from it end together.
        p = pmProcessorAlloc<PMP_processor_s>(pool);
        p->pool = pool;
        p->displayData = pmProcessorAlloc<PMP_display_data_s>(pool);
    }
    return p;
}

// The processor must not be null. To add a level to a feature, pass the sub-list of the node
// HOST_add_feature returned.
RING_node_s* HOST_add_cut_level(PMP_processor_s* processor, RING_header_s* list, const CUT_LEVEL_s& level)
{
    if (!list) {
        if (!processor->cutLevels)
            processor->cutLevels = hambry::NewRing(processor->pool);
        list = processor->cutLevels;
    }
    auto* copy = pmProcessorAlloc<CUT_LEVEL_s>(processor->pool);
    *copy = level;
    RING_node_s* node = hambry::Append(list, copy);
    // The record is attached at once, so PMP_ask_analysis_at_level finds one for a new level until
    // it is dropped.
    RING_put_node_app_data(node, kPmpRecordKey, pmProcessorAlloc<PMP_analysis_s>(processor->pool));
    return node;
}

// Walks the node's application data for the private key, passing over entries that others have put
// there.
PMP_analysis_s* HOST_analysis_record(RING_node_s* levelNode)
{
    for (const APP_DATA_s* a = levelNode ? levelNode->app : nullptr; a; a = a->next)
        if (a->key == kPmpRecordKey)
            return static_cast<PMP_analysis_s*>(a->data);
    return nullptr;
}

void HOST_drop_analysis_record(RING_node_s* levelNode)
{
    // After this the lookup by key gives null. The record's memory stays in the pool, and a node
    // that is in no ring is left alone.
    if (levelNode && levelNode->ring)
        RING_put_node_app_data(levelNode, kPmpRecordKey, nullptr);
}

RING_node_s* HOST_add_feature(PMP_processor_s* processor)
{
    if (!processor->features)
        processor->features = hambry::NewRing(processor->pool);
    RING_node_s* node = hambry::Append(processor->features, nullptr);
    hambry::PutSubring(node, hambry::NewRing(processor->pool));
    return node;
}

RING_header_s* HOST_new_shape_list(PMP_processor_s* processor, CUT_LEVEL_s* level)
{
    RING_header_s* list = hambry::NewRing(processor->pool);
    // Keeps the pointer, not a copy, so the level must live as long as the list.
    list->data = level;
    return list;
}

RING_header_s* HOST_add_chain(RING_header_s* shapes, const CHAIN_record_s& record, int segments)
{
    RING_header_s* chain = hambry::NewRing(shapes->pool);
    auto* r = pmProcessorAlloc<CHAIN_record_s>(shapes->pool);
    *r = record;
    chain->data = r;
    for (int i = 0; i < segments; ++i) {
        // Segments run end to end along X, each one unit long: three of them go from (0, 0, 0) to
        // (3, 0, 0). With 0 segments the chain has only its record.
        auto* s = pmProcessorAlloc<CHAIN_segment_s>(shapes->pool);
        *s = {1, {double(i), 0, 0}, {double(i + 1), 0, 0}};
        hambry::Append(chain, s);
    }
    // The chain is both the node's data and its sub-list, so readers can reach it either way.
    hambry::PutSubring(hambry::Append(shapes, chain), chain);
    return chain;
}

TREE_node_s* HOST_add_tree_level(PMP_processor_s* processor)
{
    if (!processor->cutLevelTree)
        processor->cutLevelTree = hambry::NewTree(processor->pool);
    return hambry::AddTreeLevel(processor->cutLevelTree, nullptr);
}

// Needs a level node from HOST_add_tree_level, which also makes the tree. The level and chain are
// kept as pointers, and the exclude flag starts at 0.
TREE_node_s* HOST_add_tree_region(PMP_processor_s* processor, TREE_node_s* level, CUT_LEVEL_s* cutLevel,
                                  RING_header_s* chain)
{
    auto* r = pmProcessorAlloc<PMP_region_s>(processor->pool);
    *r = {cutLevel, chain, 0};
    return hambry::AddTreeChild(processor->cutLevelTree, level, r);
}

// A processor has one hook; asking again returns the same one, so its logged calls carry on.
PMP_level_hook_s* HOST_add_level_hook(PMP_processor_s* processor)
{
    if (!processor->levelHook)
        processor->levelHook = pmProcessorAlloc<PMP_level_hook_s>(processor->pool);
    return processor->levelHook;
}

std::vector<std::pair<RING_node_s*, int>> HOST_level_hook_calls(const PMP_level_hook_s* hook)
{
    auto& m = pmProcessorState().hookCalls;
    // Uses find, so asking about a hook that was told nothing adds no entry and answers an empty
    // vector.
    auto it = m.find(hook);
    return it == m.end() ? std::vector<std::pair<RING_node_s*, int>>{} : it->second;
}

std::vector<std::pair<TREE_node_s*, int>> HOST_exclude_flag_writes() { return pmProcessorState().excludeWrites; }
// The number stays in force for later queries until it is set to 0 or the host is reset.
void HOST_fail_analysis_queries(int number) { pmProcessorState().failQueries = number; }

void HOST_set_path_levels(OPR* operation, const std::vector<CUT_LEVEL_s>& levels)
{
    pmProcessorState().pathLevels[pmProcessorOperation(operation, "HOST_set_path_levels")->GetObjectTag()] = levels;
}

void HOST_set_path_empty(OPR* operation, bool empty)
{
    pmProcessorState().pathEmpty[pmProcessorOperation(operation, "HOST_set_path_empty")->GetObjectTag()] = empty;
}

void HOST_set_analysis_data(OPR* operation, bool holds)
{
    pmProcessorState().analysisData[pmProcessorOperation(operation, "HOST_set_analysis_data")->GetObjectTag()] = holds;
}

// Writes the same status as MF_set_debug_status, so the later of the two calls decides.
void HOST_set_mf_debug_status(int status) { pmProcessorState().mfDebug = status; }
void HOST_set_pmrp_debug_status(int status) { pmProcessorState().pmrpDebug = status; }
