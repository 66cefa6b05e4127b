#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

// Registered with the attributes built so far.
MERROW_CLASS_RECORD(FeedsBuilder);
MERROW_FACTORY(FeedsBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeedsBuilder, "VORN::CamBuilder::FeedsBaseBuilder");

} // namespace VORN::CamBuilder
