/*
 * Registers BlendFinish with its class record, its factory taking a PARAM and an owner, and a
 * schema that names Blade as parent. The includes supply full definitions of classes the
 * BlendFinish header only declares.
 */
#include "contouring/CamBuilder_BlendFinish.hpp"
#include "contouring/CamBuilder_BladeFinishGeom.hpp"
#include "contouring/CamBuilder_BladeStartPoint.hpp"
#include "contouring/CamBuilder_CutBand.hpp"
#include "contouring/CamBuilder_CutSides.hpp"
#include "contouring/CamBuilder_DriveMode.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "milling/CamBuilder_Sequence.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BlendFinish);
MERROW_FACTORY(BlendFinish, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(BlendFinish, "VORN::CamBuilder::Blade");
#endif

} // namespace VORN::CamBuilder
