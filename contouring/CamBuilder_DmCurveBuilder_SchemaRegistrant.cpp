#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmCurveBuilder);
MERROW_FACTORY(DmCurveBuilder, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
MERROW_CLASS_SCHEMA(DmCurveBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");

} // namespace VORN::CamBuilder
