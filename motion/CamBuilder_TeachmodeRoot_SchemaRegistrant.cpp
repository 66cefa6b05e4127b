/*
 * Registers TeachmodeRoot with the object model; its factory takes path, operation and cutter, the
 * order TeachmodeTurning uses.
 */
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "motion/CamBuilder_TeachmodeRoot.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TeachmodeRoot);
MERROW_FACTORY(TeachmodeRoot, (PATH_entity * path, OPR* operation, CUTTER* cutter), (path, operation, cutter));
MERROW_CLASS_SCHEMA(TeachmodeRoot, "VORN::CamBuilder::SubopRootContainer");

} // namespace VORN::CamBuilder
