/*
 * Registers MachineGroupBuilder with the object manager as a child class of NCGroupBuilder and
 * defines its factory, which takes a PARAM.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "groups_tools/CamBuilder_MachineGroupBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MachineGroupBuilder);
MERROW_FACTORY(MachineGroupBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MachineGroupBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
