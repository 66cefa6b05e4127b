#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillCounterboreToolBuilderClassId;

// The counterbore.
class MERROW_API DrillCounterboreToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillCounterboreToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check; its negative answers count as 0.
    int validate_nothrow() override { return ValidateDrillKind(false); }
    // A diameter and a length.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillCounterboreToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API DrillCounterboreToolBuilderFactory {
public:
    static DrillCounterboreToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
