/*
 * Registers GmcRoot under SubopRootContainer and defines its factory, which takes the path,
 * operation and cutter.
 */
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "motion/CamBuilder_GmcRoot.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GmcRoot);
MERROW_FACTORY(GmcRoot, (PATH_entity * path, OPR* operation, CUTTER* cutter), (path, operation, cutter));
MERROW_CLASS_SCHEMA(GmcRoot, "VORN::CamBuilder::SubopRootContainer");

} // namespace VORN::CamBuilder
