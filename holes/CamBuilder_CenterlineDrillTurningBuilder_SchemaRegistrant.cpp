/*
 * Ties CenterlineDrillTurningBuilder to the object framework with three macros: its class record,
 * its factory taking a PARAM, and its schema with the base class name.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "holes/CamBuilder_CenterlineDrillTurningBuilder.hpp"
#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CenterlineDrillTurningBuilder);
MERROW_FACTORY(CenterlineDrillTurningBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CenterlineDrillTurningBuilder, "VORN::CamBuilder::TurningOperationBuilder");

} // namespace VORN::CamBuilder
