#include "contouring/CamBuilder_BladeEdge.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeEdge);
MERROW_FACTORY(BladeEdge, (PARAM * edge, BladeEdge::BladeEdgeContext context), (edge, context));
MERROW_CLASS_SCHEMA(BladeEdge, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
