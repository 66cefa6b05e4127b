/*
 * Registers ObjectsFeedsBuilder with the class framework: its record, its factory over a PARAM
 * array with a count, and ObjectsBuilder as schema parent.
 */
#include "corvane/param.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "milling/CamBuilder_ObjectsFeedsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ObjectsFeedsBuilder);
MERROW_FACTORY(ObjectsFeedsBuilder, (PARAM * *params, int count), (params, count));
MERROW_CLASS_SCHEMA(ObjectsFeedsBuilder, "VORN::CamBuilder::ObjectsBuilder");

} // namespace VORN::CamBuilder
