#include "turning/CamBuilder_ReliefCut.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ReliefCut);
MERROW_FACTORY(ReliefCut, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ReliefCut, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
