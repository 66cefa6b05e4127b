/*
 * Supplies the class record, PARAM factory and schema of MillBoundaryGeomBuilder, with
 * FeatureGeomBuilder as parent.
 */
#include "groups_tools/CamBuilder_MillBoundaryGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillBoundaryGeomBuilder);
MERROW_FACTORY(MillBoundaryGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillBoundaryGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
