/*
 * Registers LatheUserDefinedBuilder with its class record, a factory taking a PARAM, and a schema
 * under UserDefinedOprBuilder.
 */
#include "turning/CamBuilder_LatheUserDefinedBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(LatheUserDefinedBuilder);
MERROW_FACTORY(LatheUserDefinedBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(LatheUserDefinedBuilder, "VORN::CamBuilder::UserDefinedOprBuilder");

} // namespace VORN::CamBuilder
