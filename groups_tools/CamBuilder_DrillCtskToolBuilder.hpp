#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillCtskToolBuilderClassId;

// The countersink.
class MERROW_API DrillCtskToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillCtskToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check; its negative answers count as 0.
    int validate_nothrow() override { return ValidateDrillKind(false); }
    // The pilot as the tool stores it, then diameter, length, flutes, included angle and tip, and a length that
    // holds the countersink; the stored pilot no wider than the tip.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillCtskToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    // 1 when the stored pilot diameter or length is negative, else 0; both values given back (0 once the PARAM
    // is gone). The pilot builders' edits are not looked at.
    int CutterValidatePilot(double* pilotDiameter, double* pilotLength) const;
};

class MERROW_API DrillCtskToolBuilderFactory {
public:
    static DrillCtskToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
