/*
 * Registers Page with the object model under VORN::OM::TaggedObject and defines its factory, which
 * takes a container and a number.
 */
#include "motion/CamBuilder_ISubopRootContainer.hpp"
#include "toolpath/CamBuilder_Page.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Page);
MERROW_FACTORY(Page, (ISubopRootContainer * container, int number), (container, number));
MERROW_CLASS_SCHEMA(Page, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
