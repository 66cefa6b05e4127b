/*
 * Registers NcmctPartMountingBuilder with the object system under VORN::JAX_BUILDER, with a
 * factory that takes a name.
 */
#include "corvane/ncmct.hpp"
#include "ferlow/select.hpp"
#include "toolpath/CamBuilder_NcmctPartMountingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmctPartMountingBuilder);
MERROW_FACTORY(NcmctPartMountingBuilder, (const char* name), (name));
MERROW_CLASS_SCHEMA(NcmctPartMountingBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
