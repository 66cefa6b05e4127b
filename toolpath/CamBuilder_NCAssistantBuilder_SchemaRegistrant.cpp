/*
 * Registers the builder's class record, its factory taking a part, and its schema under
 * JAX_BUILDER.
 */
#include "corvane/nca.hpp"
#include "ferlow/select.hpp"
#include "toolpath/CamBuilder_NCAssistantBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NCAssistantBuilder);
MERROW_FACTORY(NCAssistantBuilder, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(NCAssistantBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
