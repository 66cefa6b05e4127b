/*
 * Registers the avoidance geometry group with the object model: its class record, its factory and
 * its schema under FeatureGeomBuilder. The builder headers are included because the group's own
 * header only forward declares the types its attributes own.
 */
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGeomBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceGeomBuilder);
MERROW_FACTORY(TurnAvoidanceGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnAvoidanceGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
