#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillBoreToolBuilderClassId;

// The bore tool.
class MERROW_API DrillBoreToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillBoreToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check, whose negative answers are kept.
    int validate_nothrow() override { return ValidateDrillKind(true); }
    // Diameter, length and shank, the diameter no smaller than the shank.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillBoreToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API DrillBoreToolBuilderFactory {
public:
    static DrillBoreToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
