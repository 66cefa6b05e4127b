/*
 * Registers PlanarMillingBuilder: its class record, a factory taking a PARAM, and a schema naming
 * PlanarOperationBuilder.
 */
#include "milling/CamBuilder_PlanarMillingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PlanarMillingBuilder);
MERROW_FACTORY(PlanarMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(PlanarMillingBuilder, "VORN::CamBuilder::PlanarOperationBuilder");

} // namespace VORN::CamBuilder
