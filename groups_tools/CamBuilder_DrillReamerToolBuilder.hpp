#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillReamerToolBuilderClassId;

// The reamer.
class MERROW_API DrillReamerToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillReamerToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check; its negative answers count as 0.
    int validate_nothrow() override { return ValidateDrillKind(false); }
    // Diameter and length, flutes shorter than the tool, the taper (angle, diameter distance) and the tip length.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillReamerToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API DrillReamerToolBuilderFactory {
public:
    static DrillReamerToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
