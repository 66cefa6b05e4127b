/*
 * Passes the SmartPlaneCompBuilder class, the argument lists of its three factory overloads and
 * the name of its base class to the framework's registration macros.
 */
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SmartPlaneCompBuilder);
MERROW_FACTORY(SmartPlaneCompBuilder, (PARAM * param, int index), (param, index));
MERROW_FACTORY(SmartPlaneCompBuilder, (PARAM * param, int index, bool read), (param, index, read));
MERROW_FACTORY(SmartPlaneCompBuilder, (PARAM * param, int index, tag_t oldPlane), (param, index, oldPlane));
MERROW_CLASS_SCHEMA(SmartPlaneCompBuilder, "VORN::CamBuilder::SmartObjectCompBuilder");

} // namespace VORN::CamBuilder
