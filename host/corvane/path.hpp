#pragma once
// Event entities of the CAM core: ordered lists of path events (user-defined and system events
// with typed parameters, and named markers) that operations and groups send to the postprocessor.
#include "corvane/feed.hpp"
#include "corvane/subop.hpp"
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"
#include "wendal/math.hpp"

#include <string>
#include <vector>

class PARAM;
class MOM_POST;
struct CMEM_pool_s;

// Machining modes of operations and event categories; 0 in a category means any mode.
enum CAM_machining_mode_t : int {
    CAM_MACHINING_MODE_ANY = 0,
    CAM_MACHINING_MODE_DRILL = 1,
    CAM_MACHINING_MODE_MILL = 2,
    CAM_MACHINING_MODE_LATHE = 3,
    CAM_MACHINING_MODE_WEDM = 4,
    CAM_MACHINING_MODE_MILL_TURN = 5,
};

// Host error numbers of path events.
enum PATH_error_t : int {
    PATH_ERROR_NOT_DEFINED = 1740030, // no definition of that event name
    PATH_ERROR_BAD_EVENT = 1740031,   // an event of another entity, or none
};

constexpr int PATH_NAME_BUFSIZE = 133; // callers' buffers of ask_event_name

// One parameter of an event: its definition and its value.
struct PATH_ude_param {
    std::string name;
    std::string label;
    char type = 's'; // b d g i l o p s v; other characters occur in old definitions
    bool optional = false;
    bool active = true;
    int i = 0;      // b, i
    double d = 0;   // d
    std::string s;  // s, l, g, o (the current choice)
    tag_t t = 0;    // p, v
    std::vector<std::string> options; // o
};

class PATH_entity;
class OPR;
struct MOM_POST_event_def;

namespace Cam {
// What the events of an operation's generated path ask the object that presents the path (the tool path).
class HOST_API IPathData {
public:
    virtual ~IPathData() = default;
    // The feed of a motion type: false (and the feed cleared) without one.
    virtual bool GetFeedForMotionType(int motionType, FEED_content_s* feed) = 0;
    virtual VORN::Math::Vector3 GetToolAxis() = 0;
    virtual PATH_entity* GetPathObject() = 0;
};
} // namespace Cam

// What an event of a generated path is, as the core computed it. Set when the event is made; a test changes it
// through HOST_event_data.
struct PATH_event_data {
    int type = 0;        // type code: 150 linear, 156 circular, 162 helical motion, ...
    int feedIndex = 0;   // index into the operation's table of feeds
    bool motion = false; // a motion event
    bool container = false;
    bool canDelete = true;
    bool hasPosition = true;
    VORN::Math::Point3 position{};
    VORN::Math::Vector3 axis{0, 0, 1};
    double tvalue = 0;
    bool extendable = false;
    int edited = 0;
    double plungeRadius = -1; // a plunge for every radius of at least this; negative: no plunge
    bool spike = false;
    // What an event made by the library was made with.
    FEED_content_s feed{0, 0};
    double feedRatio = 0;
    VORN::Math::Point3 center{};
    VORN::Math::Vector3 arcAxis{0, 0, 1};
    double tolerance = 0;
};

