/*
 * Registers three builder classes as one group named NcmBuilders: the class records first, then
 * the layout, its checks and the group schema. The planar and Sc builders each get a factory that
 * takes the operation; NcmSubopBuilder gets none and stands in the schema as their base. The
 * entries follow the order fixed in the layout.
 */
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "milling/CamBuilder_NcmPlanarEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmScBuilder.hpp"
#include "milling/CamBuilder_NcmScEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmSubopBuilder.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmSubopBuilder);
MERROW_CLASS_RECORD(NcmPlanarBuilder);
MERROW_FACTORY(NcmPlanarBuilder, (PARAM * operation), (operation));
MERROW_CLASS_RECORD(NcmScBuilder);
MERROW_FACTORY(NcmScBuilder, (PARAM * operation), (operation));

// Every class of the schema in registration order; a class built later takes the number its place gives.
MERROW_LAYOUT(NcmBuilders, {"NcmSubopBuilder", 2}, {"NcmPlanarBuilder", 45}, {"NcmScBuilder", 20});
MERROW_CHECK_LAYOUT(NcmBuilders, NcmSubopBuilder);
MERROW_CHECK_LAYOUT(NcmBuilders, NcmPlanarBuilder);
MERROW_CHECK_LAYOUT(NcmBuilders, NcmScBuilder);
// The base goes first: NcmSubopBuilder is entered before the two classes that name it as parent.
MERROW_GROUP_SCHEMA(NcmBuilders, MERROW_ENTRY(NcmSubopBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(NcmPlanarBuilder, "VORN::CamBuilder::NcmSubopBuilder"),
                    MERROW_ENTRY(NcmScBuilder, "VORN::CamBuilder::NcmSubopBuilder"));

} // namespace VORN::CamBuilder
