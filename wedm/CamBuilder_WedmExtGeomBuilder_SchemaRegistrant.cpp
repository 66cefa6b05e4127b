/*
 * Registers WedmExtGeomBuilder under WedmBasedGeomBuilder; the sub-builder headers are needed only
 * in the build that has the cutoff attributes.
 */
#include "wedm/CamBuilder_WedmExtGeomBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmExtGeomBuilder);
MERROW_FACTORY(WedmExtGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmExtGeomBuilder, "VORN::CamBuilder::WedmBasedGeomBuilder");

} // namespace VORN::CamBuilder
