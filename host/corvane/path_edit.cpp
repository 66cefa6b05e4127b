// Editing an operation's generated path: inserting, removing and copying events, making motions, link data,
// adjustments and recomputation, the save flag and the changed mark, and the CEVENTs of motion previews.
#include "corvane/motion_path.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

#include <map>
#include <new>

namespace OM = VORN::OM;

namespace {

// Shared by the whole file and reached through pathEditState(). The three vectors log calls in the
// order they came, while the maps hold flags in which a missing key has a meaning of its own:
// saved for saveFlags, unchanged for changed.
struct PathEditState {
    std::vector<HOST_LinkDataCall> linkData;
    std::vector<HOST_AdjustCall> adjustments;
    std::vector<tag_t> updates;
    std::map<tag_t, bool> saveFlags;  // by path; true unless cleared
    std::map<tag_t, bool> changed;    // by operation
    bool adjustMakesNew = false;
};

// Built on the first call and never destroyed, so it is usable during static initialisation and
// still there while other statics are torn down.
PathEditState& pathEditState()
{
    static auto* state = new PathEditState;
    return *state;
}

HOST_RESET_HOOK([] { pathEditState() = PathEditState{}; });

const char* const kPathEditFile = "path_edit";

// The event gets the path's part, if the path has one, but is not linked into the path; that is
// left to the caller.
PATH_motion_event* newMotionEvent(const PATH_entity* path)
{
    auto* e = static_cast<PATH_motion_event*>(OM::ObjectFactory::CreateObject(PATH_motion_event::ClassId, 1, nullptr));
    tag_t part = PART_ask_part_of_object(path->GetObjectTag());
    if (part != NULL_TAG)
        HOST_set_part_of_object(e->GetObjectTag(), part);
    return e;
}

// The new event takes the old one's place in its entity; the old one goes at the next update.
PATH_event* replaceInPlace(PATH_event* old)
{
    PATH_entity* entity = old->ask_entity();
    PATH_event* fresh = old->copy_event();
    fresh->m_data = old->m_data;
    fresh->SetPathData(old->GetPathData());
    if (entity) {
        // The old event is the anchor, so the fresh one must go in before the old one is taken
        // out. In A, old, B this gives A, old, fresh, B and then A, fresh, B.
        entity->insert_event_after(old, fresh);
        entity->remove_event(old);
    }
    // Deletion is only logged, so the old pointer stays usable after the return; UpdateSubop
    // counts on that.
    UPDATE_log_object_to_delete(old);
    return fresh;
}

bool isLinearType(int type) { return type >= 150 && type <= 155; }

// Brings back what the core computed for an event before a change of its data.
class PathEventDataUndo : public OM::UndoEntry {
public:
    PathEventDataUndo(tag_t event, PATH_event_data saved) : m_event(event), m_saved(saved) {}
    void Restore() override
    {
        OM::Object* o = TAG_ask_pointer_of_tag(m_event);
        if (auto* event = o ? dynamic_cast<PATH_event*>(o) : nullptr)
            event->m_data = m_saved;
    }

private:
    tag_t m_event;
    PATH_event_data m_saved;
};

} // namespace

// ---- placing events

void PATH_entity::insert_event_after(PATH_event* anchor, PATH_event* event)
{
    if (!event)
        ERROR_raise(kPathEditFile, __LINE__, PATH_ERROR_BAD_EVENT, "insert_event_after received no event.");
    if (anchor)
        check_own(anchor, "insert_event_after");
    // An event placed after itself already stands where it should; going on would unlink the
    // anchor and then link it to itself.
    if (event == anchor)
        return;
    if (event->m_entity != NULL_TAG)
        if (PATH_entity* owner = event->ask_entity())
            owner->unlink(event);
    // Has to be read after the unlink, since the event may have been the anchor's neighbour.
    // Moving C behind A in A, B, C finds B as next and gives A, C, B.
    PATH_event* next = anchor ? ask_next_event(anchor, 1) : ask_first_event();
    OM_set_tag(event, PATH_event::m_entityAttId, GetObjectTag());
    OM_set_tag(event, PATH_event::m_prevAttId, anchor ? anchor->GetObjectTag() : NULL_TAG);
    OM_set_tag(event, PATH_event::m_nextAttId, next ? next->GetObjectTag() : NULL_TAG);
    if (anchor)
        OM_set_tag(anchor, PATH_event::m_nextAttId, event->GetObjectTag());
    else
        OM_set_tag(this, m_firstAttId, event->GetObjectTag());
    // With no next event the new one is also the last. In an empty path with no anchor, both first
    // and last end up naming it.
    if (next)
        OM_set_tag(next, PATH_event::m_prevAttId, event->GetObjectTag());
    else
        OM_set_tag(this, m_lastAttId, event->GetObjectTag());
    OM_set_int(this, m_countAttId, m_count + 1);
}

