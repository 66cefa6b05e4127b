#include "holes/CamBuilder_VerticalPosition.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(VerticalPosition);
MERROW_FACTORY(VerticalPosition, (PARAM * param, int optionIndex, int valueIndex), (param, optionIndex, valueIndex));
MERROW_CLASS_SCHEMA(VerticalPosition, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
