#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeatureGeomBuilder);
MERROW_FACTORY(FeatureGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeatureGeomBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
