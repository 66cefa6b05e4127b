/*
 * Groups the thread-specific cut values that a thread-turning operation loads, checks and commits.
 * The object does not move its own plain values to or from the PARAM: ThreadTurningBuilder fills
 * them in CutParamsInit and writes them in CutParamsCommit. The sub-builders are bound to the
 * PARAM in InitCreate and committed by that same operation.
 */
#pragma once
#include "milling/CamBuilder_CutParameters.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class PitchSetting;
class StepoverBuilder;
class TurnThreadFinishPassesBuilder;
extern MERROW_API int ThreadCutParametersClassId;

// The cut parameters of thread turning: starts, thread depth stepover, tolerance (3335), pitch, finish passes
// and chases. The thread operation reads and writes the plain values and commits the sub-builders.
class MERROW_API ThreadCutParameters : public CutParameters {
    MERROW_OM_CLASS(ThreadCutParameters);

public:
    char* ask_journal_class_name() override;
    // Deliberately writes nothing: the starts, chases and sub-builders reach the PARAM through
    // ThreadTurningBuilder::CutParamsCommit.
    void CommitToImpl() override {}

    int GetNumStarts() const { return m_numStarts; }
    // Any number is stored; a value below 1 is refused later, with 3778600, when the operation
    // validates.
    void SetNumStarts(int starts) { merrow::glue::Store(this, m_numStarts, starts); }
    int GetNumChases() const { return m_numChases; }
    // The operation loads and writes this only when its item applies; otherwise the value stored
    // here stays as it is.
    void SetNumChases(int chases) { merrow::glue::Store(this, m_numChases, chases); }
    StepoverBuilder* GetThreadStepoverBuilder() const;
    void SetThreadStepoverBuilder(StepoverBuilder* builder);
    InheritableDoubleBuilder* GetToleranceBuilder() const;
    void SetToleranceBuilder(InheritableDoubleBuilder* builder);
    PitchSetting* GetPitchSetting() const;
    void SetPitchSetting(PitchSetting* setting);
    TurnThreadFinishPassesBuilder* GetTurnThreadFinishPassesBuilder() const;
    void SetTurnThreadFinishPassesBuilder(TurnThreadFinishPassesBuilder* builder);

protected:
    ThreadCutParameters(int a, void* b) : CutParameters(a, b) {}
    // A null PARAM raises -1. The stepover and tolerance are refreshed when present; the pitch setting and the
    // finish passes are made.
    void InitCreate(PARAM* param);

private:
// An entry named pitchSetting is used in the code as m_pitchSetting, and its attribute id as
// m_pitchSettingAttId. The sub-builders are held by OwnedRef, so the pointers from the getters
// carry no ownership.
#define ThreadCutParameters_ATTRIBUTES(A)                                                                            \
    A(int, numStarts)                                                                                                \
    A(merrow::glue::OwnedRef<StepoverBuilder>, threadStepoverBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::StepoverBuilder"))                                                           \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, toleranceBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<PitchSetting>, pitchSetting, MERROW_ALLOWED("VORN::CamBuilder::PitchSetting"))          \
    A(merrow::glue::OwnedRef<TurnThreadFinishPassesBuilder>, finishPassesBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::TurnThreadFinishPassesBuilder"))                                             \
    A(int, numChases)
    MERROW_ATTRIBUTES(ThreadCutParameters_ATTRIBUTES);
};

class MERROW_API ThreadCutParametersFactory {
public:
    static ThreadCutParameters* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
