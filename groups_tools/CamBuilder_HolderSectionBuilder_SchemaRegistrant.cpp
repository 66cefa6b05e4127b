#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HolderSectionBuilder);
MERROW_FACTORY(HolderSectionBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(HolderSectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
