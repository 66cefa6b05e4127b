#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillStdToolBuilderClassId;

// The standard drill: the drill's values and the common drill check only.
class MERROW_API DrillStdToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillStdToolBuilder);

public:
    char* ask_journal_class_name() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillStdToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API DrillStdToolBuilderFactory {
public:
    static DrillStdToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