// An event of an entity; the entity links its events through these tags. As a sub-operation its next and
// previous nodes are the events beside it in its entity, unless a tree linked it to another node (a page):
// such a link is held by tag, so a node deleted reads as none.
class HOST_API PATH_event : public VORN::OM::TaggedObject, public Cam::ISubop {
public:
    PATH_event(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_nameAttId, m_entityAttId, m_prevAttId, m_nextAttId;
    static VORN::OM::AttributeId m_subopNextAttId, m_subopPrevAttId, m_subopLinksAttId, m_pathDataAttId,
        m_apiSubopAttId, m_sourceSubopAttId, m_tlItemAttId;

    // Copies the name into a buffer of PATH_NAME_BUFSIZE.
    void ask_event_name(char* buffer) const;
    const char* name() const { return m_name ? m_name : ""; }
    PATH_entity* ask_entity() const;
    // Events without a category test: markers and system events.
    virtual bool is_mode_independent() const { return true; }
    // Machining modes the event belongs to; none means every mode.
    virtual void ask_event_categories(int* count, const CAM_machining_mode_t** categories) const;
    virtual PATH_event* copy_event() const = 0;
    Cam::ISubop* GetNextSubop() const override;
    Cam::ISubop* GetPreviousSubop() const override;
    // A link to the event beside it in the entity goes back to following the entity; any other is kept by tag.
    // Undoable, as every attribute of the event.
    void SetNextSubop(Cam::ISubop* next) override;
    void SetPreviousSubop(Cam::ISubop* previous) override;
    // Takes the event out of its entity first, so that the entity's list stays whole.
    void cascade_destroy() override;

    // ---- As a node of an operation's generated path.
    const PATH_event_data& data() const { return m_data; }
    int ask_type() const { return m_data.type; }
    int ask_feed_index() const { return m_data.feedIndex; }
    bool is_motion() const { return m_data.motion; }
    bool IsContainer() const override { return m_data.container; }
    bool CanAnimate() const override { return m_data.motion; }
    bool CanBeDeleted() const override { return m_data.canDelete; }
    // Deletes the event (out of its entity first).
    void DeleteSubop() override;
    // Recorded (HOST_updated_subops). A motion event in an entity is recomputed into a new event that takes its
    // place there, and the move standing for it over; the old one is taken out and goes at the next update.
    // Null for other events.
    Cam::ISubop* UpdateSubop() override;
    void* GetTlItem() const override;
    void SetTlItem(void* item) override;
    Cam::ISubop* GetApiSubop() const override;
    void SetApiSubop(Cam::ISubop* subop) override;
    Cam::ISubop* GetSourceSubop() const override;
    void SetSourceSubop(Cam::ISubop* subop) override;
    // The object that presents the path (held by tag; null for none or one that is no object of the manager).
    Cam::IPathData* GetPathData() const;
    void SetPathData(Cam::IPathData* data);

    char* m_name;
    tag_t m_entity;
    tag_t m_prev;
    tag_t m_next;
    tag_t m_subopNext;
    tag_t m_subopPrev;
    int m_subopLinks; // bit 0: m_subopNext holds the next node, bit 1: m_subopPrev the previous
    tag_t m_pathData;
    tag_t m_apiSubop;
    tag_t m_sourceSubop;
    void* m_tlItem;
    // Not an attribute: set when the event is made (HOST_event_data for tests).
    PATH_event_data m_data;
};

class HOST_API PATH_ude : public PATH_event {
public:
    PATH_ude(int a, void* b) : PATH_event(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_labelAttId, m_helpAttId, m_helpLabelAttId;

    VORN::UString ask_event_label() const { return VORN::UString(m_label); }
    const char* ask_event_help() const { return m_help ? m_help : ""; }
    const char* ask_event_help_label() const { return m_helpLabel ? m_helpLabel : ""; }
    int ask_param_count() const { return static_cast<int>(m_params.size()); }
    // Parameter queries and writes; an index outside the parameters raises 580100.
    const char* ask_param_name(int i) const { return param(i).name.c_str(); }
    VORN::UString ask_param_label(int i) const { return VORN::UString(param(i).label); }
    char ask_param_type(int i) const { return param(i).type; }
    bool ask_param_optional(int i) const { return param(i).optional; }
    bool ask_param_active(int i) const { return param(i).active; }
    int ask_param_int(int i) const { return param(i).i; }
    double ask_param_real(int i) const { return param(i).d; }
    VORN::UString ask_param_string(int i) const { return VORN::UString(param(i).s); }
    tag_t ask_param_tag(int i) const { return param(i).t; }
    int ask_option_count(int i) const { return static_cast<int>(param(i).options.size()); }
    VORN::UString ask_option(int i, int j) const;
    void set_param_active(int i, bool active);
    void set_param_int(int i, int value);
    void set_param_real(int i, double value);
    void set_param_string(int i, const char* value);
    void set_param_tag(int i, tag_t value);

    bool is_mode_independent() const override { return m_system; }
    void ask_event_categories(int* count, const CAM_machining_mode_t** categories) const override;
    PATH_event* copy_event() const override;

    char* m_label;
    char* m_help;
    char* m_helpLabel;

private:
    friend struct PATH_udeFactory;
    friend PATH_ude* HOST_create_event(PATH_entity* entity, const MOM_POST_event_def& def);
    friend class PathUdeParamUndo;
    const PATH_ude_param& param(int i) const;
    PATH_ude_param& writable(int i, const char* call);
    bool m_system = false;
    std::vector<CAM_machining_mode_t> m_categories;
    std::vector<PATH_ude_param> m_params; // undo through an entry of their own
};

class HOST_API PATH_marker : public PATH_event {
public:
    PATH_marker(int a, void* b) : PATH_event(a, b) {}
    static int ClassId;
    PATH_event* copy_event() const override;
};

// An event of an operation's generated path: a motion, or a system event of the path, told apart by its type code.
class HOST_API PATH_motion_event : public PATH_event {
public:
    PATH_motion_event(int a, void* b) : PATH_event(a, b) {}
    static int ClassId;
    PATH_event* copy_event() const override;
};

// An ordered list of events; deleting the entity deletes its events.
class HOST_API PATH_entity : public VORN::OM::TaggedObject {
public:
    PATH_entity(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_firstAttId, m_lastAttId, m_countAttId, m_stateAttId;

    PATH_event* ask_first_event() const;
    PATH_event* ask_last_event() const;
    // The event step places after (1) or before (-1) the given one; null at the end.
    PATH_event* ask_next_event(PATH_event* event, int step) const;
    int ask_event_count() const { return m_count; }
    // Deletes the events from first to last (inclusive, in list order).
    void delete_events(PATH_event* first, PATH_event* last);
    // Takes the events from first to last out of the entity without deleting them.
    void detach_events(PATH_event* first, PATH_event* last);
    // Appends an event; one still in an entity is taken out of it first.
    void append_event(PATH_event* event);
    // A new entity of the same kind holding copies of the events.
    virtual PATH_entity* copy_entity() const;
    void delete_entity() { cascade_destroy(); }
    void cascade_destroy() override;

    // ---- As an operation's generated path.
    // The motion event nearest the event in the direction: 0 the event itself when it is one, 1 the first after
    // it, -1 the last before it; null for none (or an event of another entity).
    PATH_event* ask_motion_event(PATH_event* event, int direction) const;
    // The event's position and tool axis; false (both untouched) for an event without a position or of another
    // entity.
    bool ask_event_position(PATH_event* event, VORN::Math::Point3* point, VORN::Math::Vector3* axis) const;
    // The path's tool axis replaces *axis when the path has one (HOST_set_path_tool_axis); else *axis stays.
    void ask_tool_axis(VORN::Math::Vector3* axis) const;
    // The path's state (0 until set); undoable.
    int ask_state() const { return m_state; }
    void set_state(int state);
    // Places the event after the anchor (an event of this entity), or at the start for none; an event still in an
    // entity is taken out of it first. Undoable, as every link.
    void insert_event_after(PATH_event* anchor, PATH_event* event);
    // Takes one event out of the entity without deleting it.
    void remove_event(PATH_event* event);
    // A copy of the event, with its data, in this path's part and in no entity yet; null for null.
    PATH_event* copy_event_in(const PATH_event* event) const;
    // New motion events in no entity yet (insert_event_after places them): linear at the point with the tool
    // axis; circular about the centre and arc axis, ending at the point, with a tolerance.
    PATH_event* create_linear_event(int type, int feedIndex, const FEED_content_s& feed, double feedRatio,
                                    VORN::Math::Point3 point, VORN::Math::Vector3 axis);
    PATH_event* create_circular_event(int type, int feedIndex, const FEED_content_s& feed, double feedRatio,
                                      VORN::Math::Point3 center, VORN::Math::Point3 end, VORN::Math::Vector3 arcAxis,
                                      VORN::Math::Vector3 toolAxis, double tolerance);
    // Fit a circular or helical event to the point. Recorded (HOST_adjust_calls); after
    // HOST_adjust_makes_new_event(true) the event is replaced in its place by a new one (*newEvent; the old one
    // goes at the next update), else *newEvent is null. False for an event of another entity.
    bool AdjustCircularEvent(PATH_event* event, bool extend, VORN::Math::Point3 point, PATH_event** newEvent);
    bool AdjustHelicalEvent(PATH_event* event, bool extend, VORN::Math::Point3 point, PATH_event** newEvent);

    tag_t m_first;
    tag_t m_last;
    int m_count;
    int m_state;

protected:
    friend class PATH_event;
    void check_own(const PATH_event* event, const char* call) const;
    void unlink(PATH_event* event);
};

// The user-defined event list of a slot: start of path (1), end of path (2) or other (3).
class HOST_API PATH_ud_entity : public PATH_entity {
public:
    PATH_ud_entity(int a, void* b) : PATH_entity(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_kindAttId, m_flagAttId;
    int ask_kind() const { return m_kind; }
    PATH_entity* copy_entity() const override;

    int m_kind;
    bool m_flag;
};

struct HOST_API PATH_ud_entityFactory {
    // A new empty entity of that kind in the part.
    static PATH_ud_entity* object(tag_t part, int kind, bool flag);
};

struct HOST_API PATH_udeFactory {
    // A new event of the entity from the postprocessor's definition of name, or from the
    // system events' definitions when post is null; appended to the entity. Unknown names raise.
    static PATH_ude* from_def_file(PATH_entity* entity, MOM_POST* post, const char* name);
    // A new event in the part of the event set of that tag, from the user-defined event definition of the name
    // ("ProbeCycle", without parameters, is the one there is), in no entity yet: the caller adds it to the set
    // (append_event). The names, parameters and mode are not used here. An unknown name raises, a tag that names no
    // event set too. Journal "PATH_udeFactory::FromDefinition(<name>)".
    static PATH_ude* FromDefinition(tag_t set, const char* name, int, const char* const* parameterNames,
                                    const void* parameters, int, const CAM_machining_mode_t* mode);
};

struct HOST_API PATH_markerFactory {
    // A new marker of the entity, appended to it.
    static PATH_marker* object(PATH_entity* entity, const char* name);
};

// System events of one kind (1 start, 2 end, 3 other, -1 all modes) are appended to the
// name array, which is made again in the pool; count gives the old length and returns the new.
HOST_API void PATH_ude_system_event_names(CMEM_pool_s* pool, int kind, int* count, const char*** names);
// Fills the label of every system event among the names; other labels are left as they are.
HOST_API void PATH_ude_system_event_labels(CMEM_pool_s* pool, int count, const char* const* names,
                                           const char** labels);

// The record manager's answer for one tag: every PARAM that holds it in a tag item, and the item.
struct RM_item_reference_s {
    PARAM* object;
    int index;
};
HOST_API std::vector<RM_item_reference_s> RM_ask_item_references(tag_t tag);

// Test surface: an event made from a definition of the test's own.
HOST_API PATH_ude* HOST_create_event(PATH_entity* entity, const MOM_POST_event_def& def);

// ---- Generated paths of operations.

// Queries of one event of a generated path.
HOST_API double PATH_EVENT__ask_tvalue(const PATH_event* event);
HOST_API bool PATH_EVENT__ask_extendable(const PATH_event* event);
HOST_API int PATH_EVENT__ask_edited(const PATH_event* event);
// A plunge for a tool of that radius; each radius asked is recorded (HOST_plunge_radii).
HOST_API bool PATH_EVENT__ask_plunge(const PATH_event* event, double radius);
HOST_API bool PATH_EVENT__ask_spike(const PATH_event* event);

// The operation's table of 20 feeds: the feed object at an index, null for an index without one (or outside
// 0 .. 19, or no operation).
constexpr int OPR_FEED_COUNT = 20;
HOST_API const CPARAM_feed_value* OPR_ask_feed(const OPR* operation, int index);
// The feed index of a path's motion type: the type itself for 0 .. 19 and -1 for others, unless a test says
// otherwise (HOST_set_motion_type_index).
HOST_API int PARAM_GetIndexFromMotionType(int motionType);
// Whether, when the operation's tool path goes, the paths of the operations in the operation's item 126 are let
// go too; false until a test says (HOST_set_shares_paths).
HOST_API bool OPR_ask_shares_paths(const OPR* operation);

// Link data of an event just placed: its t-value becomes t (recorded, HOST_link_data_calls); *flag := true.
HOST_API void PATH_EVENT__create_linktd(PATH_entity* path, PATH_event* event, double t, int, bool, bool* flag, void*);
// A linear motion event (types 150 to 155): its end point and motion type (here its feed index); false otherwise.
HOST_API bool PATH_3x_linear(PATH_event* event, VORN::Math::Point3* end, int* motionType);
// Whether the path (by tag) is saved with the part: true until cleared.
HOST_API void PATH_set_save_flag(tag_t path, bool save);
HOST_API bool PATH_ask_save_flag(tag_t path);
// The operation's mark that its path changed; false until marked.
HOST_API void OPR_mark_path_changed(const OPR* operation);
HOST_API bool OPR_ask_path_changed(const OPR* operation);

// Test surface.
struct HOST_LinkDataCall {
    tag_t event;
    double t;
};
HOST_API std::vector<HOST_LinkDataCall> HOST_link_data_calls();
struct HOST_AdjustCall {
    tag_t event;
    bool helical;
    bool extend;
    VORN::Math::Point3 point;
};
HOST_API std::vector<HOST_AdjustCall> HOST_adjust_calls();
HOST_API void HOST_adjust_makes_new_event(bool makesNew);
// The events UpdateSubop ran on, in order.
HOST_API std::vector<tag_t> HOST_updated_subops();
// A generated path of the operation, in its part, with one event per type code, in order, and the path made the
// operation's path (null operation: a path of the work part, no operation's). Event i (from 0) has t-value
// 10 * (i + 1), position (i, 0, 0), axis (0, 0, 1), feed index 0, and is a motion event when its type is one of
// 150 to 199. One line in a test: HOST_create_tool_path(o, {150, 150, 210}).
HOST_API PATH_entity* HOST_create_tool_path(OPR* operation, const std::vector<int>& types);
// The same with count events of one type (given, so that a braced single type never reads as a count).
HOST_API PATH_entity* HOST_create_tool_path(OPR* operation, int count, int type);
// The event's data, to change what the core computed (undone by nothing; set it before the tool path is made).
HOST_API PATH_event_data& HOST_event_data(PATH_event* event);
// The path's tool axis; none by default.
HOST_API void HOST_set_path_tool_axis(PATH_entity* path, VORN::Math::Vector3 axis);
// The operation's feed at the index (0 .. 19); value and unit. HOST_clear_operation_feed takes it away.
HOST_API void HOST_set_operation_feed(const OPR* operation, int index, double value, int unit);
HOST_API void HOST_clear_operation_feed(const OPR* operation, int index);
HOST_API void HOST_set_motion_type_index(int motionType, int index);
HOST_API void HOST_set_shares_paths(const OPR* operation, bool shares);
// The radii PATH_EVENT__ask_plunge was asked with, in order.
HOST_API std::vector<double> HOST_plunge_radii();
