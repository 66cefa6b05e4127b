#include "contouring/CamBuilder_BladeEdge.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeEdge);
MERROW_FACTORY(BladeEdge, (PARAM * edge, BladeEdge::BladeEdgeContext context), (edge, context));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(BladeEdge, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
