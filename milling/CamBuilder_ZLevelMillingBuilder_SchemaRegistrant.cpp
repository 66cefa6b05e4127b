/*
 * Registers ZLevelMillingBuilder: the class record, a factory that takes a PARAM, and a schema
 * that names its base class PlanarOperationBuilder.
 */
#include "milling/CamBuilder_ZLevelMillingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ZLevelMillingBuilder);
MERROW_FACTORY(ZLevelMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ZLevelMillingBuilder, "VORN::CamBuilder::PlanarOperationBuilder");

} // namespace VORN::CamBuilder
