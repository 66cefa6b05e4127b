/*
 * Registers DerivedBlankDefinition with its class record, a factory over part, param and list, and
 * its schema.
 */
#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DerivedBlankDefinition);
MERROW_FACTORY(DerivedBlankDefinition, (PART_part * part, PARAM* param, RING_header_s* list), (part, param, list));
MERROW_CLASS_SCHEMA(DerivedBlankDefinition, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
