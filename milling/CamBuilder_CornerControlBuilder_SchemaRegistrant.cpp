#include "milling/CamBuilder_CornerControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CornerControlBuilder);
MERROW_FACTORY(CornerControlBuilder, (PARAM * param, void* parentBuilder), (param, parentBuilder));
MERROW_CLASS_SCHEMA(CornerControlBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
