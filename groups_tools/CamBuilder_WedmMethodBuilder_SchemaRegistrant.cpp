/*
 * Registers the wire-EDM method builder: its class record, a factory taking a PARAM, and its
 * schema under MethodBuilder.
 */
#include "groups_tools/CamBuilder_WedmMethodBuilder.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmMethodBuilder);
MERROW_FACTORY(WedmMethodBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmMethodBuilder, "VORN::CamBuilder::MethodBuilder");

} // namespace VORN::CamBuilder
