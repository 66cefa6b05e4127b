/*
 * Registers MemberDataList's class record, its factory taking a collector, and its schema under
 * OM::TaggedObject.
 */
#include "framework/CamBuilder_MemberDataList.hpp"
#include "dostrel/tag_object_map.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MemberDataList);
MERROW_FACTORY(MemberDataList, (unsigned int collector), (collector));
MERROW_CLASS_SCHEMA(MemberDataList, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder
