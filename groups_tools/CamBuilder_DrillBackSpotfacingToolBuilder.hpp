#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillBackSpotfacingToolBuilderClassId;

// The back spot facing tool.
class MERROW_API DrillBackSpotfacingToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillBackSpotfacingToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check, whose negative answers are kept.
    int validate_nothrow() override { return ValidateDrillKind(true); }
    // Nothing to check: 0.
    int ToolValidation() override { return 0; }
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillBackSpotfacingToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API DrillBackSpotfacingToolBuilderFactory {
public:
    static DrillBackSpotfacingToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
