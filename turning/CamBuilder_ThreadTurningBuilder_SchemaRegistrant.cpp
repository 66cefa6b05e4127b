/*
 * Registers ThreadTurningBuilder with the object framework: class record, factory taking one
 * PARAM, and schema entry with TurningOperationBuilder as base.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "turning/CamBuilder_ThreadTurningBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadTurningBuilder);
MERROW_FACTORY(ThreadTurningBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ThreadTurningBuilder, "VORN::CamBuilder::TurningOperationBuilder");

} // namespace VORN::CamBuilder
