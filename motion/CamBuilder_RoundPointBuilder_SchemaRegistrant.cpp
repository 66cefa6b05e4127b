/*
 * Registers RoundPointBuilder with the object manager: class record, factory from one PARAM,
 * schema under CamBaseBuilder.
 */
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RoundPointBuilder);
MERROW_FACTORY(RoundPointBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(RoundPointBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
