#pragma once
#include "turning/CamBuilder_TurningStepover.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FinishTurningStepoverBuilderClassId;

// The cut depth of the finish passes: off (type 0), constant, number of passes or a list of passes.
class MERROW_API FinishTurningStepoverBuilder : public TurningStepover {
    MERROW_OM_CLASS(FinishTurningStepoverBuilder);

public:
    int validate_nothrow() override;
    void InitAllData() override;
    void InitStepoverType() override;
    void CommitStepoverType() override;
    void InitConstant() override;
    void InitNumber() override;
    void InitMultiple() override;
    // The list with this stepover's skip flag handed on.
    void CommitMultiple() override;

protected:
    FinishTurningStepoverBuilder(int a, void* b) : TurningStepover(a, b) {}
    void InitCreate(PARAM* param) { StepoverBuilder::InitCreate(param); }
    void StoreUserInput() override;
};

class MERROW_API FinishTurningStepoverBuilderFactory {
public:
    static FinishTurningStepoverBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
