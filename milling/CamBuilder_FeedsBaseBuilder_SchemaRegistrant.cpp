/*
 * Registers FeedsBaseBuilder's class record and names CamBaseBuilder in its schema.
 */
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeedsBaseBuilder);
MERROW_CLASS_SCHEMA(FeedsBaseBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
