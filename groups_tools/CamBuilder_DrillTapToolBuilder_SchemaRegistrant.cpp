/*
 * Registers the tap builder's class record, PARAM factory and schema, which names its base, the
 * drill builder.
 */
#include "groups_tools/CamBuilder_DrillTapToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillTapToolBuilder);
MERROW_FACTORY(DrillTapToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillTapToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
