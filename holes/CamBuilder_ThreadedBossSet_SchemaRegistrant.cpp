/*
 * Registers ThreadedBossSet under HoleBossSet and defines its factory.
 */
#include "holes/CamBuilder_ThreadedBossSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadedBossSet);
// The second list forwards the first by name, so both must keep InitCreate's order: major and
// minor diameter, for instance, are neighbouring doubles.
MERROW_FACTORY(ThreadedBossSet,
               (HoleBossGeom * geometry, const std::vector<tag_t>& entities, double diameter, double height,
                tag_t toolAxis, double majorDiameter, double minorDiameter, double length, const char* size,
                double pitch, int rotation, int form, const char* formUserDefined),
               (geometry, entities, diameter, height, toolAxis, majorDiameter, minorDiameter, length, size, pitch,
                rotation, form, formUserDefined));
MERROW_CLASS_SCHEMA(ThreadedBossSet, "VORN::CamBuilder::HoleBossSet");

} // namespace VORN::CamBuilder