void PATH_entity::remove_event(PATH_event* event)
{
    check_own(event, "remove_event");
    unlink(event);
}

// The copy carries the data and this path's part but is not placed in the path; a null event gives
// null.
PATH_event* PATH_entity::copy_event_in(const PATH_event* event) const
{
    if (!event)
        return nullptr;
    PATH_event* copy = event->copy_event();
    copy->m_data = event->m_data;
    tag_t part = PART_ask_part_of_object(GetObjectTag());
    if (part != NULL_TAG)
        HOST_set_part_of_object(copy->GetObjectTag(), part);
    return copy;
}

// Fills in a motion event and returns it unplaced, so the caller still has to insert it. The type
// is stored as given, without a range check.
PATH_event* PATH_entity::create_linear_event(int type, int feedIndex, const FEED_content_s& feed, double feedRatio,
                                              VORN::Math::Point3 point, VORN::Math::Vector3 axis)
{
    PATH_motion_event* e = newMotionEvent(this);
    PATH_event_data& d = e->m_data;
    d.type = type;
    d.feedIndex = feedIndex;
    d.feed = feed;
    d.feedRatio = feedRatio;
    d.motion = true;
    d.position = point;
    d.axis = axis;
    return e;
}

PATH_event* PATH_entity::create_circular_event(int type, int feedIndex, const FEED_content_s& feed, double feedRatio,
                                                VORN::Math::Point3 center, VORN::Math::Point3 end,
                                                VORN::Math::Vector3 arcAxis, VORN::Math::Vector3 toolAxis,
                                                double tolerance)
{
    // The arc's end point becomes the event's position, just as for a linear move; centre, arc
    // axis and tolerance are added on top.
    PATH_event* e = create_linear_event(type, feedIndex, feed, feedRatio, end, toolAxis);
    e->m_data.center = center;
    e->m_data.arcAxis = arcAxis;
    e->m_data.tolerance = tolerance;
    return e;
}

namespace {
// Shared by the circular and helical calls. An event of another path is refused and not logged.
// The extend flag and the point are only recorded; they do not alter the event's data.
bool adjustEvent(PATH_entity* path, PATH_event* event, bool helical, bool extend, VORN::Math::Point3 point,
                 PATH_event** newEvent)
{
    if (newEvent)
        *newEvent = nullptr;
    if (!event || event->m_entity != path->GetObjectTag())
        return false;
    // Logged before any replacement, so the entry names the event that was passed in, not its
    // successor.
    pathEditState().adjustments.push_back({event->GetObjectTag(), helical, extend, point});
    // Without a newEvent to report through, the event is kept even when adjustMakesNew is set, as
    // the caller could not learn of the new one.
    if (pathEditState().adjustMakesNew && newEvent)
        *newEvent = replaceInPlace(event);
    return true;
}
} // namespace

bool PATH_entity::AdjustCircularEvent(PATH_event* event, bool extend, VORN::Math::Point3 point, PATH_event** newEvent)
{
    return adjustEvent(this, event, false, extend, point, newEvent);
}

bool PATH_entity::AdjustHelicalEvent(PATH_event* event, bool extend, VORN::Math::Point3 point, PATH_event** newEvent)
{
    return adjustEvent(this, event, true, extend, point, newEvent);
}

// Logs each call, then swaps a motion event in a path for a fresh copy and returns that copy.
// Events that are no motion or have no entity give null but are logged all the same. After success
// the caller should go on with the returned event, since this one is due for deletion.
Cam::ISubop* PATH_event::UpdateSubop()
{
    pathEditState().updates.push_back(GetObjectTag());
    if (!m_data.motion || !ask_entity())
        return nullptr;
    Cam::ISubop* api = GetApiSubop();
    PATH_event* fresh = replaceInPlace(this);
    // The move that stands for the event now stands for its recomputation.
    if (api) {
        fresh->SetApiSubop(api);
        api->SetSourceSubop(fresh);
        SetApiSubop(nullptr);
    }
    return fresh;
}

