#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

// Every class of the schema in registration order; a class built later takes the number its place gives.
MERROW_LAYOUT(NcmCompBuilders, {"NcmCompBuilder", 1}, {"NcmClearanceBuilder", 11}, {"NcmTransferBuilder", 28},
              {"NcmPlanarEngRetBuilder", 22}, {"NcmScEngRetBuilder", 16}, {"NcmHoleMachiningEngRet", 6},
              {"NcmAvoidancePointBuilder", 9});
MERROW_GROUP_SCHEMA(NcmCompBuilders);

} // namespace VORN::CamBuilder
