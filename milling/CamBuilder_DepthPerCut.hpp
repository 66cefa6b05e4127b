#pragma once
#include "milling/CamBuilder_StepoverBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DepthPerCutClassId;

// The global depth per cut of operations with cut-level ranges, on item 342: a constant (a length or
// a percentage of the tool) or a scallop height from which the depth is computed with the tool's
// shape. A backup lets a dialog take a change back.
class MERROW_API DepthPerCut : public StepoverBuilder {
    MERROW_OM_CLASS(DepthPerCut);

public:
    int validate_nothrow() override;
    void InitAllData() override;
    void CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type) override;
    void InitStepoverType() override;
    void CommitStepoverType() override;
    void InitConstant() override;
    void InitScallopHeight() override;

    // An absolute constant depth.
    virtual void SetConstant(double depth);
    // The depth as a length into *depth; false when it needs a tool and has none, or the core fails.
    virtual bool GetComputedValue(double* depth);
    // Whether the depth per cut differs from what the operation stores; a PARAM deleted since raises 3775002.
    virtual bool IsChanged();
    virtual void BackupGlobalCutDepth();
    virtual void RestoreGlobalCutDepth();

    InheritableDoubleBuilder* GetCutlevGlobalCutDepthBuilder() const;

protected:
    DepthPerCut(int a, void* b) : StepoverBuilder(a, b) {}

private:
    virtual void InitLegacyGlobalCutDepth();
    virtual void CommitLegacyGlobalCutDepth();

#define DepthPerCut_ATTRIBUTES(A)                                                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutlevGlobalCutDepthBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, oldGlobalCutDepth,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, oldScallop,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_STEPOVER_BUILDER_stepover_types, oldGlobalCutDepthOption)
    MERROW_ATTRIBUTES(DepthPerCut_ATTRIBUTES);
};

class MERROW_API DepthPerCutFactory {
public:
    static DepthPerCut* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
