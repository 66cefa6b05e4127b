#pragma once
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TToolBuilderClassId;

// The T-cutter: the milling tool's values only, with a check of its own.
class MERROW_API TToolBuilder : public MillingToolBuilder {
    MERROW_OM_CLASS(TToolBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override { return ValidateToolKind(); }
    tag_t CommitImpl() override;
    // The core's T-cutter check; 1 without a CUTTER.
    int ToolValidation() override;
    void GetCommonToolDate(int* const intRecord, double* const realRecord) override
    {
        FillCommonToolData(intRecord, realRecord);
    }

protected:
    TToolBuilder(int a, void* b) : MillingToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API TToolBuilderFactory {
public:
    static TToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
