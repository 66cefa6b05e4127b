#include "milling/CamBuilder_Sequence.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Sequence);
MERROW_FACTORY(Sequence, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(Sequence, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
