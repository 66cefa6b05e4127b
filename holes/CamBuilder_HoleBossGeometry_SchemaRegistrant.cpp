/*
 * Registers HoleBossGeometry, its PARAM factory and its schema, with FeatureGeomBuilder named as
 * the parent class.
 */
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "holes/CamBuilder_HoleBossGeometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HoleBossGeometry);
MERROW_FACTORY(HoleBossGeometry, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(HoleBossGeometry, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
