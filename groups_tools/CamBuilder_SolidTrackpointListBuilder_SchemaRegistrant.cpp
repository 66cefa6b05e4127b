/*
 * Registers SolidTrackpointListBuilder under CamListBuilder, with a factory that takes the tool's
 * PARAM.
 */
#include "groups_tools/CamBuilder_SolidTrackpointListBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SolidTrackpointListBuilder);
MERROW_FACTORY(SolidTrackpointListBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(SolidTrackpointListBuilder, "VORN::CamBuilder::CamListBuilder");

} // namespace VORN::CamBuilder
