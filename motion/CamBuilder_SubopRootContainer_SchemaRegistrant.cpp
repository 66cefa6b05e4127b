/*
 * Registers SubopRootContainer with the object manager. The factory arguments follow the order of
 * InitCreate, and the schema names TaggedObject as the parent.
 */
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "motion/CamBuilder_SubopRootContainer.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SubopRootContainer);
MERROW_FACTORY(SubopRootContainer, (OM::TaggedObject * root, OPR* operation, PATH_entity* path, CUTTER* cutter),
               (root, operation, path, cutter));
MERROW_CLASS_SCHEMA(SubopRootContainer, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
