/*
 * Registers BlankIpwBuilder, its factory taking a PARAM, as a class derived from CamBaseBuilder.
 */
#include "geometry/CamBuilder_BlankIpwBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BlankIpwBuilder);
MERROW_FACTORY(BlankIpwBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(BlankIpwBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
