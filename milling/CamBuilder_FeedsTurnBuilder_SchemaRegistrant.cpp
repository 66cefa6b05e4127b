/*
 * Registers FeedsTurnBuilder with the object model: its class record, its factory taking one
 * PARAM, and its schema, which names as parent the same FeedsBaseBuilder that the class derives
 * from.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeedsTurnBuilder);
MERROW_FACTORY(FeedsTurnBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeedsTurnBuilder, "VORN::CamBuilder::FeedsBaseBuilder");

} // namespace VORN::CamBuilder
