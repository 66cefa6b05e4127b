#pragma once
#include "milling/CamBuilder_StepoverBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillingStepoverBuilderClassId;

// The stepover of milling operations: the stored stepover value of item 270 is mapped to a type and
// back, and each type reads its own milling items.
class MERROW_API MillingStepoverBuilder : public StepoverBuilder {
    MERROW_OM_CLASS(MillingStepoverBuilder);

public:
    int validate_nothrow() override;
    void InitAllData() override;
    void InitStepoverType() override;
    void CommitStepoverType() override;
    void InitConstant() override;
    void InitScallopHeight() override;
    void InitToolFlatPercent() override;
    void InitMultiple() override;
    void CommitMultiple() override;
    void InitAngular() override;
    void InitVariableAverage() override;
    void CommitVariableAverage() override;
    // Only while zig cuts run through the topology engine.
    void InitNumber() override;
    void CommitNumber() override;

protected:
    // The list of passes commits after the type, under this builder's flag: its checks are asked first.
    int AskCommitRefusal(bool raise) override;
    MillingStepoverBuilder(int a, void* b) : StepoverBuilder(a, b) {}
};

class MERROW_API MillingStepoverBuilderFactory {
public:
    static MillingStepoverBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
