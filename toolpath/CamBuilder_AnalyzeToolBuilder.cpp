/*
 * Lets a user step through what a milling operation computed, by level, region, shape or segment,
 * and draws or saves the current choice. The create mode decides the source: 1 reads the live
 * processor's analysis lists, 2 splits the stored path into levels, 0 has nothing to show. A step
 * or a dialog call first settles the level, then the shapes at it, then draws. The level lists,
 * trees and shapes of mode 1 belong to the processor, while region lists and path levels lie in a
 * pool made here, so the two have different lifetimes.
 */
#include "toolpath/CamBuilder_AnalyzeToolBuilder.hpp"
#include "corvane/analysis_display.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/shape_boundary.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "dostrel/user_name.hpp"
#include "fendrel/undo.hpp"
#include "ferlow/color.hpp"
#include "hambry/cerr.hpp"
#include "kelmora/groups.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "wendal/eq.hpp"
#include "zarric/name.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace VORN::CamBuilder {

namespace {

// Level arithmetic on values a caller may have set to anything: saturates instead of overflowing.
int AnalyzeLevelPlus(int value, int delta)
{
    // The sum is formed in the wider type, where INT_MAX plus 1 is still exact, and then clamped
    // back to INT_MAX.
    const long long sum = static_cast<long long>(value) + delta;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Null stands both for no object and for one that is not an operation, so the callers need a
// single test before they use the result.
OPR* AnalyzeOperationOf(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
}

// Answers the create mode. Processor data wins over a stored path: an operation that has both gets
// mode 1, and mode 2 is left for one whose processor has neither features nor cut levels but whose
// path is not empty.
int AnalyzeModeOf(OPR* operation)
{
    if (!operation)
        return 0;
    const int classId = operation->GetClassId();
    // The comparison with PMOP_fb is by exact class, so a subclass of it would still qualify. An
    // operation with analysis data qualifies whatever its class.
    const bool qualifies = OPR_has_analysis_data(operation) ||
                           (operation->has_path() && OM::IsSubClass(classId, PMOP::ClassId) &&
                            classId != PMOP_fb::ClassId);
    if (!qualifies)
        return 0;
    const PMP_processor_s* processor = PMOP_ask_processor(operation);
    if (processor && (processor->features || processor->cutLevels))
        return 1;
    return OPR_is_path_empty(operation) ? 0 : 2;
}

// The n-th node of a list, from 1; null outside it.
RING_node_s* AnalyzeNthNode(const RING_header_s* list, int n)
{
    // For n = 3 the loop follows two links. It stops early at the end of the list, so n = 4 in a
    // list of three gives null.
    RING_node_s* node = list && n >= 1 ? list->first : nullptr;
    for (int i = 1; node && i < n; ++i)
        node = node->next;
    return node;
}

// Record list of each display filter; filters from kAnalyzeFirstDebugFilter on need debug display.
constexpr signed char kAnalyzeFilterLists[] = {
    1,  7,  3,  15, 12, 10, 32, 13,                 // 0 .. 7
    14, 26, 30, 0,  6,  2,  11, 8,                  // 8 .. 15
    16, 17, 18, 19, 20, 4,  5,  22, 29,             // 16 .. 24
    23, 21, 27, 24, 25, 33, 35,                     // 25 .. 31
    34, 36, 37, 39, 40, 41, 9,                      // 32 .. 38
};
constexpr int kAnalyzeFirstDebugFilter = 25;
constexpr int kAnalyzeRegionList = 4; // the list of filter 21, whose shapes make the regions
constexpr int kAnalyzeBoundaryType = 14;  // entity types of the part
constexpr int kAnalyzeGroupType = 15;
constexpr int kAnalyzeAlive = 3; // entity state

// Carries the search key through the untyped user pointer of the tree scan. It describes a region
// by its level and the first chain of its shapes.
struct AnalyzeRegionMatch {
    const CUT_LEVEL_s* level;
    const RING_header_s* firstShape;
    double tolerance;
};

// The distance may differ by the tolerance, but the level number must be equal and the chain must
// be the very same object, not an equal one. A key without a level or a chain matches nothing.
bool AnalyzeRegionMatches(TREE_node_s* node, void* user)
{
    const auto* m = static_cast<const AnalyzeRegionMatch*>(user);
    const auto* region = static_cast<const PMP_region_s*>(node->data);
    if (region && region->level && m->level && m->firstShape &&
        std::fabs(region->level->distance - m->level->distance) <= m->tolerance &&
        region->level->number == m->level->number && region->chain == m->firstShape)
        return true;
    CERR__set_error_code(0, nullptr);
    return false;
}

} // namespace

// Frees the pools that DropAnalysisPool kept back because of an undo mark.
AnalyzeToolBuilder::~AnalyzeToolBuilder()
{
    for (CMEM_pool_s* pool : m_madePools)
        CMEM_private_delete_pool(pool);
}

void AnalyzeToolBuilder::InitCreate(PARAM* param)
{
    if (!AnalyzeOperationOf(param))
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AnalyzeToolBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(param));
    InitOverOperation(param);
}

// The display builder belongs to the caller here. The delete flag is cleared so that destroying
// this tool leaves it alone, and it is set before InitOverOperation, which would otherwise make a
// second one.
void AnalyzeToolBuilder::InitCreate(OperationDisplayOptionsBuilder* display)
{
    if (!display)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AnalyzeToolBuilder class received no builder object.");
    PARAM* param = display->GetParamObject();
    if (!AnalyzeOperationOf(param))
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AnalyzeToolBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(param));
    SetDeleteEditDisplayBuilder(false);
    SetEditDisplayBuilder(display);
    InitOverOperation(param);
}

// Common to both ways of creation. The pool has to be there before InitByMode, since path levels
// are built in it.
void AnalyzeToolBuilder::InitOverOperation(PARAM* param)
{
    SetParamObject(param);
    SetPool(NewAnalysisPool());
    SetCreateMode(AnalyzeModeOf(AnalyzeOperationOf(param)));
    // The answer of InitByMode is not passed on, so creation goes through even when a path yields
    // no levels.
    if (m_createMode == 1 || m_createMode == 2)
        InitByMode();
    if (!GetEditDisplayBuilder())
        SetEditDisplayBuilder(OperationDisplayOptionsBuilderFactory::Create(param));
}

bool AnalyzeToolBuilder::IsAnaylzeDataAvailable(OPR* operation) { return AnalyzeModeOf(operation) != 0; }

