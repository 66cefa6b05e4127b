#include "geometry/CamBuilder_CamPlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamPlane);
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CamPlane, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

tag_t CamPlane::GetInitialPlaneTag() { MERROW_ABSTRACT(CamPlane, GetInitialPlaneTag, GetClassId()); }
void CamPlane::CommitPlaneTag(tag_t) { MERROW_ABSTRACT(CamPlane, CommitPlaneTag, GetClassId()); }

} // namespace VORN::CamBuilder
