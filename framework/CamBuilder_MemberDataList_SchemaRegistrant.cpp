#include "framework/CamBuilder_MemberDataList.hpp"
#include "dostrel/tag_object_map.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MemberDataList);
MERROW_ROWS(MemberDataList,
            MERROW_ROW(memberDataList, MERROW_ALLOWED("VORN::CamBuilder::SingleMemberData")),
            MERROW_ROW(memberDataMap, MERROW_ALLOWED("VORN::OM_tag_object_map")), MERROW_ROW(associatedSc));
MERROW_FACTORY(MemberDataList, (unsigned int collector), (collector));
MERROW_CLASS_SCHEMA(MemberDataList, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
