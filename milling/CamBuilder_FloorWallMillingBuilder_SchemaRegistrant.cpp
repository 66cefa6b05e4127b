/*
 * Registers the floor-wall milling builder, created from one PARAM, with FloorMillingBuilder as
 * its schema parent.
 */
#include "milling/CamBuilder_FloorWallMillingBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FloorWallMillingBuilder);
MERROW_FACTORY(FloorWallMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FloorWallMillingBuilder, "VORN::CamBuilder::FloorMillingBuilder");

} // namespace VORN::CamBuilder
