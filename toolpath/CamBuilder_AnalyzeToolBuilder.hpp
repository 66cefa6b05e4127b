/*
 * Keeps the state for stepping through the analysis of a generated operation and declares the
 * calls that move through it. The factory makes the builder from a PARAM or from existing display
 * options, which matches the two InitCreate overloads. The position is a chain of cursors from cut
 * level to region to shape to segment, held as attributes beside the lists they point into. The
 * inline setters each store a single attribute and move no other cursor, so code that uses them
 * has to keep the chain consistent itself. Lists made for the analysis live in a memory pool, and
 * the cursors into them are good only as long as that pool.
 */
#pragma once
#include "corvane/param.hpp"
#include "corvane/pm_processor.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

#include <vector>

// Declared at global scope on purpose of lookup: the same line inside the namespace below would
// introduce a different type from the global PARAM.
class PARAM;

// Stepping by level (1) or by region (0).
enum UI_PMOP_radio_choices : int {};
// Which shape list of a level is shown, 0 to 38.
enum UI_PMOP_filter_choices : int {};
// Step whole levels or regions (0), shapes (1), segments (2).
enum UI_PMOP_cycle_choices : int {};

namespace VORN::CamBuilder {

// Only a declaration, so including this header many times is harmless; the single definition
// belongs in one source file.
extern MERROW_API int AnalyzeToolBuilderClassId;
// Enough for the pointers and the reference attribute below. Code that calls into the display
// options needs their full definition.
class OperationDisplayOptionsBuilder;

// The analysis tool of a generated operation: steps through the cut levels, regions, shapes and segments that
// the operation's processor computed (or the levels of its path) and draws what is current. It writes no
// PARAM item; what it changes outside itself is the processor data's exclude flags and current cut levels.
class MERROW_API AnalyzeToolBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(AnalyzeToolBuilder);

public:
    // The vector of pools frees only its own array of pointers, not the pools they point to, so
    // the end of the object has to delete each remaining pool explicitly.
    ~AnalyzeToolBuilder() override;

    // Writes no PARAM item.
    void CommitToImpl() override {}
    // Returns 0 without looking at the state, so a caller learns nothing here about an empty
    // analysis. UpdateMode is the call that reports that case, with 3775063.
    int validate_nothrow() override { return 0; }
    void cascade_destroy() override;
    // The pool and the lists in it are the original's: a copy sets up its own over the operation.
    void post_copy() override;

    // Whether the operation gives processor analysis or path levels.
    static bool IsAnaylzeDataAvailable(OPR* operation);

    // Decides the mode again and sets up the analysis afresh; 3775063 when there is nothing to step.
    virtual int UpdateMode();
    // What one step means depends on two attributes together. Cycle type 2 steps segments and 1
    // steps shapes; with 0 the level-or-region choice decides, so cycle type 0 with choice 1 moves
    // a whole level and with choice 0 a region.
    virtual int SelectPrevious();
    virtual int SelectNext();
    virtual int SaveAsBoundary();
    virtual int ShowCut();
    virtual int CutRegion();
    // The three enums have no enumerators, so a caller holding a plain number has to convert it
    // explicitly, as in static_cast<UI_PMOP_radio_choices>(1).
    virtual int SetLevelOrRegionCB(UI_PMOP_radio_choices choice);
    // The filter's type does not enforce its range: it is backed by int, so 39 is a legal value of
    // the type although the lists end at 38. The range has to be kept by whoever makes the value.
    virtual int SetDisplayTypeCB(UI_PMOP_filter_choices filter);
    virtual int SetCycleTypeCB(UI_PMOP_cycle_choices cycle);
    virtual int SetCurrentLevelCB(int level);
    virtual int SetOmitCuttingRegionCB(bool omit);
    // Takes the list as an argument instead of reading m_currentListOfShapes, so a list can be
    // tested before it is made the current one.
    virtual bool IsShapeListEmpty(RING_header_s* list);
    virtual TREE_node_s* FindCurRegionFromTree();
    virtual int SetPmrpEngageRetractDebugFromStatic(int value);
    virtual int InitialDisplay();
    virtual int ProcessCurrentCycle(bool refresh);
    virtual int ShowPathAtCurLevel(bool refresh);
    virtual int SelectPreviousFeature();
    virtual int SelectNextFeature();
    virtual int EditCurrentFeature(int feature);

