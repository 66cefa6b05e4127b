/*
 * Registers the class record, the factory that takes a PARAM, and the schema under
 * NCFeatureGeomBuilder.
 */
#include "legacy/NCFeatureUdfGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NCFeatureUdfGeomBuilder);
MERROW_FACTORY(NCFeatureUdfGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(NCFeatureUdfGeomBuilder, "VORN::CamBuilder::NCFeatureGeomBuilder");

} // namespace VORN::CamBuilder
