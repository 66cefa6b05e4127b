/*
 * Registers IpwContainmentCurvesBuilder with the object system, created from an analysis object
 * and a position.
 */
#include "geometry/CamBuilder_IpwContainmentCurvesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(IpwContainmentCurvesBuilder);
MERROW_FACTORY(IpwContainmentCurvesBuilder, (OM::MethodicObject * analysis, int position), (analysis, position));
MERROW_CLASS_SCHEMA(IpwContainmentCurvesBuilder, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
