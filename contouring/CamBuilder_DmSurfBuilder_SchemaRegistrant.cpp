/*
 * Registers DmSurfBuilder with the object framework: its class record, a factory that takes the
 * PARAM and the owning surface contour builder, and, except in older builds, a schema that names
 * SCDriveMethodBuilder as parent but not the second base, ISurfBuilder.
 */
#include "contouring/CamBuilder_DmSurfBuilder.hpp"
#include "contouring/CamBuilder_DmSurfSelectCutDirCiBuilder.hpp"
#include "contouring/CamBuilder_DmSurfStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_FlipMaterialCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmSurfBuilder);
MERROW_FACTORY(DmSurfBuilder, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmSurfBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");
#endif

} // namespace VORN::CamBuilder
