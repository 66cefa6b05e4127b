#pragma once
// The CAM core's sub-operation protocol: one node of an operation's sub-operation tree.
#include "corvane/feed.hpp"
#include "dostrel/host_export.hpp"

namespace Cam {

class HOST_API ISubop {
public:
    virtual ~ISubop() = default;
    // The node's own feed, value and unit; false (and the record untouched) for a node without one.
    virtual bool GetFeed(FEED_content_s* feed) const;
};

} // namespace Cam
