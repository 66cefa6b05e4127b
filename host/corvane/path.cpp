/*
 * Keeps ordered lists of path events as tagged objects that point to each other by tag, and makes,
 * copies, moves and deletes those events. An entity holds the first and last tag and a count, and
 * each event holds its entity and both neighbours; append_event and unlink are where the code here
 * rewrites these links, so they must stay in step. Links and strings are mostly written through
 * the OM setters, while event parameters live in a plain vector and need their own undo entry and
 * reference notes. The factories look up a definition, build the event from it, and then fill in
 * its categories and parameters. The rest answers queries: names and labels of system events, and
 * which PARAM objects hold a tag.
 */
#include "path.hpp"
#include "corvane/param.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/post.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"

#include <cstdio>
#include <iterator>
#include <cstring>
#include <string_view>

namespace OM = VORN::OM;

// Rows and registrants take the address of each ClassId, because the number is still 0 when they
// are built during static initialisation.
int PATH_event::ClassId = 0;
int PATH_ude::ClassId = 0;
int PATH_marker::ClassId = 0;
int PATH_motion_event::ClassId = 0;
int PATH_entity::ClassId = 0;
int PATH_ud_entity::ClassId = 0;
OM::AttributeId PATH_event::m_nameAttId, PATH_event::m_entityAttId, PATH_event::m_prevAttId, PATH_event::m_nextAttId;
OM::AttributeId PATH_event::m_subopNextAttId, PATH_event::m_subopPrevAttId, PATH_event::m_subopLinksAttId,
    PATH_event::m_pathDataAttId, PATH_event::m_apiSubopAttId, PATH_event::m_sourceSubopAttId,
    PATH_event::m_tlItemAttId;
OM::AttributeId PATH_ude::m_labelAttId, PATH_ude::m_helpAttId, PATH_ude::m_helpLabelAttId;
OM::AttributeId PATH_entity::m_firstAttId, PATH_entity::m_lastAttId, PATH_entity::m_countAttId,
    PATH_entity::m_stateAttId;
OM::AttributeId PATH_ud_entity::m_kindAttId, PATH_ud_entity::m_flagAttId;

namespace {

const char* const kPathFile = "path";

// One row per attribute that the OM setters can write. m_data has no row, so code that copies an
// event has to carry it over itself. The number of rows is passed by hand at registration (11
// here) and must change with the table.
OM::ClassAttributeStruct g_eventRows[] = {
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_nameAttId, "m_name", HOST_OFFSET(PATH_event, m_name),
                OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_entityAttId, "m_entity", HOST_OFFSET(PATH_event, m_entity),
                OM::TypeTag, OM::FlagHostTag | OM::FlagLinkOnly),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_prevAttId, "m_prev", HOST_OFFSET(PATH_event, m_prev),
                OM::TypeTag, OM::FlagHostTag | OM::FlagLinkOnly),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_nextAttId, "m_next", HOST_OFFSET(PATH_event, m_next),
                OM::TypeTag, OM::FlagHostTag | OM::FlagLinkOnly),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_subopNextAttId, "m_subopNext",
                HOST_OFFSET(PATH_event, m_subopNext), OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_subopPrevAttId, "m_subopPrev",
                HOST_OFFSET(PATH_event, m_subopPrev), OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_subopLinksAttId, "m_subopLinks",
                HOST_OFFSET(PATH_event, m_subopLinks), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_pathDataAttId, "m_pathData", HOST_OFFSET(PATH_event, m_pathData),
                OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_apiSubopAttId, "m_apiSubop", HOST_OFFSET(PATH_event, m_apiSubop),
                OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_sourceSubopAttId, "m_sourceSubop",
                HOST_OFFSET(PATH_event, m_sourceSubop), OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&PATH_event::ClassId, &PATH_event::m_tlItemAttId, "m_tlItem", HOST_OFFSET(PATH_event, m_tlItem),
                OM::TypePointer, OM::FlagPlain),
};
// Only the three strings are attributes. m_system, m_categories and m_params have no rows, so
// whoever makes or copies an event assigns them directly, and parameter writes record their undo
// through PathUdeParamUndo.
OM::ClassAttributeStruct g_udeRows[] = {
    OM::HostRow(&PATH_ude::ClassId, &PATH_ude::m_labelAttId, "m_label", HOST_OFFSET(PATH_ude, m_label),
                OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&PATH_ude::ClassId, &PATH_ude::m_helpAttId, "m_help", HOST_OFFSET(PATH_ude, m_help), OM::TypeText,
                OM::FlagTextOrArray),
    OM::HostRow(&PATH_ude::ClassId, &PATH_ude::m_helpLabelAttId, "m_helpLabel", HOST_OFFSET(PATH_ude, m_helpLabel),
                OM::TypeText, OM::FlagTextOrArray),
};
OM::ClassAttributeStruct g_entityRows[] = {
    OM::HostRow(&PATH_entity::ClassId, &PATH_entity::m_firstAttId, "m_first", HOST_OFFSET(PATH_entity, m_first),
                OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&PATH_entity::ClassId, &PATH_entity::m_lastAttId, "m_last", HOST_OFFSET(PATH_entity, m_last),
                OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&PATH_entity::ClassId, &PATH_entity::m_countAttId, "m_count", HOST_OFFSET(PATH_entity, m_count),
                OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&PATH_entity::ClassId, &PATH_entity::m_stateAttId, "m_state", HOST_OFFSET(PATH_entity, m_state),
                OM::TypeInt, OM::FlagPlain),
};
OM::ClassAttributeStruct g_udEntityRows[] = {
    OM::HostRow(&PATH_ud_entity::ClassId, &PATH_ud_entity::m_kindAttId, "m_kind", HOST_OFFSET(PATH_ud_entity, m_kind),
                OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&PATH_ud_entity::ClassId, &PATH_ud_entity::m_flagAttId, "m_flag", HOST_OFFSET(PATH_ud_entity, m_flag),
                OM::TypeBool, OM::FlagPlain),
};

