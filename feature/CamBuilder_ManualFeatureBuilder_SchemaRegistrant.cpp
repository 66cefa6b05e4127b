/*
 * Registers ManualFeatureBuilder with the object model, created for a part and with JAX_BUILDER as
 * its schema parent.
 */
#include "feature/CamBuilder_ManualFeatureBuilder.hpp"
#include "ostrane/collector.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ManualFeatureBuilder);
MERROW_FACTORY(ManualFeatureBuilder, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(ManualFeatureBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
