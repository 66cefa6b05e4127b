/*
 * Registers the SurfaceRegions class with the object model: its record, its factory and its
 * schema.
 */
#include "ferlow/select.hpp"
#include "geometry/CamBuilder_SurfaceRegions.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SurfaceRegions);
MERROW_FACTORY(SurfaceRegions, (unsigned int feature), (feature));
MERROW_CLASS_SCHEMA(SurfaceRegions, "VORN::JAX_FEAT_BUILDER");

} // namespace VORN::CamBuilder
