/*
 * Passes the SmartVectorCompBuilder class, both of its factory argument lists and the name of its
 * base class to the framework's registration macros.
 */
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SmartVectorCompBuilder);
MERROW_FACTORY(SmartVectorCompBuilder, (PARAM * param, int index), (param, index));
MERROW_FACTORY(SmartVectorCompBuilder, (PARAM * param, int index, bool read), (param, index, read));
MERROW_CLASS_SCHEMA(SmartVectorCompBuilder, "VORN::CamBuilder::SmartObjectCompBuilder");

} // namespace VORN::CamBuilder
