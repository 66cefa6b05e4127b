#include "milling/CamBuilder_MultiplePassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiplePassesBuilder);
MERROW_FACTORY(MultiplePassesBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MultiplePassesBuilder, "VORN::CamBuilder::MultiplePassesBaseBuilder");
#endif

} // namespace VORN::CamBuilder
