#pragma once
// Parameter sets of the CAM core: operations, groups, tools, and the numbered items they hold.
#include "corvane/feed.hpp"
#include "corvane/items.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "dostrel/om_rows.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int PARAM_STRING_BUFSIZE = 1040; // callers' buffers of ask_string

// Status of an item (ask_status).
enum PARAM_item_status_t : int {
    PARAM_STATUS_LOCAL = 0,          // the object holds its own value
    PARAM_STATUS_NO_VALUE = 1,       // no value anywhere: the default shows
    PARAM_STATUS_NOT_APPLICABLE = 2, // the item does not apply
    PARAM_STATUS_INHERITED = 3,      // the value comes from an ancestor
};

// Kinds of group for ask_parent_of_kind.
enum NCGRP_kind_t : int {
    NCGRP_KIND_NONE = 0,
    NCGRP_KIND_MACHINE = 1,
    NCGRP_KIND_GEOMETRY = 2,
    NCGRP_KIND_PROGRAM = 3,
    NCGRP_KIND_METHOD = 4,
};
constexpr int NCGRP_KIND_COUNT = 5;

class PARAM;
class NCGRP;
struct CMEM_pool_s;
namespace Cam {
class Clrgeom;
class Containment;
class Ncm;
}
class OPR;
class CUTTER;
class TURN_orient;

// Test surface that the classes below befriend.
HOST_API PARAM* HOST_create_param(int classId, const char* name, PARAM* parent);
HOST_API NCGRP* HOST_create_group(const char* name, int kind, NCGRP* parent);
HOST_API void HOST_set_parent_of_kind(PARAM* object, int kind, PARAM* parent);
// A new parent (null: none) for an object made before, under the rules of HOST_create_param; a parent that is
// the object or one of its descendants raises PARAM_ERROR_BAD_ARGUMENT. Not undoable.
HOST_API void HOST_set_parent(PARAM* object, PARAM* parent);
HOST_API void HOST_set_item_status(PARAM* object, int index, int status); // 0 to 3 as ask_status; -1 computes it again
HOST_API void HOST_set_update_status(PARAM* object, int status);
HOST_API void HOST_set_cutter(OPR* operation, CUTTER* tool);
HOST_API void HOST_set_path(OPR* operation, tag_t path);
HOST_API void HOST_set_subtype(OPR* operation, int subtype);
HOST_API void HOST_set_name_fixed(PARAM* object, bool fixed);
// Read-back for snapshots: the name, parents, state and every item that holds anything, as text;
// the tags that tag and tag-array items hold are added to tags when it is given. With itemState, the items go
// there as exact state fields (dostrel/om_text.hpp) and not into the text, nor does the stored geometry.
HOST_API std::string HOST_param_text(const PARAM* param, std::vector<tag_t>* tags = nullptr,
                                     std::string* itemState = nullptr);
// The tags HOST_param_text gives, in its order, appended to tags, without writing any text.
HOST_API void HOST_param_tags(const PARAM* param, std::vector<tag_t>* tags);
// The same as exact state fields, appended to out: the items and the stored geometry by their bytes, the rest as
// the text above; no text for a list, so that a snapshot costs a copy of what the PARAM holds.
HOST_API void HOST_param_state(const PARAM* param, std::string& out);

namespace corvane {
class SlotUndo;
// The name without a traced read, for the host's own messages and journal lines.
HOST_API const char* NameOf(const PARAM* param);
// The PARAM of a host call as the kind the call needs: null raises PARAM_ERROR_BAD_ARGUMENT, a PARAM of another
// class PARAM_ERROR_BAD_CLASS, each message naming the call.
HOST_API PARAM* CheckedKind(PARAM* param, int classId, const char* className, const char* call);
template <class Kind>
Kind* Checked(PARAM* param, const char* call)
{
    return static_cast<Kind*>(CheckedKind(param, Kind::ClassId, Kind::ClassName, call));
}
class StateUndo;
class NameUndo;

struct Extra {
    std::string text;
    std::vector<int> ints;
    std::vector<double> reals;
    std::vector<int> intents; // of the reals, where they were written with intents
    std::vector<tag_t> tags;
    std::vector<std::string> strings;
};

// One item of one PARAM. Scalars live inline; texts and arrays in `extra`.
struct Slot {
    int key = -1; // the item's slot in the registry
    bool local = false;
    int forcedStatus = -1; // set by tests; -1 computes the status
    int unit = 0;
    int i = 0;   // int, logical, tag
    int aux = 0; // status of the start or end of path
    double d[3] = {0, 0, 0};
    std::unique_ptr<Extra> extra;
    std::unique_ptr<CPARAM_feed_value> feed; // made once, kept while the PARAM lives