    bool CanShowDebug() const { return m_showDebug; }
    int GetCurrentLevel() const { return m_currentLevel; }
    // Writes the number alone. The cut level node and the region, shape and segment cursors stay
    // put, so after a change from 2 to 3 they can still belong to level 2 until they are set as
    // well.
    void SetCurrentLevel(int level) { merrow::glue::Store(this, m_currentLevel, level); }
    bool GetOmitCuttingRegion() const { return m_omitCuttingRegion; }
    // Stores the choice only. The exclude flags are in the processor data, not in this attribute,
    // and do not change through this setter.
    void SetOmitCuttingRegion(bool omit) { merrow::glue::Store(this, m_omitCuttingRegion, omit); }
    bool GetRefreshDisplay() const { return m_refreshDisplay; }
    void SetRefreshDisplay(bool refresh) { merrow::glue::Store(this, m_refreshDisplay, refresh); }
    bool GetAlwaysShowCut() const { return m_alwaysShowCut; }
    void SetAlwaysShowCut(bool show) { merrow::glue::Store(this, m_alwaysShowCut, show); }
    // Starts as true through MERROW_INITIAL in the attribute list. Clients can read it, but its
    // setter is protected, because it decides who owns the display options.
    bool CanDeleteEditDisplayBuilder() const { return m_allowDeleteEditDisplayBuilder; }
    bool GetPmrpEngageRetractDebug() const { return m_pmrpEngageRetractDebug; }
    void SetPmrpEngageRetractDebug(bool on) { merrow::glue::Store(this, m_pmrpEngageRetractDebug, on); }
    int GetDisplayRegionWithKey() const { return m_displayRegionWithKey; }
    void SetDisplayRegionWithKey(int key) { merrow::glue::Store(this, m_displayRegionWithKey, key); }
    bool GetIncludeInfoListing() const { return m_includeInfoListing; }
    void SetIncludeInfoListing(bool include) { merrow::glue::Store(this, m_includeInfoListing, include); }
    PMP_processor_s* GetPmProcessor() const { return m_pmProcessor; }
    // Stores a plain pointer: nothing is copied and the former processor is not released. The
    // processor data lies outside this builder, so exclude flags and cut levels changed through it
    // are seen by its other users too.
    void SetPmProcessor(PMP_processor_s* processor) { merrow::glue::Store(this, m_pmProcessor, processor); }
    RING_node_s* GetCurrentShapeNode() const { return m_currentShapeNode; }
    // The node is the position in the list of shapes, while m_currentShape is the header of the
    // shape itself, whose nodes are its segments. Moving to another shape means setting both, and
    // then the segment.
    void SetCurrentShapeNode(RING_node_s* node) { merrow::glue::Store(this, m_currentShapeNode, node); }
    RING_header_s* GetCurrentShape() const { return m_currentShape; }
    void SetCurrentShape(RING_header_s* shape) { merrow::glue::Store(this, m_currentShape, shape); }
    RING_node_s* GetCurrentSegment() const { return m_currentSegment; }
    // A segment is a node within the current shape's ring. After the shape changes, the old
    // segment still points into the previous ring and must be set again.
    void SetCurrentSegment(RING_node_s* segment) { merrow::glue::Store(this, m_currentSegment, segment); }
    TREE_s* GetCutLevelTree() const { return m_cutLevelTree; }
    void SetCutLevelTree(TREE_s* tree) { merrow::glue::Store(this, m_cutLevelTree, tree); }
    RING_header_s* GetCutLevels() const { return m_cutLevels; }
    void SetCutLevels(RING_header_s* levels) { merrow::glue::Store(this, m_cutLevels, levels); }
    RING_header_s* GetCurrentListOfRegions() const { return m_currentListOfRegions; }
    void SetCurrentListOfRegions(RING_header_s* regions) { merrow::glue::Store(this, m_currentListOfRegions, regions); }
    RING_node_s* GetCurrentRegionNode() const { return m_currentRegionsNode; }
    // The region is held twice: here as a position in the ring of regions, and in m_currentRegion
    // as a tree node. Setting one leaves the other as it was.
    void SetCurrentRegionNode(RING_node_s* node) { merrow::glue::Store(this, m_currentRegionsNode, node); }
    TREE_node_s* GetCurrentRegion() const { return m_currentRegion; }
    void SetCurrentRegion(TREE_node_s* region) { merrow::glue::Store(this, m_currentRegion, region); }
    RING_header_s* GetCurrentListOfShapes() const { return m_currentListOfShapes; }
    void SetCurrentListOfShapes(RING_header_s* shapes) { merrow::glue::Store(this, m_currentListOfShapes, shapes); }
    RING_node_s* GetCurrentCutLevelNode() const { return m_currentCutLevelNode; }
    void SetCurrentCutLevelNode(RING_node_s* node) { merrow::glue::Store(this, m_currentCutLevelNode, node); }
    PMP_analysis_s* GetAnalysisShapes() const { return m_analysisShapes; }
    void SetAnalysisShapes(PMP_analysis_s* shapes) { merrow::glue::Store(this, m_analysisShapes, shapes); }
    int GetNumberOfLevels() const { return m_noOfLevels; }
    // A stored count, not one taken from m_cutLevels on demand. Code that replaces the list of
    // levels must set the count too, or the two disagree.
    void SetNumberOfLevels(int count) { merrow::glue::Store(this, m_noOfLevels, count); }
    bool GetDebugDispInRegion() const { return m_debugDispInRegionToggle; }
    void SetDebugDispInRegion(bool on) { merrow::glue::Store(this, m_debugDispInRegionToggle, on); }
    RING_header_s** GetDebugThShapesArray() const { return m_debugThShapesArray; }
    // A pointer to an array of ring headers with no length beside it, so the reader has to know
    // the number of entries from elsewhere.
    void SetDebugThShapesArray(RING_header_s** array) { merrow::glue::Store(this, m_debugThShapesArray, array); }
    int GetDebugDisplayThOption() const { return m_debugDisplayThOption; }
    void SetDebugDisplayThOption(int option) { merrow::glue::Store(this, m_debugDisplayThOption, option); }
    TREE_node_s* GetSavedRegionTreeNode() const { return m_savedRegionTreeNode; }
    void SetSavedRegionTreeNode(TREE_node_s* node) { merrow::glue::Store(this, m_savedRegionTreeNode, node); }
    bool IsAutoRefresh() const { return m_autoRefresh; }
    // Independent of m_refreshDisplay: neither setter touches the other flag.
    void SetAutoRefresh(bool on) { merrow::glue::Store(this, m_autoRefresh, on); }
    int GetCurrentFeature() const { return m_currentFeature; }
    // The feature position is kept as this number and as m_currentFeatureNode, apart from the
    // level and region cursors. Both have to name the same feature, and the number is not checked
    // here against m_noOfFeatures.
    void SetCurrentFeature(int feature) { merrow::glue::Store(this, m_currentFeature, feature); }
    int GetNumberOfFeatures() const { return m_noOfFeatures; }
    void SetNumberOfFeatures(int count) { merrow::glue::Store(this, m_noOfFeatures, count); }
    RING_header_s* GetFeatures() const { return m_features; }
    void SetFeatures(RING_header_s* features) { merrow::glue::Store(this, m_features, features); }
    RING_node_s* GetCurrentFeatureNode() const { return m_currentFeatureNode; }
    void SetCurrentFeatureNode(RING_node_s* node) { merrow::glue::Store(this, m_currentFeatureNode, node); }
    CMEM_pool_s* GetPool() const { return m_pool; }
    // Replaces the pointer only. The former pool is not deleted and the new one is not entered in
    // m_madePools, so a pool passed in here does not become one this builder has made.
    void SetPool(CMEM_pool_s* pool) { merrow::glue::Store(this, m_pool, pool); }
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    // The attribute is an OM::Ref and not a plain value, so it is set by its attribute id through
    // OM::SetReferencedObject and not through Store.
    void SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }
    OperationDisplayOptionsBuilder* GetEditDisplayBuilder() const;
    int GetCreateMode() const { return m_createMode; }
    int GetCycleWarningType() const { return m_cycleWarningType; }
    void SetCycleWarningType(int type) { merrow::glue::Store(this, m_cycleWarningType, type); }
    UI_PMOP_radio_choices GetLevelOrRegion() const { return m_levelOrRegion; }
    void SetLevelOrRegion(UI_PMOP_radio_choices choice) { merrow::glue::Store(this, m_levelOrRegion, choice); }
    UI_PMOP_filter_choices GetDisplayType() const { return m_displayType; }
    void SetDisplayType(UI_PMOP_filter_choices filter) { merrow::glue::Store(this, m_displayType, filter); }
    UI_PMOP_cycle_choices GetCycleType() const { return m_cycleType; }
    void SetCycleType(UI_PMOP_cycle_choices cycle) { merrow::glue::Store(this, m_cycleType, cycle); }
    int GetMfDebug() const { return m_mfDebug; }
    void SetMfDebug(int status) { merrow::glue::Store(this, m_mfDebug, status); }
    int GetPmrpDebug() const { return m_pmrpDebug; }
    void SetPmrpDebug(int status) { merrow::glue::Store(this, m_pmrpDebug, status); }
    // A separate int attribute from the bool m_pmrpEngageRetractDebug. It has no inline setter;
    // SetPmrpEngageRetractDebugFromStatic above is a virtual call that returns a result.
    int GetPmrpEngageRetractDebugFromStatic() const { return m_pmrpEngageRetractDebugFromStatic; }

