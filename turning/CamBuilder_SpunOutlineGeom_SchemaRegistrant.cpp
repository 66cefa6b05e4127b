#include "turning/CamBuilder_SpunOutlineGeom.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SpunOutlineGeom);
MERROW_FACTORY(SpunOutlineGeom, (PARAM * param, int paramIndex), (param, paramIndex));
MERROW_CLASS_SCHEMA(SpunOutlineGeom, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
