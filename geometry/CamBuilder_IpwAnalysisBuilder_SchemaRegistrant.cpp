/*
 * Registers IpwAnalysisBuilder with the object system, created from fringe plot options data.
 */
#include "geometry/CamBuilder_IpwAnalysisBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(IpwAnalysisBuilder);
MERROW_FACTORY(IpwAnalysisBuilder, (Cam::FringePlotOptionsData * data), (data));
MERROW_CLASS_SCHEMA(IpwAnalysisBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
