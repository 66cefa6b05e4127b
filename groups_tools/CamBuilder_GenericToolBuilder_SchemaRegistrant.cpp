/*
 * Registers GenericToolBuilder: class record, factory from a PARAM and schema under
 * SolidToolBuilder.
 */
#include "groups_tools/CamBuilder_GenericToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GenericToolBuilder);
MERROW_FACTORY(GenericToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(GenericToolBuilder, "VORN::CamBuilder::SolidToolBuilder");

} // namespace VORN::CamBuilder
