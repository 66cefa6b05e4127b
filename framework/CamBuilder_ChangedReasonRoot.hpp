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
    // What a builder made goes with it (merrow::glue::Made); a class with a clean-up of its own overrides this
    // through merrow::glue::Destroy, which does the same.
    void cascade_destroy() override
    {
        if (merrow::glue::HoldsMade(this))
            merrow::glue::Destroy(this, [] {});
        else
            HostBase::cascade_destroy();
    }

protected:
    ChangedReasonRoot(int a, void* b) : HostBase(a, b) {}

#define ChangedReasonRoot_ATTRIBUTES(A)                                                                              \
    A(int, changedReasonParamIndex)                                                                                  \
    A(int, changedReasonNonParamIndex)                                                                               \
    A(bool, skipValidationOnCommit)
    MERROW_ATTRIBUTES(ChangedReasonRoot_ATTRIBUTES);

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

} // namespace VORN::CamBuilder