template <class T>
OM::ClassRegistrant* PathRegister(const char* name, const char* parent, OM::ClassAttributeStruct* rows, int count,
                              bool concrete)
{
    // The registrant is made with new and kept for the life of the process. It receives the
    // address of T::ClassId, not its value.
    return new OM::ClassRegistrant(name, 0, nullptr, &T::ClassId, 0, 4096, count, rows, parent, "VORN::PATH", 0,
                                   nullptr, 0, concrete ? OM::HostCreate<T> : nullptr,
                                   concrete ? OM::HostSizeOf<T> : nullptr, nullptr, nullptr);
}

// Abstract bases have no create callback: only their subclasses are made.
template <class T>
OM::ClassRegistrant* RegisterAbstract(const char* name, const char* parent, OM::ClassAttributeStruct* rows, int count)
{
    return new OM::ClassRegistrant(name, 0, nullptr, &T::ClassId, 0, 4096, count, rows, parent, "VORN::PATH", 0,
                                   nullptr, 0, nullptr, nullptr, nullptr, nullptr);
}

// Must stand below the row tables: objects in one source file are initialised from top to bottom,
// so the rows are filled before a registrant gets them. The last number is the length of the
// table, and a class without attributes of its own passes nullptr and 0.
OM::ClassRegistrant* const g_event = RegisterAbstract<PATH_event>("VORN::PATH_event", "VORN::OM::TaggedObject", g_eventRows, 11);
OM::ClassRegistrant* const g_ude = PathRegister<PATH_ude>("VORN::PATH_ude", "VORN::PATH_event", g_udeRows, 3, true);
OM::ClassRegistrant* const g_marker = PathRegister<PATH_marker>("VORN::PATH_marker", "VORN::PATH_event", nullptr, 0, true);
OM::ClassRegistrant* const g_motionEvent =
    PathRegister<PATH_motion_event>("VORN::PATH_motion_event", "VORN::PATH_event", nullptr, 0, true);
OM::ClassRegistrant* const g_entity = PathRegister<PATH_entity>("VORN::PATH_entity", "VORN::OM::TaggedObject", g_entityRows, 4, true);
OM::ClassRegistrant* const g_udEntity =
    PathRegister<PATH_ud_entity>("VORN::PATH_ud_entity", "VORN::PATH_entity", g_udEntityRows, 2, true);

// Turns a stored tag into a typed pointer. The result is null when the tag has no object or the
// object is of another class, so a link to a deleted event reads as the end of the list and
// callers have to test for null.
template <class T>
T* ofTag(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), T::ClassId) ? static_cast<T*>(o) : nullptr;
}

// Journal name of an entity or event: "E<tag>".
std::string entityName(tag_t tag)
{
    // The longest name, E4294967295, takes 11 characters and the terminator, so 16 bytes hold any
    // 32-bit tag.
    char name[16];
    std::snprintf(name, sizeof name, "E%u", tag);
    return name;
}

void pathRecord(const char* call, const OM::TaggedObject* object, const std::string& value)
{
    // The name is built only while the journal is on. A null object is recorded with an empty
    // name.
    if (HOST_journal_on())
        HOST_journal_record({call, object ? entityName(object->GetObjectTag()) : "", 0, -1, value});
}

// ---- system events

PATH_ude_param Param(const char* name, const char* label, char type, bool active = true)
{
    PATH_ude_param p;
    p.name = name;
    p.label = label;
    p.type = type;
    p.active = active;
    return p;
}

