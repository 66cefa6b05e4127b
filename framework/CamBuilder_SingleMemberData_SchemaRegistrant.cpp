#include "framework/CamBuilder_SingleMemberData.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SingleMemberData);
MERROW_ROWS(SingleMemberData, MERROW_ROW(associatedEntity), MERROW_ROW(materialSideStatus), MERROW_ROW(materialSide));
MERROW_FACTORY(SingleMemberData, (tag_t entity), (entity));
MERROW_CLASS_SCHEMA(SingleMemberData, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
