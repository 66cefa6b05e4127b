#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int OperationDisplayOptionsBuilderClassId;

// The display options of an operation.
class MERROW_API OperationDisplayOptionsBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(OperationDisplayOptionsBuilder);

public:
    // The base's code, then 3775002 without a PARAM.
    int validate_nothrow() override;
    char* ask_journal_class_name() override;

protected:
    OperationDisplayOptionsBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API OperationDisplayOptionsBuilderFactory {
public:
    static OperationDisplayOptionsBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