// ---- link data and queries

void PATH_EVENT__create_linktd(PATH_entity*, PATH_event* event, double t, int, bool, bool* flag, void*)
{
    if (!event)
        return;
    pathEditState().linkData.push_back({event->GetObjectTag(), t});
    // m_data is assigned directly, so the old values have to be recorded by hand, and before
    // tvalue is overwritten.
    if (OM::UndoActive())
        OM::UndoRecord(new PathEventDataUndo(event->GetObjectTag(), event->m_data));
    event->m_data.tvalue = t;
    if (flag)
        *flag = true;
}

// True just for motion events of type 150 to 155; on false the outputs are left untouched. What
// motionType receives is the event's feed index.
bool PATH_3x_linear(PATH_event* event, VORN::Math::Point3* end, int* motionType)
{
    if (!event || !event->is_motion() || !isLinearType(event->ask_type()))
        return false;
    if (end)
        *end = event->data().position;
    if (motionType)
        *motionType = event->ask_feed_index();
    return true;
}

// ---- save flag and changed mark

void PATH_set_save_flag(tag_t path, bool save) { pathEditState().saveFlags[path] = save; }

bool PATH_ask_save_flag(tag_t path)
{
    auto it = pathEditState().saveFlags.find(path);
    // A path that was never given a flag counts as one to be saved.
    return it == pathEditState().saveFlags.end() || it->second;
}

// Nothing but the reset hook takes the mark away again.
void OPR_mark_path_changed(const OPR* operation)
{
    if (operation)
        pathEditState().changed[operation->GetObjectTag()] = true;
}

bool OPR_ask_path_changed(const OPR* operation)
{
    auto it = operation ? pathEditState().changed.find(operation->GetObjectTag()) : pathEditState().changed.end();
    return it != pathEditState().changed.end() && it->second;
}

// ---- CEVENTs

struct CEVENT_s {
    CEVENT_data data;
};

// Memory comes from CppMemory with the object built in place, so it must be given back through
// CEVENT_free and not with delete.
CEVENT CEVENT_create_event()
{
    void* memory = VORN::Memory::CppMemory::allocate(sizeof(CEVENT_s));
    return new (memory) CEVENT_s{};
}

// The pointer looks into the CEVENT itself and is valid until CEVENT_free.
const CEVENT_data* CEVENT_ask_const_data(CEVENT cevent) { return cevent ? &cevent->data : nullptr; }

void CEVENT_free(CEVENT cevent)
{
    if (!cevent)
        return;
    // Placement new calls for an explicit destructor call before the raw memory is released.
    cevent->~CEVENT_s();
    VORN::Memory::CppMemory::free(cevent);
}

// Copies the values, so later edits of the event do not show in the CEVENT. The event must belong
// to the path; on false the CEVENT is unchanged.
bool PATH_entity_event_to_cevent(PATH_entity* path, PATH_event* event, const FEED_content_s* feed, CEVENT cevent)
{
    if (!path || !event || !cevent || event->m_entity != path->GetObjectTag())
        return false;
    CEVENT_data& d = cevent->data;
    d.event = event->GetObjectTag();
    d.type = event->ask_type();
    // With no feed given, both members are set to zero, so nothing remains from an earlier
    // filling.
    d.feed = feed ? *feed : FEED_content_s{0, 0};
    d.position = event->data().position;
    d.axis = event->data().axis;
    d.motionType = event->ask_feed_index();
    for (int i = 0; i < 4; ++i)
        d.level[i] = event->data().levelPlane[i];
    return true;
}

// ---- test surface

std::vector<HOST_LinkDataCall> HOST_link_data_calls() { return pathEditState().linkData; }
std::vector<HOST_AdjustCall> HOST_adjust_calls() { return pathEditState().adjustments; }
void HOST_adjust_makes_new_event(bool makesNew) { pathEditState().adjustMakesNew = makesNew; }
std::vector<tag_t> HOST_updated_subops() { return pathEditState().updates; }
