/*
 * Registers OffsetDataBuilder under CamBaseBuilder and defines its factory, which builds from a
 * single PARAM, null included.
 */
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OffsetDataBuilder);
MERROW_FACTORY(OffsetDataBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OffsetDataBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
