#include "milling/CamBuilder_MultiplePassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiplePassesBuilder);
MERROW_FACTORY(MultiplePassesBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MultiplePassesBuilder, "VORN::CamBuilder::MultiplePassesBaseBuilder");

} // namespace VORN::CamBuilder
