/*
 * Registers OperationBuilder with the object manager as a ParamBuilder subclass, created from a
 * PARAM.
 */
#include "framework/CamBuilder_OperationBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OperationBuilder);
MERROW_FACTORY(OperationBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OperationBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
