#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ArcOutputTypeCiBuilder);
MERROW_FACTORY(ArcOutputTypeCiBuilder, (PARAM * param, std::vector<int>& validTypes, int defaultType),
               (param, validTypes, defaultType));
MERROW_CLASS_SCHEMA(ArcOutputTypeCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
