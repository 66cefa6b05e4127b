#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmCurveBuilder);
MERROW_FACTORY(DmCurveBuilder, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmCurveBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");
#endif

} // namespace VORN::CamBuilder
