#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OffsetDataBuilder);
MERROW_FACTORY(OffsetDataBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OffsetDataBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
