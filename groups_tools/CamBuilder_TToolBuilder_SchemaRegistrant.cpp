/*
 * Registers TToolBuilder under MillingToolBuilder, with a factory that takes the tool's PARAM.
 */
#include "groups_tools/CamBuilder_TToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TToolBuilder);
MERROW_FACTORY(TToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TToolBuilder, "VORN::CamBuilder::MillingToolBuilder");

} // namespace VORN::CamBuilder
