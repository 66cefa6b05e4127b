/*
 * Registers the record and schema of TrackpointBuilder under CamBuilder, with no factory.
 */
#include "corvane/cso.hpp"
#include "groups_tools/CamBuilder_TrackpointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TrackpointBuilder);
MERROW_CLASS_SCHEMA(TrackpointBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
