/*
 * Registers SubopContainer with the object manager: class record, factory from one path entity,
 * schema under MethodicObject.
 */
#include "corvane/path.hpp"
#include "motion/CamBuilder_SubopContainer.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SubopContainer);
MERROW_FACTORY(SubopContainer, (PATH_entity * path), (path));
MERROW_CLASS_SCHEMA(SubopContainer, "VORN::OM::MethodicObject");

} // namespace VORN::CamBuilder
