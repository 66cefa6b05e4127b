/*
 * Registers the multiple-passes builder with the object framework and defines its factory.
 */
#include "contouring/CamBuilder_DmCmMultiplePassesCiBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmCmMultiplePassesCiBuilder);
// The first list must match InitCreate's parameters, and the second passes them on in the same
// order.
MERROW_FACTORY(DmCmMultiplePassesCiBuilder,
               (PARAM * param, InheritableDoubleBuilder* totalDepth, InheritableDoubleBuilder* depthIncrement,
                InheritableIntBuilder* numDepthPasses, JAX_BASE_BUILDER* depthStepMethodBuilder, const char* jaName),
               (param, totalDepth, depthIncrement, numDepthPasses, depthStepMethodBuilder, jaName));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
// The string has to name the direct base class declared in the header.
MERROW_CLASS_SCHEMA(DmCmMultiplePassesCiBuilder, "VORN::CamBuilder::MultiplePassesBaseBuilder");
#endif

} // namespace VORN::CamBuilder
