/*
 * Registers TurningOperationBuilder with the object manager: its class record, a factory that
 * takes a PARAM, and a schema that names OperationBuilder as its parent.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "turning/CamBuilder_TurningOperationBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurningOperationBuilder);
MERROW_FACTORY(TurningOperationBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurningOperationBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
