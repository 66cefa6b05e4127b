/*
 * Registers SmartObjectCompBuilder under CamBaseBuilder, without a factory of its own.
 */
#include "geometry/CamBuilder_SmartObjectCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SmartObjectCompBuilder);
MERROW_CLASS_SCHEMA(SmartObjectCompBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
