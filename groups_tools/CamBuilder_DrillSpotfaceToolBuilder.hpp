#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillSpotfaceToolBuilderClassId;

// The spot face.
class MERROW_API DrillSpotfaceToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillSpotfaceToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check; its negative answers count as 0.
    int validate_nothrow() override { return ValidateDrillKind(false); }
    // Diameter, length, corner radius and flutes.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillSpotfaceToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API DrillSpotfaceToolBuilderFactory {
public:
    static DrillSpotfaceToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
