/*
 * Registers OptimizeTraverseGroupBuilder under NCGroupBuilder. The extra headers define the
 * classes its references hold, including the collision-check item of the older release.
 */
#include "groups_tools/CamBuilder_OptimizeTraverseGroupBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#if MERROW_OLDER_BUILD
#include "legacy/CamBuilder_CheckCollisionCiBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OptimizeTraverseGroupBuilder);
MERROW_FACTORY(OptimizeTraverseGroupBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OptimizeTraverseGroupBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
