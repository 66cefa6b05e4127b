#pragma once
#include "turning/CamBuilder_TurningStepover.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int RoughTurningStepoverBuilderClassId;

// The rough cut depth of rough turning. Which types it offers, and how its type item reads, follow the
// rough cut strategy it was given.
class MERROW_API RoughTurningStepoverBuilder : public TurningStepover {
    MERROW_OM_CLASS(RoughTurningStepoverBuilder);

public:
    int validate_nothrow() override;
    // Every type reaches the PARAM: the variable types have items of their own here.
    int UnwritableType() override { return 0; }
    void InitAllData() override;
    void InitSubtype(JA_STEPOVER_BUILDER_stepover_types type) override;
    void CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type) override;
    void InitStepoverType() override;
    void CommitStepoverType() override;
    void InitConstant() override;
    void InitNumber() override;
    void InitAdditionalPasses() override;
    void InitMultiple() override;
    void InitVariableAverage() override;
    void InitVariableAverageOnlyMax() override;
    void InitVariableMaximum() override;
    void InitVariableMaximumOnlyMax() override;

    int GetCutStrategy() const { return m_cutStrategy; }
    // Store only: UpdateData reads the items for the new strategy.
    void SetCutStrategy(int strategy) { merrow::glue::Store(this, m_cutStrategy, strategy); }

protected:
    RoughTurningStepoverBuilder(int a, void* b) : TurningStepover(a, b) {}
    void InitCreate(PARAM* param, int cutStrategy);
    void StoreUserInput() override;

private:
#define RoughTurningStepoverBuilder_ATTRIBUTES(A) A(int, cutStrategy)
    MERROW_ATTRIBUTES(RoughTurningStepoverBuilder_ATTRIBUTES);
};

class MERROW_API RoughTurningStepoverBuilderFactory {
public:
    static RoughTurningStepoverBuilder* Create(PARAM* param, int cutStrategy);
};

} // namespace VORN::CamBuilder
