#include "contouring/CamBuilder_DriveMode.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DriveMode);
MERROW_FACTORY(DriveMode, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DriveMode, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
