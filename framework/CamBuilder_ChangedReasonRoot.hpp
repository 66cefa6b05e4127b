#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_IChangedReason.hpp"

namespace VORN::CamBuilder {

// The change reasons and the skip flag that both roots carry over their host base.
template <class HostBase>
class MERROW_API ChangedReasonRoot : public HostBase, public IChangedReason {
public:
    void SetParamIndexReason(int index) override { SetParamIndexReasonImpl(index); }
    int GetParamIndexReason() override { return GetParamIndexReasonImpl(); }
    void SetNonParamIndexReason(CHANGED_REASON_non_param_index_t reason) override
    {
        SetNonParamIndexReasonImpl(reason);
    }
    CHANGED_REASON_non_param_index_t GetNonParamIndexReason() override { return GetNonParamIndexReasonImpl(); }
    bool CanSkipValidationOnCommit() const { return m_skipValidationOnCommit; }
    void SetSkipValidationOnCommit(bool skip) { merrow::glue::StoreValue(this, m_skipValidationOnCommit, skip); }
    // What a builder made (kept members of the made kind) goes with it: the glue's destruction lets go of it. A
    // class with a clean-up of its own does the same through merrow::glue::Destroy.
    void cascade_destroy() override
    {
        if (merrow::glue::HoldsMade(this))
            merrow::glue::Destroy(this, [] {});
        else
            HostBase::cascade_destroy();
    }

    // What the commit would raise after its first write, whatever the skip flag says (a part it writes through
    // that refuses); 0 when it can write whole. Validation answers it.
    int CommitRefusal()
    {
        const int code = AskCommitRefusal(false);
        if (!code && m_refusalState == kRefusalAsking)
            m_refusalState = kRefusalCleared;
        return code;
    }
    // Raises that refusal as the refusing part's own commit would; nothing when there is none.
    void RefuseCommit() { AskCommitRefusal(true); }

protected:
    ChangedReasonRoot(int a, void* b) : HostBase(a, b) {}
    // The refusal, answered, or raised when `raise` is set. An owner combines those of the parts it commits
    // (CommitRefusalOf), and adds it to its validation.
    virtual int AskCommitRefusal(bool /*raise*/) { return 0; }
    // The start of a commit: the builder validates unless the skip flag is set, so that it raises the number its
    // validation answers; then what it would refuse halfway is raised before anything is written, whatever the
    // flag says.
    void CheckBeforeWriting()
    {
        if (!CanSkipValidationOnCommit()) {
            // A validation that asked the refusal (CommitRefusal) and found none spares asking it again.
            struct Asking {
                signed char& state;
                ~Asking() { state = kRefusalUnasked; }
            } asking{m_refusalState = kRefusalAsking};
            HostBase::validate();
            if (m_refusalState == kRefusalCleared)
                return;
        }
        RefuseCommit();
    }

#define ChangedReasonRoot_ATTRIBUTES(A)                                                                              \
    A(int, changedReasonParamIndex)                                                                                  \
    A(int, changedReasonNonParamIndex)                                                                               \
    A(bool, skipValidationOnCommit)
    MERROW_ATTRIBUTES(ChangedReasonRoot_ATTRIBUTES);
    // Where CheckBeforeWriting's validation stands.
    static constexpr signed char kRefusalUnasked = 0, kRefusalAsking = 1, kRefusalCleared = 2;
    signed char m_refusalState = kRefusalUnasked;
#define ChangedReasonRoot_KEPT(K) K(transient, refusalState)
    MERROW_KEPT(ChangedReasonRoot_KEPT);

private:
    void SetParamIndexReasonImpl(int index)
    {
        ChangedReason::SetParamIndex(this, m_changedReasonParamIndexAttId, m_changedReasonNonParamIndexAttId, index,
                                     MERROW_FILE);
    }
    int GetParamIndexReasonImpl() const { return m_changedReasonParamIndex; }
    void SetNonParamIndexReasonImpl(CHANGED_REASON_non_param_index_t reason)
    {
        ChangedReason::SetNonParamIndex(this, m_changedReasonParamIndexAttId, m_changedReasonNonParamIndexAttId,
                                        reason, MERROW_FILE);
    }
    CHANGED_REASON_non_param_index_t GetNonParamIndexReasonImpl() const
    {
        return static_cast<CHANGED_REASON_non_param_index_t>(m_changedReasonNonParamIndex);
    }
};

// The first refusal among the parts an owner commits, null ones skipped; raised when `raise` is set.
template <class... Parts>
int CommitRefusalOf(bool raise, Parts*... parts)
{
    int code = 0;
    auto ask = [&](auto* part) {
        if (!part || code)
            return;
        if (raise)
            part->RefuseCommit();
        else
            code = part->CommitRefusal();
    };
    (ask(parts), ...);
    return code;
}

// The same for a part committed under its own skip flag: its validation, or with the flag set its refusal.
template <class Part>
int SelfCheckedRefusalOf(bool raise, Part* part)
{
    if (!part)
        return 0;
    if (part->CanSkipValidationOnCommit())
        return CommitRefusalOf(raise, part);
    if (!raise)
        return part->validate_nothrow();
    part->validate();
    return 0;
}

// The same for a part its owner commits under the owner's skip flag (`skip`), where the part validates in its
// commit: its validation, or with the flag set its refusal.
template <class Part>
int OwnerCheckedRefusalOf(bool raise, bool skip, Part* part)
{
    if (!part)
        return 0;
    if (skip)
        return CommitRefusalOf(raise, part);
    if (!raise)
        return part->validate_nothrow();
    part->validate();
    return 0;
}

} // namespace VORN::CamBuilder
