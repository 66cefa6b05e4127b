/*
 * Registers TurnToolBuilder: its class record, a factory taking a PARAM, and a schema naming
 * TurningToolBuilder as parent.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_TurnToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnToolBuilder);
MERROW_FACTORY(TurnToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnToolBuilder, "VORN::CamBuilder::TurningToolBuilder");

} // namespace VORN::CamBuilder
