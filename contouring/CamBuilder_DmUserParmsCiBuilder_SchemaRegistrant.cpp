#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmUserParmsCiBuilder);
MERROW_FACTORY(DmUserParmsCiBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DmUserParmsCiBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");

} // namespace VORN::CamBuilder
