#pragma once
// What the tracking-point lists of the milling and turning tools share: the operations that use a point, and
// the names of points.
#include "dostrel/om.hpp"

#include <cstddef>

namespace VORN::CamBuilder {

// Queues every operation whose data refers to the point for update of its tracking point (item 1061).
void NotifyTrackpointUsers(tag_t point);

// The length of the longest start of text within max bytes that does not split a character.
std::size_t TrackpointNameCut(const char* text, std::size_t max);

// A name that ends in "_" and digits only (or in "_" alone): the length of the name before that "_", and the number
// after it (0 for none; it stops growing at INT_MAX). Else -1, and the length of the whole name.
int SplitTrackpointName(const char* name, std::size_t* baseLength);

} // namespace VORN::CamBuilder
