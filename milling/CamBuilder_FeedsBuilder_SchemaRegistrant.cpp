/*
 * Registers FeedsBuilder with the object framework: its class record, one factory for each Create
 * overload, and its schema. The item headers are included because the class header only
 * forward-declares most of the item types.
 */
#include "framework/CamBuilder_IMachineData.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeedsBuilder);
MERROW_FACTORY(FeedsBuilder, (PARAM * param), (param));
MERROW_FACTORY(FeedsBuilder, (PARAM * param, IMachineData * machineData), (param, machineData));
// The base class is named by a string, which has to follow by hand if that class is renamed.
MERROW_CLASS_SCHEMA(FeedsBuilder, "VORN::CamBuilder::FeedsBaseBuilder");

} // namespace VORN::CamBuilder
