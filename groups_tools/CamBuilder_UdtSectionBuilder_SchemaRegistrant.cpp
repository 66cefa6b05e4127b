#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdtSectionBuilder);
MERROW_FACTORY(UdtSectionBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(UdtSectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
