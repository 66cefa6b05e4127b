/*
 * Registers WedmUserDefinedBuilder's class record, its factory from a PARAM, and its schema under
 * UserDefinedOprBuilder.
 */
#include "wedm/CamBuilder_WedmUserDefinedBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmUserDefinedBuilder);
MERROW_FACTORY(WedmUserDefinedBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmUserDefinedBuilder, "VORN::CamBuilder::UserDefinedOprBuilder");

} // namespace VORN::CamBuilder
