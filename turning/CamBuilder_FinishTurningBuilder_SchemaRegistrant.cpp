/*
 * Registers FinishTurningBuilder with its class record, a factory taking a PARAM, and a schema
 * under RoughFinishTurningBuilder.
 */
#include "turning/CamBuilder_FinishTurningBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FinishTurningBuilder);
MERROW_FACTORY(FinishTurningBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FinishTurningBuilder, "VORN::CamBuilder::RoughFinishTurningBuilder");

} // namespace VORN::CamBuilder
