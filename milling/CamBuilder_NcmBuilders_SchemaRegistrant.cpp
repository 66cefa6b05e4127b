#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

// Every class of the schema in registration order; a class built later takes the number its place gives.
MERROW_LAYOUT(NcmBuilders, {"NcmSubopBuilder", 2}, {"NcmPlanarBuilder", 45}, {"NcmScBuilder", 20});
MERROW_GROUP_SCHEMA(NcmBuilders);

} // namespace VORN::CamBuilder
