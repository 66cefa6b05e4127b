/*
 * Registers the class record, the factory that takes a PARAM, and the schema under
 * PlanarOperationBuilder.
 */
#include "milling/CamBuilder_CavityMillingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CavityMillingBuilder);
MERROW_FACTORY(CavityMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CavityMillingBuilder, "VORN::CamBuilder::PlanarOperationBuilder");

} // namespace VORN::CamBuilder
