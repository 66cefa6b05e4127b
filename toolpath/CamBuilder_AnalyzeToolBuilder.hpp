#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int AnalyzeToolBuilderClassId;

// The analysis tool of a generated operation; the host creates it and hands it to the operation builder.
class MERROW_API AnalyzeToolBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(AnalyzeToolBuilder);

public:
    // Writes no PARAM item.
    void CommitTo() override {}
    int validate_nothrow() override { return 0; }

protected:
    AnalyzeToolBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // The PARAM must be an operation; else 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API AnalyzeToolBuilderFactory {
public:
    static AnalyzeToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
