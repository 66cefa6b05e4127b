#include "contouring/CamBuilder_DmTpBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmTpBuilder);
MERROW_FACTORY(DmTpBuilder, (PARAM * param, ParamBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmTpBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");
#endif

} // namespace VORN::CamBuilder
