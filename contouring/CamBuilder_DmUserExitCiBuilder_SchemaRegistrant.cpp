#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmUserExitCiBuilder);
MERROW_FACTORY(DmUserExitCiBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DmUserExitCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
