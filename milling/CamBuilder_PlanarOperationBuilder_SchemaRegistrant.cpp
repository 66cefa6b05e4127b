/*
 * Registers the planar operation base through three macros: a class record, a factory that passes
 * its PARAM on to the builder, and a schema entry. An older build includes more headers, those of
 * the cut-parameter builders its form of the class holds itself.
 */
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#if MERROW_OLDER_BUILD
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PlanarOperationBuilder);
MERROW_FACTORY(PlanarOperationBuilder, (PARAM * param), (param));
// The parent class is given as text, so a change of base or namespace must be made here too.
MERROW_CLASS_SCHEMA(PlanarOperationBuilder, "VORN::CamBuilder::MillOperationBuilder");

} // namespace VORN::CamBuilder
