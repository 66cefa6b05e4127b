/*
 * Registers the probe trackpoint list builder under CamListBuilder; its factory passes on a single
 * PARAM.
 */
#include "motion/CamBuilder_ProbeTrackpointListBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeTrackpointListBuilder);
MERROW_FACTORY(ProbeTrackpointListBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeTrackpointListBuilder, "VORN::CamBuilder::CamListBuilder");

} // namespace VORN::CamBuilder
