#include "turning/CamBuilder_NcmTurningBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmTurningBuilder);
MERROW_FACTORY(NcmTurningBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(NcmTurningBuilder, "VORN::CamBuilder::NcmSubopBuilder");

} // namespace VORN::CamBuilder
