/*
 * Registers ThreadedHoleSet with the object framework: its class record, its factory and its
 * schema entry, which names HoleBossSet as the parent.
 */
#include "holes/CamBuilder_ThreadedHoleSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadedHoleSet);
// The second list passes on the parameters of the first by name. Keep both in step: neighbours
// such as majorDiameter and minorDiameter share a type, so a swap would still compile.
MERROW_FACTORY(ThreadedHoleSet,
               (HoleBossGeom * geometry, const std::vector<tag_t>& entities, double tapDrillSize, double depth,
                tag_t toolAxis, double majorDiameter, double minorDiameter, double length, const char* size,
                const char* radialEngage, double pitch, int rotation, int form, const char* formUserDefined,
                const char* threadTableStandard, int depthLimit),
               (geometry, entities, tapDrillSize, depth, toolAxis, majorDiameter, minorDiameter, length, size,
                radialEngage, pitch, rotation, form, formUserDefined, threadTableStandard, depthLimit));
MERROW_CLASS_SCHEMA(ThreadedHoleSet, "VORN::CamBuilder::HoleBossSet");

} // namespace VORN::CamBuilder