OperationDisplayOptionsBuilder* AnalyzeToolBuilder::GetEditDisplayBuilder() const { return m_editDisplay.get(); }

void AnalyzeToolBuilder::SetEditDisplayBuilder(OperationDisplayOptionsBuilder* display)
{
    OM::SetReferencedObject(this, m_editDisplayAttId, display);
}

// Pools.

CMEM_pool_s* AnalyzeToolBuilder::NewAnalysisPool()
{
    // The list of made pools records ownership, apart from the pool attribute, which an undo or a
    // copy can change. A pool is deleted by the object that has it in this list.
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "analysis data");
    m_madePools.push_back(pool);
    return pool;
}

// Gives up a pool. One that is not in this object's list, such as the original's pool seen from a
// copy, is left alone.
void AnalyzeToolBuilder::DropAnalysisPool(CMEM_pool_s* pool)
{
    auto it = std::find(m_madePools.begin(), m_madePools.end(), pool);
    if (it == m_madePools.end())
        return; // gone already; an undo brought the attribute back
    if (UNDO_PYX_ask_latest_mark())
        return; // an undo may bring back lists in it: it goes with the object
    CMEM_private_delete_pool(pool);
    m_madePools.erase(it);
}

// A fresh copy still holds pointers into the original's pool. UpdateMode clears them and builds
// the same data again in a pool of the copy's own; without a pool there is nothing to rebuild.
void AnalyzeToolBuilder::post_copy()
{
    CamBaseBuilder::post_copy();
    // A display builder the original made goes with it: the copy edits one of its own. One the caller gave stays
    // the caller's.
    if (OperationDisplayOptionsBuilder* display = GetEditDisplayBuilder(); display && m_allowDeleteEditDisplayBuilder) {
        auto* own = static_cast<OperationDisplayOptionsBuilder*>(OM_deep_copy_object(display, this));
        merrow::glue::NoteCopy(this, display, own);
        SetEditDisplayBuilder(own);
    }
    // The copy made no pool: the clean-up leaves the original's alone.
    if (m_pool)
        AnalyzeToolBuilder::UpdateMode();
}

// Modes and set-up.

int AnalyzeToolBuilder::UpdateMode()
{
    // The mode is asked anew because the operation may have been generated or emptied since. The
    // clean-up comes before the new pool, as it drops whatever pool is set.
    SetCreateMode(AnalyzeModeOf(AnalyzeOperationOf(GetParamObject())));
    CleanUpData();
    SetPool(NewAnalysisPool());
    return InitByMode();
}

// Answers 0, or 3775063 when a path gives no levels or the mode is 0. A failed set-up in mode 1
// also answers 0 but turns the mode to 0, so a caller has to look at the mode to notice it.
int AnalyzeToolBuilder::InitByMode()
{
    try {
        if (m_createMode == 2) {
            OPR* operation = AnalyzeOperationOf(GetParamObject());
            RING_header_s* levels = operation && m_pool ? PMOP_create_levels_from_path(operation, m_pool) : nullptr;
            SetCutLevels(levels);
            // Level 0 without a node means that no level has been chosen. The first step forward
            // in CycleButtonPath goes from there to level 1.
            SetCurrentLevel(0);
            SetCurrentCutLevelNode(nullptr);
            SetNumberOfLevels(levels ? levels->count : 0);
            return levels && levels->first ? 0 : 3775063;
        }
        if (m_createMode == 1) {
            if (!m_pool)
                SetPool(NewAnalysisPool());
            // Room for two list pointers, which InitAnalyzeData fills at its very end. If it gives
            // up earlier, CleanUpData drops the array unread.
            SetDebugThShapesArray(
                static_cast<RING_header_s**>(CMEM_private_alloc_in_pool(m_pool, 2 * sizeof(RING_header_s*))));
            if (!InitAnalyzeData()) {
                CleanUpData();
                SetCreateMode(0);
                return 0;
            }
            static const System::EnvironmentVariable debugDisplay("TESKA_DISPLAY_DEBUG");
            if (debugDisplay.IsEnabled())
                SetShowDebug(true);
            return 0;
        }
        return 3775063;
    } catch (ERROR::Exception& e) {
        // A set-up that fails leaves the tool without analysis; the dialog carries on.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        // Clearing comes first and the mode is set to 0 after it, so that later dialog calls find
        // neither old pointers nor a mode that would use them.
        CleanUpData();
        SetCreateMode(0);
        CERR_close_error(e);
        return 0;
    }
}

// Points the tool at the processor's data and picks the starting choice. False means there is
// nothing to analyze, and InitByMode then undoes what was set up to that point.
bool AnalyzeToolBuilder::InitAnalyzeData()
{
    if (m_createMode != 1)
        return false;
    OPR* operation = AnalyzeOperationOf(GetParamObject());
    PMP_processor_s* processor = operation ? PMOP_ask_processor(operation) : nullptr;
    SetPmProcessor(processor);
    if (!processor)
        return false;
    SetFeatures(processor->features);
    if (RING_header_s* features = processor->features) {
        SetNumberOfFeatures(features->count);
        SetCurrentFeature(1);
        SetCurrentFeatureNode(features->first);
        // With features the level lists hang below the feature nodes, and the processor's current
        // list is turned to that of the first. This changes the processor itself, which is why
        // destruction sets it back to null.
        processor->cutLevels = features->first ? RING_ask_node_subring(features->first) : nullptr;
    }

    // Read after the feature was chosen, so that these are the levels of that feature.
    RING_header_s* levels = processor->cutLevels;
    SetCutLevels(levels);
    const int count = levels ? levels->count : 0;
    SetCurrentLevel(count > 1 ? 1 : 0);
    SetOmitCuttingRegion(false);
    SetPrevCutLevel(nullptr);
    // Looks for the first level that has cut shapes, so that the display does not open on an empty
    // one.
    int i = 1;
    for (RING_node_s* node = levels ? levels->first : nullptr; node; node = node->next, ++i) {
        if (IsShapeListEmpty(PMP_ask_analysis_cut_shapes(processor, node)))
            continue;
        // The current level is one less than the number SetCurAnalysisShapes asks for: first
        // shapes in node 3 of 5 give level 2, which asks for 3. If node 1 of several has them the
        // level is 1 and not 0; a lone node gives 0.
        SetCurrentLevel(i > 1 || count == 1 ? i - 1 : 1);
        break;
    }

    // Needs the processor, its levels and the current level set above. Without features the level
    // tree is needed too, because the number of levels is then taken from it.
    if (!SetCurAnalysisShapes(nullptr) || (!processor->features && !processor->cutLevelTree))
        return false;
    SetCutLevelTree(processor->cutLevelTree);
    SetNumberOfLevels(processor->features ? count : AnalyzeLevelPlus(TREE_ask_level_count(processor->cutLevelTree), 1));
    // Starts by levels, with the filter for region shapes and stepping over whole levels.
    // SetShapesAtLevel reads these settings, so it comes after them.
    SetLevelOrRegion(static_cast<UI_PMOP_radio_choices>(1));
    SetDisplayType(static_cast<UI_PMOP_filter_choices>(21));
    SetCycleType(static_cast<UI_PMOP_cycle_choices>(0));
    SetShapesAtLevel();

    // Empty for now; PmopSetCurrentRegion fills a new one when the user changes to regions.
    SetCurrentListOfRegions(RING_create_in_pool_private(m_pool));
    SetCurrentRegionNode(nullptr);
    SetRefreshDisplay(!m_showDebug);
    SetDebugFromStatic();
    SetDebugDisplayThOption(0);
    m_debugThShapesArray[0] = nullptr;
    m_debugThShapesArray[1] = processor->furtherShapes;
    return true;
}

