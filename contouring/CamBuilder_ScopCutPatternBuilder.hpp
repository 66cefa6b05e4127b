#pragma once
#include "milling/CamBuilder_CutPatternBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ScopCutPatternBuilderClassId;

// The cut pattern of a surface-contouring drive: the patterns a drive takes depend on the contouring
// method (item 373; a flow-cut containment counts as flow cut) and the drive code (item 291).
class MERROW_API ScopCutPatternBuilder : public CutPatternBuilder {
    MERROW_OM_CLASS(ScopCutPatternBuilder);

public:
    bool IsValidOption(JA_CUT_PATTERN_BUILDER_types option) override;
    int GetCutPattern() override;
    bool SetCutPattern(int paramValue) override;

protected:
    ScopCutPatternBuilder(int a, void* b) : CutPatternBuilder(a, b) {}

private:
    JA_CUT_PATTERN_BUILDER_types GetDefaultOption() override;
    // The contouring method (-1: none applies) and the drive code (0: none applies).
    void DriveCodes(int* method, int* drive);
};

class MERROW_API ScopCutPatternBuilderFactory {
public:
    static ScopCutPatternBuilder* Create(PARAM* param, int paramIndex);
};

} // namespace VORN::CamBuilder
