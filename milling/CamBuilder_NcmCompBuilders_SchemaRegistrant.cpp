#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "milling/CamBuilder_NcmCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmCompBuilder);
MERROW_CLASS_RECORD(NcmClearanceBuilder);
MERROW_FACTORY(NcmClearanceBuilder, (PARAM * param), (param));
MERROW_FACTORY(NcmClearanceBuilder, (PARAM * param, NcmClearanceBuilder* commonClear), (param, commonClear));
MERROW_CLASS_RECORD(NcmAvoidancePointBuilder);
MERROW_FACTORY(NcmAvoidancePointBuilder,
               (PARAM * param, int pointIndex, int statusIndex, int toolAxisIndex, int usageIndex),
               (param, pointIndex, statusIndex, toolAxisIndex, usageIndex));

// Every class of the schema in registration order; a class built later takes the number its place gives.
MERROW_LAYOUT(NcmCompBuilders, {"NcmCompBuilder", 1}, {"NcmClearanceBuilder", 11}, {"NcmTransferBuilder", 28},
              {"NcmPlanarEngRetBuilder", 22}, {"NcmScEngRetBuilder", 16}, {"NcmHoleMachiningEngRet", 6},
              {"NcmAvoidancePointBuilder", 9});
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmCompBuilder);
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmClearanceBuilder);
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmAvoidancePointBuilder);
MERROW_GROUP_SCHEMA(NcmCompBuilders, MERROW_ENTRY(NcmCompBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(NcmClearanceBuilder, "VORN::CamBuilder::NcmCompBuilder"),
                    MERROW_ENTRY(NcmAvoidancePointBuilder, "VORN::CamBuilder::NcmCompBuilder"));

} // namespace VORN::CamBuilder
