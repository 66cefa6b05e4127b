/*
 * Registers the probe tool builder under SolidToolBuilder, with a factory that takes one PARAM.
 */
#include "motion/CamBuilder_ProbeToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeToolBuilder);
MERROW_FACTORY(ProbeToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeToolBuilder, "VORN::CamBuilder::SolidToolBuilder");

} // namespace VORN::CamBuilder
