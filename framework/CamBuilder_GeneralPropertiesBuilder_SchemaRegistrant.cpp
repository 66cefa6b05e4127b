/*
 * Registers GeneralPropertiesBuilder as a JAX_BUILDER class, with a factory taking the same part,
 * count and tags as InitCreate.
 */
#include "framework/CamBuilder_GeneralPropertiesBuilder.hpp"
#include "ferlow/select.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GeneralPropertiesBuilder);
MERROW_FACTORY(GeneralPropertiesBuilder, (PART_part * part, int count, const unsigned int* tags), (part, count, tags));
MERROW_CLASS_SCHEMA(GeneralPropertiesBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder

