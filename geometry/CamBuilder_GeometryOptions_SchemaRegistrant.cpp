/*
 * Registers GeometryOptions with the object model, with a factory that takes the type and the
 * operation.
 */
#include "corvane/param.hpp"
#include "geometry/CamBuilder_GeometryOptions.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GeometryOptions);
MERROW_FACTORY(GeometryOptions, (ui_geom_type type, PARAM* param), (type, param));
MERROW_CLASS_SCHEMA(GeometryOptions, "VORN::OM::MethodicObject");

} // namespace VORN::CamBuilder
