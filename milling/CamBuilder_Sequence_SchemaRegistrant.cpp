#include "milling/CamBuilder_Sequence.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Sequence);
MERROW_FACTORY(Sequence, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(Sequence, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
