/*
 * Supplies the class record, PARAM factory and schema of MillOrientGeomBuilder, with
 * OrientGeomBuilder as parent; includes the types of its owned builders.
 */
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "groups_tools/CamBuilder_MillOrientGeomBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillOrientGeomBuilder);
MERROW_FACTORY(MillOrientGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillOrientGeomBuilder, "VORN::CamBuilder::OrientGeomBuilder");

} // namespace VORN::CamBuilder