    // Holds nothing a read could see: no local value, no status set, no feed object.
    bool blank() const { return !local && forcedStatus < 0 && !feed; }
};

// The items one PARAM holds, so that its size follows them and not the registry: the entries
// side by side, found through a small open-addressed index by registry slot. A lookup is a probe
// or two and allocates nothing; an entry that turns blank goes. Inserting or erasing may move
// entries.
class ItemTable {
public:
    const Slot* find(int key) const;
    Slot* find(int key) { return const_cast<Slot*>(static_cast<const ItemTable*>(this)->find(key)); }
    Slot& insert(int key); // the item's entry; a blank one when it had none
    void erase(int key);
    void erase_if_blank(int key);
    Slot* begin() { return m_entries.data(); }
    Slot* end() { return m_entries.data() + m_entries.size(); }
    const Slot* begin() const { return m_entries.data(); }
    const Slot* end() const { return m_entries.data() + m_entries.size(); }

private:
    struct Link {
        int key = -1; // -1: free
        int entry = 0;
    };
    unsigned home(int key) const { return (static_cast<unsigned>(key) * 2654435769u) >> m_shift; }
    Link& link_of(int key);
    void rebuild(unsigned capacity);

    static std::uint64_t bit_of(int key) { return std::uint64_t{1} << (static_cast<unsigned>(key) & 63); }

    std::uint64_t m_keyBits = 0; // a bit for each key modulo 64: most misses end here
    std::vector<Slot> m_entries;
    std::unique_ptr<Link[]> m_links;
    unsigned m_mask = 0;   // links - 1; no links while 0
    unsigned m_shift = 32; // 32 - log2(links)
};
} // namespace corvane

