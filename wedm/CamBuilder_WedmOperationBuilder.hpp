#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

class PARAM;
class UICOMPJA_list;

// Backburn passes: 0 none, 1 the rough passes, 2 both; other values are written as none.
enum JA_WEDM_OPERATION_BUILDER_backburn_passes_types : int {};
// Convex corners: 0, 1 and 2 (loops) map to the core's corner control modes 1, 3 and 2.
enum JA_WEDM_OPERATION_BUILDER_convex_corner_types : int {};
enum JA_WEDM_OPERATION_BUILDER_corner_smoothing_type : int {};
enum JA_WEDM_OPERATION_BUILDER_smooth_lead_in_types : int {};
enum JA_WEDM_OPERATION_BUILDER_smooth_lead_out_types : int {};
enum JA_WEDM_OPERATION_BUILDER_stop_point_flag_types : int {};
enum JA_WEDM_OPERATION_BUILDER_stop_point_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int WedmOperationBuilderClassId;
class CutPatternBuilder;
class FeedsWedmBuilder;
class InPathEventSetData;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class LayoutCiBuilder;
class PostEventsCiBuilder;
class WedmArcOutputTypeCiBuilder;
class WedmPointDefinitionBuilder;
class WedmStatusControlCiBuilder;
struct WedmWireParameterSet;

// One wire EDM operation: its wire parameter set, the boundaries of its parent wire geometry with their custom
// data, and the in-path events of every pass.
class MERROW_API WedmOperationBuilder : public OperationBuilder {
    MERROW_OM_CLASS(WedmOperationBuilder);

public:
    int validate_nothrow() override;
    tag_t commit() override;
    char* ask_journal_class_name() override;
    // The boundary list goes first, emptied and then destroyed; the pass-event list goes with the base's cascade.
    void cascade_destroy() override;
    // Rebuilds the pass-event list from the core's pass list.
    virtual void PopulateInPathEventData();

    // The first set of that pass and kind, or null.
    InPathEventSetData* GetInPathEventSetData(int pass, int kind) const;

    InheritableIntBuilder* GetRoughPassesBuilder() const;
    InheritableIntBuilder* GetFinishPassesBuilder() const;
    InheritableIntBuilder* GetCutoffFlagBuilder() const;
    InheritableDoubleBuilder* GetCutoffStockBuilder() const;
    InheritableDoubleBuilder* GetCutoffDistanceBuilder() const;
    InheritableDoubleBuilder* GetBackburnDistanceBuilder() const;
    InheritableDoubleBuilder* GetNocoreStockBuilder() const;
    InheritableDoubleBuilder* GetCornerRadiusBuilder() const;
    InheritableDoubleBuilder* GetCornerMinimumAngleBuilder() const;
    InheritableDoubleBuilder* GetCornerMaximumAngleBuilder() const;
    InheritableDoubleBuilder* GetLoopRadius() const;
    InheritableDoubleBuilder* GetMinimumLoopAngle() const;
    InheritableDoubleBuilder* GetMaximumLoopAngle() const;
    InheritableDoubleBuilder* GetSmoothLeadInDistanceBuilder() const;
    InheritableDoubleBuilder* GetSmoothLeadOutDistanceBuilder() const;
    InheritableDoubleBuilder* GetLeadInRadiusBuilder() const;
    InheritableDoubleBuilder* GetLeadInCircleAngleBuilder() const;
    InheritableDoubleBuilder* GetLeadOutRadiusBuilder() const;
    InheritableDoubleBuilder* GetLeadOutCircleAngleBuilder() const;
    InheritableDoubleBuilder* GetStopPointDistanceBuilder() const;
    WedmPointDefinitionBuilder* GetRetractPointBuilder() const;
    WedmPointDefinitionBuilder* GetThreadHolePointBuilder() const;
    WedmPointDefinitionBuilder* GetLeadInPointBuilder() const;
    WedmPointDefinitionBuilder* GetLeadOutPointBuilder() const;
    LayoutCiBuilder* GetLayoutCiBuilder() const;
    FeedsWedmBuilder* GetFeedsWedmBuilder() const;
    PostEventsCiBuilder* GetInPathEventsBuilder() const;
    WedmArcOutputTypeCiBuilder* GetWedmArcOutputTypeCiBuilder() const;
    WedmStatusControlCiBuilder* GetWedmStatusControlCiBuilder() const;
    CutPatternBuilder* GetCutPatternBuilder() const;
    UICOMPJA_list* GetCustomBoundaryData() const;
    UICOMPJA_list* GetInPathEventList() const;

