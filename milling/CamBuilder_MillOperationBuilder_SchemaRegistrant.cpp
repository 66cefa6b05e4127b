/*
 * Registers the milling operation builder: class record, factory from a PARAM and schema under
 * OperationBuilder.
 */
#include "milling/CamBuilder_MillOperationBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillOperationBuilder);
MERROW_FACTORY(MillOperationBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillOperationBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
