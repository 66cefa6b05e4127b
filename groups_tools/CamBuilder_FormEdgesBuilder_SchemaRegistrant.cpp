#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FormEdgesBuilder);
MERROW_FACTORY(FormEdgesBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(FormEdgesBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
