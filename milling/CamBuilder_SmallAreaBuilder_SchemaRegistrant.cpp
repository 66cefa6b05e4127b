#include "milling/CamBuilder_SmallAreaBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SmallAreaBuilder);
MERROW_FACTORY(SmallAreaBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(SmallAreaBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
