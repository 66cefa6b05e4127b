#include "contouring/CamBuilder_BladeFinishGeom.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeFinishGeom);
MERROW_FACTORY(BladeFinishGeom, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(BladeFinishGeom, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
