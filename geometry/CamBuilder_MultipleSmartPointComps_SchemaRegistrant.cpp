/*
 * Registers the class record and schema of MultipleSmartPointComps under SmartPointComp, and gives
 * each of its two InitCreate signatures a factory overload.
 */
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultipleSmartPointComps);
MERROW_FACTORY(MultipleSmartPointComps, (PARAM * param, int index), (param, index));
MERROW_FACTORY(MultipleSmartPointComps, (PARAM * param, int index, bool read), (param, index, read));
MERROW_CLASS_SCHEMA(MultipleSmartPointComps, "VORN::CamBuilder::SmartPointComp");

} // namespace VORN::CamBuilder
