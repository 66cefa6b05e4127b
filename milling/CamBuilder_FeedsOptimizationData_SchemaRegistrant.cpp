/*
 * Registers FeedsOptimizationData with the object framework: class record, factory from a PARAM,
 * and schema.
 */
#include "corvane/param.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeedsOptimizationData);
MERROW_FACTORY(FeedsOptimizationData, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeedsOptimizationData, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
