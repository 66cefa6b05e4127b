/*
 * Registers TurnMethodBuilder under MethodBuilder, with a factory that takes a PARAM. The two
 * child builder headers supply the types its references name.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_TurnMethodBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnMethodBuilder);
MERROW_FACTORY(TurnMethodBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnMethodBuilder, "VORN::CamBuilder::MethodBuilder");

} // namespace VORN::CamBuilder
