/*
 * Registers the class record, the factory that takes a PARAM, and the schema under
 * FeatureGeomBuilder.
 */
#include "legacy/NCFeatureGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NCFeatureGeomBuilder);
MERROW_FACTORY(NCFeatureGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(NCFeatureGeomBuilder, "VORN::CamBuilder::FeatureGeomBuilder");

} // namespace VORN::CamBuilder