class HOST_API PARAM : public VORN::OM::TaggedObject {
public:
    using BaseKind = VORN::OM::TaggedObject;
    static constexpr const char* ClassName = "VORN::PARAM";
    static int ClassId;
    PARAM(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    ~PARAM() override;

    // Object.
    const char* ask_name() const
    {
        trace_read("ask_name");
        return m_name.c_str();
    }
    // Renames the object; undone with the other changes of the step.
    void set_name(const char* name);
    // The system keeps the names of some objects.
    bool is_name_fixed() const
    {
        trace_read("is_name_fixed");
        return m_nameFixed;
    }
    int ask_status(int index) const;
    int ask_update_status() const
    {
        trace_read("ask_update_status");
        return m_state.updateStatus;
    }
    void notify_item_changed(int kind, int index);
    bool is_param_loaded() const
    {
        trace_read("is_param_loaded");
        return m_state.loaded;
    }
    void load_param();
    void unload_param();
    int ask_path_status() const
    {
        trace_read("ask_path_status");
        return m_state.pathStatus;
    }
    void set_path_status(int status);

    // Typed values.
    int ask_int(int index) const;
    // True when the item did not hold this value of its own before; written all the same.
    bool set_int(int index, int value);
    double ask_real(int index) const; // double or length items
    void set_real(int index, double value);
    double ask_length(int index) const;
    void set_length(int index, double value);
    bool ask_logical(int index) const;
    void set_logical(int index, bool value);
    tag_t ask_tag_value(int index) const;
    void set_tag_value(int index, tag_t value);
    void ask_string(int index, char* buffer) const; // buffer of PARAM_STRING_BUFSIZE
    // As much of the text as size bytes hold with the NUL, cut between characters.
    void ask_string(int index, char* buffer, int size) const;
    // True when the item did not hold this text of its own before; written all the same.
    bool set_string(int index, const char* value);
    void ask_2d(int index, double values[2]) const;
    void set_2d(int index, const double values[2]);
    void ask_vector(int index, double values[3]) const;
    void set_vector(int index, const double values[3]);
    void ask_point(int index, double values[3]) const;
    void set_point(int index, const double values[3]);
    // The value object of the item's value source; null when there is none.
    CPARAM_feed_value* ask_feed_value(int index) const;
    // Copies value into the item; a free copy (dup, create) is taken over and freed.
    void set_feed_value(int index, CPARAM_feed_value* value);

    // Arrays: *count gives the room in values and returns the elements; too little room raises.
    void ask_int_array(int index, int* count, int* values) const;
    void set_int_array(int index, int count, const int* values);
    void ask_real_array(int index, int* count, double* values) const;
    void set_real_array(int index, int count, const double* values);
    void ask_tag_array(int index, int* count, tag_t* values) const;
    void set_tag_array(int index, int count, const tag_t* values);
    // Fills values with host-heap copies the caller frees with SM_free.
    void ask_string_array(int index, int* count, char** values) const;
    void set_string_array(int index, int count, const char* const* values);
    int ask_tag_array_count(int index) const; // elements of any array item
    // A real array with an intent per element (4 relative to the tool, else 0). The read gives at most
    // *count elements (all of them for a negative count) in host-heap arrays the caller frees with
    // SM_free (null when none) and returns their number in *count. A plain write sets intents 0.
    void ask_tool_dep_real_array(int index, int* count, double** values, int** intents) const;
    void set_tool_dep_real_array(int index, int count, const double* values, const int* intents);

    // Inheritance.
    bool has_value(int index) const;
    bool has_local_value(int index) const;
    bool is_inherited(int index) const;
    bool can_inherit(int index) const;
    void remove_local_value(int index);
    void reset_to_inherited();
    bool ask_value_source(int index, PARAM** source) const;
    bool ask_inherited_source(int index, PARAM** source) const;
    bool ask_inherit_parent(int index, PARAM** parent) const;
    PARAM* ask_parent() const;
    PARAM* ask_parent_of_kind(int kind) const;
    // Every object whose parent chain passes through this one, in the order they were made, in a host-heap
    // array the caller frees with SM_free (null when none); returns their number (corvane/group_members.cpp).
    int ask_objects_below(PARAM*** objects) const;

    // Commit forms: the value is written; the flag says the caller found it equal to the stored one.
    void commit_int(int index, bool unchanged, int value);
    void commit_real(int index, bool unchanged, double value); // double or length items
    void commit_string(int index, bool unchanged, const char* value);
    void commit_unit(int index, bool unchanged, int unit);
    int ask_int_stored(int index) const;
    double ask_real_stored(int index) const;
    double ask_length_stored(int index) const;
    void ask_string_stored(int index, char* buffer) const;
    int ask_unit(int index) const; // 4 relative to the tool, else 0

    // The item and object operations under the names the group, tool and operation builders use.
    // Those that are another operation under a second name are journalled and traced under that one.

    // The object holds a value of its own.
    bool is_set(int index) const;
    // A true keepInherited leaves an item without a value of its own inherited (nothing is written: the
    // caller found the inherited value to be the one it sets); otherwise as set_int.
    bool set_int_inheritable(int index, bool keepInherited, int value);
    // 4: a percentage of the tool, 0: absolute; the item keeps its value.
    void set_value_mode(int index, int mode);
    // Each item inherited again, as remove_local_value does.
    void revert_items_to_inherited(int count, const int* items);
    void revert_to_inherited(int index) { remove_local_value(index); }
    // ask_unit under the name the blade edges use: 4 a percentage of the tool, else 0.
    int ask_value_mode(int index) const { return ask_unit(index); }
    void note_item_change(int kind, int index) { notify_item_changed(kind, index); }
    tag_t ask_object_tag() const { return GetObjectTag(); }
    using VORN::OM::TaggedObject::ask_tag;
    // Journalled and traced under the call they forward to, each entry naming its accessor.
    tag_t ask_tag(int index) const
    {
        HOST_AccessorScope s("ask_tag_value", index, "ask_tag");
        return ask_tag_value(index);
    }
    void set_tag(int index, tag_t value)
    {
        HOST_AccessorScope s("set_tag_value", index, "set_tag");
        set_tag_value(index, value);
    }
    double ask_double(int index) const
    {
        HOST_AccessorScope s("ask_real", index, "ask_double");
        return ask_real(index);
    }
    void set_double(int index, double value)
    {
        HOST_AccessorScope s("set_real", index, "set_double");
        set_real(index, value);
    }
    double ask_real_value(int index) const
    {
        HOST_AccessorScope s("ask_real", index, "ask_real_value");
        return ask_real(index);
    }
    void set_real_value(int index, double value)
    {
        HOST_AccessorScope s("set_real", index, "set_real_value");
        set_real(index, value);
    }
    void ask_double_pair(int index, double values[2]) const { ask_2d(index, values); }
    void set_double_pair(int index, const double values[2]) { set_2d(index, values); }
    bool ask_inheritance_source(int index, PARAM** source) const { return ask_inherited_source(index, source); }
    int ask_array_length(int index) const { return ask_tag_array_count(index); }
    // The first min(count, length) entries wanted, -1 for all; the rest of the buffer stays as it was.
    // Only a count below -1 raises.
    void ask_int_array(int index, int count, int* values) const;
    void ask_double_array(int index, int count, double* values) const;
    void ask_length_array(int index, int count, double* values) const;
    void ask_tag_array(int index, int count, tag_t* values) const;
    void ask_string_array(int index, int count, char** values) const; // host-heap copies, as above
    void set_double_array(int index, int count, const double* values)
    {
        HOST_AccessorScope s("set_real_array", index, "set_double_array");
        set_real_array(index, count, values);
    }
    void set_length_array(int index, int count, const double* values)
    {
        HOST_AccessorScope s("set_real_array", index, "set_length_array");
        set_real_array(index, count, values);
    }
    // The operation's machining mode (corvane/post.hpp); 0 for other objects and until a test sets one.
    int ask_machining_mode() const;
    // The core's type code of the object (190: a flow cut that keeps its output mode); 0 until a test sets one
    // (HOST_set_type_code, pellarn/containment.hpp).
    int ask_type_code() const;
    // Template settings of the object (corvane/template_status.hpp): whether it is a template, and whether
    // that setting propagates (which: 0 the object's own setting). False until a test sets them.
    bool is_template() const;
    bool ask_propagate_template(int which) const;
    // A point (u, v) on a face: a two-component item, read and written as ask_2d and set_2d.
    void ask_uv(int index, double values[2]) const { ask_2d(index, values); }
    void set_uv(int index, const double values[2]) { set_2d(index, values); }
    // The flow-cut containments of an operation, the tags of item 435 (pellarn/containment.hpp): the one at n,
    // null past the end or when it is gone; the list becomes these (set_tag_array, so undone with the step).
    Cam::Containment* ask_containment(int n) const;
    void set_containments(int count, Cam::Containment* const* containments);
    // The object or a group it inherits from stores part geometry (type 3000, corvane/geomstore.hpp).
    bool has_part() const;
    // The core's last step of an operation's commit; recorded only.
    void finish_commit();
    void load() { load_param(); }
    void unload() override { unload_param(); }
    bool is_loaded() const { return is_param_loaded(); }

    // Whether the object is a tool of a kind that has the tapered-shank items (7358 to 7361) and the helical
    // machining items (6125, 224, 6108, 430): corvane/cutter_checks.hpp. False for any other PARAM.
    bool supports_tapered_shank() const;
    bool supports_machining_parameters() const;

    // Clearance geometry of a non-cutting-move object (item 6113, corvane/clearance.hpp). The objects that show
    // (null for an empty entry) in a host-heap list the caller frees with SM_free, null when there are none;
    // returns the count.
    int ask_clearance_geometry(Cam::Clrgeom*** list) const;
    // The object's own clearance geometry becomes these objects (null: an empty entry), which it takes over;
    // the objects it held before are deleted. Undoable.
    void set_clearance_geometry(int count, Cam::Clrgeom* const* list);
    bool is_clearance_geometry_inherited() const;

    // For the free functions of this library.
    void write_feed_field(const char* call, int index, int field, double value);
    // The colour of the feed value of item `index` this object holds (value->owner() is this object).
    void write_feed_color(int index, CPARAM_feed_value* value, short color);
    tag_t tag_vla_nth(int index, int n) const;
    void append_tag(int index, tag_t value);
    int find_tag(int index, tag_t value) const;
    void journal_call(const char* call) const;

    struct State {
        bool loaded = true;
        int updateStatus = 0;
        int pathStatus = 0;
        tag_t referenceTool = NULL_TAG;
        bool pathGenerated = false;
    };

protected:
    // Every public read of the object's items or state starts here.
    void ask_real_array_first(int index, int count, double* values) const;
    void trace_read(const char* call, int index = 0) const
    {
        if (HOST_read_trace_on()) [[unlikely]]
            HOST_trace_read(call, m_name.c_str(), index);
    }
    void write_state(const State& state);
    const State& state() const { return m_state; }
    // An item that the registry says cannot inherit but that this kind of object inherits all the same.
    virtual bool inherits_item(int index) const
    {
        (void)index;
        return false;
    }

private:
    friend PARAM* HOST_create_param(int classId, const char* name, PARAM* parent);
    friend void HOST_set_parent_of_kind(PARAM* object, int kind, PARAM* parent);
    friend void HOST_set_parent(PARAM* object, PARAM* parent);
    friend void HOST_set_item_status(PARAM* object, int index, int status);
    friend void HOST_set_update_status(PARAM* object, int status);
    friend class corvane::SlotUndo;
    friend class corvane::StateUndo;
    friend class corvane::NameUndo;
    friend void HOST_set_name_fixed(PARAM* object, bool fixed);
    friend std::string HOST_param_text(const PARAM* param, std::vector<tag_t>* tags, std::string* itemState);
    friend void HOST_param_tags(const PARAM* param, std::vector<tag_t>* tags);
    friend class OPR;
    friend const char* corvane::NameOf(const PARAM* param);

    const corvane::Slot* peek(int slot) const;
    const corvane::Slot* shown(int slot, const PARAM** source) const;
    const PARAM* inherited_source(int slot) const;
    PARAM* parent() const;
    bool slot_can_inherit(int slot) const;
    // The tags of the object's own clearance list (item 6113); none while it inherits the list.
    std::vector<tag_t> own_clearances() const;
    int checked(int index, unsigned typeMask, const char* call) const;
    void copy_string(int index, char* buffer) const;
    corvane::Slot& begin_write(int slot);
    corvane::Slot& write_local(int slot);
    void setDoubles(int index, unsigned kind, const char* call, const double* values, int n);
    corvane::Extra& extra_of(corvane::Slot& s);
    void clear_value(corvane::Slot& s);
    void copy_value(corvane::Slot& to, const corvane::Slot& from);
    static const corvane::Extra& extra_or_empty(const corvane::Slot* s);
    void set_feed_data(corvane::Slot& s, const CPARAM_feed_data& data);

    std::string m_name;
    bool m_nameFixed = false;
    tag_t m_parent = NULL_TAG;
    tag_t m_kindParents[NCGRP_KIND_COUNT] = {};
    State m_state;
    corvane::ItemTable m_items;
};

// Registration of one kind of PARAM; a new kind is a declaration and a definition:
//   CORVANE_DECLARE_KIND(PMOP, OPR, "VORN::PMOP");   // in a header
//   CORVANE_DEFINE_KIND(PMOP);                      // in one source file
template <class Kind>
VORN::OM::ClassRegistrant* CorvaneRegisterKind()
{
    return new VORN::OM::ClassRegistrant(Kind::ClassName, 0, nullptr, &Kind::ClassId, 0, 4096, 0, nullptr,
                                         Kind::BaseKind::ClassName, "VORN::CORVANE", 0, nullptr, 0,
                                         VORN::OM::HostCreate<Kind>, VORN::OM::HostSizeOf<Kind>, nullptr, nullptr);
}

#define CORVANE_DECLARE_KIND(Class, Base, Name)                                                                     \
    class HOST_API Class : public Base {                                                                            \
    public:                                                                                                         \
        using BaseKind = Base;                                                                                      \
        static constexpr const char* ClassName = Name;                                                              \
        static int ClassId;                                                                                         \
        Class(int a, void* b) : Base(a, b) {}                                                                       \
    }

#define CORVANE_DEFINE_KIND(Class)                                                                                  \
    int Class::ClassId = 0;                                                                                         \
    [[gnu::used]] static VORN::OM::ClassRegistrant* const Class##_registrant = CorvaneRegisterKind<Class>()

// Groups: program, method, geometry and machine views.
class HOST_API NCGRP : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::NCGRP";
    static int ClassId;
    NCGRP(int a, void* b) : PARAM(a, b) {}
    int ask_group_kind() const
    {
        trace_read("ask_group_kind");
        return m_groupKind;
    }

private:
    friend NCGRP* HOST_create_group(const char* name, int kind, NCGRP* parent);
    friend class PARAM;
    int m_groupKind = NCGRP_KIND_NONE;
};

