/*
 * Supplies the class record, PARAM factory and schema of MillTextGeomBuilder, with
 * FeatureGeomBuilder as parent.
 */
#include "groups_tools/CamBuilder_MillTextGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillTextGeomBuilder);
MERROW_FACTORY(MillTextGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillTextGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
