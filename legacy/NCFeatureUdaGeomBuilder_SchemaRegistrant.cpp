/*
 * Registers the class record, the factory that takes a PARAM, and the schema under
 * NCFeatureGeomBuilder.
 */
#include "legacy/NCFeatureUdaGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NCFeatureUdaGeomBuilder);
MERROW_FACTORY(NCFeatureUdaGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(NCFeatureUdaGeomBuilder, "VORN::CamBuilder::NCFeatureGeomBuilder");

} // namespace VORN::CamBuilder
