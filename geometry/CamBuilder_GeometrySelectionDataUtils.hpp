#pragma once
// Tests on selected tags shared by the geometry classes.

namespace VORN::CamBuilder {

// True when the tag names a live smart collector.
bool GEOMETRY__IsCollectorTag(unsigned int tag);

} // namespace VORN::CamBuilder
