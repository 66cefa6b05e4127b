#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillSpotdrillToolBuilderClassId;

// The spot drill.
class MERROW_API DrillSpotdrillToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillSpotdrillToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check; its negative answers count as 0.
    int validate_nothrow() override { return ValidateDrillKind(false); }
    // Diameter, length and point angle, and a length that holds the point: D / (2 tan(P / 2)) <= L; flutes.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillSpotdrillToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API DrillSpotdrillToolBuilderFactory {
public:
    static DrillSpotdrillToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
