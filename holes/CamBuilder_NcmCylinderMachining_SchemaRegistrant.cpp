/*
 * Registers NcmCylinderMachining under NcmHoleMachining and defines its factory, which takes the
 * operation's PARAM.
 */
#include "holes/CamBuilder_NcmCylinderMachining.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmCylinderMachining);
MERROW_FACTORY(NcmCylinderMachining, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(NcmCylinderMachining, "VORN::CamBuilder::NcmHoleMachining");

} // namespace VORN::CamBuilder
