/*
 * Registers the thread mill builder's class record, PARAM factory and schema, which names its
 * base, the drill builder.
 */
#include "groups_tools/CamBuilder_DrillThreadMillToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillThreadMillToolBuilder);
MERROW_FACTORY(DrillThreadMillToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillThreadMillToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
