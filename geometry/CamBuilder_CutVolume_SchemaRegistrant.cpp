/*
 * Registers CutVolume with one factory for each InitCreate overload: an empty seed, or features
 * with their stocks.
 */
#include "geometry/CamBuilder_CutVolume.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutVolume);
MERROW_FACTORY(CutVolume, (), ());
MERROW_FACTORY(CutVolume, (const std::vector<unsigned int>& features, double floorStock, double wallStock),
               (features, floorStock, wallStock));
MERROW_CLASS_SCHEMA(CutVolume, "VORN::CamBuilder::GeometrySeed");

} // namespace VORN::CamBuilder
