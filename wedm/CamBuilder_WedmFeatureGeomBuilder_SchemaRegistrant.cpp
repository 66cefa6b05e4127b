/*
 * Registers the class record, factory and schema of the feature wire geometry; the schema's parent
 * name matches the base class each release compiles.
 */
#include "wedm/CamBuilder_WedmFeatureGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmFeatureGeomBuilder);
MERROW_FACTORY(WedmFeatureGeomBuilder, (PARAM * param), (param));
#if MERROW_OLDER_BUILD
MERROW_CLASS_SCHEMA(WedmFeatureGeomBuilder, "VORN::CamBuilder::ParamBuilder");
#else
MERROW_CLASS_SCHEMA(WedmFeatureGeomBuilder, "VORN::CamBuilder::WedmBasedGeomBuilder");
#endif

} // namespace VORN::CamBuilder
