#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InPathEventDataBuilder);
MERROW_ROWS(InPathEventDataBuilder, MERROW_ROW(distance), MERROW_ROW(paramObject, MERROW_ALLOWED("VORN::PARAM")),
            MERROW_ROW(udeSetBuilder, MERROW_ALLOWED("VORN::CamBuilder::UdeSet")), MERROW_ROW(pass),
            MERROW_ROW(method), MERROW_ROW(point), MERROW_ROW(udeSet), MERROW_ROW(status));
MERROW_FACTORY(InPathEventDataBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(InPathEventDataBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