protected:
    // Only passes its arguments to the base. The object has no operation until one of the
    // InitCreate overloads has run.
    AnalyzeToolBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // The PARAM must be an operation; else 3775002.
    void InitCreate(PARAM* param);
    // Over the operation's display options, which the tool then never deletes; null raises 3775002.
    void InitCreate(OperationDisplayOptionsBuilder* display);

    void SetShowDebug(bool on) { merrow::glue::Store(this, m_showDebug, on); }
    // Has to be false when the display options came from the caller, as they are then not this
    // tool's to delete.
    void SetDeleteEditDisplayBuilder(bool allow) { merrow::glue::Store(this, m_allowDeleteEditDisplayBuilder, allow); }
    RING_node_s* GetPrevCutLevel() const { return m_preCutLevel; }
    void SetPrevCutLevel(RING_node_s* node) { merrow::glue::Store(this, m_preCutLevel, node); }
    void SetEditDisplayBuilder(OperationDisplayOptionsBuilder* display);
    void SetCreateMode(int mode) { merrow::glue::Store(this, m_createMode, mode); }

private:
    // Being private, these virtual steps can be overridden in a derived class but not called from
    // it. The class is exported, so adding, removing or reordering virtual methods changes the
    // layout that already compiled clients rely on.
    virtual int InitByMode();
    virtual bool InitAnalyzeData();
    virtual void CleanUpData();
    virtual bool SetCurAnalysisShapes(CUT_LEVEL_s** level);
    virtual void SetCurFirstShape();
    virtual void SetCurShape();
    virtual void SetShapesForLevelMode();
    virtual void SetDebugFromStatic();
    // The group has the same type as the group argument of DefineShapeBndName, SaveShapeToBnd and
    // AskLastBndInGroup, so it must be known before any of them can be called.
    virtual unsigned int AskShapeBndGroup();
    // The caller supplies the name buffer and its room in size. SaveShapeToBnd takes a name
    // without a length, so the text must be terminated to be usable there.
    virtual int DefineShapeBndName(int* number, unsigned int group, char* name, unsigned long long size);
    virtual int SaveShapeToBnd(RING_header_s* shape, char* name, unsigned int group, double* point);
    virtual int AskLastBndInGroup(unsigned int group);
    // Both directions share one method and differ only in the flag, so a change to the stepping
    // has to hold for forward and backward alike.
    virtual void CycleButton(bool forward);
    virtual void CycleButtonPath(bool forward);
    virtual void SetCycleAll(bool forward);
    virtual void SetNewLevelForCycleRegion(bool forward);
    virtual bool CheckNextShapes();
    virtual void BuildListOfRegions(RING_header_s* shapes, RING_header_s* regions);
    virtual void SetCycleShape(bool forward);
    virtual void DisplayShapes(bool refresh, int color);
    virtual void DisplaySingleShape(RING_header_s* shape, int color, bool single);
    virtual void DisplaySegment(int color);
    virtual void DebugCutOneRegion();
    virtual void PmopSetCurrentLevel();
    virtual void PmopSetCurrentRegion(bool first);
    virtual void SetShapesAtLevel();
    virtual void SetCurFirstSegment();
    // Takes an int, to which the filter enum converts by itself, so both GetDisplayType() and a
    // loop counter from 0 to 38 can be passed without a cast.
    virtual RING_header_s* AskShapeList(int filter);
    virtual void LevelChangedPathMode();
    virtual void DoRefresh();

    void InitOverOperation(PARAM* param);
    void implement_destroy();
    CMEM_pool_s* NewAnalysisPool();
    // Letting go of a pool is not always deleting it. If m_pool goes from pool A to pool B while
    // an undo mark exists, an undo can put A back along with cursors into its lists, so A must
    // still be alive and listed in m_madePools.
    void DropAnalysisPool(CMEM_pool_s* pool);
    int UseFeature(int feature);

