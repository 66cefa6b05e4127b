/*
 * Registers the lead in and lead out builder's class record, factory and schema under
 * ParamBuilder.
 */
#include "wedm/CamBuilder_WedmLeadInOutBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmLeadInOutBuilder);
MERROW_FACTORY(WedmLeadInOutBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmLeadInOutBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
