#include "turning/CamBuilder_SpunOutlineGeom.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SpunOutlineGeom);
MERROW_FACTORY(SpunOutlineGeom, (PARAM * param, int paramIndex), (param, paramIndex));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(SpunOutlineGeom, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
