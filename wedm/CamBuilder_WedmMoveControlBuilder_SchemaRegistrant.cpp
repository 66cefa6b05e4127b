/*
 * Registers the move control builder's class record, factory and schema, with ParamBuilder as the
 * schema's parent.
 */
#include "wedm/CamBuilder_WedmMoveControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmMoveControlBuilder);
MERROW_FACTORY(WedmMoveControlBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmMoveControlBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
