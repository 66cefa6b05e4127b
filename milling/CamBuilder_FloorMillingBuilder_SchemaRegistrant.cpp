/*
 * Registers the floor milling builder, created from one PARAM, with FaceMillingBuilder as its
 * schema parent.
 */
#include "milling/CamBuilder_FloorMillingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FloorMillingBuilder);
MERROW_FACTORY(FloorMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FloorMillingBuilder, "VORN::CamBuilder::FaceMillingBuilder");

} // namespace VORN::CamBuilder
