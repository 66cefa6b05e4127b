/*
 * Registers the gouge-check builder, its factory taking an object list, and its JAX_BASE_BUILDER
 * parent.
 */
#include "corvane/param.hpp"
#include "toolpath/CamBuilder_GougeCheckBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GougeCheckBuilder);
MERROW_FACTORY(GougeCheckBuilder, (PARAM * *objects, int count), (objects, count));
MERROW_CLASS_SCHEMA(GougeCheckBuilder, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
