/*
 * Registers the rough turning builder with the object framework: its class record, a factory that
 * takes a PARAM, and a schema entry naming its base class.
 */
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "turning/CamBuilder_RoughTurningBuilder.hpp"
#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RoughTurningBuilder);
MERROW_FACTORY(RoughTurningBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(RoughTurningBuilder, "VORN::CamBuilder::RoughFinishTurningBuilder");

} // namespace VORN::CamBuilder
