#pragma once
#include "milling/CamBuilder_StepoverBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmStepoverBuilderClassId;

// The stepover between the passes of a wire cut: a constant distance, a list of passes, a percent of the wire
// or the stock left per pass.
class MERROW_API WedmStepoverBuilder : public StepoverBuilder {
    MERROW_OM_CLASS(WedmStepoverBuilder);

public:
    int validate_nothrow() override;
    void InitAllData() override;
    void InitStepoverType() override;
    void CommitStepoverType() override;
    // A type the item has no code for is written as a percent of the wire, and committed as one.
    void CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type) override;
    void InitConstant() override;
    void InitMultiple() override;
    // Commits the list without its own validation.
    void CommitMultiple() override;
    void InitPercentWire() override;
    void InitStockPerPass() override;
    // Commits the list without its own validation.
    void CommitStockPerPass() override;

protected:
    WedmStepoverBuilder(int a, void* b) : StepoverBuilder(a, b) {}
    // A type item that holds no integer (its index set to another item) is refused before the type is written.
    int AskCommitRefusal(bool raise) override;
};

class MERROW_API WedmStepoverBuilderFactory {
public:
    static WedmStepoverBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
