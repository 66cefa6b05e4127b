#include "milling/CamBuilder_NcmSubopBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmSubopBuilder);

// Every class of the schema in registration order; a class built later takes the number its place gives.
MERROW_LAYOUT(NcmBuilders, {"NcmSubopBuilder", 2}, {"NcmPlanarBuilder", 45}, {"NcmScBuilder", 20});
MERROW_CHECK_LAYOUT(NcmBuilders, NcmSubopBuilder);
MERROW_GROUP_SCHEMA(NcmBuilders, MERROW_ENTRY(NcmSubopBuilder, "VORN::CamBuilder::CamBaseBuilder"));

} // namespace VORN::CamBuilder
