#include "holes/CamBuilder_HoleBossGeom.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HoleBossGeom);
MERROW_FACTORY(HoleBossGeom, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(HoleBossGeom, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
