#pragma once
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DPMItpStepoverBuilderClassId;

// The stepover of an interpolated drive surface: a constant distance (1), a scallop height (2) or a number of
// stepovers (5).
class MERROW_API DPMItpStepoverBuilder : public MillingStepoverBuilder {
    MERROW_OM_CLASS(DPMItpStepoverBuilder);

public:
    // 3775801 for a negative number, 3775802 for a distance below 1e-10, 3775037 for another type.
    int validate_nothrow() override;
    void InitAllData() override;
    void InitStepoverType() override;
    // A distance below 1e-10 becomes 1.0, absolute.
    void InitConstant() override;
    // A negative scallop height becomes 0.
    void InitScallopHeight() override;
    void InitNumber() override;
    // Entries 1 and 2 of the item are 100, entry 3 the number; entries 4 and 5 keep what is stored.
    void CommitNumber() override;

protected:
    DPMItpStepoverBuilder(int a, void* b) : MillingStepoverBuilder(a, b) {}

private:
    int NumberItem();
};

class MERROW_API DPMItpStepoverBuilderFactory {
public:
    static DPMItpStepoverBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
