#pragma once
#include "framework/CamBuilder_ChangedReasonRoot.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int CamBaseBuilderClassId;

// Root of the sub-builders that an owner creates and writes back through CommitTo().
class MERROW_API CamBaseBuilder : public ChangedReasonRoot<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(CamBaseBuilder);
    MERROW_ROWS_OF_BASE(ChangedReasonRoot);

public:
    void CommitTo() { merrow::glue::CommittingTo(this); }
    // A class's own steps; callers commit through CommitTo(), which runs them under the glue's commit mark.
    // Abstract: reaching this body raises 580203.
    virtual void CommitToImpl();

protected:
    CamBaseBuilder(int a, void* b) : ChangedReasonRoot(a, b) {}
};

// Writes back a sub-builder that the owner may not have.
inline void CommitIfAny(CamBaseBuilder* builder)
{
    if (builder)
        builder->CommitTo();
}

// The same with the owner's skip-validation flag handed on first.
inline void CommitIfAny(CamBaseBuilder* builder, bool skip)
{
    if (!builder)
        return;
    builder->SetSkipValidationOnCommit(skip);
    builder->CommitTo();
}

// The check of a sub-builder that the owner may not have: 0 without one.
inline int ValidateIfAny(JAX_BASE_BUILDER* builder) { return builder ? builder->validate_nothrow() : 0; }

} // namespace VORN::CamBuilder
