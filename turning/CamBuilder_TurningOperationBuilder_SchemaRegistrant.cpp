#include "turning/CamBuilder_TurningOperationBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurningOperationBuilder);
MERROW_CLASS_SCHEMA(TurningOperationBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
