/*
 * Registers DerivedBlankBlock with its class record, a factory over part, list and csys, and its
 * schema.
 */
#include "geometry/CamBuilder_DerivedBlankBlock.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DerivedBlankBlock);
MERROW_FACTORY(DerivedBlankBlock, (PART_part * part, RING_header_s* list, CSYS_s* csys), (part, list, csys));
MERROW_CLASS_SCHEMA(DerivedBlankBlock, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
