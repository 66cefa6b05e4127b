/*
 * Registers VazlMillingBuilder: the class record, a factory that takes a PARAM, and a schema tied
 * to PlanarOperationBuilder.
 */
#include "milling/CamBuilder_VazlMillingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(VazlMillingBuilder);
MERROW_FACTORY(VazlMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(VazlMillingBuilder, "VORN::CamBuilder::PlanarOperationBuilder");

} // namespace VORN::CamBuilder
