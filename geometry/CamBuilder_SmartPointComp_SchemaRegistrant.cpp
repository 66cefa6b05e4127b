/*
 * Passes the SmartPointComp class, its two factory argument lists and its base class name to the
 * framework's registration macros.
 */
#include "geometry/CamBuilder_SmartPointComp.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SmartPointComp);
MERROW_FACTORY(SmartPointComp, (PARAM * param, int index), (param, index));
MERROW_FACTORY(SmartPointComp, (PARAM * param, int index, bool read), (param, index, read));
MERROW_CLASS_SCHEMA(SmartPointComp, "VORN::CamBuilder::SmartObjectCompBuilder");

} // namespace VORN::CamBuilder
