/*
 * Registers FeatureMillingBuilder with its class record, a factory taking one PARAM, and a schema
 * entry naming PlanarOperationBuilder.
 */
#include "milling/CamBuilder_FeatureMillingBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeatureMillingBuilder);
MERROW_FACTORY(FeatureMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeatureMillingBuilder, "VORN::CamBuilder::PlanarOperationBuilder");

} // namespace VORN::CamBuilder
