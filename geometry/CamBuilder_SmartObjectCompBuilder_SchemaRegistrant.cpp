#include "geometry/CamBuilder_SmartObjectCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SmartObjectCompBuilder);
MERROW_ROWS(SmartObjectCompBuilder, MERROW_ROW(paramObject, MERROW_ALLOWED("VORN::PARAM")), MERROW_ROW(smartObject),
            MERROW_ROW(paramIndex));
MERROW_CLASS_SCHEMA(SmartObjectCompBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
