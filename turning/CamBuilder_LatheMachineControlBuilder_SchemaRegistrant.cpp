/*
 * Registers LatheMachineControlBuilder under OperationBuilder; the two extra includes define the
 * types its owned references only forward-declare.
 */
#include "framework/CamBuilder_UdeSet.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "turning/CamBuilder_LatheMachineControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(LatheMachineControlBuilder);
MERROW_FACTORY(LatheMachineControlBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(LatheMachineControlBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
