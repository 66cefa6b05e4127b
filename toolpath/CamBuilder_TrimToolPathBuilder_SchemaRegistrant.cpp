/*
 * Registers TrimToolPathBuilder with the object manager: class record, factory from a
 * MethodicObject, and schema under CamBuilder.
 */
#include "toolpath/CamBuilder_TrimToolPathBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TrimToolPathBuilder);
MERROW_FACTORY(TrimToolPathBuilder, (OM::MethodicObject * data), (data));
MERROW_CLASS_SCHEMA(TrimToolPathBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
