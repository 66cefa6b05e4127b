/*
 * Registers the probe tracking builder under SolidTrackingBuilder, with a factory that takes a
 * point and its cutter's tag.
 */
#include "corvane/cso.hpp"
#include "motion/CamBuilder_ProbeTrackingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeTrackingBuilder);
MERROW_FACTORY(ProbeTrackingBuilder, (CSO * point, unsigned cutter), (point, cutter));
MERROW_CLASS_SCHEMA(ProbeTrackingBuilder, "VORN::CamBuilder::SolidTrackingBuilder");

} // namespace VORN::CamBuilder
