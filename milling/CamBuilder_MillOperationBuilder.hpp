#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

class CUTTER;
class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;
class MillCutParameters;

extern MERROW_API int MillOperationBuilderClassId;

// The base of every milling operation: the milling cut parameters and the cut-parameter items every milling
// operation writes, the feeds, the cut-wall clean-up status (item 278) and the minimum cut length (item 344).
class MERROW_API MillOperationBuilder : public OperationBuilder {
    MERROW_OM_CLASS(MillOperationBuilder);

public:
    // The operation's reference tool; null without one or without a PARAM.
    virtual CUTTER* GetReferenceTool();
    // The planar-milling and cavity-milling families set it; here it does nothing.
    virtual void SetReferenceTool(CUTTER*) {}

    int validate_nothrow() override;
    tag_t commit() override;
    void ResetData() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    char* ask_journal_class_name() override;

    // In the builder's numbering: item values 1 and 2 swapped.
    int GetCutWallCleanupStatus() const { return m_cutWallCleanupStatus; }
    void SetCutWallCleanupStatus(int status) { merrow::glue::StoreValue(this, m_cutWallCleanupStatus, status); }
    InheritableToolDepBuilder* GetMinCutLengthBuilder() const;

protected:
    MillOperationBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002. Runs CutParamsInit of the most derived class before returning.
    void InitCreate(PARAM* param);
    // The cut parameters when they are the milling ones; null otherwise.
    MillCutParameters* GetMillCutParameters() const;

private:
    void SetMinCutLengthBuilder(InheritableToolDepBuilder* builder);

#define MillOperationBuilder_ATTRIBUTES(A)                                                                           \
    A(double[3], cutZigDir)                                                                                          \
    A(int, cutWallCleanupStatus)                                                                                     \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minCutLengthBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
    MERROW_ATTRIBUTES(MillOperationBuilder_ATTRIBUTES);
};

class MERROW_API MillOperationBuilderFactory {
public:
    static MillOperationBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