// Motion to or from a point: status, point, optional tool axis; Goto adds a feed.
MOM_POST_event_def Motion(const char* name, bool feed)
{
    // Every motion event begins with the same seven parameters, status at index 0, x y z at 1 to 3
    // and i j k at 4 to 6. The feed parameters are appended, so Goto has them at 7 to 9 and the
    // shared indices do not move. Callers address parameters by index, so the order matters.
    MOM_POST_event_def e;
    e.name = e.label = name;
    e.help = std::string("System event ") + name;
    e.helpLabel = name;
    PATH_ude_param status = Param("status", "Status", 'o');
    status.options = {"Active", "Inactive"};
    status.s = "Active";
    e.params = {status,           Param("x", "X", 'd'),         Param("y", "Y", 'd'),
                Param("z", "Z", 'd'), Param("i", "I", 'd', false), Param("j", "J", 'd'),
                Param("k", "K", 'd')};
    if (feed) {
        PATH_ude_param unit = Param("feed_unit", "Feed Unit", 'o');
        unit.options = {"MMPM", "MMPR"};
        unit.s = "MMPM";
        e.params.push_back(Param("feed_value", "Feed Value", 'd'));
        e.params.push_back(unit);
        e.params.push_back(Param("feed_on", "Output Feed", 'b'));
    }
    return e;
}

// kinds is a mask, so one event can be offered for several kinds: Goto has 1 + 2 + 4 + 8 = 15 and
// appears in each list, while From has 1 + 8 = 9 and appears for start and for all modes.
struct SystemEvent {
    std::string_view name; // of a literal, so data() is terminated
    const char* label;
    unsigned kinds; // bit 0 start, bit 1 end, bit 2 other, bit 3 all modes
};
// The order here is the order in which names are handed out, and PATH_ude_system_event_labels
// relies on it for its quick search. The name pointers given to callers point to these literals
// and stay valid for the whole run.
constexpr SystemEvent kSystemEvents[] = {
    {"From", "From", 1u | 8u},
    {"Goto", "Goto", 1u | 2u | 4u | 8u},
    {"GoHome", "GoHome", 2u | 8u},
    {"From_Marker", "From Marker", 1u},
    {"Start_Marker", "Start Marker", 1u},
    {"Approach_Marker", "Approach Marker", 1u},
    {"Tool_Change_Marker", "Tool Change Marker", 1u},
    {"Spindle_Marker", "Spindle Marker", 1u},
    {"Return_Marker", "Return Marker", 2u},
    {"GoHome_Marker", "GoHome Marker", 2u},
};

// Maps the caller's kind to its bit in SystemEvent::kinds: 3 gives 4, and -1 gives 8. An unknown
// kind gives 0, which matches no event, so nothing is added and no error is raised.
unsigned kindBit(int kind)
{
    switch (kind) {
    case 1:
        return 1u;
    case 2:
        return 2u;
    case 3:
        return 4u;
    case -1:
        return 8u;
    default:
        return 0u;
    }
}

// Only From, Goto and GoHome have a definition. The marker names of kSystemEvents are not found
// here, so from_def_file without a postprocessor raises for them; PATH_markerFactory makes markers
// from any name.
const MOM_POST_event_def* systemDefinition(const char* name)
{
    // Built at the first call and never destroyed, so the returned pointers stay valid until the
    // process ends.
    static const auto* defs = new std::vector<MOM_POST_event_def>{Motion("From", false), Motion("Goto", true),
                                                                  Motion("GoHome", false)};
    for (const MOM_POST_event_def& d : *defs)
        if (name && d.name == name)
            return &d;
    return nullptr;
}

// Sets only the four strings. The caller still has to give the event a part, its categories and
// its parameters, and must call udeNoteHeld once the parameters are in.
PATH_ude* makeUde(const MOM_POST_event_def& def)
{
    auto* e = static_cast<PATH_ude*>(OM::ObjectFactory::CreateObject(PATH_ude::ClassId, 1, nullptr));
    OM_set_string(e, PATH_event::m_nameAttId, def.name.c_str());
    OM_set_string(e, PATH_ude::m_labelAttId, def.label.c_str());
    OM_set_string(e, PATH_ude::m_helpAttId, def.help.c_str());
    OM_set_string(e, PATH_ude::m_helpLabelAttId, def.helpLabel.c_str());
    return e;
}

} // namespace

// ---- parameters and their undo

namespace {
// An event holds the objects its point and vector parameters name: the object manager counts it among their holders.
bool udeHolds(const OM::Object* event, tag_t tag)
{
    const auto* e = static_cast<const PATH_ude*>(event);
    for (int i = 0; i < e->ask_param_count(); ++i)
        if (e->ask_param_tag(i) == tag)
            return true;
    return false;
}
// Reports each object the parameters name as referenced by this event. It is needed after m_params
// is assigned as a whole, because such an assignment bypasses set_param_tag and its notes.
void udeNoteHeld(const OM::Object* event)
{
    const auto* e = static_cast<const PATH_ude*>(event);
    for (int i = 0; i < e->ask_param_count(); ++i)
        if (e->ask_param_tag(i) != NULL_TAG)
            OM::NoteStoredReference(event, e->ask_param_tag(i));
}
// The comma expression exists to run the registration during static initialisation; the stored
// true has no other use.
const bool g_udeHolder = (OM_add_tag_holder(&PATH_ude::ClassId, udeHolds, udeNoteHeld), true);
} // namespace

