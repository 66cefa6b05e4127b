/*
 * Registers MillToolBuilder with the object model: its class record, its factory from a PARAM and
 * its schema below MillingToolBuilder.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_MillToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillToolBuilder);
MERROW_FACTORY(MillToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillToolBuilder, "VORN::CamBuilder::MillingToolBuilder");

} // namespace VORN::CamBuilder
