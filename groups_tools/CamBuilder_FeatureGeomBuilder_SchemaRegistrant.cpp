/*
 * Registers the class record, the factory taking a PARAM and the schema.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeatureGeomBuilder);
MERROW_FACTORY(FeatureGeomBuilder, (PARAM * param), (param));
#if MERROW_OLDER_BUILD
// The base named here follows the same switch as the class declaration in the header, so the two
// must be changed together.
MERROW_CLASS_SCHEMA(FeatureGeomBuilder, "VORN::CamBuilder::ParamBuilder");
#else
MERROW_CLASS_SCHEMA(FeatureGeomBuilder, "VORN::CamBuilder::NCGroupBuilder");
#endif

} // namespace VORN::CamBuilder
