// Buffered motion paths of the CAM core, CEVENT lists in pools, and the functors that carry events between them.
#include "corvane/motion_path.hpp"
#include "hambry/cmem.hpp"

#include <new>

namespace {

struct MotionBufferState {
    int made = 0;
    // Left out of the reset hook below, so the two counts can differ: a path made before a reset
    // still shows as alive after it although made is back at 0.
    int alive = 0; // not reset: a path still held counts itself out when released
    std::vector<std::vector<CEVENT_data>> displays;
};

MotionBufferState& motionBufferState()
{
    // Allocated on first use and never deleted, so a path released while the program exits can
    // still count itself out.
    static auto* state = new MotionBufferState;
    return *state;
}

HOST_RESET_HOOK([] {
    motionBufferState().made = 0;
    motionBufferState().displays.clear();
});

class MotionBufferPath : public Cam::IMotionPath {
public:
    MotionBufferPath()
    {
        ++motionBufferState().made;
        ++motionBufferState().alive;
    }
    ~MotionBufferPath() override { --motionBufferState().alive; }
    MotionBufferPath(const MotionBufferPath&) = delete;
    MotionBufferPath& operator=(const MotionBufferPath&) = delete;

    void AppendData(const CEVENT_data& data) override { m_events.push_back(data); }
    int Process(Cam::IMotionPathFtor& ftor) override
    {
        // With events A, B and C and an answer of 2 for B, C is not handed over and the result is
        // 2. An empty path answers 0 without calling the functor.
        for (const CEVENT_data& data : m_events)
            if (int answer = ftor(data))
                return answer;
        return 0;
    }
    int GetEventCount() const override { return static_cast<int>(m_events.size()); }
    // Copies the events held now, so later appends do not change what was recorded; a second call
    // adds a second entry.
    void Display() override { motionBufferState().displays.push_back(m_events); }
    // The path deletes itself, so the caller must not touch the pointer afterwards, and the object
    // has to come from new, as MakeBufferedPath makes it.
    void Release() override { delete this; }

private:
    std::vector<CEVENT_data> m_events;
};

// A pool's list: a growing array of events in the pool (the old array is left to the pool).
struct MotionBufferListEvent {
    CEVENT_data data;
};

} // namespace

// The first count entries of events are set and count never exceeds capacity; events stays null
// while capacity is 0.
struct CEVENT_list_s {
    CMEM_pool_s* pool;
    MotionBufferListEvent** events;
    int count;
    int capacity;
};

namespace Cam {

int IMotionPath::Process(IMotionPathFtor&) { return 0; }

int RecordingMotionPath::Process(IMotionPathFtor& ftor)
{
    for (const CEVENT_data& data : m_data)
        if (int answer = ftor(data))
            return answer;
    return 0;
}

IMotionPath* MotionPathFactory::MakeBufferedPath() { return new MotionBufferPath; }

int AppendPathToCeventList::operator()(const CEVENT_data& data)
{
    CEVENT_list_s* list = m_list;
    // The answer 1 ends a Process that drives this functor at its first event.
    if (!list || !m_pool)
        return 1;
    if (list->count == list->capacity) {
        // Capacity runs 16, 32, 64: the 17th event finds count and capacity both 16 and gets an
        // array of 32.
        int capacity = list->capacity ? 2 * list->capacity : 16;
        auto** grown = static_cast<MotionBufferListEvent**>(
            CMEM_private_alloc_in_pool(m_pool, sizeof(MotionBufferListEvent*) * static_cast<std::size_t>(capacity)));
        // Only the pointers move. The events stay where they are, so data handed out by
        // CEVENT_list_ask_nth survives growth.
        for (int i = 0; i < list->count; ++i)
            grown[i] = list->events[i];
        list->events = grown;
        list->capacity = capacity;
    }
    // Events and arrays come from the functor's pool, not from the one stored in the list, so that
    // pool must last as long as the list is read.
    void* memory = CMEM_private_alloc_in_pool(m_pool, sizeof(MotionBufferListEvent));
    list->events[list->count++] = new (memory) MotionBufferListEvent{data};
    return 0;
}

int KvaroTpSplitVisitorFtor::operator()(const CEVENT_data& data)
{
    if (!m_target)
        return 1;
    m_target->AppendData(data);
    return 0;
}

} // namespace Cam

CEVENT_list_t CEVENT_create_list_pool(CMEM_pool_s* pool)
{
    if (!pool)
        return nullptr;
    void* memory = CMEM_private_alloc_in_pool(pool, sizeof(CEVENT_list_s));
    // Count and capacity both start at 0, which makes the first append allocate the array.
    return new (memory) CEVENT_list_s{pool, nullptr, 0, 0};
}

int CEVENT_list_ask_count(CEVENT_list_t list) { return list ? list->count : 0; }

const CEVENT_data* CEVENT_list_ask_nth(CEVENT_list_t list, int index)
{
    return list && index >= 0 && index < list->count ? &list->events[index]->data : nullptr;
}

int HOST_buffered_paths_made() { return motionBufferState().made; }
int HOST_buffered_paths_alive() { return motionBufferState().alive; }
std::vector<std::vector<CEVENT_data>> HOST_motion_path_displays() { return motionBufferState().displays; }
