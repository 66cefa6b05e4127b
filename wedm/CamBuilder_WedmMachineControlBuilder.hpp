#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class UdeSet;
extern MERROW_API int WedmMachineControlBuilderClassId;

// A wire machine-control operation: only the machine-control events of its slot 1600, for the postprocessor.
// It has no start-of-path and end-of-path event sets. The older release's is a plain operation, with the event
// sets its operation base makes.
class MERROW_API WedmMachineControlBuilder : public OperationBuilder {
    MERROW_OM_CLASS(WedmMachineControlBuilder);

public:
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;

#if !MERROW_OLDER_BUILD
    UdeSet* GetUdeSet() const;
#endif

protected:
    WedmMachineControlBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // The operation's, then the post commands' set.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises 3775002; the event set is made once and kept.
    void InitCreate(PARAM* param);
#if !MERROW_OLDER_BUILD
    void SetStartUdeSet() override {}
    void SetEndUdeSet() override {}
    void SetUdeSet(UdeSet* set);

private:
#define WedmMachineControlBuilder_ATTRIBUTES(A)                                                                      \
    A(merrow::glue::OwnedRef<UdeSet>, udeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))
    MERROW_ATTRIBUTES(WedmMachineControlBuilder_ATTRIBUTES);
#endif
};

class MERROW_API WedmMachineControlBuilderFactory {
public:
    static WedmMachineControlBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
