#pragma once
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ScopStepoverBuilderClassId;

// The stepover of a surface-contouring drive: the milling stepover, with the types and values each drive
// type (the operation's drive data) reads and writes.
class MERROW_API ScopStepoverBuilder : public MillingStepoverBuilder {
    MERROW_OM_CLASS(ScopStepoverBuilder);

public:
    int validate_nothrow() override;
    // The milling stepover's commit, then the applied option.
    void CommitToImpl() override;
    void InitAllData() override;
    void InitSubtype(JA_STEPOVER_BUILDER_stepover_types type) override;
    void CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type) override;
    void InitStepoverType() override;
    void InitHorizontalLimit() override;
    void InitVerticalLimit() override;
    void InitAppliedOption() override;
    // The number of stepovers, or the numbers in the two directions for cut pattern 4; the item's other
    // entries keep what is stored.
    void CommitNumber() override;
    void InitMaximum() override;
    void InitVariableAverage() override;
    void CommitVariableAverage() override;

protected:
    ScopStepoverBuilder(int a, void* b) : MillingStepoverBuilder(a, b) {}

private:
    // The operation's drive type; 0 for a PARAM that is no surface-contouring operation.
    int DriveType() const;
};

class MERROW_API ScopStepoverBuilderFactory {
public:
    static ScopStepoverBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
