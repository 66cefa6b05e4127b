#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PlanarOperationBuilder);
MERROW_FACTORY(PlanarOperationBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(PlanarOperationBuilder, "VORN::CamBuilder::MillOperationBuilder");

} // namespace VORN::CamBuilder
