#pragma once
#include "framework/CamBuilder_ChangedReasonRoot.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int CamBuilderClassId;

// Root of the stand-alone builders that a caller commits.
class MERROW_API CamBuilder : public ChangedReasonRoot<merrow::glue::CommitEntry<JAX_BUILDER>> {
    MERROW_OM_CLASS(CamBuilder);
    MERROW_ROWS_OF_BASE(ChangedReasonRoot);

protected:
    CamBuilder(int a, void* b) : ChangedReasonRoot(a, b) {}
};

} // namespace VORN::CamBuilder
