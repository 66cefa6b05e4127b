#pragma once
// The hand-over of wire-EDM boundary data to the CAM core; kept apart from the other geometry functions because
// it needs the wire boundary records.
#include "framework/CamBuilder_Export.hpp"

class PARAM;
class UICOMPJA_list;

namespace VORN::CamBuilder {

// Hands every wire-EDM boundary's custom data to the CAM core and commits the boundary builders.
MERROW_API void SetCustomBoundaryDataToCgapList(PARAM* param, UICOMPJA_list* boundaries);

} // namespace VORN::CamBuilder
