#include "holes/CamBuilder_VerticalPosition.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(VerticalPosition);
MERROW_FACTORY(VerticalPosition, (PARAM * param, int optionIndex, int valueIndex), (param, optionIndex, valueIndex));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(VerticalPosition, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
