#include "groups_tools/CamBuilder_TrackingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TrackingBuilder);
MERROW_FACTORY(TrackingBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TrackingBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
