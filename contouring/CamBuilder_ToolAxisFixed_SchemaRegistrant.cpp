#include "contouring/CamBuilder_ToolAxisFixed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisFixed);
MERROW_FACTORY(ToolAxisFixed, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ToolAxisFixed, "VORN::CamBuilder::ToolAxisBase");

} // namespace VORN::CamBuilder