// Clears the pointers that lead into the pool or the processor, since the pool may just have been
// deleted. The create mode and the level and feature numbers are left as they were, so a caller
// that turns the tool off sets the mode itself.
void AnalyzeToolBuilder::CleanUpData()
{
    // The pool is emptied too: a later clean-up must not delete it twice.
    DropAnalysisPool(m_pool);
    SetPool(nullptr);
    SetCurrentFeatureNode(nullptr);
    SetPmProcessor(nullptr);
    SetAnalysisShapes(nullptr);
    SetCurrentCutLevelNode(nullptr);
    SetPrevCutLevel(nullptr);
    SetCurrentRegion(nullptr);
    SetCurrentListOfShapes(nullptr);
    SetCurrentShapeNode(nullptr);
    SetCurrentShape(nullptr);
    SetCurrentSegment(nullptr);
    SetCutLevels(nullptr);
    SetCutLevelTree(nullptr);
    SetCurrentListOfRegions(nullptr);
    SetCurrentRegionNode(nullptr);
    SetDebugThShapesArray(nullptr);
    SetSavedRegionTreeNode(nullptr);
    SetFeatures(nullptr);
}

// Finds the analysis record for the current level and makes it the current one. When there is no
// record the earlier one stays set and the answer is false, so callers test the answer before they
// use m_analysisShapes.
bool AnalyzeToolBuilder::SetCurAnalysisShapes(CUT_LEVEL_s** level)
{
    if (level)
        *level = nullptr;
    PMP_processor_s* processor = m_pmProcessor;
    if (!processor || !processor->cutLevels)
        return false;
    CUT_LEVEL_s* cutLevel = nullptr;
    RING_node_s* node = nullptr;
    PMP_analysis_s* record =
        PMP_ask_analysis_at_level(processor, AnalyzeLevelPlus(m_currentLevel, 1), &cutLevel, &node);
    if (record) {
        SetAnalysisShapes(record);
        SetCurrentCutLevelNode(node);
    }
    // The hook hears of a level once, when the node differs from the one last reported, although
    // this method runs several times for a single step.
    if (node && node != m_preCutLevel && processor->levelHook) {
        OPR* operation = AnalyzeOperationOf(GetParamObject());
        const bool zLevel = operation && (PMOP_is_zlevel_milling(operation) || PMOP_is_vazl_milling(operation));
        PMP_level_hook_level_changed(processor->levelHook, node, zLevel ? 2 : 1);
        SetPrevCutLevel(node);
    }
    if (level)
        *level = cutLevel;
    return record != nullptr;
}

RING_header_s* AnalyzeToolBuilder::AskShapeList(int filter)
{
    // This call also sets m_analysisShapes to the record of the current level, which the last line
    // reads.
    if (!SetCurAnalysisShapes(nullptr))
        return nullptr;
    // A table entry is one byte, so sizeof gives the number of filters, and the valid ones run
    // from 0 to 38. The test has to precede the table access.
    if (filter < 0 || filter >= static_cast<int>(sizeof kAnalyzeFilterLists))
        return nullptr;
    if (filter >= kAnalyzeFirstDebugFilter && !m_showDebug)
        return nullptr;
    return m_analysisShapes->lists[kAnalyzeFilterLists[filter]];
}

bool AnalyzeToolBuilder::IsShapeListEmpty(RING_header_s* list) { return !list || !list->first || !list->last; }

// Shapes and segments.

void AnalyzeToolBuilder::SetShapesAtLevel()
{
    // 1 stands for levels and 0 for regions. With regions but no current region node, the shapes
    // stay as they were.
    if (m_levelOrRegion == 1) {
        SetShapesForLevelMode();
    } else if (m_levelOrRegion == 0 && m_currentRegionsNode) {
        // A region node carries its chains as a sub-ring, which takes the place of the list of
        // shapes. The region is then looked up in the tree by this list, and its exclude flag is
        // read last, once the region is known.
        SetCurrentListOfShapes(RING_ask_node_subring(m_currentRegionsNode));
        SetCurFirstShape();
        SetCurFirstSegment();
        FindCurRegionFromTree();
        SetOmitCuttingRegion(PMP_ask_exclude_flag_of_region(m_pmProcessor, m_cutLevelTree, m_currentRegion) == 1);
    }
}

// By levels no single region is chosen, so the region and its omit flag are cleared.
void AnalyzeToolBuilder::SetShapesForLevelMode()
{
    SetCurrentListOfShapes(AskShapeList(m_displayType));
    SetCurFirstShape();
    SetCurFirstSegment();
    SetCurrentRegion(nullptr);
    SetOmitCuttingRegion(false);
}

// Without a list the shape and segment are cleared as well, so that nothing from the previous
// level stays selected.
void AnalyzeToolBuilder::SetCurFirstShape()
{
    if (m_currentListOfShapes) {
        SetCurrentShapeNode(m_currentListOfShapes->first);
        SetCurShape();
    } else {
        SetCurrentShapeNode(nullptr);
        SetCurrentShape(nullptr);
        SetCurrentSegment(nullptr);
    }
}

