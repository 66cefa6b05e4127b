#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdtSectionBuilder);
MERROW_FACTORY(UdtSectionBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(UdtSectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
