/*
 * Registers UserDefinedOprBuilder with the object manager: class record, factory from a PARAM, and
 * schema under OperationBuilder.
 */
#include "framework/CamBuilder_UserDefinedOprBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UserDefinedOprBuilder);
MERROW_FACTORY(UserDefinedOprBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(UserDefinedOprBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
