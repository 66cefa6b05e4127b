#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "pellarn/scopr.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FlowBuilderClassId;
class FlowCutSteepContainment;
class InheritableDoubleBuilder;
class SurfaceContourBuilder;

enum JA_FLOW_BUILDER_flow_offset_mode_type : int {
    JA_FLOW_BUILDER_flow_offset_mode_type_single = 0,
    JA_FLOW_BUILDER_flow_offset_mode_type_multiple = 1,
    JA_FLOW_BUILDER_flow_offset_mode_type_reference_tool = 2,
};

enum JA_FLOW_BUILDER_flow_steep_containment_types : int {
    JA_FLOW_BUILDER_flow_steep_containment_types_0 = 0,
    JA_FLOW_BUILDER_flow_steep_containment_types_1 = 1,
    JA_FLOW_BUILDER_flow_steep_containment_types_2 = 2,
};

// The flow-cut method of a surface-contouring operation (method 10): cleanup along concave valleys, split into
// a steep and a non-steep region, each with its own cutting settings in a containment of the core. The drive's
// cut pattern and stepover are the non-steep region's.
class MERROW_API FlowBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(FlowBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Containments this builder made go to the operation when it has none.
    void CommitToImpl() override;
    void UpdateData() override;
    int GetDpmCutPattern() const override;
#if !MERROW_OLDER_BUILD
    CutPatternBuilder* GetDpmCutPatternBuilder() const override;
#endif
    MillingStepoverBuilder* GetDpmStepoverBuilder() const override;
    // Containments it made and did not hand to the operation become the copy's own, and its cuttings are bound to
    // them.
    void post_copy() override;

    // 1 and 2 as given, anything else as 0.
    virtual JA_FLOW_BUILDER_flow_offset_mode_type GetFlowcutMode();
    virtual void SetFlowcutMode(JA_FLOW_BUILDER_flow_offset_mode_type mode);
    virtual JA_FLOW_BUILDER_flow_steep_containment_types GetFlowcutSteepOpt();
    virtual void SetFlowcutSteepOpt(JA_FLOW_BUILDER_flow_steep_containment_types option);

    double GetTlDiameter() const { return m_tlDiameterBuilder; }
    void SetTlDiameter(double diameter) { merrow::glue::Store(this, m_tlDiameterBuilder, diameter); }
    bool GetContactBnd() const { return m_contactBnd; }
    void SetContactBnd(bool on) { merrow::glue::Store(this, m_contactBnd, on); }
    bool GetCenterCurve() const { return m_centerCurve; }
    void SetCenterCurve(bool on) { merrow::glue::Store(this, m_centerCurve, on); }
    int GetManualAssem() const { return m_manualAssem; }
    void SetManualAssem(int manual) { merrow::glue::Store(this, m_manualAssem, manual); }
    bool IsMergeDistanceVisited() const { return m_mergeDistanceVisited; }
    void SetMergeDistanceVisited(bool visited) { merrow::glue::Store(this, m_mergeDistanceVisited, visited); }
    bool IsMinCutLengthVisited() const { return m_minCutLengthVisited; }
    void SetMinCutLengthVisited(bool visited) { merrow::glue::Store(this, m_minCutLengthVisited, visited); }

    InheritableDoubleBuilder* GetMaxConcavityAngleBuilder() const;
    InheritableDoubleBuilder* GetFlowOverlapDistBuilder() const;
    InheritableDoubleBuilder* GetSteepAngleBuilder() const;
    Cam::Containment* GetSteepContainment() const;
    Cam::Containment* GetNonSteepContainment() const;
    FlowCutSteepContainment* GetSteepCutting() const;
    FlowCutSteepContainment* GetNonSteepCutting() const;
    void SetSteepCutting(FlowCutSteepContainment* cutting);
    void SetNonSteepCutting(FlowCutSteepContainment* cutting);

protected:
    FlowBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);

private:
    void Initialize() override;
    void InitContainments(PARAM* param);
    // The cutting of the region, refreshed while it is bound to the region's containment, else made anew.
    FlowCutSteepContainment* RegionCutting(FlowCutSteepContainment* cutting, Cam::Containment* containment,
                                           int context);
    // Lets go of a containment it made that its region no longer uses: the operation's pair took its place.
    void LetGoOfReplaced();

#define FlowBuilder_ATTRIBUTES(A)                                                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxConcavityAngleBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_FLOW_BUILDER_flow_offset_mode_type, flowcutMode)                                                            \
    A(bool, contactBnd)                                                                                              \
    A(bool, centerCurve)                                                                                             \
    A(double, tlDiameterBuilder)                                                                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, flowOverlapDistBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, manualAssem)                                                                                              \
    A(JA_FLOW_BUILDER_flow_steep_containment_types, flowcutSteepOpt)                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, steepAngleBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(OM::Ref<Cam::Containment>, steepContainment, MERROW_ALLOWED("VORN::Cam::Containment"))                         \
    A(OM::Ref<Cam::Containment>, nonSteepContainment, MERROW_ALLOWED("VORN::Cam::Containment"))                      \
    A(merrow::glue::OwnedRef<FlowCutSteepContainment>, steepCutting,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::FlowCutSteepContainment"))                                                   \
    A(merrow::glue::OwnedRef<FlowCutSteepContainment>, nonSteepCutting,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::FlowCutSteepContainment"))                                                   \
    A(bool, mergeDistanceVisited)                                                                                    \
    A(bool, minCutLengthVisited)
    MERROW_ATTRIBUTES(FlowBuilder_ATTRIBUTES);
#define FlowBuilder_KEPT(K) K(made, madeNonSteep) K(made, madeSteep)
    MERROW_KEPT(FlowBuilder_KEPT);
    // Not attributes: the region containments it made while the operation had none, until its commit hands them
    // to the operation; each goes with the builder, or when the operation's pair replaces it, unless another
    // holder names it.
    tag_t m_madeNonSteep = NULL_TAG;
    tag_t m_madeSteep = NULL_TAG;
};

class MERROW_API FlowBuilderFactory {
public:
    static FlowBuilder* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
