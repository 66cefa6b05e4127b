#include "turning/CamBuilder_SpunOutline.hpp"
#include "turning/CamBuilder_SpunOutlineSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SpunOutlineSet);
MERROW_FACTORY(SpunOutlineSet, (SpunOutline * owner, double startAngle, double increment, int number, unsigned point),
               (owner, startAngle, increment, number, point));
MERROW_CLASS_SCHEMA(SpunOutlineSet, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
