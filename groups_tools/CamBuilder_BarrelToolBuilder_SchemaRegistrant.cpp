/*
 * Registers BarrelToolBuilder under MillingToolBuilder, with a factory that takes the PARAM of the
 * tool.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_BarrelToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BarrelToolBuilder);
MERROW_FACTORY(BarrelToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(BarrelToolBuilder, "VORN::CamBuilder::MillingToolBuilder");

} // namespace VORN::CamBuilder
