/*
 * Registers FeatureTeaching with the object model, with JAX_BUILDER as the parent in its schema.
 */
#include "feature/CamBuilder_FeatureTeaching.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeatureTeaching);
MERROW_FACTORY(FeatureTeaching, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(FeatureTeaching, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