// Derives shape and segment from the shape node, so a change of node is followed by this call. A
// null node gives a null shape and segment.
void AnalyzeToolBuilder::SetCurShape()
{
    RING_header_s* shape = m_currentShapeNode ? RING_ask_node_subring(m_currentShapeNode) : nullptr;
    SetCurrentShape(shape);
    SetCurrentSegment(shape ? shape->first : nullptr);
}

void AnalyzeToolBuilder::SetCurFirstSegment() { SetCurrentSegment(m_currentShape ? m_currentShape->first : nullptr); }

// Regions.

void AnalyzeToolBuilder::PmopSetCurrentRegion(bool first)
{
    if (!SetCurAnalysisShapes(nullptr) || !m_pool)
        return;
    // The old list goes before a new one is built. The shapes in it are not harmed, as
    // BuildListOfRegions switches the deleting of chains off.
    RING_delete(m_currentListOfRegions);
    RING_header_s* regions = RING_create_in_pool_private(m_pool);
    SetCurrentListOfRegions(regions);
    BuildListOfRegions(m_analysisShapes->lists[kAnalyzeRegionList], regions);
    // The last region is for stepping backwards into a level, so that the walk goes on from its
    // far end.
    SetCurrentRegionNode(first ? regions->first : regions->last);
}

// Groups a flat run of chains into regions: a closed outer chain starts one and the inner chains
// after it join it. Outer A, inner B, inner C, outer D give {A, B, C} and {D}. An open chain
// starts a region too.
void AnalyzeToolBuilder::BuildListOfRegions(RING_header_s* shapes, RING_header_s* regions)
{
    if (!shapes || !regions)
        return;
    RING_header_s* building = nullptr;
    auto startRegion = [&] {
        // The shapes are the processor's: the region deletes nothing of them.
        building = RING_create_in_pool_private(regions->pool);
        RING_set_main_data_delfunc(building, nullptr);
        RING_set_sub_ring_delfunc(building, nullptr);
        building->data = shapes->data; // the level, to find the region again in the tree
        RING_set_node_subring(RING_insert_after(regions, regions->last, building), building);
    };
    for (RING_node_s* node = shapes->first; node; node = node->next) {
        RING_header_s* chain = RING_ask_node_subring(node);
        if (!chain)
            continue;
        const auto* record = static_cast<const CHAIN_record_s*>(chain->data);
        // A chain without a record counts as open, so the branch that reads the record's flag is
        // reached only with one.
        const bool open = !chain->first || !chain->last || !record || !record->closed;
        // Either pairing of sense and kind, -1 with 1 or 1 with 3, makes a closed chain an inner
        // one.
        const bool inner = record && ((record->sense == -1 && record->kind == 1) || (record->sense == 1 && record->kind == 3));
        if (open) {
            startRegion();
        } else if (inner) {
            // An inner chain with no region begun before it gets one of its own, since there is
            // nothing to join.
            if (!building)
                startRegion();
        } else if (record->flag == 1) {
            // The chain is left out without ending the region being built, so an inner chain after
            // it still joins that region.
            continue;
        } else {
            startRegion();
        }
        RING_set_node_subring(RING_insert_after(building, building->last, chain), chain);
    }
}

// The key comes from the current list of shapes: the level from its data and the chain from its
// first node. BuildListOfRegions copies the level into the region for this purpose.
TREE_node_s* AnalyzeToolBuilder::FindCurRegionFromTree()
{
    SetCurrentRegion(nullptr);
    RING_header_s* shapes = m_currentListOfShapes;
    AnalyzeRegionMatch match{shapes ? static_cast<const CUT_LEVEL_s*>(shapes->data) : nullptr,
                             IsShapeListEmpty(shapes) ? nullptr : RING_ask_node_subring(shapes->first),
                             EQ_ask_length_tolerance()};
    // Goes through the tree one level at a time and stops at the first match. If no level has one,
    // the region stays null from the reset above.
    for (TREE_node_s* level = TREE_ask_next_level_node(m_cutLevelTree, nullptr); level;
         level = TREE_ask_next_level_node(m_cutLevelTree, level))
        if (TREE_node_s* found = TREE_scan_layer(level, AnalyzeRegionMatches, &match)) {
            SetCurrentRegion(found);
            break;
        }
    return m_currentRegion;
}

// Stepping.

int AnalyzeToolBuilder::SelectPrevious()
{
    if (m_createMode == 1)
        CycleButton(false);
    else if (m_createMode == 2)
        CycleButtonPath(false);
    return 0;
}

int AnalyzeToolBuilder::SelectNext()
{
    if (m_createMode == 1)
        CycleButton(true);
    else if (m_createMode == 2)
        CycleButtonPath(true);
    return 0;
}

// Cycle type 2 steps over the segments of a shape, 1 over the shapes, and 0 over levels or
// regions. The choice is settled first and drawn once at the end.
void AnalyzeToolBuilder::CycleButton(bool forward)
{
    if (m_cycleType == 2) {
        if (RING_header_s* shape = m_currentShape; shape && shape->first) {
            RING_node_s* at = m_currentSegment;
            // Goes round: past the last segment comes the first, and backwards the other way. With
            // no current segment it starts at the end the step comes from.
            if (forward)
                SetCurrentSegment(at && at->next ? at->next : shape->first);
            else
                SetCurrentSegment(at && at->prev ? at->prev : shape->last);
        }
    } else if (m_cycleType == 1) {
        SetCycleShape(forward);
    } else if (m_cycleType == 0) {
        SetCycleAll(forward);
    }
    ProcessCurrentCycle(m_refreshDisplay);
}

void AnalyzeToolBuilder::SetCycleShape(bool forward)
{
    RING_header_s* shapes = m_currentListOfShapes;
    if (IsShapeListEmpty(shapes))
        return;
    RING_node_s* at = m_currentShapeNode;
    if (forward)
        SetCurrentShapeNode(at && at->next ? at->next : shapes->first);
    else
        SetCurrentShapeNode(at && at->prev ? at->prev : shapes->last);
    // The shape and its first segment follow from the new node.
    SetCurShape();
}

