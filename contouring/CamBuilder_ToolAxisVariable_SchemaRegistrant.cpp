#include "contouring/CamBuilder_ToolAxisVariable.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisVariable);
MERROW_CLASS_SCHEMA(ToolAxisVariable, "VORN::CamBuilder::ToolAxisBase");

} // namespace VORN::CamBuilder
