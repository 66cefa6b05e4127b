#include "milling/CamBuilder_FinishPassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FinishPassesBuilder);
MERROW_FACTORY(FinishPassesBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(FinishPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
