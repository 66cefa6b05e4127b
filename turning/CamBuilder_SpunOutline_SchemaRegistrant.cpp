#include "turning/CamBuilder_SpunOutline.hpp"
#include "turning/CamBuilder_SpunOutlineSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SpunOutline);
MERROW_FACTORY(SpunOutline, (SpunOutlineGeom * geom, PARAM_turn_spun_outline_type_t method), (geom, method));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(SpunOutline, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
