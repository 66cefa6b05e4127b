/*
 * Registers the user-defined milling builder: class record, factory from a PARAM, schema under
 * UserDefinedOprBuilder.
 */
#include "milling/CamBuilder_MillUserDefinedBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillUserDefinedBuilder);
MERROW_FACTORY(MillUserDefinedBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillUserDefinedBuilder, "VORN::CamBuilder::UserDefinedOprBuilder");

} // namespace VORN::CamBuilder
