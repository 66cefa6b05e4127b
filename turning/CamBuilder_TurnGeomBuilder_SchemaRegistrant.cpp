/*
 * Registers the general turning geometry group: its class record, factory and schema.
 */
#include "turning/CamBuilder_TurnGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnGeomBuilder);
MERROW_FACTORY(TurnGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
