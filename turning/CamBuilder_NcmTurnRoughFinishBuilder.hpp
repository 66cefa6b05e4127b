#pragma once
#include "turning/CamBuilder_NcmTurningBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NcmTurnRoughFinishBuilderClassId;
class TurnEngageRetractBuilder;
class TurnRoughFinishLocalReturnBuilder;

// What rough and finish turning share: the engage and retract of the profile pass, the local return, the from
// diameter and face, and three additional checks.
class MERROW_API NcmTurnRoughFinishBuilder : public NcmTurningBuilder {
    MERROW_OM_CLASS(NcmTurnRoughFinishBuilder);

public:
    char* ask_journal_class_name() override;
    // The base's codes, then the profile engage, the profile retract and the local return.
    int validate_nothrow() override;
    void CommitToImpl() override;
    void InitFrom() override;

    TurnEngageRetractBuilder* GetEngageProfileBuilder() const;
    TurnEngageRetractBuilder* GetRetractProfileBuilder() const;
    TurnRoughFinishLocalReturnBuilder* GetLocalReturnBuilder() const;

    double GetFromDia() const { return m_fromDia; }
    void SetFromDia(double v) { merrow::glue::Store(this, m_fromDia, v); }
    double GetFromFace() const { return m_fromFace; }
    void SetFromFace(double v) { merrow::glue::Store(this, m_fromFace, v); }
    int GetAvoidanceAdditionalCheckingForAutomaticEngage() const
    {
        return m_avoidanceAdditionalCheckingForAutomaticEngage;
    }
    void SetAvoidanceAdditionalCheckingForAutomaticEngage(int v)
    {
        merrow::glue::Store(this, m_avoidanceAdditionalCheckingForAutomaticEngage, v);
    }
    int GetAvoidanceAdditionalCheckingForAutomaticRetract() const
    {
        return m_avoidanceAdditionalCheckingForAutomaticRetract;
    }
    void SetAvoidanceAdditionalCheckingForAutomaticRetract(int v)
    {
        merrow::glue::Store(this, m_avoidanceAdditionalCheckingForAutomaticRetract, v);
    }
    int GetAvoidanceAdditionalCheckingForMinimumClearance() const
    {
        return m_avoidanceAdditionalCheckingForMinimumClearance;
    }
    void SetAvoidanceAdditionalCheckingForMinimumClearance(int v)
    {
        merrow::glue::Store(this, m_avoidanceAdditionalCheckingForMinimumClearance, v);
    }

protected:
    // The local return's, asked under this builder's skip flag as its commit hands it on.
    int AskCommitRefusal(bool raise) override;
    // The operation's cut strategy: levels 0, 1, 8, 9; plunges 4 to 7.
    static constexpr int kCutStrategyItem = 2800;

    NcmTurnRoughFinishBuilder(int a, void* b) : NcmTurningBuilder(a, b) {}
    // This kind's part of InitFrom, after the base's, with the operation's cut strategy.
    void InitRoughFinish(PARAM* param, int strategy);

private:
#define NcmTurnRoughFinishBuilder_ATTRIBUTES(A)                                                                       \
    A(double, fromDia)                                                                                                \
    A(double, fromFace)                                                                                               \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, engageProfileBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, retractProfileBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnRoughFinishLocalReturnBuilder>, localReturnBuilder,                                  \
      MERROW_ALLOWED("VORN::CamBuilder::TurnRoughFinishLocalReturnBuilder"))                                          \
    A(int, avoidanceAdditionalCheckingForAutomaticEngage)                                                             \
    A(int, avoidanceAdditionalCheckingForAutomaticRetract)                                                            \
    A(int, avoidanceAdditionalCheckingForMinimumClearance)
    MERROW_ATTRIBUTES(NcmTurnRoughFinishBuilder_ATTRIBUTES);
};

class MERROW_API NcmTurnRoughFinishBuilderFactory {
public:
    static NcmTurnRoughFinishBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
