/*
 * Registers the multi-blade geometry group's class record, its factory taking a PARAM, and its
 * schema under FeatureGeomBuilder.
 */
#include "contouring/CamBuilder_MultiBladeGeomBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiBladeGeomBuilder);
MERROW_FACTORY(MultiBladeGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MultiBladeGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