// One A(type, name) entry per attribute; the member is the name with m_ in front, so currentLevel
// becomes m_currentLevel. Each line but the last needs its trailing backslash, or the list ends
// early. Code that stores into an attribute should go through Store, as the setters do, so that
// the object layer is given the owner along with the field.
#define AnalyzeToolBuilder_ATTRIBUTES(A)                                                                              \
    A(int, createMode)                                                                                               \
    A(CMEM_pool_s*, pool)                                                                                            \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, showDebug)                                                                                               \
    A(int, cycleWarningType)                                                                                         \
    A(UI_PMOP_radio_choices, levelOrRegion)                                                                          \
    A(UI_PMOP_filter_choices, displayType)                                                                           \
    A(UI_PMOP_cycle_choices, cycleType)                                                                              \
    A(int, currentLevel)                                                                                             \
    A(bool, omitCuttingRegion)                                                                                       \
    A(bool, refreshDisplay)                                                                                          \
    A(bool, alwaysShowCut)                                                                                           \
    A(OM::Ref<OperationDisplayOptionsBuilder>, editDisplay,                                                          \
      MERROW_ALLOWED("VORN::CamBuilder::OperationDisplayOptionsBuilder"))                                            \
    A(bool, allowDeleteEditDisplayBuilder, MERROW_INITIAL(true))                                                     \
    A(int, pmrpDebug)                                                                                                \
    A(bool, pmrpEngageRetractDebug)                                                                                  \
    A(int, pmrpEngageRetractDebugFromStatic)                                                                         \
    A(int, mfDebug)                                                                                                  \
    A(int, displayRegionWithKey)                                                                                     \
    A(bool, includeInfoListing)                                                                                      \
    A(PMP_processor_s*, pmProcessor)                                                                                 \
    A(PMP_analysis_s*, analysisShapes)                                                                               \
    A(RING_node_s*, currentCutLevelNode)                                                                             \
    A(TREE_node_s*, currentRegion)                                                                                   \
    A(RING_header_s*, currentListOfShapes)                                                                           \
    A(RING_header_s*, currentShape)                                                                                  \
    A(RING_node_s*, currentShapeNode)                                                                                \
    A(RING_node_s*, currentSegment)                                                                                  \
    A(RING_header_s*, cutLevels)                                                                                     \
    A(TREE_s*, cutLevelTree)                                                                                         \
    A(RING_header_s*, currentListOfRegions)                                                                          \
    A(RING_node_s*, currentRegionsNode)                                                                              \
    A(int, noOfLevels)                                                                                               \
    A(bool, debugDispInRegionToggle)                                                                                 \
    A(int, debugDisplayThOption)                                                                                     \
    A(RING_header_s**, debugThShapesArray)                                                                           \
    A(TREE_node_s*, savedRegionTreeNode)                                                                             \
    A(bool, autoRefresh)                                                                                             \
    A(int, currentFeature)                                                                                           \
    A(int, noOfFeatures)                                                                                             \
    A(RING_header_s*, features)                                                                                      \
    A(RING_node_s*, currentFeatureNode)                                                                              \
    A(RING_node_s*, preCutLevel)
    MERROW_ATTRIBUTES(AnalyzeToolBuilder_ATTRIBUTES);
// Names m_madePools without its prefix, so renaming the member below means changing this entry as
// well.
#define AnalyzeToolBuilder_KEPT(K) K(owned, madePools)
    MERROW_KEPT(AnalyzeToolBuilder_KEPT);

    // Not an attribute: the pools this builder made and has not deleted. An undo may bring back m_pool and the
    // lists in it after the clean-up, so while a mark exists a pool stays until the object itself goes.
    std::vector<CMEM_pool_s*> m_madePools;
};

// Both overloads take a single pointer, so a bare nullptr is ambiguous and does not compile; a
// null has to be typed. The choice of overload also settles ownership: from a PARAM that must be
// an operation, or over display options that stay the caller's.
class MERROW_API AnalyzeToolBuilderFactory {
public:
    static AnalyzeToolBuilder* Create(PARAM* param);
    static AnalyzeToolBuilder* Create(OperationDisplayOptionsBuilder* display);
};

} // namespace VORN::CamBuilder