// Undo of one parameter write. It keeps a copy of the whole parameter, whichever field was
// written, and finds the event again by tag rather than by pointer, because the event may be gone
// when the undo runs.
class PathUdeParamUndo : public OM::UndoEntry {
public:
    PathUdeParamUndo(tag_t event, int index, PATH_ude_param saved)
        : m_event(event), m_index(index), m_saved(std::move(saved))
    {
    }
    void Restore() override
    {
        // Without the event, or with fewer parameters than at the time of the write, there is
        // nothing to restore and the entry does nothing.
        if (PATH_ude* e = ofTag<PATH_ude>(m_event); e && m_index < e->ask_param_count()) {
            // The same sequence as in set_param_tag: announce the change before the old tag is
            // overwritten, then note the restored one. Writing m_params directly avoids writable,
            // which would record a new undo entry and a journal line.
            OM::NoteHeldChanging(e);
            e->m_params[static_cast<std::size_t>(m_index)] = m_saved;
            if (m_saved.t != NULL_TAG)
                OM::NoteStoredReference(e, m_saved.t);
        }
    }

private:
    tag_t m_event;
    int m_index;
    PATH_ude_param m_saved;
};

const PATH_ude_param& PATH_ude::param(int i) const
{
    // Valid indices run from 0 to count - 1. Goto has 10 parameters, so 9 is accepted and 10
    // raises; an event without parameters, such as ProbeCycle, rejects 0 as well.
    if (i < 0 || i >= ask_param_count())
        OM::ThrowIndexOutOfRange(i, 0, ask_param_count());
    return m_params[static_cast<std::size_t>(i)];
}

// The single way to a parameter for the setters. The index is checked first, so a bad one leaves
// neither an undo entry nor a journal line, and the old value is saved before the caller gets the
// reference to write through. Every call counts as a write, so use param for reading.
PATH_ude_param& PATH_ude::writable(int i, const char* call)
{
    const PATH_ude_param& p = param(i);
    if (OM::UndoActive())
        OM::UndoRecord(new PathUdeParamUndo(GetObjectTag(), i, p));
    // The journal gets the parameter's index but not the new value, which is not known yet at this
    // point.
    if (HOST_journal_on())
        HOST_journal_record({call, entityName(GetObjectTag()), i, -1, ""});
    return m_params[static_cast<std::size_t>(i)];
}

VORN::UString PATH_ude::ask_option(int i, int j) const
{
    const PATH_ude_param& p = param(i);
    if (j < 0 || j >= static_cast<int>(p.options.size()))
        OM::ThrowIndexOutOfRange(j, 0, static_cast<int>(p.options.size()));
    return VORN::UString(p.options[static_cast<std::size_t>(j)]);
}

// The setters do not compare the field with the parameter's type: each writes its own field and
// leaves the others alone. A reader has to ask for the field that belongs to the type, for example
// i for both b and i.
void PATH_ude::set_param_active(int i, bool active) { writable(i, "set_param_active").active = active; }
void PATH_ude::set_param_int(int i, int value) { writable(i, "set_param_int").i = value; }
void PATH_ude::set_param_real(int i, double value) { writable(i, "set_param_real").d = value; }
void PATH_ude::set_param_string(int i, const char* value) { writable(i, "set_param_string").s = value ? value : ""; }
void PATH_ude::set_param_tag(int i, tag_t value)
{
    // Taken before writable runs, so the check sees the tag held now next to the new one. If the
    // check raises, nothing has been saved, journalled or changed.
    const tag_t held = param(i).t;
    corvane::CheckTagStored("set_param_tag", [&] { return entityName(GetObjectTag()); }, i, value, &held, 1);
    PATH_ude_param& p = writable(i, "set_param_tag");
    // Has to come before the assignment, while the parameter still holds the old tag. The new
    // reference is noted after it, and NULL_TAG is no reference.
    OM::NoteHeldChanging(this);
    p.t = value;
    if (value != NULL_TAG)
        OM::NoteStoredReference(this, value);
}

Cam::ISubop* PATH_event::GetNextSubop() const
{
    // The bit decides, not the tag: a set bit with NULL_TAG means that the chain ends here, even
    // if the entity has a further event. Without the bit the neighbour is looked up at each call
    // and so follows changes in the list.
    if (m_subopLinks & 1)
        return Cam::ISubop::OfTag(m_subopNext);
    PATH_entity* entity = ask_entity();
    return entity ? entity->ask_next_event(const_cast<PATH_event*>(this), 1) : nullptr;
}

Cam::ISubop* PATH_event::GetPreviousSubop() const
{
    if (m_subopLinks & 2)
        return Cam::ISubop::OfTag(m_subopPrev);
    PATH_entity* entity = ask_entity();
    return entity ? entity->ask_next_event(const_cast<PATH_event*>(this), -1) : nullptr;
}

