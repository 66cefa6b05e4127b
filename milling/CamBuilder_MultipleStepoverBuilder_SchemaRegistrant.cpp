/*
 * Registers the stepover list builder and its two factories, one for each form of InitCreate: the
 * shorter leaves out the intent flag, the longer passes it on.
 */
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultipleStepoverBuilder);
MERROW_FACTORY(MultipleStepoverBuilder, (PARAM * param, int passesIndex, int disIndex), (param, passesIndex, disIndex));
MERROW_FACTORY(MultipleStepoverBuilder, (PARAM * param, int passesIndex, int disIndex, bool intentAvailable),
               (param, passesIndex, disIndex, intentAvailable));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MultipleStepoverBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
