/*
 * Registers the wire-EDM feeds builder: its class record, a factory taking one PARAM, and its
 * schema under FeedsBaseBuilder.
 */
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeedsWedmBuilder);
MERROW_FACTORY(FeedsWedmBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeedsWedmBuilder, "VORN::CamBuilder::FeedsBaseBuilder");

} // namespace VORN::CamBuilder
