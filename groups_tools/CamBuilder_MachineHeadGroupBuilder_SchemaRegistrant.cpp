/*
 * Registers MachineHeadGroupBuilder as a child class of NCGroupBuilder and defines its factory,
 * which takes a PARAM.
 */
#include "groups_tools/CamBuilder_MachineHeadGroupBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MachineHeadGroupBuilder);
MERROW_FACTORY(MachineHeadGroupBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MachineHeadGroupBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
