/*
 * Registers the member entry class with its record, schema and a factory taking the entity.
 */
#include "framework/CamBuilder_SingleMemberData.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SingleMemberData);
MERROW_FACTORY(SingleMemberData, (tag_t entity), (entity));
MERROW_CLASS_SCHEMA(SingleMemberData, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
