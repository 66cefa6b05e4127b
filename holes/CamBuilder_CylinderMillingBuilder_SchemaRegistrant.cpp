/*
 * Records CylinderMillingBuilder with the object model, names OperationBuilder as its base in the
 * schema, and defines its factory, which takes a PARAM.
 */
#include "holes/CamBuilder_CylinderMillingBuilder.hpp"
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CylinderMillingBuilder);
MERROW_FACTORY(CylinderMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CylinderMillingBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
