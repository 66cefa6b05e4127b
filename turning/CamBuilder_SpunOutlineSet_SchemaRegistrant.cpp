#include "turning/CamBuilder_SpunOutline.hpp"
#include "turning/CamBuilder_SpunOutlineSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SpunOutlineSet);
MERROW_FACTORY(SpunOutlineSet, (SpunOutline * owner, double startAngle, double increment, int number, unsigned point),
               (owner, startAngle, increment, number, point));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(SpunOutlineSet, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
