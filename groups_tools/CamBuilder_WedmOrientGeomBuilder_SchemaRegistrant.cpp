/*
 * Registers the wire-EDM orientation builder's class record, PARAM factory and schema under
 * OrientGeomBuilder.
 */
#include "groups_tools/CamBuilder_WedmOrientGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmOrientGeomBuilder);
MERROW_FACTORY(WedmOrientGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmOrientGeomBuilder, "VORN::CamBuilder::OrientGeomBuilder");

} // namespace VORN::CamBuilder
