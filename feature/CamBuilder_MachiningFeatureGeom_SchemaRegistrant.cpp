/*
 * Registers MachiningFeatureGeom with the object model, created for a part and with
 * GeometryCollection as its schema parent.
 */
#include "feature/CamBuilder_MachiningFeatureGeom.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MachiningFeatureGeom);
MERROW_FACTORY(MachiningFeatureGeom, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(MachiningFeatureGeom, "VORN::CamBuilder::GeometryCollection");

} // namespace VORN::CamBuilder