namespace {
// A link to the event the entity places there anyway is no link of its own.
void setSubopLink(PATH_event* event, Cam::ISubop* node, tag_t beside, int bit, const OM::AttributeId& att)
{
    OM::Object* object = Cam::ISubop::ObjectOf(node);
    tag_t tag = object ? object->GetObjectTag() : NULL_TAG;
    bool own = !(event->m_entity != NULL_TAG && tag != NULL_TAG && tag == beside);
    // Only the bit of this side changes, so the link in the other direction survives. Both writes
    // are skipped when the value is already there, so setting the same link again changes no
    // attribute.
    int links = own ? (event->m_subopLinks | bit) : (event->m_subopLinks & ~bit);
    if (links != event->m_subopLinks)
        OM_set_int(event, PATH_event::m_subopLinksAttId, links);
    tag_t held = own ? tag : NULL_TAG;
    if (OM_ask_tag(event, att) != held)
        OM_set_tag(event, att, held);
}
} // namespace

void PATH_event::SetNextSubop(Cam::ISubop* next) { setSubopLink(this, next, m_next, 1, m_subopNextAttId); }

void PATH_event::SetPreviousSubop(Cam::ISubop* previous)
{
    setSubopLink(this, previous, m_prev, 2, m_subopPrevAttId);
}

void PATH_event::ask_event_categories(int* count, const CAM_machining_mode_t** categories) const
{
    if (count)
        *count = 0;
    if (categories)
        *categories = nullptr;
}

void PATH_ude::ask_event_categories(int* count, const CAM_machining_mode_t** categories) const
{
    if (count)
        *count = static_cast<int>(m_categories.size());
    // The array still belongs to the event and is valid only until its categories change or it is
    // deleted. An empty list gives a null pointer.
    if (categories)
        *categories = m_categories.empty() ? nullptr : m_categories.data();
}

void PATH_event::ask_event_name(char* buffer) const
{
    if (!buffer)
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_BAD_EVENT, "ask_event_name received no buffer.");
    // At most 132 characters are copied, and the next line terminates a name that was cut. strncpy
    // also fills the unused rest with zeros, so the buffer needs its full size even for a short
    // name.
    std::strncpy(buffer, name(), PATH_NAME_BUFSIZE - 1);
    buffer[PATH_NAME_BUFSIZE - 1] = '\0';
}

PATH_entity* PATH_event::ask_entity() const { return ofTag<PATH_entity>(m_entity); }

void PATH_event::cascade_destroy()
{
    // When the guard tests false the call ends before the journal or the entity's list is touched.
    OM::Destruction destruction(this);
    if (!destruction)
        return;
    // An entity on its way out takes its events itself; any other would keep a link to a dead event,
    // and the events after it would be out of its reach.
    if (PATH_entity* entity = ask_entity(); entity && !(entity->GetOmFlags() & OM::Object::FlagDestroying)) {
        pathRecord("delete_events", entity, name());
        entity->unlink(this);
    }
    // Comes last because unlink still reads and writes the attributes of this event.
    destruction.Complete();
}

PATH_event* PATH_ude::copy_event() const
{
    // The strings go through a temporary definition so that makeUde can set them as attributes;
    // the members without attributes are then assigned one by one. The copy joins the part of the
    // source but no entity, and the caller appends it where it is wanted.
    MOM_POST_event_def def;
    def.name = name();
    def.label = m_label ? m_label : "";
    def.help = ask_event_help();
    def.helpLabel = ask_event_help_label();
    PATH_ude* e = makeUde(def);
    e->m_system = m_system;
    e->m_categories = m_categories;
    e->m_params = m_params;
    udeNoteHeld(e);
    HOST_set_part_of_object(e->GetObjectTag(), PART_ask_part_of_object_p(this)->GetObjectTag());
    return e;
}

PATH_event* PATH_motion_event::copy_event() const
{
    auto* m = static_cast<PATH_motion_event*>(OM::ObjectFactory::CreateObject(PATH_motion_event::ClassId, 1, nullptr));
    OM_set_string(m, PATH_event::m_nameAttId, name());
    // m_data is not an attribute, so it has to be assigned separately or the copy would have the
    // default position, type and feed.
    m->m_data = m_data;
    HOST_set_part_of_object(m->GetObjectTag(), PART_ask_part_of_object_p(this)->GetObjectTag());
    return m;
}

PATH_event* PATH_marker::copy_event() const
{
    auto* m = static_cast<PATH_marker*>(OM::ObjectFactory::CreateObject(PATH_marker::ClassId, 1, nullptr));
    OM_set_string(m, PATH_event::m_nameAttId, name());
    HOST_set_part_of_object(m->GetObjectTag(), PART_ask_part_of_object_p(this)->GetObjectTag());
    return m;
}

// ---- entities

void PATH_entity::check_own(const PATH_event* event, const char* call) const
{
    // Fails for a null event as well as for one of another entity. Callers run it before they
    // change anything.
    if (!event || event->m_entity != GetObjectTag())
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_BAD_EVENT, "%s: the event is not one of entity %u.", call,
                    GetObjectTag());
}

