/*
 * Registers CutParameters as a child of CamBaseBuilder and defines its factory, which takes a
 * PARAM.
 */
#include "milling/CamBuilder_CutParameters.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutParameters);
MERROW_FACTORY(CutParameters, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CutParameters, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
