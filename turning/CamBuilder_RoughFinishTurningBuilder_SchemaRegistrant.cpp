/*
 * Registers the rough and finish turning base with the object model: its class record, a factory
 * that takes a PARAM, and a schema whose parent is the turning operation builder.
 */
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "turning/CamBuilder_RoughFinishTurningBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RoughFinishTurningBuilder);
MERROW_FACTORY(RoughFinishTurningBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(RoughFinishTurningBuilder, "VORN::CamBuilder::TurningOperationBuilder");

} // namespace VORN::CamBuilder
