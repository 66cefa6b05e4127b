/*
 * Registers the status control builder under CamCiBaseBuilder, with a factory that takes the
 * PARAM.
 */
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmStatusControlCiBuilder);
MERROW_FACTORY(WedmStatusControlCiBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmStatusControlCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
