/*
 * Registers the milling cut parameters class, its PARAM factory and its schema under
 * CutParameters.
 */
#include "milling/CamBuilder_MillCutParameters.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillCutParameters);
MERROW_FACTORY(MillCutParameters, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillCutParameters, "VORN::CamBuilder::CutParameters");

} // namespace VORN::CamBuilder
