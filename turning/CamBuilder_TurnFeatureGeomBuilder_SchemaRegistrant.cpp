/*
 * Registers the containment group's class record, factory and schema, with the trim headers
 * included for the types its attributes own.
 */
#include "turning/CamBuilder_TurnFeatureGeomBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnFeatureGeomBuilder);
MERROW_FACTORY(TurnFeatureGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnFeatureGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
