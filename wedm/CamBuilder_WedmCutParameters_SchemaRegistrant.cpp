/*
 * Registers WedmCutParameters under CutParameters, with the full types of the sub-builders its
 * attributes refer to included.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "wedm/CamBuilder_WedmCutParameters.hpp"
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmCutParameters);
MERROW_FACTORY(WedmCutParameters, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmCutParameters, "VORN::CamBuilder::CutParameters");

} // namespace VORN::CamBuilder