namespace corvane {
class CutterUndo;
}
// Tools. Beside their items a tool keeps whether it came from the tool library, whether its tool part is exported
// with it, and the cutting geometries of its tool part (corvane/cutter.cpp). Changes are undoable.
class HOST_API CUTTER : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::CUTTER";
    static int ClassId;
    CUTTER(int a, void* b) : PARAM(a, b) {}

    // False on a new tool. Journal "CUTTER::SetExportToolPartToggleState(T1, true)".
    void SetExportToolPartToggleState(bool exported);
    bool AskExportToolPartToggleState() const;
    // The cutting geometries in a host-heap array the caller frees with SM_free (null when none); returns their
    // number.
    int ask_cutting_geometries(tag_t** tags) const;
    // Journal "set_cutting_geometries(T1, [12, 13])".
    void set_cutting_geometries(int count, const tag_t* tags);
    // Whether the tool came from the tool library (CUTTER_is_library_tool); false on a new tool. Setting it is
    // the core's (and a test's, HOST_set_library_tool); not journalled.
    bool is_library_tool() const { return m_own.libraryTool; }
    void set_library_tool(bool library);
    // The name the tool proposes for a new tracking point, in a host-heap text the caller frees with SM_free
    // (corvane/solid_trackpoint.cpp).
    virtual char* ask_new_trackpoint_name() const;

    // ---- Turning tools (corvane/turn_tool.cpp).
    // The turning orientation group the tool is mounted in; null for none (or one gone). The set is undoable;
    // journal "CUTTER::SetTurnOrientGroup(T1, <group>)" (none for null).
    TURN_orient* GetTurnOrientGroup() const;
    void SetTurnOrientGroup(TURN_orient* group);
    // Brings the tool's derived data up to date. Recorded only: journal "CUTTER::refresh(T1, 0, 0)".
    void refresh(int first, int second);
    // The tool's tracking points were edited. Recorded only: journal "CUTTER::note_trackpoints_changed(T1, 1)".
    void note_trackpoints_changed(int flag);
    // The two settings the core builds the tool's outline with, first and second (CUTTER_create_turn_shape,
    // corvane/turn_shape.cpp): 0 unless a test sets them (HOST_set_turn_shape_settings). Traced reads.
    int ask_turn_shape_first() const;
    int ask_turn_shape_second() const;

