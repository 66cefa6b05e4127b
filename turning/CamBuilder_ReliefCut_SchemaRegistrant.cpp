#include "turning/CamBuilder_ReliefCut.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ReliefCut);
MERROW_FACTORY(ReliefCut, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ReliefCut, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
