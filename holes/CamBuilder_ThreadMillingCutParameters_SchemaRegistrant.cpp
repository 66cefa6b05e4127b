/*
 * Registers ThreadMillingCutParameters; the schema parent is CutParameters, not the helical
 * template it derives from.
 */
#include "holes/CamBuilder_ThreadMillingCutParameters.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadMillingCutParameters);
MERROW_FACTORY(ThreadMillingCutParameters, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ThreadMillingCutParameters, "VORN::CamBuilder::CutParameters");

} // namespace VORN::CamBuilder
