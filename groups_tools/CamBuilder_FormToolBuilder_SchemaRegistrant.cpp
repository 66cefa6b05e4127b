/*
 * Registers FormToolBuilder with the object system: its class record, its factory from a PARAM and
 * its schema under TurningToolBuilder.
 */
#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"
#include "groups_tools/CamBuilder_FormToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FormToolBuilder);
MERROW_FACTORY(FormToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FormToolBuilder, "VORN::CamBuilder::TurningToolBuilder");

} // namespace VORN::CamBuilder
