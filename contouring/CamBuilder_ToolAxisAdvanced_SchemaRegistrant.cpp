#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisAdvanced);
MERROW_FACTORY(ToolAxisAdvanced, (PARAM * param, ParamBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ToolAxisAdvanced, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
