#include "contouring/CamBuilder_DmCmMultiplePassesCiBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmCmMultiplePassesCiBuilder);
MERROW_FACTORY(DmCmMultiplePassesCiBuilder,
               (PARAM * param, InheritableDoubleBuilder* totalDepth, InheritableDoubleBuilder* depthIncrement,
                InheritableIntBuilder* numDepthPasses, JAX_BASE_BUILDER* depthStepMethodBuilder, const char* jaName),
               (param, totalDepth, depthIncrement, numDepthPasses, depthStepMethodBuilder, jaName));
MERROW_CLASS_SCHEMA(DmCmMultiplePassesCiBuilder, "VORN::CamBuilder::MultiplePassesBaseBuilder");

} // namespace VORN::CamBuilder
