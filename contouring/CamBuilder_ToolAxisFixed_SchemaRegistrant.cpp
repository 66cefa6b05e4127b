#include "contouring/CamBuilder_ToolAxisFixed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisFixed);
MERROW_FACTORY(ToolAxisFixed, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ToolAxisFixed, "VORN::CamBuilder::ToolAxisBase");
#endif

} // namespace VORN::CamBuilder
