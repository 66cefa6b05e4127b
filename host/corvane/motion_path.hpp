#pragma once
// Motion previews of the CAM core: CEVENTs made from path events, and the motion path they are appended to.
#include "corvane/feed.hpp"
#include "dostrel/om.hpp"
#include "wendal/math.hpp"

#include <vector>

class PATH_entity;
class PATH_event;

// What a CEVENT carries: the event it was made from, its type, the feed it was given, position and tool axis.
struct CEVENT_data {
    tag_t event = NULL_TAG;
    int type = 0;
    FEED_content_s feed{0, 0};
    VORN::Math::Point3 position{};
    VORN::Math::Vector3 axis{0, 0, 1};
};

// A CEVENT of the core, from the host heap (so one never freed shows in HOST_memory_outstanding).
struct CEVENT_s;
using CEVENT = CEVENT_s*;

HOST_API CEVENT CEVENT_create_event();
HOST_API const CEVENT_data* CEVENT_ask_const_data(CEVENT cevent);
HOST_API void CEVENT_free(CEVENT cevent);
// Fills the CEVENT from the event of the path, with the feed given; false (the CEVENT untouched) for an event of
// another path or none.
HOST_API bool PATH_entity_event_to_cevent(PATH_entity* path, PATH_event* event, const FEED_content_s* feed,
                                          CEVENT cevent);

namespace Cam {

// The motion a preview shows, built from CEVENT data.
class HOST_API IMotionPath {
public:
    virtual ~IMotionPath() = default;
    virtual void AppendData(const CEVENT_data& data) = 0;
};

// Test surface: a motion path that keeps what is appended, in order.
class HOST_API RecordingMotionPath : public IMotionPath {
public:
    void AppendData(const CEVENT_data& data) override { m_data.push_back(data); }
    const std::vector<CEVENT_data>& Data() const { return m_data; }

private:
    std::vector<CEVENT_data> m_data;
};

} // namespace Cam
