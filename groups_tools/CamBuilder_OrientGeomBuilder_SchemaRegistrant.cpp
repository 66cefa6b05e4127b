/*
 * Registers OrientGeomBuilder under NCGroupBuilder. The first three headers define the sub-builder
 * classes that its owned references hold.
 */
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_OrientGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OrientGeomBuilder);
MERROW_FACTORY(OrientGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OrientGeomBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
