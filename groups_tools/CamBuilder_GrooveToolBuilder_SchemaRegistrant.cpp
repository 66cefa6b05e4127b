/*
 * Registers GrooveToolBuilder through a class record, a factory taking a PARAM, and a schema that
 * names TurningToolBuilder.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_GrooveToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GrooveToolBuilder);
MERROW_FACTORY(GrooveToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(GrooveToolBuilder, "VORN::CamBuilder::TurningToolBuilder");

} // namespace VORN::CamBuilder
