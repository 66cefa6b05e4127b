#pragma once
#include "holes/CamBuilder_CylinderMillingStepover.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int RadialCMStepoverClassId;

// The radial stepover of cylinder milling, on the milling stepover items: type item 270, constant (a
// tool-dependent distance on 272) or a list of stepovers (275, 1690).
class MERROW_API RadialCMStepover : public CylinderMillingStepover {
    MERROW_OM_CLASS(RadialCMStepover);

public:
    void InitAllData() override;
    void InitStepoverType() override;
    void InitConstant() override;
    void InitMultiple() override;
    int GetParamStepoverType(JA_STEPOVER_BUILDER_stepover_types type) override;
    JA_STEPOVER_BUILDER_stepover_types GetJAStepoverType(int value) override;

protected:
    RadialCMStepover(int a, void* b) : CylinderMillingStepover(a, b) {}
};

class MERROW_API RadialCMStepoverFactory {
public:
    static RadialCMStepover* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
