#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FlowCutSteepContainmentClassId;
class FlowBuilder;
class InheritableIntBuilder;
class MillingStepoverBuilder;
class ScopCutPatternBuilder;
class Sequence;

enum ContainmentContext : int {
    ContainmentContext_non_steep = 0,
    ContainmentContext_steep = 1,
};

enum JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types : int {
    JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types_0 = 0,
    JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types_1 = 1,
};

// The cutting settings of one region of a flow cut (steep or not), kept in the region's containment.
class MERROW_API FlowCutSteepContainment : public CamCiBaseBuilder {
    MERROW_OM_CLASS(FlowCutSteepContainment);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // A cut pattern taken from elsewhere (option 29) writes only the pattern, over the inherited value.
    void CommitToImpl() override;
    // Reads the containment again; raises 3775002 once it is deleted (so does Initialize, reached through
    // the base).
    void UpdateData() override;

    virtual int GetDpmCutPattern();
    virtual void SetDpmCutPattern(int paramValue);
    // 1 for a stored 1, else 0; the setter stores 1 for 1 and 2 for anything else.
    virtual JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types GetCutFollowProgression();
    virtual void SetCutFollowProgression(JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types progression);
    // 0, 1 or 2; the setter ignores other values, the getter reads them as 1.
    virtual int GetCutDirType();
    virtual void SetCutDirType(int type);
    // 1 or 2 as stored, else 0.
    virtual int GetSteepCutDir();
    virtual void SetSteepCutDir(int direction);
    // The owner's mode; 0 without an owner.
    virtual int GetFlowcutMode();

    FlowBuilder* GetFlowCutBuilder() const;
    ContainmentContext GetContainmentContext() const { return m_containmentContext; }
    PARAM* GetContainment() const { return GetParamObject(); }
    ScopCutPatternBuilder* GetDpmCutPatternBuilder() const;
    MillingStepoverBuilder* GetStepoverBuilder() const;
    InheritableIntBuilder* GetOffsetsNumBuilder() const;
    Sequence* GetSequence() const;

protected:
    FlowCutSteepContainment(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM or owner raises 3775002.
    void InitCreate(PARAM* param, FlowBuilder* owner, ContainmentContext context);

private:
    void Initialize() override;

#define FlowCutSteepContainment_ATTRIBUTES(A)                                                                        \
    A(OM::Ref<FlowBuilder>, flowCutBuilder, MERROW_ALLOWED("VORN::CamBuilder::FlowBuilder"))                         \
    A(ContainmentContext, containmentContext)                                                                        \
    A(merrow::glue::OwnedRef<ScopCutPatternBuilder>, dpmCutPatternBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::ScopCutPatternBuilder"))                                                     \
    A(int, cutFollowProgression)                                                                                     \
    A(merrow::glue::OwnedRef<MillingStepoverBuilder>, stepoverBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))                                                    \
    A(int, cutDirType)                                                                                               \
    A(int, steepCutDir)                                                                                              \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, offsetsNumBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<Sequence>, sequence, MERROW_ALLOWED("VORN::CamBuilder::Sequence"))
    MERROW_ATTRIBUTES(FlowCutSteepContainment_ATTRIBUTES);
};

class MERROW_API FlowCutSteepContainmentFactory {
public:
    static FlowCutSteepContainment* Create(PARAM* param, FlowBuilder* owner, ContainmentContext context);
};

} // namespace VORN::CamBuilder
