#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ScopStepoverBuilder);
MERROW_FACTORY(ScopStepoverBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ScopStepoverBuilder, "VORN::CamBuilder::MillingStepoverBuilder");

} // namespace VORN::CamBuilder
