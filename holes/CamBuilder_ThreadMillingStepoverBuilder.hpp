#pragma once
#include "holes/CamBuilder_HelicalStepover.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ThreadMillingStepoverBuilderClassId;

// A stepover of thread milling. Axial (type 0), on type item 7236: constant (7237), number of
// stepovers (7235), percent of tool flat or of thread length (both 7238). Radial (type 1), on the
// milling stepover items: constant (272), a list of stepovers (275, 1690) or percent of remaining (273,
// with its minimum and maximum distance in item 323).
class MERROW_API ThreadMillingStepoverBuilder : public HelicalStepover {
    MERROW_OM_CLASS(ThreadMillingStepoverBuilder);

public:
    void InitAllData() override;
    void InitStepoverType() override;
    void InitConstant() override;
    void InitMultiple() override;
    void InitToolFlatPercent() override;
    void InitPercentThreadLength() override;
    void InitPercentOfRemaining() override;
    // The constant stepover is the inheritable distance.
    int validate_nothrow() override;
    int GetParamStepoverType(JA_STEPOVER_BUILDER_stepover_types type) override;
    JA_STEPOVER_BUILDER_stepover_types GetJAStepoverType(int value) override;

protected:
    ThreadMillingStepoverBuilder(int a, void* b) : HelicalStepover(a, b) {}
    // A null PARAM raises 3775002; type 0 is the axial stepover, any other the radial one.
    void InitCreate(PARAM* param, int type);

private:
    bool IsAxial() const { return m_type == 0; }

#define ThreadMillingStepoverBuilder_ATTRIBUTES(A) A(int, type)
    MERROW_ATTRIBUTES(ThreadMillingStepoverBuilder_ATTRIBUTES);
};

class MERROW_API ThreadMillingStepoverBuilderFactory {
public:
    static ThreadMillingStepoverBuilder* Create(PARAM* param, int type);
};

} // namespace VORN::CamBuilder
