/*
 * Registers SmartClearancePlane with SmartPlaneCompBuilder as its parent class and defines the
 * factory that forwards to InitCreate.
 */
#include "geometry/CamBuilder_SmartClearancePlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SmartClearancePlane);
MERROW_FACTORY(SmartClearancePlane, (PARAM * param, int index, tag_t oldPlane), (param, index, oldPlane));
MERROW_CLASS_SCHEMA(SmartClearancePlane, "VORN::CamBuilder::SmartPlaneCompBuilder");

} // namespace VORN::CamBuilder
