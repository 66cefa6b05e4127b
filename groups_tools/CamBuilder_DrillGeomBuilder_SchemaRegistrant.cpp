/*
 * Registers DrillGeomBuilder under FeatureGeomBuilder; the class header only forward-declares the
 * vector and surface builders that it owns.
 */
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "groups_tools/CamBuilder_DrillGeomBuilder.hpp"
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillGeomBuilder);
MERROW_FACTORY(DrillGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
