/*
 * Registers CamListBuilder with the object manager as a ParamBuilder class, together with its
 * factory.
 */
#include "framework/CamBuilder_CamListBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamListBuilder);
MERROW_FACTORY(CamListBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CamListBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
