/*
 * Registers FaceMillingBuilder with the object model: class record, factory taking a PARAM, and
 * schema under PlanarOperationBuilder.
 */
#include "milling/CamBuilder_FaceMillingBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FaceMillingBuilder);
MERROW_FACTORY(FaceMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FaceMillingBuilder, "VORN::CamBuilder::PlanarOperationBuilder");

} // namespace VORN::CamBuilder
