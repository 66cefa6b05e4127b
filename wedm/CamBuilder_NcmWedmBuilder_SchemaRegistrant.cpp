/*
 * Gives NcmWedmBuilder its class record, a factory that takes one PARAM, and a schema that names
 * NcmSubopBuilder as the parent class.
 */
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmWedmBuilder);
MERROW_FACTORY(NcmWedmBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(NcmWedmBuilder, "VORN::CamBuilder::NcmSubopBuilder");

} // namespace VORN::CamBuilder
