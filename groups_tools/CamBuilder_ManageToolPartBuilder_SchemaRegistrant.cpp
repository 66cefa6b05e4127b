#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ManageToolPartBuilder);
MERROW_FACTORY(ManageToolPartBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ManageToolPartBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