PATH_event* PATH_entity::ask_first_event() const { return ofTag<PATH_event>(m_first); }
PATH_event* PATH_entity::ask_last_event() const { return ofTag<PATH_event>(m_last); }

// Only the starting event is checked, and the walk then trusts the links. In a list A B C, 2 steps
// from A give C, 2 from B give null, -1 from A gives null, and 0 gives the event itself.
PATH_event* PATH_entity::ask_next_event(PATH_event* event, int step) const
{
    check_own(event, "ask_next_event");
    for (; event && step > 0; --step)
        event = ofTag<PATH_event>(event->m_next);
    for (; event && step < 0; ++step)
        event = ofTag<PATH_event>(event->m_prev);
    return event;
}

// Closes the gap around e and clears its links; the caller makes sure that e is in this entity. In
// A B C, taking out B joins A and C and the count goes from 3 to 2. With no neighbour on a side
// the entity's own first or last tag is moved instead, so removing the only event sets both to
// NULL_TAG.
void PATH_entity::unlink(PATH_event* e)
{
    // Both neighbours are fetched before anything is written, because the links of e are cleared
    // below.
    PATH_event* prev = ofTag<PATH_event>(e->m_prev);
    PATH_event* next = ofTag<PATH_event>(e->m_next);
    if (prev)
        OM_set_tag(prev, PATH_event::m_nextAttId, next ? next->GetObjectTag() : NULL_TAG);
    else
        OM_set_tag(this, m_firstAttId, next ? next->GetObjectTag() : NULL_TAG);
    if (next)
        OM_set_tag(next, PATH_event::m_prevAttId, prev ? prev->GetObjectTag() : NULL_TAG);
    else
        OM_set_tag(this, m_lastAttId, prev ? prev->GetObjectTag() : NULL_TAG);
    OM_set_tag(e, PATH_event::m_entityAttId, NULL_TAG);
    OM_set_tag(e, PATH_event::m_prevAttId, NULL_TAG);
    OM_set_tag(e, PATH_event::m_nextAttId, NULL_TAG);
    // Out of the entity, the event is out of the tree it stood in.
    if (e->m_subopLinks != 0)
        OM_set_int(e, PATH_event::m_subopLinksAttId, 0);
    OM_set_int(this, m_countAttId, m_count - 1);
}

namespace {
// The events first .. last of an entity in order; last must follow first.
std::vector<PATH_event*> range(const PATH_entity* entity, PATH_event* first, PATH_event* last, const char* call)
{
    std::vector<PATH_event*> events;
    for (PATH_event* e = first; e; e = ofTag<PATH_event>(e->m_next)) {
        events.push_back(e);
        if (e == last)
            return events;
    }
    ERROR_raise(kPathFile, __LINE__, PATH_ERROR_BAD_EVENT, "%s: the last event does not follow the first in entity %u.",
                call, entity->GetObjectTag());
}
} // namespace

void PATH_entity::delete_events(PATH_event* first, PATH_event* last)
{
    check_own(first, "delete_events");
    check_own(last, "delete_events");
    for (PATH_event* e : range(this, first, last, "delete_events")) {
        pathRecord("delete_events", this, e->name());
        // Unlinking first leaves the event without an entity, so its cascade_destroy finds no list
        // to repair and does not journal the deletion a second time.
        unlink(e);
        OM_delete_object(e);
    }
}

void PATH_entity::detach_events(PATH_event* first, PATH_event* last)
{
    check_own(first, "detach_events");
    check_own(last, "detach_events");
    // The events live on without an entity, and the caller now has to append or delete them.
    // Nothing is journalled here, unlike in delete_events.
    for (PATH_event* e : range(this, first, last, "detach_events"))
        unlink(e);
}

void PATH_entity::append_event(PATH_event* event)
{
    if (!event)
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_BAD_EVENT, "append_event received no event.");
    // Also covers an event already in this entity, which simply moves to the end: appending A to A
    // B C gives B C A with the count back at 3. If the former owner no longer exists, the old
    // links are just overwritten below.
    if (event->m_entity != NULL_TAG)
        if (PATH_entity* owner = event->ask_entity())
            owner->unlink(event);
    // Has to be read after the unlink above. If the event was itself the last one, an earlier read
    // would link it to itself.
    PATH_event* last = ask_last_event();
    OM_set_tag(event, PATH_event::m_entityAttId, GetObjectTag());
    OM_set_tag(event, PATH_event::m_prevAttId, last ? last->GetObjectTag() : NULL_TAG);
    OM_set_tag(event, PATH_event::m_nextAttId, NULL_TAG);
    if (last)
        OM_set_tag(last, PATH_event::m_nextAttId, event->GetObjectTag());
    else
        OM_set_tag(this, m_firstAttId, event->GetObjectTag());
    OM_set_tag(this, m_lastAttId, event->GetObjectTag());
    OM_set_int(this, m_countAttId, m_count + 1);
    pathRecord("append_event", this, event->name());
}

