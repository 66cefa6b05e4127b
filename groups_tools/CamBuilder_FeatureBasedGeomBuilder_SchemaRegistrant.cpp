/*
 * Registers the class record, the factory taking a PARAM and the schema based on
 * FeatureGeomBuilder.
 */
#include "groups_tools/CamBuilder_FeatureBasedGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeatureBasedGeomBuilder);
MERROW_FACTORY(FeatureBasedGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeatureBasedGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
