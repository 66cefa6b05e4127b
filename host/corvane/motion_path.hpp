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
    // Motion events (type 100 in a CEVENT list): the motion type; level events (418): the cut level's plane, its
    // height fourth.
    int motionType = 0;
    double level[4] = {0, 0, 0, 0};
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

// What a motion path hands its events to, one by one; an answer other than 0 ends the processing.
class HOST_API IMotionPathFtor {
public:
    virtual ~IMotionPathFtor() = default;
    virtual int operator()(const CEVENT_data& data) = 0;
};

// The motion a preview shows, built from CEVENT data.
class HOST_API IMotionPath {
public:
    virtual ~IMotionPath() = default;
    virtual void AppendData(const CEVENT_data& data) = 0;
    // Hands every event to the functor in order; 0, or the first answer that is not 0.
    virtual int Process(IMotionPathFtor& ftor);
    virtual int GetEventCount() const { return 0; }
    virtual void Display() {}
    // Disposes of a motion path the core made (a buffered one); others stay their owner's.
    virtual void Release() {}
};

// Test surface: a motion path that keeps what is appended, in order.
class HOST_API RecordingMotionPath : public IMotionPath {
public:
    void AppendData(const CEVENT_data& data) override { m_data.push_back(data); }
    int Process(IMotionPathFtor& ftor) override;
    int GetEventCount() const override { return static_cast<int>(m_data.size()); }
    const std::vector<CEVENT_data>& Data() const { return m_data; }

private:
    std::vector<CEVENT_data> m_data;
};

} // namespace Cam

// ---- Buffered motion paths, CEVENT lists, and the functors that carry events between them.

// A list of CEVENTs in a pool; it and its events go with the pool.
struct CEVENT_list_s;
using CEVENT_list_t = CEVENT_list_s*;
struct CMEM_pool_s;
HOST_API CEVENT_list_t CEVENT_create_list_pool(CMEM_pool_s* pool);
HOST_API int CEVENT_list_ask_count(CEVENT_list_t list);
// Event i (from 0); null outside the list.
HOST_API const CEVENT_data* CEVENT_list_ask_nth(CEVENT_list_t list, int index);

namespace Cam {

class HOST_API MotionPathFactory {
public:
    // A motion path that keeps what is appended; Release deletes it.
    static IMotionPath* MakeBufferedPath();
};

// Appends each event handed to it to the list, as a CEVENT of the pool; answers 0.
class HOST_API AppendPathToCeventList : public IMotionPathFtor {
public:
    AppendPathToCeventList(CEVENT_list_t list, CMEM_pool_s* pool) : m_list(list), m_pool(pool) {}
    int operator()(const CEVENT_data& data) override;

private:
    CEVENT_list_t m_list;
    CMEM_pool_s* m_pool;
};

// Carries the events of one contour into the target motion path; answers 0 (nothing to carry into: 1).
class HOST_API KvaroTpSplitVisitorFtor : public IMotionPathFtor {
public:
    explicit KvaroTpSplitVisitorFtor(IMotionPath* target) : m_target(target) {}
    int operator()(const CEVENT_data& data) override;

private:
    IMotionPath* m_target;
};

} // namespace Cam

// Test surface: buffered paths made since the reset and those not yet released; the paths displayed, in order
// (each by the events it held then).
HOST_API int HOST_buffered_paths_made();
HOST_API int HOST_buffered_paths_alive();
HOST_API std::vector<std::vector<CEVENT_data>> HOST_motion_path_displays();
