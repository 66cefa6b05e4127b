/*
 * Registers PointToPointBuilder with the object system, creatable from a PARAM and placed under
 * MillOperationBuilder in the schema.
 */
#include "holes/CamBuilder_PointToPointBuilder.hpp"
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PointToPointBuilder);
MERROW_FACTORY(PointToPointBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(PointToPointBuilder, "VORN::CamBuilder::MillOperationBuilder");

} // namespace VORN::CamBuilder
