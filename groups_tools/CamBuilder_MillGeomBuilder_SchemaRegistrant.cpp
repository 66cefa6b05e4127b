/*
 * Supplies the class record, PARAM factory and schema of MillGeomBuilder, with FeatureGeomBuilder
 * as parent.
 */
#include "geometry/CamBuilder_Geometry.hpp"
#include "groups_tools/CamBuilder_MillGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillGeomBuilder);
MERROW_FACTORY(MillGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
