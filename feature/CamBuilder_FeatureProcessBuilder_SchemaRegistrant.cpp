/*
 * Registers FeatureProcessBuilder through its class record, a factory that takes the part, and a
 * schema under VORN::JAX_BUILDER.
 */
#include "feature/CamBuilder_FeatureProcessBuilder.hpp"
#include "corvane/param.hpp"
#include "hestor/ncfeat.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeatureProcessBuilder);
MERROW_FACTORY(FeatureProcessBuilder, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(FeatureProcessBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
