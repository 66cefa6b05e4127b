#pragma once
// Free functions the geometry classes share: tests on selected tags, and the hand-over of wire-EDM boundary data
// to the CAM core.
#include "framework/CamBuilder_Export.hpp"

class PARAM;
class UICOMPJA_list;

namespace VORN::CamBuilder {

// Exported.

// True when the tag names a live smart collector.
MERROW_API bool GEOMETRY__IsCollectorTag(unsigned int tag);
// Hands every wire-EDM boundary's custom data to the CAM core and commits the boundary builders.
MERROW_API void SetCustomBoundaryDataToCgapList(PARAM* param, UICOMPJA_list* boundaries);

} // namespace VORN::CamBuilder
