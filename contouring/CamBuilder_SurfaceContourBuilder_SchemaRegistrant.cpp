/*
 * Invokes the three macros that tie SurfaceContourBuilder to the object framework: a class record,
 * a factory whose creation takes one PARAM pointer, and a schema that names MillOperationBuilder;
 * no contouring logic lives here.
 */
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SurfaceContourBuilder);
MERROW_FACTORY(SurfaceContourBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(SurfaceContourBuilder, "VORN::CamBuilder::MillOperationBuilder");

} // namespace VORN::CamBuilder
