/*
 * Supplies the class record, PARAM factory and schema of MillMethodBuilder, with MethodBuilder as
 * parent; includes the owned builders' types.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_MillMethodBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillMethodBuilder);
MERROW_FACTORY(MillMethodBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillMethodBuilder, "VORN::CamBuilder::MethodBuilder");

} // namespace VORN::CamBuilder
