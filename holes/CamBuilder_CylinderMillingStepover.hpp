#pragma once
#include "holes/CamBuilder_HelicalStepover.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CylinderMillingStepoverClassId;

// The base of the axial and the radial stepover of cylinder milling. Its type hook is the stepover's
// own, which raises: a plain one cannot be created.
class MERROW_API CylinderMillingStepover : public HelicalStepover {
    MERROW_OM_CLASS(CylinderMillingStepover);

public:
    // The constant stepover is the tool-dependent distance.
    int validate_nothrow() override;

protected:
    CylinderMillingStepover(int a, void* b) : HelicalStepover(a, b) {}
};

class MERROW_API CylinderMillingStepoverFactory {
public:
    static CylinderMillingStepover* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
