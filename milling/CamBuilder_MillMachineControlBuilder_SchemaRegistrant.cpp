/*
 * Registers the mill machine-control builder: its class record, its factory from a PARAM and its
 * schema under OperationBuilder.
 */
#include "framework/CamBuilder_UdeSet.hpp"
#include "milling/CamBuilder_MillMachineControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillMachineControlBuilder);
MERROW_FACTORY(MillMachineControlBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillMachineControlBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