PATH_entity* PATH_entity::copy_entity() const
{
    // GetClassId gives the class of the actual object, so a PATH_ud_entity is copied as one.
    // PATH_ud_entity::copy_entity depends on this for its cast.
    auto* copy = static_cast<PATH_entity*>(OM::ObjectFactory::CreateObject(GetClassId(), 1, nullptr));
    HOST_set_part_of_object(copy->GetObjectTag(), PART_ask_part_of_object_p(this)->GetObjectTag());
    // Each event makes its own copy through the virtual copy_event, and appending in list order
    // keeps the sequence and builds up the count.
    for (PATH_event* e = ask_first_event(); e; e = ofTag<PATH_event>(e->m_next))
        copy->append_event(e->copy_event());
    return copy;
}

PATH_entity* PATH_ud_entity::copy_entity() const
{
    auto* copy = static_cast<PATH_ud_entity*>(PATH_entity::copy_entity());
    OM_set_int(copy, m_kindAttId, m_kind);
    OM_set_logical(copy, m_flagAttId, m_flag);
    return copy;
}

void PATH_entity::cascade_destroy()
{
    OM::Destruction destruction(this);
    if (!destruction)
        return;
    pathRecord("delete_entity", this, "");
    std::vector<PATH_event*> events;
    // The list is gathered first because the links cannot be followed once an event is deleted.
    // The events see that their entity is being destroyed and do not unlink themselves from it.
    for (PATH_event* e = ask_first_event(); e; e = ofTag<PATH_event>(e->m_next))
        events.push_back(e);
    for (PATH_event* e : events)
        OM_delete_object(e);
    destruction.Complete();
}

// ---- factories

PATH_ud_entity* PATH_ud_entityFactory::object(tag_t part, int kind, bool flag)
{
    auto* e = static_cast<PATH_ud_entity*>(OM::ObjectFactory::CreateObject(PATH_ud_entity::ClassId, 1, nullptr));
    e->m_kind = kind;
    e->m_flag = flag;
    // NULL_TAG leaves the assignment of a part out.
    if (part != NULL_TAG)
        HOST_set_part_of_object(e->GetObjectTag(), part);
    pathRecord("PATH_ud_entityFactory::object", e, std::to_string(kind));
    return e;
}

namespace {
// The event is already in the entity's list when this returns, though still without categories and
// parameters, which the caller must add.
PATH_ude* attach(PATH_entity* entity, const MOM_POST_event_def& def)
{
    PATH_ude* e = makeUde(def);
    HOST_set_part_of_object(e->GetObjectTag(), PART_ask_part_of_object_p(entity)->GetObjectTag());
    entity->append_event(e);
    return e;
}
} // namespace

PATH_ude* PATH_udeFactory::from_def_file(PATH_entity* entity, MOM_POST* post, const char* name)
{
    if (!entity)
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_BAD_EVENT, "from_def_file received no entity.");
    // The definition is looked up before anything is made, so an unknown name raises with the
    // entity unchanged.
    const MOM_POST_event_def* def = post ? post->find(name) : systemDefinition(name);
    if (!def)
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_NOT_DEFINED, "Event %s is not defined.", name ? name : "");
    PATH_ude* e = attach(entity, *def);
    // Events from the built-in definitions count as system events, which makes is_mode_independent
    // true. Those from a postprocessor stay subject to their categories.
    e->m_system = post == nullptr;
    e->m_categories = def->categories;
    // This is a copy, so later set_param calls change the event and not the shared definition.
    e->m_params = def->params;
    udeNoteHeld(e);
    return e;
}

PATH_marker* PATH_markerFactory::object(PATH_entity* entity, const char* name)
{
    if (!entity)
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_BAD_EVENT, "PATH_markerFactory::object received no entity.");
    auto* m = static_cast<PATH_marker*>(OM::ObjectFactory::CreateObject(PATH_marker::ClassId, 1, nullptr));
    OM_set_string(m, PATH_event::m_nameAttId, name ? name : "");
    HOST_set_part_of_object(m->GetObjectTag(), PART_ask_part_of_object_p(entity)->GetObjectTag());
    entity->append_event(m);
    return m;
}

PATH_ude* HOST_create_event(PATH_entity* entity, const MOM_POST_event_def& def)
{
    // m_system keeps its default of false, so the event is tested by its categories. Everything is
    // copied, and def need not outlive the call.
    PATH_ude* e = attach(entity, def);
    e->m_categories = def.categories;
    e->m_params = def.params;
    udeNoteHeld(e);
    return e;
}

// ---- system event names and labels

