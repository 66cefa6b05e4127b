/*
 * Gives CamGeometry its class record, its factory taking owner, geometry index and custom options,
 * and its schema with its parent name.
 */
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamGeometry);
MERROW_FACTORY(CamGeometry, (ParamBuilder * owner, int paramIndex, int customOptions),
               (owner, paramIndex, customOptions));
MERROW_CLASS_SCHEMA(CamGeometry, "VORN::OM::MethodicObject");

} // namespace VORN::CamBuilder