    // Setters store unchecked values; validation and commit deal with those out of range.
    JA_WEDM_OPERATION_BUILDER_backburn_passes_types GetBackburnPasses() const { return m_backburnPasses; }
    void SetBackburnPasses(JA_WEDM_OPERATION_BUILDER_backburn_passes_types v)
    {
        merrow::glue::StoreValue(this, m_backburnPasses, v);
    }
    int GetNumTabs() const { return m_numTabs; }
    void SetNumTabs(int v) { merrow::glue::StoreValue(this, m_numTabs, v); }
    int GetRegionMethod() const { return m_regionMethod; }
    void SetRegionMethod(int v) { merrow::glue::StoreValue(this, m_regionMethod, v); }
    int GetBackburnFlag() const { return m_backburnFlag; }
    void SetBackburnFlag(int v) { merrow::glue::StoreValue(this, m_backburnFlag, v); }
    JA_WEDM_OPERATION_BUILDER_convex_corner_types GetConvexCorner() const { return m_covexCornerBuilder; }
    void SetConvexCorner(JA_WEDM_OPERATION_BUILDER_convex_corner_types v)
    {
        merrow::glue::StoreValue(this, m_covexCornerBuilder, v);
    }
    JA_WEDM_OPERATION_BUILDER_corner_smoothing_type GetCornerSmoothing() const { return m_cornerSmoothing; }
    void SetCornerSmoothing(JA_WEDM_OPERATION_BUILDER_corner_smoothing_type v)
    {
        merrow::glue::StoreValue(this, m_cornerSmoothing, v);
    }
    JA_WEDM_OPERATION_BUILDER_smooth_lead_in_types GetSmoothLeadInOption() const { return m_smoothLeadInOption; }
    void SetSmoothLeadInOption(JA_WEDM_OPERATION_BUILDER_smooth_lead_in_types v)
    {
        merrow::glue::StoreValue(this, m_smoothLeadInOption, v);
    }
    JA_WEDM_OPERATION_BUILDER_smooth_lead_out_types GetSmoothLeadOutOption() const { return m_smoothLeadOutOption; }
    void SetSmoothLeadOutOption(JA_WEDM_OPERATION_BUILDER_smooth_lead_out_types v)
    {
        merrow::glue::StoreValue(this, m_smoothLeadOutOption, v);
    }
    JA_WEDM_OPERATION_BUILDER_stop_point_flag_types GetStopPointFlag() const { return m_stopPointFlag; }
    void SetStopPointFlag(JA_WEDM_OPERATION_BUILDER_stop_point_flag_types v)
    {
        merrow::glue::StoreValue(this, m_stopPointFlag, v);
    }
    JA_WEDM_OPERATION_BUILDER_stop_point_types GetStopPointType() const { return m_stopPointType; }
    void SetStopPointType(JA_WEDM_OPERATION_BUILDER_stop_point_types v)
    {
        merrow::glue::StoreValue(this, m_stopPointType, v);
    }

protected:
    WedmOperationBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void SetInPathEvent(int pass, int kind, unsigned int eventTag, int status);
    void CommitInPathEventData() const;
    friend struct WedmWireParameterSet;
    // The number of passes the core's pass list is kept for.
    int PassCount(PARAM* param) const;
    void implement_destroy();

#define WedmOperationBuilder_ATTRIBUTES(A)                                                                           \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, customBoundaryData, MERROW_ALLOWED("VORN::UICOMPJA_list"))              \
    A(JA_WEDM_OPERATION_BUILDER_backburn_passes_types, backburnPasses)                                               \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, roughPassesBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, finishPassesBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(int, numTabs)                                                                                                  \
    A(int, regionMethod)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutoffStockBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<LayoutCiBuilder>, layoutCiBuilder, MERROW_ALLOWED("VORN::CamBuilder::LayoutCiBuilder")) \
    A(merrow::glue::OwnedRef<FeedsWedmBuilder>, feedsWedmBuilder,                                                    \
      MERROW_ALLOWED("VORN::CamBuilder::FeedsWedmBuilder"))                                                          \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, inPathEventsBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutoffDistanceBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, cutoffFlagBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(int, backburnFlag)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, backburnDistanceBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, nocoreStockBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_WEDM_OPERATION_BUILDER_convex_corner_types, covexCornerBuilder)                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerRadiusBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerMinimumAngleBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerMaximumAngleBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_WEDM_OPERATION_BUILDER_corner_smoothing_type, cornerSmoothing)                                              \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, loopRadius,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minimumLoopAngle,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maximumLoopAngle,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, retractPointBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, threadHolePointBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, leadInPointBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, leadOutPointBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(JA_WEDM_OPERATION_BUILDER_smooth_lead_in_types, smoothLeadInOption)                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, smoothLeadInDistance,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_WEDM_OPERATION_BUILDER_smooth_lead_out_types, smoothLeadOutOption)                                          \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, smoothLeadOutDistance,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadInRadius,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadInCircleAngle,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadOutRadius,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leadOutCircleAngle,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_WEDM_OPERATION_BUILDER_stop_point_flag_types, stopPointFlag)                                                \
    A(JA_WEDM_OPERATION_BUILDER_stop_point_types, stopPointType)                                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stopPointDistanceBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<WedmArcOutputTypeCiBuilder>, wedmArcOutputTypeCiBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::WedmArcOutputTypeCiBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmStatusControlCiBuilder>, wedmStatusControlCiBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::WedmStatusControlCiBuilder"))                                                \
    A(merrow::glue::OwnedRef<CutPatternBuilder>, cutPatternBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::CutPatternBuilder"))                                                         \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, inPathEventList, MERROW_ALLOWED("VORN::UICOMPJA_list"))
    MERROW_ATTRIBUTES(WedmOperationBuilder_ATTRIBUTES);
};

class MERROW_API WedmOperationBuilderFactory {
public:
    static WedmOperationBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