void PATH_ude_system_event_names(CMEM_pool_s* pool, int kind, int* count, const char*** names)
{
    if (!count || !names)
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_BAD_EVENT, "PATH_ude_system_event_names received no arrays.");
    // Kind 2, for example, adds four names: Goto, GoHome, Return_Marker and GoHome_Marker. With 2
    // names already in the array it is made with 2 + 4 + 1 = 7 slots and the count returns 6.
    unsigned bit = kindBit(kind);
    int added = 0;
    for (const SystemEvent& s : kSystemEvents)
        added += (s.kinds & bit) ? 1 : 0;
    int old = *count;
    // The counting pass comes first because the array is allocated once at its final size. The
    // spare slot keeps the request above zero bytes when there are no names at all. The earlier
    // array is only read, not released.
    auto** grown = static_cast<const char**>(
        CMEM_private_alloc_in_pool(pool, sizeof(const char*) * static_cast<std::size_t>(old + added + 1)));
    for (int i = 0; i < old; ++i)
        grown[i] = (*names)[i];
    int n = old;
    for (const SystemEvent& s : kSystemEvents)
        if (s.kinds & bit)
            grown[n++] = s.name.data();
    *names = grown;
    *count = n;
}

void PATH_ude_system_event_labels(CMEM_pool_s*, int count, const char* const* names, const char** labels)
{
    // Names are unique in the table. Most callers pass the table's own pointers in table order,
    // so each is first looked for at or after where the last one was found.
    constexpr std::size_t kCount = std::size(kSystemEvents);
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        const char* name = names[i];
        if (!name)
            continue;
        std::size_t k = next;
        // This loop compares addresses, not text. After a hit on the last entry next equals the
        // table size, so the loop ends at once and the text search takes over.
        while (k < kCount && kSystemEvents[k].name.data() != name)
            ++k;
        // Searches the whole table again by text, which finds names that are copies or come out of
        // order. A name found nowhere leaves its label and next as they were.
        if (k == kCount)
            for (k = 0; k < kCount && kSystemEvents[k].name != name; ++k) {
            }
        if (k < kCount) {
            labels[i] = kSystemEvents[k].label;
            next = k + 1;
        }
    }
}

// ---- record manager

std::vector<RM_item_reference_s> RM_ask_item_references(tag_t tag)
{
    std::vector<RM_item_reference_s> refs;
    // NULL_TAG is no object, so it has no references, and items that merely hold no tag are not
    // reported.
    if (tag == NULL_TAG)
        return refs;
    // The tag items are picked out once, so that each PARAM below is asked only about items that
    // can hold a tag.
    std::vector<int> tagItems;
    for (int slot = 0; slot < corvane::ItemSlotCount(); ++slot)
        if (corvane::ItemAtSlot(slot).type == PARAM_TYPE_TAG)
            tagItems.push_back(corvane::ItemAtSlot(slot).index);
    int live = HOST_live_object_count();
    // Tags are tried upwards from 1 until every live object has been met. With 3 live objects at
    // tags 1, 4 and 9 the loop stops after 9; the limit of 2^26 ends it if the count is never
    // reached. The result is therefore in tag order.
    for (tag_t t = 1; live > 0 && t < (1u << 26); ++t) {
        OM::Object* o = TAG_ask_pointer_of_tag(t);
        if (!o)
            continue;
        --live;
        if (!OM::IsSubClass(o->GetClassId(), PARAM::ClassId))
            continue;
        auto* p = static_cast<PARAM*>(o);
        for (int index : tagItems)
            if (p->has_local_value(index) && p->ask_tag_value(index) == tag)
                refs.push_back({p, index});
    }
    return refs;
}

// ---- user-defined event definitions by name

namespace {
const MOM_POST_event_def* pathUdeDefinition(const char* name)
{
    // The definition is made at the first call and kept for the whole run. It has no categories,
    // which means every mode, and no parameters.
    static const auto* defs = [] {
        auto* all = new std::vector<MOM_POST_event_def>(1);
        MOM_POST_event_def& probe = (*all)[0];
        probe.name = "ProbeCycle";
        probe.label = probe.helpLabel = "Probe Cycle";
        probe.help = "Probing cycle";
        return all;
    }();
    for (const MOM_POST_event_def& d : *defs)
        if (name && d.name == name)
            return &d;
    return nullptr;
}
} // namespace

PATH_ude* PATH_udeFactory::FromDefinition(tag_t set, const char* name, int, const char* const*, const void*, int,
                                          const CAM_machining_mode_t*)
{
    // dynamic_cast passes a null pointer through, so a tag without an object and a tag of some
    // other object both end in the same error.
    auto* entity = dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(set));
    if (!entity)
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_BAD_EVENT, "FromDefinition: %u is no event set.", set);
    const MOM_POST_event_def* def = pathUdeDefinition(name);
    if (!def)
        ERROR_raise(kPathFile, __LINE__, PATH_ERROR_NOT_DEFINED, "Event %s is not defined.", name ? name : "");
    if (HOST_journal_on())
        HOST_journal_record({"PATH_udeFactory::FromDefinition", "", 0, -1, def->name});
    PATH_ude* e = makeUde(*def);
    // The set is used only to find the part. Unlike attach, nothing is appended here, so the event
    // has no entity until the caller adds it.
    HOST_set_part_of_object(e->GetObjectTag(), PART_ask_part_of_object_p(entity)->GetObjectTag());
    e->m_categories = def->categories;
    e->m_params = def->params;
    udeNoteHeld(e);
    return e;
}
