/*
 * Registers the plunge milling builder as a child of PlanarOperationBuilder, with a factory taking
 * a PARAM.
 */
#include "milling/CamBuilder_PlungeMillingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PlungeMillingBuilder);
MERROW_FACTORY(PlungeMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(PlungeMillingBuilder, "VORN::CamBuilder::PlanarOperationBuilder");

} // namespace VORN::CamBuilder
