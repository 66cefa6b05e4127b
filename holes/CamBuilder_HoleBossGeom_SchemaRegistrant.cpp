#include "holes/CamBuilder_HoleBossGeom.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HoleBossGeom);
MERROW_FACTORY(HoleBossGeom, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(HoleBossGeom, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
