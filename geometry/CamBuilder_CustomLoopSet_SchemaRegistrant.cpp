/*
 * Gives CustomLoopSet its class record, its factory and its schema, with VORN::JAX_BASE_BUILDER as
 * the parent name.
 */
#include "geometry/CamBuilder_CustomLoopSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CustomLoopSet);
MERROW_FACTORY(CustomLoopSet, (PART_part * part, unsigned int face, unsigned int loop, bool ignored),
               (part, face, loop, ignored));
MERROW_CLASS_SCHEMA(CustomLoopSet, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
