/*
 * Registers the class record and schema of ObjectsBuilder, without a factory.
 */
#include "framework/CamBuilder_ObjectsBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ObjectsBuilder);
MERROW_CLASS_SCHEMA(ObjectsBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
