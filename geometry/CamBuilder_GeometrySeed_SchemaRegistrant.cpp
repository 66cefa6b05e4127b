/*
 * Registers GeometrySeed under its builder base, without a factory.
 */
#include "geometry/CamBuilder_GeometrySeed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GeometrySeed);
MERROW_CLASS_SCHEMA(GeometrySeed, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
