/*
 * Registers the turret group builder class: its record, a factory taking one PARAM and a schema
 * under NCGroupBuilder.
 */
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "groups_tools/CamBuilder_MachineTurretGroupBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MachineTurretGroupBuilder);
MERROW_FACTORY(MachineTurretGroupBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MachineTurretGroupBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
