#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishMachiningSequenceBuilder);
MERROW_FACTORY(TurnRoughFinishMachiningSequenceBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnRoughFinishMachiningSequenceBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
