/*
 * Registers the machine-control operation's class record, factory and schema under
 * OperationBuilder; the event set's header defines the type its attribute owns.
 */
#include "framework/CamBuilder_UdeSet.hpp"
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmMachineControlBuilder);
MERROW_FACTORY(WedmMachineControlBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmMachineControlBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