void AnalyzeToolBuilder::SetCycleAll(bool forward)
{
    if (m_levelOrRegion == 0) {
        RING_header_s* regions = m_currentListOfRegions;
        // The omit choice is written to the region being left before the step, because
        // SetShapesAtLevel then overwrites it with the flag of the new region.
        if (regions)
            PMP_set_exclude_flag_of_region(m_pmProcessor, m_cutLevelTree, m_currentRegion, m_omitCuttingRegion);
        if (regions && regions->first) {
            RING_node_s* at = m_currentRegionsNode;
            // Stepping beyond either end of the regions goes on in the neighbouring level.
            if (forward ? at == regions->last : at == regions->first)
                SetNewLevelForCycleRegion(forward);
            else if (forward)
                SetCurrentRegionNode(at ? at->next : regions->first);
            else
                SetCurrentRegionNode(at ? at->prev : regions->last);
        }
    } else if (m_levelOrRegion == 1) {
        // Brings a level outside the range back into it, so the level is read after this call.
        PmopSetCurrentLevel();
        const int level = m_currentLevel;
        const int count = m_noOfLevels;
        int next = 0;
        if (forward) {
            if (level < count) {
                // Level 3 of 5 goes to 4. Level 0, which exists with debug display, goes to 1.
                next = m_showDebug && level == 0 ? 1 : level > 0 ? level + 1 : count;
            } else if (CheckNextShapes()) {
                // Past the last known level there may be further shapes. The count then grows with
                // the step: from level 5 of 5 to level 6 of 6.
                next = AnalyzeLevelPlus(level, 1);
                SetNumberOfLevels(next);
            } else {
                next = m_showDebug ? 0 : 1;
            }
        } else if (m_showDebug && level == 1) {
            // With debug display there is a level 0 below the first one; without it the step from
            // 1 goes on to the far end below.
            next = 0;
        } else if (level > 1) {
            next = level > count ? (m_showDebug ? 0 : 1) : level - 1;
        } else if (CheckNextShapes()) {
            // Going back from the first level leads to the last, or to one beyond it if shapes are
            // found there, and then the count grows as it does when going forward.
            next = AnalyzeLevelPlus(count, 1);
            SetNumberOfLevels(next);
        } else {
            next = count;
        }
        SetCurrentLevel(next);
    }
    SetShapesAtLevel();
}

void AnalyzeToolBuilder::SetNewLevelForCycleRegion(bool forward)
{
    const int count = m_noOfLevels;
    // Stepping back from level 1 gives 0, which is below the first and leads round to the last
    // level. Stepping on from level 5 of 5 gives 6 if there are shapes there, and 1 otherwise.
    const int candidate = AnalyzeLevelPlus(m_currentLevel, forward ? 1 : -1);
    int next = 0;
    if (candidate < 1)
        next = forward ? 1 : count;
    else if (candidate <= count || CheckNextShapes())
        next = candidate;
    else
        next = forward ? 1 : count;
    // The level has to be set before the shapes are asked for, and the regions are then built from
    // the record of that level.
    SetCurrentLevel(next);
    SetShapesForLevelMode();
    PmopSetCurrentRegion(forward);
}

// Tells whether shapes exist one level past the known count, without choosing that level: null is
// passed for the level and node answers.
bool AnalyzeToolBuilder::CheckNextShapes()
{
    PMP_processor_s* processor = m_pmProcessor;
    if (!processor || !processor->cutLevels)
        return false;
    const PMP_analysis_s* record =
        PMP_ask_analysis_at_level(processor, AnalyzeLevelPlus(m_noOfLevels, 2), nullptr, nullptr);
    if (!record)
        return false;
    // Shapes in other lists of the record do not count as a further level.
    for (int list : {0, 1, 2, 3, 4, 5, 18})
        if (record->lists[list])
            return true;
    return false;
}

// Brings the current level into range when stepping by levels. Warning 1 means it was too low and
// 2 too high: with 5 levels and nothing beyond them, 9 becomes 5 with warning 2. Debug display
// allows level 0.
void AnalyzeToolBuilder::PmopSetCurrentLevel()
{
    if (m_levelOrRegion != 1 || m_cycleType != 0)
        return;
    SetCycleWarningType(0);
    const int level = m_currentLevel;
    if (level > 0) {
        if (level > m_noOfLevels && !CheckNextShapes()) {
            SetCycleWarningType(2);
            SetCurrentLevel(m_noOfLevels);
        }
    } else if (!(m_showDebug && level == 0)) {
        SetCycleWarningType(1);
        SetCurrentLevel(1);
    }
}

void AnalyzeToolBuilder::CycleButtonPath(bool forward)
{
    SetCycleWarningType(0);
    const RING_header_s* levels = m_cutLevels;
    const int level = m_currentLevel;
    const int count = m_noOfLevels;
    RING_node_s* at = m_currentCutLevelNode;
    // The first level is the answer unless a case below changes it, so going on from the last
    // level ends here. Number and node have to change together, as the drawing uses the node.
    int next = 1;
    RING_node_s* node = levels ? levels->first : nullptr;
    if (forward) {
        if (level != 0 && level < count) {
            if (level > 0) {
                next = level + 1;
                // The neighbour of the current node is used if there is one; otherwise the node is
                // counted out from the start of the list.
                node = at ? at->next : AnalyzeNthNode(levels, next);
            } else {
                next = count;
                node = levels ? levels->last : nullptr;
            }
        }
    } else if (level <= 1) {
        // Going back from the first level, or from no level at all, leads to the last.
        next = count;
        node = levels ? levels->last : nullptr;
    } else if (level <= count) {
        next = level - 1;
        node = at ? at->prev : AnalyzeNthNode(levels, next);
    }
    SetCurrentLevel(next);
    SetCurrentCutLevelNode(node);
    ShowPathAtCurLevel(m_refreshDisplay);
}

// For a level number that was set directly, so the current node no longer fits it and is found
// again by counting. With 5 levels, 0 becomes 1 with warning 1, and 9 becomes 5 with warning 2.
void AnalyzeToolBuilder::LevelChangedPathMode()
{
    SetCycleWarningType(0);
    const RING_header_s* levels = m_cutLevels;
    RING_node_s* node = nullptr;
    if (m_currentLevel <= 0) {
        SetCycleWarningType(1);
        SetCurrentLevel(1);
        node = levels ? levels->first : nullptr;
    } else if (m_currentLevel > m_noOfLevels) {
        SetCycleWarningType(2);
        SetCurrentLevel(m_noOfLevels);
        node = levels ? levels->last : nullptr;
    } else {
        node = AnalyzeNthNode(levels, m_currentLevel);
    }
    SetCurrentCutLevelNode(node);
    ShowPathAtCurLevel(m_refreshDisplay);
}

// The dialog's calls.

