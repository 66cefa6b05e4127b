/*
 * Supplies the class record, the factory taking an operation and the schema of NcmHoleMachining
 * through the MERROW macros, with the schema naming NcmSubopBuilder as the parent class.
 */
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "holes/CamBuilder_NcmHoleMachining.hpp"
#include "holes/CamBuilder_NcmHoleMachiningEngRet.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmHoleMachining);
MERROW_FACTORY(NcmHoleMachining, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(NcmHoleMachining, "VORN::CamBuilder::NcmSubopBuilder");

} // namespace VORN::CamBuilder
