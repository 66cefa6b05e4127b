/*
 * Registers DmBndBuilder with the framework: class record, factory taking the PARAM and the owner,
 * and, outside the older build, a schema entry naming SCDriveMethodBuilder, its base class.
 */
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmBndBuilder);
MERROW_FACTORY(DmBndBuilder, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmBndBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");
#endif

} // namespace VORN::CamBuilder
