/*
 * Registers GenericTrackingBuilder: class record, factory from a CSO and a cutter value, and
 * schema under SolidTrackingBuilder.
 */
#include "corvane/cso.hpp"
#include "groups_tools/CamBuilder_GenericTrackingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GenericTrackingBuilder);
MERROW_FACTORY(GenericTrackingBuilder, (CSO * point, unsigned cutter), (point, cutter));
MERROW_CLASS_SCHEMA(GenericTrackingBuilder, "VORN::CamBuilder::SolidTrackingBuilder");

} // namespace VORN::CamBuilder
