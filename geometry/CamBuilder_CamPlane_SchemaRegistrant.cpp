#include "geometry/CamBuilder_CamPlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamPlane);
MERROW_CLASS_SCHEMA(CamPlane, "VORN::CamBuilder::CamCiBaseBuilder");

tag_t CamPlane::GetInitialPlaneTag() { MERROW_ABSTRACT(CamPlane, GetInitialPlaneTag, GetClassId()); }
void CamPlane::CommitPlaneTag(tag_t) { MERROW_ABSTRACT(CamPlane, CommitPlaneTag, GetClassId()); }

} // namespace VORN::CamBuilder
