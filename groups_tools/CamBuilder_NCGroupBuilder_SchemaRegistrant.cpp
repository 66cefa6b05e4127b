/*
 * Registers NCGroupBuilder with the object manager, giving ParamBuilder as the parent in its
 * schema.
 */
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NCGroupBuilder);
MERROW_FACTORY(NCGroupBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(NCGroupBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
