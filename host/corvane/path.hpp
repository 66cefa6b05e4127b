#pragma once
// Event entities of the CAM core: ordered lists of path events (user-defined and system events
// with typed parameters, and named markers) that operations and groups send to the postprocessor.
#include "corvane/subop.hpp"
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"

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
struct MOM_POST_event_def;

// An event of an entity; the entity links its events through these tags. As a sub-operation its next and
// previous nodes are the events beside it in its entity.
class HOST_API PATH_event : public VORN::OM::TaggedObject, public Cam::ISubop {
public:
    PATH_event(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_nameAttId, m_entityAttId, m_prevAttId, m_nextAttId;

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
    // Takes the event out of its entity first, so that the entity's list stays whole.
    void cascade_destroy() override;

    char* m_name;
    tag_t m_entity;
    tag_t m_prev;
    tag_t m_next;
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

// An ordered list of events; deleting the entity deletes its events.
class HOST_API PATH_entity : public VORN::OM::TaggedObject {
public:
    PATH_entity(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_firstAttId, m_lastAttId, m_countAttId;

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

    tag_t m_first;
    tag_t m_last;
    int m_count;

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
