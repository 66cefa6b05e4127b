#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillingTrackpointBuilder);
MERROW_FACTORY(MillingTrackpointBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MillingTrackpointBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
