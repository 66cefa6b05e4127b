#pragma once
#include "holes/CamBuilder_CylinderMillingStepover.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int AxialCMStepoverClassId;

// The axial stepover of cylinder milling, type item 7236: constant (a tool-dependent distance on
// 7245), number of stepovers (7235), percent of flute length (7238) or a list of stepovers (7246, 7247).
class MERROW_API AxialCMStepover : public CylinderMillingStepover {
    MERROW_OM_CLASS(AxialCMStepover);

public:
    void InitAllData() override;
    void InitStepoverType() override;
    void InitConstant() override;
    void InitMultiple() override;
    void InitPercentFluteLength() override;
    int GetParamStepoverType(JA_STEPOVER_BUILDER_stepover_types type) override;
    JA_STEPOVER_BUILDER_stepover_types GetJAStepoverType(int value) override;

protected:
    AxialCMStepover(int a, void* b) : CylinderMillingStepover(a, b) {}
};

class MERROW_API AxialCMStepoverFactory {
public:
    static AxialCMStepover* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
