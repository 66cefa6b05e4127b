#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FlowBuilder);
MERROW_FACTORY(FlowBuilder, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
MERROW_CLASS_SCHEMA(FlowBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");

} // namespace VORN::CamBuilder