int AnalyzeToolBuilder::SetLevelOrRegionCB(UI_PMOP_radio_choices choice)
{
    if (m_createMode != 1)
        return 0;
    SetLevelOrRegion(choice);
    // The region list or the level has to be settled first, since SetShapesAtLevel takes the
    // shapes from it.
    if (choice == 0)
        PmopSetCurrentRegion(true);
    else if (choice == 1)
        PmopSetCurrentLevel();
    SetShapesAtLevel();
    ProcessCurrentCycle(m_refreshDisplay);
    return 0;
}

int AnalyzeToolBuilder::SetDisplayTypeCB(UI_PMOP_filter_choices filter)
{
    if (m_createMode != 1)
        return 0;
    SetDisplayType(filter);
    PmopSetCurrentLevel();
    RING_header_s* shapes = AskShapeList(filter);
    // A filter without shapes at this level is remembered, but the shapes on display stay.
    if (IsShapeListEmpty(shapes))
        return 0;
    // By levels SetShapesAtLevel asks for the same list again, and by regions it puts the current
    // region's chains in its place. The list set here remains when there is no current region
    // node.
    SetCurrentListOfShapes(shapes);
    SetShapesAtLevel();
    ProcessCurrentCycle(m_refreshDisplay);
    return 0;
}

int AnalyzeToolBuilder::SetCycleTypeCB(UI_PMOP_cycle_choices cycle)
{
    if (m_createMode != 1)
        return 0;
    SetCycleType(cycle);
    if (cycle == 0) {
        PmopSetCurrentLevel();
        SetShapesAtLevel();
    } else if (cycle == 1) {
        SetShapesAtLevel();
    } else if (cycle == 2) {
        // Drawing a segment does not refresh the display by itself, so what was drawn before is
        // cleared here, once, when this way of stepping is chosen.
        DoRefresh();
        SetCurFirstSegment();
    }
    ProcessCurrentCycle(m_refreshDisplay);
    return 0;
}

// The number is stored as given and then brought into range by the method for the mode. In mode 0
// it is just stored.
int AnalyzeToolBuilder::SetCurrentLevelCB(int level)
{
    SetCurrentLevel(level);
    if (m_createMode == 1) {
        PmopSetCurrentLevel();
        SetShapesAtLevel();
        return ProcessCurrentCycle(m_refreshDisplay);
    }
    if (m_createMode == 2)
        LevelChangedPathMode();
    return 0;
}

int AnalyzeToolBuilder::SetOmitCuttingRegionCB(bool omit)
{
    if (m_createMode != 1)
        return 0;
    SetOmitCuttingRegion(omit);
    // The flag goes to the processor's tree once a region list exists.
    if (m_currentListOfRegions)
        PMP_set_exclude_flag_of_region(m_pmProcessor, m_cutLevelTree, m_currentRegion, omit);
    return 0;
}

int AnalyzeToolBuilder::SetPmrpEngageRetractDebugFromStatic(int value)
{
    // The value is kept even while debug display is off; SetDebugFromStatic takes it over when
    // debug display is on.
    merrow::glue::Store(this, m_pmrpEngageRetractDebugFromStatic, value);
    SetDebugFromStatic();
    return 0;
}

// With debug display off the three settings read as off, whatever the stored or process-wide
// status says.
void AnalyzeToolBuilder::SetDebugFromStatic()
{
    if (m_showDebug) {
        SetMfDebug(MF_ask_debug_status());
        SetPmrpDebug(PMRP_ask_pmrp_debug_status());
        SetPmrpEngageRetractDebug(m_pmrpEngageRetractDebugFromStatic == 1);
    } else {
        SetMfDebug(0);
        SetPmrpDebug(0);
        SetPmrpEngageRetractDebug(false);
    }
}

// Drawing.

int AnalyzeToolBuilder::ProcessCurrentCycle(bool refresh)
{
    const int color = DISPLAY_ask_system_color();
    // No record at this level is not an error for an ordinary user, who gets 0 and an unchanged
    // picture. With debug display it gives warning 3 and 3775062.
    if (!SetCurAnalysisShapes(nullptr)) {
        if (!m_showDebug)
            return 0;
        SetCycleWarningType(3);
        return 3775062;
    }
    if (m_cycleType == 0) {
        if (!IsShapeListEmpty(m_currentListOfShapes))
            DisplayShapes(refresh, color);
    } else if (m_cycleType == 1) {
        if (!IsShapeListEmpty(m_currentShape)) {
            // A single shape is drawn on a fresh display regardless of the refresh argument, so
            // that the shape before it does not stay in view.
            DoRefresh();
            DisplaySingleShape(m_currentShape, color, true);
        }
    } else if (m_cycleType == 2) {
        DisplaySegment(color);
    }
    if (m_alwaysShowCut)
        ShowCut();
    return 0;
}

void AnalyzeToolBuilder::DisplayShapes(bool refresh, int color)
{
    bool first = true;
    for (RING_node_s* node = m_currentListOfShapes ? m_currentListOfShapes->first : nullptr; node; node = node->next) {
        // Refreshes once, before the first shape, so that the shapes of one step do not wipe each
        // other out. An empty list leaves the display as it is.
        if (first && refresh)
            DoRefresh();
        first = false;
        if (RING_header_s* shape = RING_ask_node_subring(node))
            DisplaySingleShape(shape, color, false);
    }
}

void AnalyzeToolBuilder::DisplaySingleShape(RING_header_s* shape, int color, bool single)
{
    PMP_processor_s* processor = m_pmProcessor;
    if (!shape || !processor)
        return;
    const CUT_LEVEL_s* level = m_currentCutLevelNode ? static_cast<const CUT_LEVEL_s*>(m_currentCutLevelNode->data) : nullptr;
    // A shape drawn alone uses the processor's own projection. The display data's projection,
    // where there is one, serves when a whole list is drawn.
    const double* projection = single || !processor->displayData ? processor->projection : processor->displayData->projection;
    CHAIN_display_projected_chain(shape, projection, level, color, MCHN_get_segment_color_and_font);
    if (!m_showDebug || !m_debugDispInRegionToggle)
        return;
    // Segments the processor marked are drawn backwards, the start of each run of them marked too.
    constexpr int kMarkedKey = 131;
    const int backward = COLOR_ask_closest_color_in_displayed_part(78);
    const int vertex = COLOR_ask_closest_color_in_displayed_part(146);
    // With segments 2, 3 and 5 marked, the ends of all three get a vertex, but the starts just of
    // 2 and 5, because 3 begins where the run is already under way.
    bool inRun = false;
    for (RING_node_s* segment = shape->first; segment; segment = segment->next) {
        const auto* data = static_cast<const CHAIN_segment_s*>(segment->data);
        if (!data || MCHN_ask_segment_geom_type(segment) != 1 || !APP_DATA__ask_app_data(segment->app, kMarkedKey)) {
            inRun = false;
            continue;
        }
        CHAIN_display_backward_segment(segment, backward);
        CHAIN_display_vertex(data->end, vertex);
        if (!inRun)
            CHAIN_display_vertex(data->start, backward);
        inRun = true;
    }
}

