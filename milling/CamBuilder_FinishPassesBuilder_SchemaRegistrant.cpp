#include "milling/CamBuilder_FinishPassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FinishPassesBuilder);
MERROW_FACTORY(FinishPassesBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FinishPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
