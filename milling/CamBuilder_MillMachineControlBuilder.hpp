#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class UdeSet;
extern MERROW_API int MillMachineControlBuilderClassId;

// A mill machine-control operation: its select-tool flag, its feeds and the events of its slot 1600. It
// has no start-of-path and end-of-path event sets.
class MERROW_API MillMachineControlBuilder : public OperationBuilder {
    MERROW_OM_CLASS(MillMachineControlBuilder);

public:
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;

    UdeSet* GetUdeSet() const;

protected:
    MillMachineControlBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // The operation's, then the feeds', then the post commands' set.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM, or one that is no machine-control operation, raises 3775002.
    void InitCreate(PARAM* param);
    void SetStartUdeSet() override {}
    void SetEndUdeSet() override {}
    void SetUdeSet(UdeSet* set);

private:
#define MillMachineControlBuilder_ATTRIBUTES(A)                                                                      \
    A(merrow::glue::OwnedRef<UdeSet>, udeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))
    MERROW_ATTRIBUTES(MillMachineControlBuilder_ATTRIBUTES);
};

class MERROW_API MillMachineControlBuilderFactory {
public:
    static MillMachineControlBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
