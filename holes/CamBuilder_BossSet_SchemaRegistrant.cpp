/*
 * Registers the boss set's class record, its schema under HoleBossSet, and a factory forwarding
 * geometry, entities, diameter, height and axis.
 */
#include "holes/CamBuilder_BossSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BossSet);
MERROW_FACTORY(BossSet,
               (HoleBossGeom * geometry, const std::vector<tag_t>& entities, double diameter, double height,
                tag_t toolAxis),
               (geometry, entities, diameter, height, toolAxis));
MERROW_CLASS_SCHEMA(BossSet, "VORN::CamBuilder::HoleBossSet");

} // namespace VORN::CamBuilder
