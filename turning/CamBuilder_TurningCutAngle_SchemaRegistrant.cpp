#include "turning/CamBuilder_TurningCutAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurningCutAngle);
MERROW_FACTORY(TurningCutAngle, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurningCutAngle, "VORN::CamBuilder::CutAngle");

} // namespace VORN::CamBuilder
