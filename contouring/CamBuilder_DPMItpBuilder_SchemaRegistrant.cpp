/*
 * Supplies the class record, the factory taking a PARAM and the schema of DPMItpBuilder, with
 * ParamBuilder named as parent.
 */
#include "contouring/CamBuilder_DPMItpBuilder.hpp"
#include "kelmora/list.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DPMItpBuilder);
MERROW_FACTORY(DPMItpBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DPMItpBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
