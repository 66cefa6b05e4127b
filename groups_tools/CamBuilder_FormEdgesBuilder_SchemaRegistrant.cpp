#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FormEdgesBuilder);
MERROW_FACTORY(FormEdgesBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FormEdgesBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
