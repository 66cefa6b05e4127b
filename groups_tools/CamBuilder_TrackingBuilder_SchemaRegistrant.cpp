#include "groups_tools/CamBuilder_TrackingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TrackingBuilder);
MERROW_FACTORY(TrackingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TrackingBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
