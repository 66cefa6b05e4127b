/*
 * Registers the range class and gives it three ways of creation. The macro covers the one from
 * plain values; the other two are written out because each runs a different initializer on the new
 * object.
 */
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_RangeDefinition.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RangeDefinition);
MERROW_FACTORY(RangeDefinition, (CutLevel * level, double rangeDepth, double depthPerCut, unsigned int selectedObject),
               (level, rangeDepth, depthPerCut, selectedObject));

RangeDefinition* RangeDefinitionFactory::CreateFromNode(CutLevel* level, RING_node_s* node)
{
    // The initializer returns early on a null level and raises nothing.
    return merrow::glue::Build<RangeDefinition>(
        [&](RangeDefinition* object) { object->InitCreateFromNode(level, node); });
}

RangeDefinition* RangeDefinitionFactory::Duplicate(CutLevel* level, RangeDefinition* source)
{
    return merrow::glue::Build<RangeDefinition>(
        [&](RangeDefinition* object) { object->InitDuplicate(level, source); });
}

MERROW_CLASS_SCHEMA(RangeDefinition, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
