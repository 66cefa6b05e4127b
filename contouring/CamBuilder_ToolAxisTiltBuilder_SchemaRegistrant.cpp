/*
 * Registers the tilt builder's class record, its factory from a PARAM and its schema.
 */
#include "contouring/CamBuilder_ToolAxisTiltBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisTiltBuilder);
MERROW_FACTORY(ToolAxisTiltBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ToolAxisTiltBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
