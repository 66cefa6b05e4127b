// The generated path of an operation: its events as nodes of a sub-operation tree, their queries, the
// operation's table of feeds, and the test surface that makes such a path.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <map>
#include <memory>

namespace OM = VORN::OM;

namespace {

template <class T>
T* generatedOfTag(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), T::ClassId) ? static_cast<T*>(o) : nullptr;
}

// Feed values are made by CPARAM_feed_valueFactory::create, so the unique_ptr must hand them to
// its destroy instead of using delete.
struct FeedValueDelete {
    void operator()(CPARAM_feed_value* value) const { CPARAM_feed_valueFactory::destroy(value); }
};
using GeneratedFeedTable = std::array<std::unique_ptr<CPARAM_feed_value, FeedValueDelete>, OPR_FEED_COUNT>;

// What the queries below answer from when the answer is not held in the event or path itself. The
// feed tables own their values; OPR_ask_feed lends out plain pointers to them.
struct GeneratedPathState {
    std::map<tag_t, GeneratedFeedTable> feeds;  // by operation
    std::map<tag_t, VORN::Math::Vector3> axes;  // by path
    std::map<int, int> motionTypeIndex;         // the test's answers
    std::map<tag_t, bool> sharesPaths;          // by operation
    // Every radius passed to PATH_EVENT__ask_plunge, in call order.
    std::vector<double> plungeRadii;
};

GeneratedPathState& generatedPathState()
{
    static auto* state = new GeneratedPathState;
    return *state;
}

// Assigning an empty state also destroys all feed values, so pointers from OPR_ask_feed do not
// outlive a reset.
HOST_RESET_HOOK([] { generatedPathState() = GeneratedPathState{}; });

// Gives NULL_TAG when there is no object behind the sub-operation, which makes the setters below
// clear their attribute.
tag_t tagOfSubop(const Cam::ISubop* subop)
{
    OM::Object* o = Cam::ISubop::ObjectOf(subop);
    return o ? o->GetObjectTag() : NULL_TAG;
}

// Compares first, so setting the value that is already there writes nothing.
void setTagAttribute(PATH_event* event, const OM::AttributeId& att, tag_t value)
{
    if (OM_ask_tag(event, att) != value)
        OM_set_tag(event, att, value);
}

} // namespace

// ---- events as nodes

void PATH_event::DeleteSubop() { OM_delete_object(this); }

// The buffer must have room for PATH_NAME_BUFSIZE characters; a longer name is cut to fit and
// still ends in a zero.
void PATH_event::GetSubopName(char* name) const
{
    if (name)
        std::snprintf(name, PATH_NAME_BUFSIZE, "%s", m_data.subopName.c_str());
}

bool PATH_get_cut_level_plane(const PATH_event* event, double plane[4])
{
    if (!event || !plane)
        return false;
    for (int i = 0; i < 4; ++i)
        plane[i] = event->data().levelPlane[i];
    return true;
}

void* PATH_event::GetTlItem() const { return m_tlItem; }

void PATH_event::SetTlItem(void* item)
{
    if (m_tlItem != item)
        OM_set_pointer(this, m_tlItemAttId, item);
}

// The link is kept as a tag and looked up anew on each call, not held as a pointer.
Cam::ISubop* PATH_event::GetApiSubop() const { return Cam::ISubop::OfTag(m_apiSubop); }
void PATH_event::SetApiSubop(Cam::ISubop* subop) { setTagAttribute(this, m_apiSubopAttId, tagOfSubop(subop)); }
Cam::ISubop* PATH_event::GetSourceSubop() const { return Cam::ISubop::OfTag(m_sourceSubop); }
void PATH_event::SetSourceSubop(Cam::ISubop* subop) { setTagAttribute(this, m_sourceSubopAttId, tagOfSubop(subop)); }

Cam::IPathData* PATH_event::GetPathData() const
{
    // IPathData is reached from the object by a dynamic_cast, so an object of another kind gives
    // null, as an unset tag does.
    return m_pathData == NULL_TAG ? nullptr : dynamic_cast<Cam::IPathData*>(TAG_ask_pointer_of_tag(m_pathData));
}

void PATH_event::SetPathData(Cam::IPathData* data)
{
    // Only data that is also an OM::Object has a tag to store; anything else clears the link.
    OM::Object* o = data ? dynamic_cast<OM::Object*>(data) : nullptr;
    setTagAttribute(this, m_pathDataAttId, o ? o->GetObjectTag() : NULL_TAG);
}

// Refers to the event's own data, not a copy, and writes through it record no undo.
PATH_event_data& HOST_event_data(PATH_event* event) { return event->m_data; }

// ---- the path

PATH_event* PATH_entity::ask_motion_event(PATH_event* event, int direction) const
{
    if (!event || event->m_entity != GetObjectTag())
        return nullptr;
    if (direction == 0)
        return event->is_motion() ? event : nullptr;
    int step = direction > 0 ? 1 : -1;
    for (PATH_event* e = ask_next_event(event, step); e; e = ask_next_event(e, step))
        if (e->is_motion())
            return e;
    return nullptr;
}

// Needs an event of this path whose hasPosition is set. Either output may be null, and on false
// neither is written.
bool PATH_entity::ask_event_position(PATH_event* event, VORN::Math::Point3* point, VORN::Math::Vector3* axis) const
{
    if (!event || event->m_entity != GetObjectTag() || !event->data().hasPosition)
        return false;
    if (point)
        *point = event->data().position;
    if (axis)
        *axis = event->data().axis;
    return true;
}

