#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int ToolChangeCiBuilderClassId;

// The tool-change page of an operation.
class MERROW_API ToolChangeCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ToolChangeCiBuilder);

public:
    char* ask_journal_class_name() override;

protected:
    ToolChangeCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API ToolChangeCiBuilderFactory {
public:
    static ToolChangeCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
