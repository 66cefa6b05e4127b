/*
 * Ties ToolPath to its class record, its SubopRootContainer base and a factory taking path,
 * operation and cutter.
 */
#include "corvane/path.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolPath);
MERROW_FACTORY(ToolPath, (PATH_entity * path, OPR* operation, CUTTER* cutter), (path, operation, cutter));
MERROW_CLASS_SCHEMA(ToolPath, "VORN::CamBuilder::SubopRootContainer");

} // namespace VORN::CamBuilder
