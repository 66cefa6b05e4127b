#include "milling/CamBuilder_ZAxisSmoothingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ZAxisSmoothingBuilder);
MERROW_FACTORY(ZAxisSmoothingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ZAxisSmoothingBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
