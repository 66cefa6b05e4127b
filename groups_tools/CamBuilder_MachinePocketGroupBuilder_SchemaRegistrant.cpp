/*
 * Registers MachinePocketGroupBuilder with the object manager as a child class of NCGroupBuilder
 * and defines its factory, which takes a PARAM.
 */
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_MachinePocketGroupBuilder.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MachinePocketGroupBuilder);
MERROW_FACTORY(MachinePocketGroupBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MachinePocketGroupBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
