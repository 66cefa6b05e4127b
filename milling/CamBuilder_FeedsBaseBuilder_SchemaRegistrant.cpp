#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeedsBaseBuilder);
MERROW_ROWS(FeedsBaseBuilder, MERROW_ROW(paramObject, MERROW_ALLOWED("VORN::PARAM")));
MERROW_CLASS_SCHEMA(FeedsBaseBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
