/*
 * Registers CustomizeSubopParameter: its class record, its factory from an operation and move
 * type, and its base schema.
 */
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"
#include "corvane/gmc_op.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CustomizeSubopParameter);
MERROW_FACTORY(CustomizeSubopParameter, (Cam::GmcOp * operation, int moveType), (operation, moveType));
MERROW_CLASS_SCHEMA(CustomizeSubopParameter, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
