#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultipleStepoverBuilder);
MERROW_FACTORY(MultipleStepoverBuilder, (PARAM * param, int passesIndex, int disIndex), (param, passesIndex, disIndex));
MERROW_FACTORY(MultipleStepoverBuilder, (PARAM * param, int passesIndex, int disIndex, bool intentAvailable),
               (param, passesIndex, disIndex, intentAvailable));
MERROW_CLASS_SCHEMA(MultipleStepoverBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
