#include "milling/CamBuilder_CutAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutAngle);
MERROW_FACTORY(CutAngle, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CutAngle, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
