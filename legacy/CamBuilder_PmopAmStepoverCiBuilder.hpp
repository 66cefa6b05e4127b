#pragma once
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int PmopAmStepoverCiBuilderClassId;

// The stepover item of planar milling: the operation's stepover (items 270 to 273), offered as four options,
// the first of them the depth of cut.
class MERROW_API PmopAmStepoverCiBuilder : public AmStepoverCiBuilder {
    MERROW_OM_CLASS(PmopAmStepoverCiBuilder);

public:
    // 3775002 without a PARAM; 3775244 for a distance, scallop or percent below the length tolerance's negative,
    // unless the stepover is the depth of cut.
    int validate_nothrow() override;
    // Writes type, distance, scallop and percent to an operation of planar milling, each where it applies.
    void CommitToImpl() override;

protected:
    PmopAmStepoverCiBuilder(int a, void* b) : AmStepoverCiBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API PmopAmStepoverCiBuilderFactory {
public:
    static PmopAmStepoverCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