// The whole shape is drawn first in another color and the current segment over it, so the order of
// the two calls decides what is seen.
void AnalyzeToolBuilder::DisplaySegment(int color)
{
    PMP_processor_s* processor = m_pmProcessor;
    if (!processor || !m_currentShape)
        return;
    const CUT_LEVEL_s* level = m_currentCutLevelNode ? static_cast<const CUT_LEVEL_s*>(m_currentCutLevelNode->data) : nullptr;
    const double* projection = processor->displayData ? processor->displayData->projection : processor->projection;
    CHAIN_display_projected_chain(m_currentShape, projection, level, COLOR_ask_closest_color_in_displayed_part(39),
                                  MCHN_get_segment_color_and_font);
    if (m_currentSegment)
        CHAIN_display_projected_segment(m_currentSegment, projection, level, color);
}

int AnalyzeToolBuilder::InitialDisplay()
{
    if (m_createMode == 1)
        ProcessCurrentCycle(m_refreshDisplay);
    return 0;
}

int AnalyzeToolBuilder::ShowCut()
{
    if (m_createMode != 1)
        return 0;
    if (m_showDebug && m_mfDebug == 1 && m_levelOrRegion == 0 && m_cycleType == 0)
        return 0;
    CUT_LEVEL_s* level = nullptr;
    OPR* operation = AnalyzeOperationOf(GetParamObject());
    // The level comes back through the argument; true alone is not enough, as a record could be
    // found without it.
    if (!SetCurAnalysisShapes(&level) || !level || !operation)
        return 0;
    // The machining functions' own debug drawing stays off while the path is drawn.
    if (m_showDebug)
        MF_set_debug_status(0);
    PMOP_display_path_at_level(operation, level);
    // Puts back the status that SetDebugFromStatic last read, so this has to follow the drawing.
    if (m_showDebug)
        MF_set_debug_status(m_mfDebug);
    return 0;
}

// In path mode the node's data is the level itself, so the current node has to be set before this
// call; without one nothing is drawn or refreshed.
int AnalyzeToolBuilder::ShowPathAtCurLevel(bool refresh)
{
    OPR* operation = AnalyzeOperationOf(GetParamObject());
    if (!m_currentCutLevelNode || !operation)
        return 0;
    if (refresh)
        DoRefresh();
    PMOP_display_path_at_level(operation, static_cast<const CUT_LEVEL_s*>(m_currentCutLevelNode->data));
    return 0;
}

void AnalyzeToolBuilder::DoRefresh()
{
    // The flag is up for the length of the refresh call and down again after it.
    SetAutoRefresh(true);
    DSS_refresh_display();
    SetAutoRefresh(false);
}

// The debug cut of one region.

int AnalyzeToolBuilder::CutRegion()
{
    DebugCutOneRegion();
    // Read again after the cut, so that the tool's debug settings agree with the process-wide
    // ones.
    SetDebugFromStatic();
    return 0;
}

void AnalyzeToolBuilder::DebugCutOneRegion()
{
    if (!m_showDebug)
        return;
    try {
        // A saved region takes precedence; otherwise the region is looked up from the shapes on
        // display.
        TREE_node_s* region = m_savedRegionTreeNode ? m_savedRegionTreeNode : FindCurRegionFromTree();
        if (!region)
            CERR_error_abort(975004, "Region is null.");
        PMOP_generate_one_region(AnalyzeOperationOf(GetParamObject()), region);
    } catch (ERROR::Exception& e) {
        // Shown to the user here; the dialog goes on.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        // The error raised above for a null region is caught here as well and shown with the same
        // text as 975002. Other numbers are closed without a message.
        if (e.Number() == 975002 || e.Number() == 975004)
            mtErrorDialog("Analysis Tools Error", "Current region is not in the cut level tree.");
        else if (e.Number() == 975005)
            mtErrorDialog("Analysis Tools Error", "No operation processing exists.  Need to generate path.");
        CERR_close_error(e);
    }
    SetCurrentRegion(nullptr);
}

// Features.

int AnalyzeToolBuilder::SelectNextFeature()
{
    const int current = m_currentFeature;
    const int count = m_noOfFeatures;
    // Of 3 features, 2 leads to 3, and 3 leads back to 1. A number outside the range also leads to
    // 1.
    return UseFeature(0 < current && current < count ? current + 1 : 1);
}

int AnalyzeToolBuilder::SelectPreviousFeature()
{
    const int current = m_currentFeature;
    const int count = m_noOfFeatures;
    // Of 3 features, 3 leads to 2, and 1 leads round to 3, as does a number beyond the count.
    return UseFeature(current < 2 || current > count ? count : current - 1);
}

int AnalyzeToolBuilder::EditCurrentFeature(int feature)
{
    // Brings the number into range: of 3 features, 0 becomes 1 and 9 becomes 3.
    return UseFeature(feature <= 0 ? 1 : feature > m_noOfFeatures ? m_noOfFeatures : feature);
}

int AnalyzeToolBuilder::UseFeature(int feature)
{
    PMP_processor_s* processor = m_pmProcessor;
    if (m_createMode != 1 || !processor || !m_features)
        return 0;
    // The count may have been set beyond the list: the last node there is stands for it.
    RING_node_s* node = feature >= m_features->count ? m_features->last : AnalyzeNthNode(m_features, feature);
    SetCurrentFeature(feature);
    SetCurrentFeatureNode(node);
    RING_header_s* levels = node ? RING_ask_node_subring(node) : nullptr;
    // The processor's list has to change along with the tool's own, because SetCurAnalysisShapes
    // looks levels up through the processor.
    processor->cutLevels = levels;
    SetCutLevels(levels);
    return 0;
}

// Boundaries.

