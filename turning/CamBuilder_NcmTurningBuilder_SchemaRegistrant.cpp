/*
 * Enters NcmTurningBuilder in the object model: its class record, its factory over a PARAM and a
 * schema that names NcmSubopBuilder as the base. The sub-builder headers supply the full types
 * that the class header only forward-declares for its owned references.
 */
#include "milling/CamBuilder_Cutcom.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmTurningBuilder);
MERROW_FACTORY(NcmTurningBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(NcmTurningBuilder, "VORN::CamBuilder::NcmSubopBuilder");

} // namespace VORN::CamBuilder