// Leaves the axis as it was when none has been set for this path, so the caller should fill in a
// default first.
void PATH_entity::ask_tool_axis(VORN::Math::Vector3* axis) const
{
    auto it = generatedPathState().axes.find(GetObjectTag());
    if (axis && it != generatedPathState().axes.end())
        *axis = it->second;
}

void PATH_entity::set_state(int state)
{
    if (state != m_state)
        OM_set_int(this, m_stateAttId, state);
}

// ---- event queries

double PATH_EVENT__ask_tvalue(const PATH_event* event) { return event ? event->data().tvalue : 0; }
bool PATH_EVENT__ask_extendable(const PATH_event* event) { return event && event->data().extendable; }
int PATH_EVENT__ask_edited(const PATH_event* event) { return event ? event->data().edited : 0; }
bool PATH_EVENT__ask_plunge(const PATH_event* event, double radius)
{
    // Recorded before the event is looked at, so calls with a null event are logged too.
    generatedPathState().plungeRadii.push_back(radius);
    // The limit is inclusive and a negative one means never: with plungeRadius 5, a radius of 5 is
    // true and 4.9 is false.
    return event && event->data().plungeRadius >= 0 && radius >= event->data().plungeRadius;
}
bool PATH_EVENT__ask_spike(const PATH_event* event) { return event && event->data().spike; }

// ---- the operation's feeds

const CPARAM_feed_value* OPR_ask_feed(const OPR* operation, int index)
{
    if (!operation || index < 0 || index >= OPR_FEED_COUNT)
        return nullptr;
    auto it = generatedPathState().feeds.find(operation->GetObjectTag());
    return it == generatedPathState().feeds.end() ? nullptr : it->second[static_cast<std::size_t>(index)].get();
}

// An index set by the test wins and is returned unchecked. Otherwise a motion type from 0 up to
// OPR_FEED_COUNT - 1 is its own index, and any other gives -1, which OPR_ask_feed answers with
// null.
int PARAM_GetIndexFromMotionType(int motionType)
{
    auto it = generatedPathState().motionTypeIndex.find(motionType);
    if (it != generatedPathState().motionTypeIndex.end())
        return it->second;
    return motionType >= 0 && motionType < OPR_FEED_COUNT ? motionType : -1;
}

bool OPR_ask_shares_paths(const OPR* operation)
{
    if (!operation)
        return false;
    auto it = generatedPathState().sharesPaths.find(operation->GetObjectTag());
    return it != generatedPathState().sharesPaths.end() && it->second;
}

// ---- test surface

PATH_entity* HOST_create_tool_path(OPR* operation, const std::vector<int>& types)
{
    auto* path = static_cast<PATH_entity*>(OM::ObjectFactory::CreateObject(PATH_entity::ClassId, 1, nullptr));
    tag_t part = operation ? PART_ask_part_of_object_p(operation)->GetObjectTag() : CONTEXT_ask_work_part();
    if (part != NULL_TAG)
        HOST_set_part_of_object(path->GetObjectTag(), part);
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto* e = static_cast<PATH_motion_event*>(OM::ObjectFactory::CreateObject(PATH_motion_event::ClassId, 1, nullptr));
        if (part != NULL_TAG)
            HOST_set_part_of_object(e->GetObjectTag(), part);
        PATH_event_data& d = HOST_event_data(e);
        d.type = types[i];
        d.motion = types[i] >= 150 && types[i] <= 199;
        d.tvalue = 10.0 * static_cast<double>(i + 1);
        d.position = {static_cast<double>(i), 0, 0};
        if (d.motion)
            d.subopName = (types[i] <= 155 ? "GOTO/" : "CIRCLE/") + std::to_string(i) + ",0,0";
        path->append_event(e);
    }
    if (operation)
        HOST_set_path(operation, path->GetObjectTag());
    return path;
}

PATH_entity* HOST_create_tool_path(OPR* operation, int count, int type)
{
    // A negative count is turned into 0 before the cast, since -1 as a size_t would ask for an
    // enormous vector.
    return HOST_create_tool_path(operation, std::vector<int>(static_cast<std::size_t>(count > 0 ? count : 0), type));
}

void HOST_set_path_tool_axis(PATH_entity* path, VORN::Math::Vector3 axis)
{
    if (path)
        generatedPathState().axes[path->GetObjectTag()] = axis;
}

void HOST_set_operation_feed(const OPR* operation, int index, double value, int unit)
{
    if (!operation || index < 0 || index >= OPR_FEED_COUNT)
        return;
    // The subscript makes an empty table on an operation's first feed; reset then destroys the
    // value previously in the slot.
    generatedPathState().feeds[operation->GetObjectTag()][static_cast<std::size_t>(index)].reset(
        CPARAM_feed_valueFactory::create(value, unit, 0, value));
}

void HOST_clear_operation_feed(const OPR* operation, int index)
{
    if (!operation || index < 0 || index >= OPR_FEED_COUNT)
        return;
    // Uses find so that clearing does not create a table; the operation's other feeds stay.
    auto it = generatedPathState().feeds.find(operation->GetObjectTag());
    if (it != generatedPathState().feeds.end())
        it->second[static_cast<std::size_t>(index)].reset();
}

void HOST_set_motion_type_index(int motionType, int index) { generatedPathState().motionTypeIndex[motionType] = index; }

void HOST_set_shares_paths(const OPR* operation, bool shares)
{
    if (operation)
        generatedPathState().sharesPaths[operation->GetObjectTag()] = shares;
}

std::vector<double> HOST_plunge_radii() { return generatedPathState().plungeRadii; }
