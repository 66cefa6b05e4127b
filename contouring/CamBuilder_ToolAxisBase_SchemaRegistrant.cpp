#include "contouring/CamBuilder_ToolAxisBase.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisBase);
MERROW_CLASS_SCHEMA(ToolAxisBase, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
