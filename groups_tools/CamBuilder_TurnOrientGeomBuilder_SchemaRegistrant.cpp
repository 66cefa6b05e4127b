/*
 * Registers TurnOrientGeomBuilder under OrientGeomBuilder, with a factory that takes a PARAM; the
 * WCS header completes the type it owns.
 */
#include "groups_tools/CamBuilder_TurnOrientGeomBuilder.hpp"
#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnOrientGeomBuilder);
MERROW_FACTORY(TurnOrientGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnOrientGeomBuilder, "VORN::CamBuilder::OrientGeomBuilder");

} // namespace VORN::CamBuilder