private:
    friend class corvane::CutterUndo;
    struct Own {
        bool libraryTool = false;
        bool exportToolPart = false;
        std::vector<tag_t> cuttingGeometries;
        tag_t turnOrientGroup = NULL_TAG;
    };
    void write_own(Own own);
    Own m_own;
};

// Operations.
class HOST_API OPR : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::OPR";
    static int ClassId;
    OPR(int a, void* b) : PARAM(a, b) {}

    CUTTER* ask_cutter() const;
    bool has_path() const
    {
        trace_read("has_path");
        return m_path != NULL_TAG;
    }
    tag_t ask_path() const
    {
        trace_read("ask_path");
        return m_path;
    }
    int ask_subtype() const
    {
        trace_read("ask_subtype");
        return m_subtype;
    }
    // The non-cutting-move object of a kind (0 default, 1 initial, 2 final, 3 against check geometry, 4 within
    // levels or regions; null for others), made on first use (corvane/ncm.hpp).
    Cam::Ncm* ask_ncm(int kind) const;
    // The record of an index as ask_ncm's kind, null while the operation has none: none is made.
    Cam::Ncm* ask_ncm_record(int index) const;
    // The operation takes records (from Cam::NcmFactory) as its records 0 to count - 1; a null one leaves that
    // index as it is. Records 1 on inherit from record 0 and their data from its data, as ask_ncm's do, and
    // take the names ask_ncm gives. Undoable.
    void set_ncm_records(int count, Cam::Ncm* const* records);
    CUTTER* ask_reference_tool() const;
    void set_reference_tool(CUTTER* tool);
    void SetPathGenerated(bool generated);
    bool IsPathGenerated() const
    {
        trace_read("IsPathGenerated");
        return state().pathGenerated;
    }
    // Items 114 and 115 with the status kept beside the tag.
    tag_t ask_events(int slot, int* status) const;
    void set_events(const char* call, int slot, tag_t events, int status);
    // The non-cutting-move objects go with the operation.
    void cascade_destroy() override;
    // Queues the operation for the core's update of what the item refers to (corvane/record_manager.hpp):
    // recorded only.
    void OprInsertToUpdateList(int kind, int item, tag_t object);
    // The core's gouge check of the operation's path, plain and limited (corvane/gouge_check.cpp), and the
    // allow-hybrid setting a check runs under.
    void gouge_check(CMEM_pool_s* pool, bool first, bool second, int (*callback)(void*));
    void gouge_check_limit(CMEM_pool_s* pool, bool first, bool second, bool stopAtLimit, int limit,
                           int (*callback)(void*));
    void SetAllowHybrid(bool allow);
    bool AskAllowHybrid() const;

