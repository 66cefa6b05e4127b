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
        if (merrow::glue::HoldsMadeKept(this)) {
            merrow::glue::Destroy(this, [] {});
        } else {
            merrow::glue::Forgetting forgetting(this);
            HostBase::cascade_destroy();
        }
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
    // Raises that refusal as the refusing part's own commit would; nothing when there is none, or within a commit
    // of this builder that asked it before its first write.
    void RefuseCommit()
    {
        if (m_refusalState < kRefusalChecked)
            AskCommitRefusal(true);
    }
    // Held by an owner around the commit of a part whose validation and refusal its own asked before its first
    // write: the part's commit asks neither again, so what the owner's writes change cannot stop it halfway.
    [[nodiscard]] auto CheckedByOwner()
    {
        const signed char prior = m_refusalState;
        m_refusalState = kRefusalOwnerChecked;
        return WritingChecked(*this, prior);
    }
    // Whether a commit validates: not with the skip flag set, nor within the owner's commit that checked it.
    bool ValidatesOnCommit() const { return !m_skipValidationOnCommit && m_refusalState != kRefusalOwnerChecked; }

protected:
    ChangedReasonRoot(int a, void* b) : HostBase(a, b) {}
    // The refusal, answered, or raised when `raise` is set. An owner combines those of the parts it commits
    // (CommitRefusalOf), and adds it to its validation.
    virtual int AskCommitRefusal(bool /*raise*/) { return 0; }
    // Held by a commit for its whole length. The base commits it calls validate once more, as they are defined
    // to, but what they would raise then comes of the commit's own writes: the answer at the start stands.
    class [[nodiscard]] WritingChecked {
    public:
        WritingChecked(const WritingChecked&) = delete;
        WritingChecked& operator=(const WritingChecked&) = delete;
        ~WritingChecked() { m_root.m_refusalState = m_prior; }

    private:
        friend class ChangedReasonRoot;
        WritingChecked(ChangedReasonRoot& root, signed char prior) : m_root(root), m_prior(prior) {}
        ChangedReasonRoot& m_root;
        signed char m_prior;
    };
    // The start of a commit: the builder validates unless the skip flag is set, so that it raises the number its
    // validation answers; then what it would refuse halfway is raised before anything is written, whatever the
    // flag says.
    WritingChecked CheckBeforeWriting()
    {
        if (m_refusalState == kRefusalOwnerChecked)
            return {*this, kRefusalOwnerChecked};
        if (m_refusalState == kRefusalChecked) {
            if (!CanSkipValidationOnCommit())
                (void)this->validate_nothrow();
            return {*this, kRefusalChecked};
        }
        bool cleared = false;
        if (!CanSkipValidationOnCommit()) {
            // A validation that asked the refusal (CommitRefusal) and found none spares asking it again.
            struct Asking {
                signed char& state;
                ~Asking() { state = kRefusalUnasked; }
            } asking{m_refusalState = kRefusalAsking};
            HostBase::validate();
            cleared = m_refusalState == kRefusalCleared;
        }
        if (!cleared)
            RefuseCommit();
        m_refusalState = kRefusalChecked;
        return {*this, kRefusalUnasked};
    }

#define ChangedReasonRoot_ATTRIBUTES(A)                                                                              \
    A(int, changedReasonParamIndex)                                                                                  \
    A(int, changedReasonNonParamIndex)                                                                               \
    A(bool, skipValidationOnCommit)
    MERROW_ATTRIBUTES(ChangedReasonRoot_ATTRIBUTES);
    // Where CheckBeforeWriting's validation stands; checked for the length of the commit that passed it.
    static constexpr signed char kRefusalUnasked = 0, kRefusalAsking = 1, kRefusalCleared = 2, kRefusalChecked = 3,
                                 kRefusalOwnerChecked = 4;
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
