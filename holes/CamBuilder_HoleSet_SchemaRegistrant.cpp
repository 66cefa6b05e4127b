/*
 * Registers HoleSet under HoleBossSet and defines its factory, whose six arguments go on in the
 * order HoleSet::InitCreate takes them.
 */
#include "holes/CamBuilder_HoleSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HoleSet);
MERROW_FACTORY(HoleSet,
               (HoleBossGeom * geometry, const std::vector<tag_t>& entities, double diameter, double depth,
                tag_t toolAxis, int depthLimit),
               (geometry, entities, diameter, depth, toolAxis, depthLimit));
MERROW_CLASS_SCHEMA(HoleSet, "VORN::CamBuilder::HoleBossSet");

} // namespace VORN::CamBuilder
