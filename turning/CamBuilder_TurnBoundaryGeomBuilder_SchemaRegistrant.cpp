/*
 * Registers the turning boundary builder's class record, factory and schema, with
 * FeatureGeomBuilder as base.
 */
#include "turning/CamBuilder_TurnBoundaryGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnBoundaryGeomBuilder);
MERROW_FACTORY(TurnBoundaryGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnBoundaryGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
