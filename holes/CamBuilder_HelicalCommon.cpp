/*
 * Tests whether an item applies to a PARAM, and commits an optional sub-builder once it has taken
 * over its owner's choice about skipping validation.
 */
#include "holes/CamBuilder_HelicalCommon.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace VORN::CamBuilder::helical {

bool Applies(const PARAM* param, int item) { return param->ask_status(item) != PARAM_STATUS_NOT_APPLICABLE; }

void CommitOwned(const ParamBuilder* owner, CamBaseBuilder* builder)
{
    if (!builder)
        return;
    builder->SetSkipValidationOnCommit(owner->CanSkipValidationOnCommit());
    builder->CommitTo();
}

} // namespace VORN::CamBuilder::helical
