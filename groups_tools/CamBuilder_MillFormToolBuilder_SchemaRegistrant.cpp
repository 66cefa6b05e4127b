/*
 * Supplies the class record, PARAM factory and schema of MillFormToolBuilder, with
 * MillingToolBuilder as parent.
 */
#include "groups_tools/CamBuilder_MillFormToolBuilder.hpp"
#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillFormToolBuilder);
MERROW_FACTORY(MillFormToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillFormToolBuilder, "VORN::CamBuilder::MillingToolBuilder");

} // namespace VORN::CamBuilder
