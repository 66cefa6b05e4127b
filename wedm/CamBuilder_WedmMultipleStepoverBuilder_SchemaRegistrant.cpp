/*
 * Registers the wire pass table's class record, factory and schema; its factory takes two indices
 * besides the PARAM.
 */
#include "wedm/CamBuilder_WedmMultipleStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmMultipleStepoverBuilder);
MERROW_FACTORY(WedmMultipleStepoverBuilder, (PARAM * param, int passesIndex, int disIndex),
               (param, passesIndex, disIndex));
MERROW_CLASS_SCHEMA(WedmMultipleStepoverBuilder, "VORN::CamBuilder::MultipleStepoverBuilder");

} // namespace VORN::CamBuilder
