#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class FeedsTurnBuilder;
class UdeSet;
extern MERROW_API int LatheMachineControlBuilderClassId;

// A lathe machine-control operation: its turning feeds, the select-tool flag of the machine-control
// operation and the events of its slot 1600. It has no start-of-path and end-of-path event sets.
class MERROW_API LatheMachineControlBuilder : public OperationBuilder {
    MERROW_OM_CLASS(LatheMachineControlBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    // Also destroys the feeds that a later InitCreate replaced.
    void cascade_destroy() override;
    // Runs this class's InitCreate again with the bound PARAM.
    void ResetData() override;

    FeedsTurnBuilder* GetFeedsTurnBuilder() const;
    UdeSet* GetUdeSet() const;

protected:
    LatheMachineControlBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // The operation's, then the post commands' set.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises 3775002. The select-tool flag is read from a machine-control operation only; the
    // feeds are made anew each time, an event set already held is kept.
    void InitCreate(PARAM* param);
    void SetStartUdeSet() override {}
    void SetEndUdeSet() override {}
    void SetFeedsTurnBuilder(FeedsTurnBuilder* builder);
    void SetUdeSet(UdeSet* set);

private:
#define LatheMachineControlBuilder_ATTRIBUTES(A)                                                                     \
    A(merrow::glue::OwnedRef<FeedsTurnBuilder>, feedsTurnBuilder,                                                    \
      MERROW_ALLOWED("VORN::CamBuilder::FeedsTurnBuilder"))                                                          \
    A(merrow::glue::OwnedRef<UdeSet>, udeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))
    MERROW_ATTRIBUTES(LatheMachineControlBuilder_ATTRIBUTES);
#define LatheMachineControlBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(LatheMachineControlBuilder_KEPT);

    // Not an attribute: the feeds that a later InitCreate replaced. A caller may still hold one; each goes
    // with this builder, once.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API LatheMachineControlBuilderFactory {
public:
    static LatheMachineControlBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
