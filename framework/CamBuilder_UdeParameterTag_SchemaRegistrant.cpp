/*
 * Registers the tag parameter under UdeParameter and defines both functions of its factory.
 */
#include "framework/CamBuilder_UdeParameterTag.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterTag);
MERROW_UDE_VALUE_FACTORIES(UdeParameterTag, tag_t);

MERROW_CLASS_SCHEMA(UdeParameterTag, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
