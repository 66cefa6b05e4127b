/*
 * Registers EngravingBuilder with the object model, with PlanarMillingBuilder as the parent in its
 * schema.
 */
#include "milling/CamBuilder_EngravingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(EngravingBuilder);
MERROW_FACTORY(EngravingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(EngravingBuilder, "VORN::CamBuilder::PlanarMillingBuilder");

} // namespace VORN::CamBuilder
