#pragma once
// Tests on selected tags shared by the geometry classes.
#include "framework/CamBuilder_Export.hpp"

namespace VORN::CamBuilder {

// True when the tag names a live smart collector.
MERROW_API bool GEOMETRY__IsCollectorTag(unsigned int tag);

} // namespace VORN::CamBuilder
