/*
 * Registers OperationTeaching with the object model, created for a part and with JAX_BUILDER as
 * its schema parent.
 */
#include "feature/CamBuilder_OperationTeaching.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OperationTeaching);
MERROW_FACTORY(OperationTeaching, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(OperationTeaching, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
