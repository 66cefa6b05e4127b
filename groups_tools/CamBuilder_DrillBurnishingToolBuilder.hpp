#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillBurnishingToolBuilderClassId;

// The burnishing tool.
class MERROW_API DrillBurnishingToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillBurnishingToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check, whose negative answers are kept.
    int validate_nothrow() override { return ValidateDrillKind(true); }
    // Nothing to check: 0.
    int ToolValidation() override { return 0; }
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillBurnishingToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API DrillBurnishingToolBuilderFactory {
public:
    static DrillBurnishingToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
