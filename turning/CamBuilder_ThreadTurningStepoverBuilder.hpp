/*
 * Declares the stepover builder for thread turning, whose overrides bind the inherited stepover
 * handling to the thread items. The constructor and InitCreate are protected, so outside code gets
 * an instance through the factory's Create.
 */
#pragma once
#include "turning/CamBuilder_TurningStepover.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ThreadTurningStepoverBuilderClassId;

// The thread depth: constant, a list of passes, or a percent of the depth remaining.
class MERROW_API ThreadTurningStepoverBuilder : public TurningStepover {
    MERROW_OM_CLASS(ThreadTurningStepoverBuilder);

public:
    int validate_nothrow() override;
    void InitAllData() override;
    void InitStepoverType() override;
    void CommitStepoverType() override;
    void InitConstant() override;
    void InitMultiple() override;
    void InitPercentOfRemaining() override;

protected:
    ThreadTurningStepoverBuilder(int a, void* b) : TurningStepover(a, b) {}
    // Adds no null check of its own; param goes straight to StepoverBuilder.
    void InitCreate(PARAM* param) { StepoverBuilder::InitCreate(param); }
    void StoreUserInput() override;
};

class MERROW_API ThreadTurningStepoverBuilderFactory {
public:
    static ThreadTurningStepoverBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
