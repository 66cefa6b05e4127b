/*
 * Ties TabPointDataBuilder to a factory taking one PARAM and names CamBaseBuilder as its schema
 * parent.
 */
#include "wedm/CamBuilder_TabPointDataBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TabPointDataBuilder);
MERROW_FACTORY(TabPointDataBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TabPointDataBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