private:
    friend void HOST_set_cutter(OPR* operation, CUTTER* tool);
    friend void HOST_set_path(OPR* operation, tag_t path);
    friend void HOST_set_subtype(OPR* operation, int subtype);
    friend std::string HOST_param_text(const PARAM* param, std::vector<tag_t>* tags, std::string* itemState);
    friend void HOST_param_tags(const PARAM* param, std::vector<tag_t>* tags);
    friend class OprNcmUndo;
    Cam::Ncm* ncm_of_kind(int kind) const;
    tag_t m_cutter = NULL_TAG;
    tag_t m_path = NULL_TAG;
    int m_subtype = 0;
    mutable tag_t m_ncm[5] = {}; // by kind, made on first use
};

CORVANE_DECLARE_KIND(UDOP, OPR, "VORN::UDOP");

// Start and end of path of an operation: the tag of items 114 and 115 and a status beside it.
HOST_API tag_t OPR_ask_start_of_path(OPR* operation);
HOST_API tag_t OPR_ask_end_of_path(OPR* operation);
HOST_API int OPR_ask_status_of_start(OPR* operation);
HOST_API int OPR_ask_status_of_end(OPR* operation);
HOST_API void OPR_set_start_of_path(OPR* operation, tag_t events, int status);
HOST_API void OPR_set_end_of_path(OPR* operation, tag_t events, int status);

// One tag of a tag-array item: read (an n outside the array raises), append, position or -1.
HOST_API tag_t PARAM_ask_tag_vla_nth(PARAM* param, int index, int n);
HOST_API void PARAM_append_tag_to_vla(PARAM* param, int index, tag_t value);
HOST_API int PARAM_find_tag_vla_index(PARAM* param, int index, tag_t value);
// Global switch: whether writes mark objects as needing an update.
HOST_API bool PARAM_ask_need_update();
HOST_API void PARAM_set_need_update(bool on);
// User-defined cycle data in and out; recorded only.
HOST_API void PARAM_udc_update_param_from_kf(PARAM* param);
HOST_API void PARAM_udc_update_kf(PARAM* param);

// Test surface (and the declarations at the top).
template <class Kind>
Kind* HOST_create(const char* name, PARAM* parent = nullptr)
{
    return static_cast<Kind*>(HOST_create_param(Kind::ClassId, name, parent));
}
