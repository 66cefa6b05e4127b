#include "geometry/CamBuilder_CamPlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamPlane);
MERROW_ROWS(CamPlane, MERROW_ROW(planeReferencers), MERROW_ROW(plane), MERROW_ROW(initialPlaneXform),
            MERROW_ROW(numPlaneReferencers), MERROW_ROW(wasXform), MERROW_ROW(modified));
MERROW_CLASS_SCHEMA(CamPlane, "VORN::CamBuilder::CamCiBaseBuilder");

tag_t CamPlane::GetInitialPlaneTag() { MERROW_ABSTRACT(CamPlane, GetInitialPlaneTag, GetClassId()); }
void CamPlane::CommitPlaneTag(tag_t) { MERROW_ABSTRACT(CamPlane, CommitPlaneTag, GetClassId()); }

} // namespace VORN::CamBuilder
