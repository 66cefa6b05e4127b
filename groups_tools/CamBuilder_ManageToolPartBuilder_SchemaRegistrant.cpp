#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ManageToolPartBuilder);
MERROW_FACTORY(ManageToolPartBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ManageToolPartBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
