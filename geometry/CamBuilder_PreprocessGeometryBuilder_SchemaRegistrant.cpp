/*
 * Registers PreprocessGeometryBuilder with the object manager under VORN::JAX_BUILDER and defines
 * its factory's Create.
 */
#include "geometry/CamBuilder_PreprocessGeometryBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PreprocessGeometryBuilder);
MERROW_FACTORY(PreprocessGeometryBuilder, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(PreprocessGeometryBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
