/*
 * Registers the region settings class with the object model and gives its factory a Create that
 * takes the PARAM, the owning flow builder and the region context. The schema entry, which names
 * CamCiBaseBuilder as base, is left out of older builds.
 */
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_Sequence.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FlowCutSteepContainment);
MERROW_FACTORY(FlowCutSteepContainment, (PARAM * param, FlowBuilder* owner, ContainmentContext context),
               (param, owner, context));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(FlowCutSteepContainment, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
