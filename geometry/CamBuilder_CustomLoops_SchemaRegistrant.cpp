/*
 * Class record, schema and part-taking factory of CustomLoops, the builder for inner face loops.
 */
#include "geometry/CamBuilder_CustomLoops.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CustomLoops);
MERROW_FACTORY(CustomLoops, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(CustomLoops, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
