/*
 * Registers HoleBossSet under CamBaseBuilder and gives it two factories, one from a PARAM alone,
 * one that adds entities and a depth.
 */
#include "framework/CamBuilder_InferredDouble.hpp"
#include "holes/CamBuilder_HoleBossSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HoleBossSet);
MERROW_FACTORY(HoleBossSet, (PARAM * param), (param));
MERROW_FACTORY(HoleBossSet, (PARAM * param, const std::vector<tag_t>& entities, double depth),
               (param, entities, depth));
MERROW_CLASS_SCHEMA(HoleBossSet, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
