#pragma once
#include "milling/CamBuilder_FaceMillingBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FloorMillingBuilderClassId;

// Floor milling of the core's floor-wall operation (PMOP_fc): extend walls, blank geometry, the zig topology
// for zig and zig-zag, and a watcher that marks edits which make the dialog's preview out of date. Another
// PARAM has neither the extend-walls value nor the blank geometry.
class MERROW_API FloorMillingBuilder : public FaceMillingBuilder {
    MERROW_OM_CLASS(FloorMillingBuilder);

public:
    char* ask_journal_class_name() override;
    // The boundary stepover of type 5 needs a number of stepovers.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    void CutParamsInit() override;
    int CutParamsValidateNoThrow() override;
    // Zig and zig-zag when the CAM utilities run the zig topology.
    bool IsUsingZigTopology(JA_CUT_PATTERN_BUILDER_types pattern) override;
    // Told by this builder, its geometry page, its cut parameters and the items they watch: marks the
    // parameters as changed, and a performance hit, by the notifier and its change reason. Nothing clears
    // the marks but the dialog.
    void Notify(void* notifier) override;

    bool IsParameterChanged() const { return m_isParameterChanged; }
    void SetParameterChanged(bool changed) { merrow::glue::StoreValue(this, m_isParameterChanged, changed); }
    bool GetExtendWalls() const { return m_extendWalls; }
    void SetExtendWalls(bool extend) { merrow::glue::StoreValue(this, m_extendWalls, extend); }
    bool IsPreviewOn() const { return m_isPreviewOn; }
    void SetPreviewStatus(bool on) { merrow::glue::StoreValue(this, m_isPreviewOn, on); }
    bool HasPerformanceHit() const { return m_hasPerformanceHit; }
    void SetPerformanceHit(bool hit) { merrow::glue::StoreValue(this, m_hasPerformanceHit, hit); }
    // The dialog's; never called here.
    void* GetPreviewDisplayFtor() const { return m_displayFtor; }
    void SetPreviewDisplayFtor(void* ftor) { merrow::glue::StoreValue(this, m_displayFtor, ftor); }

protected:
    FloorMillingBuilder(int a, void* b) : FaceMillingBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // Item 385 as it was read.
    void ExtendToPartCommit() override;

private:
    void AddObserverForPreviewRecalculation();
    // The facets of the blank geometry's faceted bodies exceed what a preview recalculates quickly.
    bool IsBlankHeavy(PARAM* param) const;

#define FloorMillingBuilder_ATTRIBUTES(A)                                                                            \
    A(bool, isParameterChanged, MERROW_INITIAL(false))                                                               \
    A(bool, extendWalls)                                                                                             \
    A(bool, isPreviewOn, MERROW_INITIAL(false))                                                                      \
    A(bool, hasPerformanceHit, MERROW_INITIAL(false))                                                                \
    A(void*, displayFtor)
    MERROW_ATTRIBUTES(FloorMillingBuilder_ATTRIBUTES);
};

class MERROW_API FloorMillingBuilderFactory {
public:
    static FloorMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
