/*
 * Ties TpeRangeSelectionBuilder to its class record, its CamBuilder base and a factory taking the
 * path owner.
 */
#include "corvane/path.hpp"
#include "toolpath/CamBuilder_TpeRangeSelectionBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TpeRangeSelectionBuilder);
MERROW_FACTORY(TpeRangeSelectionBuilder, (ISubopRootContainer * owner), (owner));
MERROW_CLASS_SCHEMA(TpeRangeSelectionBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
