/*
 * Registers ProgramOrderGroupBuilder under NCGroupBuilder, with a factory that takes a single
 * PARAM.
 */
#include "groups_tools/CamBuilder_ProgramOrderGroupBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProgramOrderGroupBuilder);
MERROW_FACTORY(ProgramOrderGroupBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProgramOrderGroupBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
