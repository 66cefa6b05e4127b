#include "framework/CamBuilder_UdeParameter.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameter);
MERROW_ROWS(UdeParameter, MERROW_ROW(parameterName), MERROW_ROW(parameterLabel), MERROW_ROW(parType),
            MERROW_ROW(optionalParameter), MERROW_ROW(active));
MERROW_CLASS_SCHEMA(UdeParameter, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
