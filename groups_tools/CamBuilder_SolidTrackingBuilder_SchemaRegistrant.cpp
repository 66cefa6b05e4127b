/*
 * Registers SolidTrackingBuilder under TrackpointBuilder, with a factory that takes the point and
 * the cutter tag.
 */
#include "corvane/cso.hpp"
#include "groups_tools/CamBuilder_SolidTrackingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SolidTrackingBuilder);
MERROW_FACTORY(SolidTrackingBuilder, (CSO * point, unsigned cutter), (point, cutter));
MERROW_CLASS_SCHEMA(SolidTrackingBuilder, "VORN::CamBuilder::TrackpointBuilder");

} // namespace VORN::CamBuilder
