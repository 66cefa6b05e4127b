#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OperationDisplayOptionsBuilder);
MERROW_FACTORY(OperationDisplayOptionsBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OperationDisplayOptionsBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
