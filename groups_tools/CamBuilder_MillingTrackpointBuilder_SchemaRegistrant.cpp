#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillingTrackpointBuilder);
MERROW_FACTORY(MillingTrackpointBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillingTrackpointBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
