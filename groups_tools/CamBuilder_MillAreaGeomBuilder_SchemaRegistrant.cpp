/*
 * Supplies the class record, the PARAM factory and the schema of MillAreaGeomBuilder, with
 * MillGeomBuilder as parent.
 */
#include "geometry/CamBuilder_Geometry.hpp"
#include "groups_tools/CamBuilder_MillAreaGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillAreaGeomBuilder);
MERROW_FACTORY(MillAreaGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillAreaGeomBuilder, "VORN::CamBuilder::MillGeomBuilder");

} // namespace VORN::CamBuilder
