/*
 * Registers MillVolumeGeomBuilder, its factory from a PARAM and its schema below MillGeomBuilder.
 */
#include "groups_tools/CamBuilder_MillVolumeGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillVolumeGeomBuilder);
MERROW_FACTORY(MillVolumeGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillVolumeGeomBuilder, "VORN::CamBuilder::MillGeomBuilder");

} // namespace VORN::CamBuilder
