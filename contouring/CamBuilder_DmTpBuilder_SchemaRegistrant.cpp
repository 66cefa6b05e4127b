#include "contouring/CamBuilder_DmTpBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmTpBuilder);
MERROW_FACTORY(DmTpBuilder, (PARAM * param, ParamBuilder* owner), (param, owner));
MERROW_CLASS_SCHEMA(DmTpBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");

} // namespace VORN::CamBuilder
