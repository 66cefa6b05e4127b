/*
 * Registers the roots of the sub-builders and of the stand-alone builders together as one schema
 * group, checks their layouts, and gives the abstract commit step the body that raises.
 */
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamBaseBuilder);
MERROW_CLASS_RECORD(CamBuilder);

MERROW_LAYOUT(BaseBuilder, {"CamBaseBuilder", 3}, {"CamBuilder", 3});
MERROW_CHECK_LAYOUT(BaseBuilder, CamBaseBuilder);
MERROW_CHECK_LAYOUT(BaseBuilder, CamBuilder);
MERROW_GROUP_SCHEMA(BaseBuilder, MERROW_ENTRY(CamBaseBuilder, "VORN::JAX_BASE_BUILDER"),
                    MERROW_ENTRY(CamBuilder, "VORN::JAX_BUILDER"));

void CamBaseBuilder::CommitToImpl() { MERROW_ABSTRACT(CamBaseBuilder, CommitTo, GetClassId()); }

} // namespace VORN::CamBuilder