int AnalyzeToolBuilder::SaveAsBoundary()
{
    if (m_createMode != 1)
        return 0;
    // The names continue from the number of boundaries already in the group. With 2 there the
    // first shape tries 3; if that name is taken it gets 4, and the next shape starts at 5.
    const unsigned int group = AskShapeBndGroup();
    int last = AskLastBndInGroup(group);
    // The save point: the current level's plane, as its normal times its distance.
    double point[3] = {0, 0, 0};
    // A normal of (0, 0, 1) and a distance of 5 give (0, 0, 5). Without a level node the point
    // stays at the origin.
    if (const auto* level = m_currentCutLevelNode ? static_cast<const CUT_LEVEL_s*>(m_currentCutLevelNode->data) : nullptr)
        for (int i = 0; i < 3; ++i)
            point[i] = level->normal[i] * level->distance;
    // Room for 32 characters and the terminator; DefineShapeBndName shortens the name to fit.
    char name[33];
    auto save = [&](RING_header_s* shape) {
        int number = AnalyzeLevelPlus(last, 1);
        DefineShapeBndName(&number, group, name, sizeof name);
        SaveShapeToBnd(shape, name, group, point);
        last = number;
    };
    // Stepping over everything saves the whole list and stepping over shapes saves the current
    // one. Stepping over segments saves nothing.
    if (m_cycleType == 0) {
        for (RING_node_s* node = m_currentListOfShapes ? m_currentListOfShapes->first : nullptr; node; node = node->next)
            if (RING_header_s* shape = RING_ask_node_subring(node))
                save(shape);
    } else if (m_cycleType == 1 && m_currentShape) {
        save(m_currentShape);
    }
    return 0;
}

// The boundaries of an operation are gathered in one group, found again by its name, the
// operation's name with .SHP. Zero means that there is no usable group.
unsigned int AnalyzeToolBuilder::AskShapeBndGroup()
{
    PARAM* operation = GetParamObject();
    if (!operation)
        return 0;
    const std::string groupName = std::string(operation->ask_name() ? operation->ask_name() : "") + ".SHP";
    UserNameIterator groups(CONTEXT_ask_work_part(), kAnalyzeGroupType, groupName.c_str());
    tag_t group = groups.Next();
    if (group == NULL_TAG) {
        group = es1500();
        if (group == NULL_TAG)
            return 0;
        // The name is what lets the next save find this group instead of making another.
        Attr::UserName::Set(group, groupName.c_str());
    }
    return RM_ask_entity_state(group) == kAnalyzeAlive ? group : 0;
}

int AnalyzeToolBuilder::AskLastBndInGroup(unsigned int group)
{
    if (group == 0)
        return 0;
    // Counts the members that are boundaries, which need not equal the highest number in use;
    // DefineShapeBndName steps past names that are taken.
    int count = 0;
    for (int i = 1, n = ES_count_group_members(group); i <= n; ++i)
        if (RM_ask_entity_type(es1510(group, i)) == kAnalyzeBoundaryType)
            ++count;
    return count;
}

// Builds a name from group, level and number and raises the number until the name is free in the
// work part. Group OP.SHP at level 2 with number 3 gives OP.SHP.L2.B3, and without a group name
// L2.B3. The number used goes back through the pointer.
int AnalyzeToolBuilder::DefineShapeBndName(int* number, unsigned int group, char* name, unsigned long long size)
{
    if (!number || !name || size == 0)
        return 1;
    const VORN::OM::Object* groupObject = group ? TAG_ask_pointer_of_tag(group) : nullptr;
    const std::string groupName = groupObject ? OM::UserObjectName::Get(groupObject) : "";
    UserNameIterator boundaries(CONTEXT_ask_work_part(), kAnalyzeBoundaryType, "");
    std::string candidate;
    for (;;) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, groupName.empty() ? "L%d.B%d" : ".L%d.B%d", m_currentLevel, *number);
        // The name is stored in size bytes: the group's part gives way, so that the level and number stay whole
        // and the name looked up is the one stored.
        const std::size_t room = size - 1 > std::strlen(suffix) ? size - 1 - std::strlen(suffix) : 0;
        // With 33 bytes and the suffix .L2.B3, 32 - 6 leaves 26 bytes for the group's name.
        std::size_t keep = std::min(groupName.size(), room);
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If the first byte cut off is one
        // of these, the cut moves back to where that character starts.
        while (keep > 0 && keep < groupName.size() && (static_cast<unsigned char>(groupName[keep]) & 0xC0) == 0x80)
            --keep; // not inside a character
        candidate = groupName.substr(0, keep) + suffix;
        // Takes effect when the suffix alone is longer than the space.
        if (candidate.size() > size - 1)
            candidate.resize(size - 1);
        boundaries.Reset(candidate.c_str());
        // At INT_MAX the search ends even if the name is taken, as the number could not be raised
        // without overflowing.
        if (boundaries.Next() == NULL_TAG || *number == INT_MAX)
            break;
        ++*number;
    }
    std::memcpy(name, candidate.c_str(), candidate.size() + 1);
    return 1;
}

int AnalyzeToolBuilder::SaveShapeToBnd(RING_header_s* shape, char* name, unsigned int group, double* point)
{
    if (!shape)
        return 1;
    // Raising changes the chain's header: the analysis keeps showing the shape where it was.
    const RING_header_s header = *shape;
    // The boundary is built in a temporary pool and saved as permanent before that pool goes, on
    // the normal way out as well as on the error path.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "bnd pool");
    try {
        CHAIN_raise_to_point(shape, point);
        if (BND_s* boundary = BND_create_from_chain(shape, pool, group, nullptr, nullptr))
            BND_save_as_permanent(boundary, name, group, nullptr);
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        // The error is given a text the user can understand and then passed on, so a failing shape
        // ends SaveAsBoundary before the ones after it.
        CERR__set_error_code(e.Number(), "Error While Creating Shape Boundaries");
        *shape = header;
        CMEM_private_delete_pool(pool);
        throw;
    }
    *shape = header;
    CMEM_private_delete_pool(pool);
    return 1;
}

// Destruction.

void AnalyzeToolBuilder::implement_destroy()
{
    // With features the processor's current list points into one of them.
    if (m_pmProcessor && m_pmProcessor->features)
        m_pmProcessor->cutLevels = nullptr;
    // Clears the processor pointer, so resetting the processor's list has to come before it.
    CleanUpData();
    if (OperationDisplayOptionsBuilder* display = GetEditDisplayBuilder(); display && m_allowDeleteEditDisplayBuilder) {
        // The reference is dropped before the display builder is destroyed, so that this object
        // does not hold on to one that is gone. A display builder given by the caller is not
        // touched.
        SetEditDisplayBuilder(nullptr);
        display->cascade_destroy();
    }
}

void AnalyzeToolBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
