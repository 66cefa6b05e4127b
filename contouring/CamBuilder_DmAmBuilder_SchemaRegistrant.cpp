/*
 * Registers DmAmBuilder with the framework: its class record, a factory passing the PARAM and the
 * owning surface contour builder, and, outside the older build, a schema entry that names
 * SCDriveMethodBuilder.
 */
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "kelmora/list.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmAmBuilder);
MERROW_FACTORY(DmAmBuilder, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmAmBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");
#endif

} // namespace VORN::CamBuilder
