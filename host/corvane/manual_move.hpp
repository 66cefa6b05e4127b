#pragma once
// Manual moves of the CAM core: a move is a sub-operation PARAM whose items live in a separate move data PARAM;
// moves of a customized operation carry custom parameter entries. Also the automation layer's
// "CAM.MoveCollection", which makes the builders of some move kinds.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/subop.hpp"
#include "ulmark/interfaces.hpp"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace Cam {
class ManualMove;
}
HOST_API Cam::ManualMove* HOST_create_manual_move(tag_t part, int kind, bool withData = true);

namespace Cam {

// One custom parameter of a move kind. Entry types: 0 integer, 1 double, 2 string, 3 boolean, 4 option,
// 5 point, 6 vector, 7 open group start, 8 closed group start, 9 group end, 10 the standard parameters.
class HOST_API CustomParameterData {
public:
    CustomParameterData();
    CustomParameterData(int type, const char* name, const char* value = "");
    // Every instance is counted while it lives (HOST_live_custom_parameter_data).
    CustomParameterData(const CustomParameterData& other);
    CustomParameterData(CustomParameterData&& other) noexcept;
    CustomParameterData& operator=(const CustomParameterData&) = default;
    CustomParameterData& operator=(CustomParameterData&&) noexcept = default;
    ~CustomParameterData();

    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name) { m_name = name ? name : ""; }
    // The value text.
    const char* GetDefaultValue() const { return m_defaultValue.c_str(); }
    void SetDefaultValue(const char* text) { m_defaultValue = text ? text : ""; }
    // The current text of a string or option entry.
    const char* GetValue() const { return m_value.c_str(); }
    void SetValue(const char* text) { m_value = text ? text : ""; }
    const std::set<std::string>& GetOptions() const { return m_options; }
    void SetOptions(std::set<std::string> options) { m_options = std::move(options); }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    int GetIntValue() const { return m_int; }
    void SetIntValue(int value) { m_int = value; }
    double GetDoubleValue() const { return m_double; }
    void SetDoubleValue(double value) { m_double = value; }
    tag_t GetTagValue() const { return m_tag; }
    void SetTagValue(tag_t value) { m_tag = value; }
    // Whether a group start shows its group open; false on a new entry.
    bool GetGroupOpen() const { return m_groupOpen; }
    void SetGroupOpen(bool open) { m_groupOpen = open; }

    bool operator==(const CustomParameterData&) const = default;

    // Single entries come from the host heap, so a copy never freed shows in HOST_memory_outstanding.
    static void* operator new(std::size_t size);
    static void operator delete(void* p);

private:
    std::string m_name;
    std::string m_defaultValue;
    std::string m_value;
    std::set<std::string> m_options;
    int m_type = 0;
    int m_int = 0;
    double m_double = 0;
    tag_t m_tag = NULL_TAG;
    bool m_groupOpen = false;
};

// The parameter maps of one move kind of an operation, which a customized move is made with.
class HOST_API CustomParameterMaps : public VORN::OM::TaggedObject {
public:
    CustomParameterMaps(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
};

// A custom parameter object of the core; no builder fills the arrays that refer to it.
class HOST_API CustomParameter : public VORN::OM::TaggedObject {
public:
    CustomParameter(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
};

struct HOST_API CustomParameterFactory {
    // A new custom parameter object on the part (0: the work part).
    static CustomParameter* Create(tag_t part);
};

// Cam::Subop, the node that is a PARAM, is declared in corvane/subop.hpp.

// The items of a manual move: item 6100 holds the move kind.
class HOST_API MoveData : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::Cam::MoveData";
    static int ClassId;
    MoveData(int a, void* b) : PARAM(a, b) {}

    // The core's two accessors of double items. GetDouble and SetDouble serve the items of type double (angles,
    // machine-axis values) as ask_real and set_real; GetLength and SetLength the items of type length
    // (distances, coordinates) as ask_length and set_length, which refuse any other type. Journalled and traced
    // under those calls, each entry naming "MoveData::GetDouble", "MoveData::SetDouble", ... as its accessor.
    double GetDouble(int index) const;
    void SetDouble(int index, double value);
    double GetLength(int index) const;
    void SetLength(int index, double value);
    // The item holds no value of the move's any more: remove_local_value, accessor "MoveData::RemoveValue".
    void RemoveValue(int index);
};

// The move data of a customized move: its custom parameter entries, copies of its own.
class HOST_API ManualMoveData : public MoveData {
public:
    using BaseKind = MoveData;
    static constexpr const char* ClassName = "VORN::Cam::ManualMoveData";
    static int ClassId;
    ManualMoveData(int a, void* b) : MoveData(a, b) {}

    // The entries in order (the data's own; valid until they are set again); *count their number.
    CustomParameterData* const* GetCustomParameters(int* count) const;
    // The entries become copies of the count given (null ones are left out). Undoable; journal
    // "SetCustomParameters(<data>, <count>)".
    void SetCustomParameters(int count, CustomParameterData* const* entries);
    // The maps the move was made with; null for none.
    CustomParameterMaps* GetMaps() const;

private:
    friend struct ManualMoveFactory;
    friend class ManualMoveDataUndo;
    void store(std::vector<CustomParameterData> entries);
    // Not attributes: the entries and a pointer to each, and the maps' tag (set once, at making).
    std::vector<CustomParameterData> m_entries;
    std::vector<CustomParameterData*> m_view;
    tag_t m_maps = NULL_TAG;
};

class HOST_API ManualMove : public Subop {
public:
    using BaseKind = Subop;
    static constexpr const char* ClassName = "VORN::Cam::ManualMove";
    static int ClassId;
    static VORN::OM::AttributeId m_dataAttId;
    ManualMove(int a, void* b) : Subop(a, b) {}

    // The move's data; null for a move without (HOST_create_manual_move without data).
    MoveData* GetManualMoveData() const;
    // The feed a test gave the move (HOST_set_move_feed); false without one.
    bool GetFeed(FEED_content_s* feed) const override;
    // Deletes the move data with the move.
    void cascade_destroy() override;
    // The holder lets the move go: it is deleted at the next update (recorded, HOST_released_moves).
    void Release() override;
    // The object the move belongs to (its operation); null until set. Journal
    // "ManualMove::SetParent(<move>, <parent>)".
    PARAM* GetParent() const { return ask_parent(); }
    void SetParent(PARAM* parent);
    // The name the core proposes for the move: HOST_set_move_default_name's text, "MOVE" by default.
    const char* AskDefaultName() const;
    // The double the core's move reports about itself, for the probe preview: what HOST_set_move_reported_double
    // gave the move, 0 by default.
    double AskReportedDouble() const;

private:
    friend struct ManualMoveFactory;

public:
    // The data's tag, set once when the move is made; an attribute so that what reaches the move reaches its data.
    tag_t m_data = NULL_TAG;
};

struct HOST_API ManualMoveFactory {
    // A new move of the kind in the part (0: the work part), with move data whose item 6100 holds the kind.
    // Journal "ManualMoveFactory::Create(<kind>)". Null while HOST_refuse_manual_moves(true).
    static ManualMove* Create(tag_t part, int kind);
    // The same with a ManualMoveData that keeps the maps (and no entries yet). Journal
    // "ManualMoveFactory::CreateWithCustomization(<kind>, <maps tag>)".
    static ManualMove* CreateWithCustomization(tag_t part, int kind, CustomParameterMaps* maps);

private:
    friend ManualMove* ::HOST_create_manual_move(tag_t part, int kind, bool withData);
    // dataClassId 0: no move data.
    static ManualMove* Make(tag_t part, int kind, int dataClassId);
};

// The custom parameter definitions of a move kind in an operation: the operation's own entries in order
// (valid until they are set again), *count their number; none (null, 0) until a test gives some.
HOST_API CustomParameterData* const* GetCustomParameters(const PARAM* operation, int kind, int* count);
// The parameter maps of the kind in the operation; null until a test gives definitions.
HOST_API CustomParameterMaps* GetCustomParameterMaps(const PARAM* operation, int kind);
// The kind's definitions become the non-null entries given, in order (an entry given twice is kept at its
// first place). The store takes the entries over: they must come from new. Entries it no longer lists are not
// destroyed: the store keeps them alive until the host reset, since whoever listed them may still point at them.
// Undoable (an undo lists the entries before again); journal "SetCustomParameters(<operation>, <kind>, <count>)"
// with the count listed.
HOST_API void SetCustomParameters(PARAM* operation, int kind, int count, CustomParameterData* const* entries);

} // namespace Cam

// The core's delete of a PARAM object (a manual move goes with its data). Journal "PARAM_delete(<name>)".
HOST_API void PARAM_delete(PARAM* object);

// "CAM.MoveCollection" (unjournalled): the builders of the moves that need the automation layer's help.
// Each takes the operation's and the move's tags (0 for none) and sets *builder to the builder's tag, 0 for none.
class HOST_API IMoveCollection : public ZELTA::Interface {
public:
    virtual void CreateRotaryPointMoveBuilder(tag_t operation, tag_t move, tag_t* builder) = 0;
    virtual void CreateFollowCurveMoveBuilder(tag_t operation, tag_t move, tag_t* builder) = 0;
    virtual void CreateFollowPartMoveBuilder(tag_t operation, tag_t move, tag_t* builder) = 0;
};

// ---- Test surface.

// HOST_create_manual_move(part, kind, withData), declared above: a manual move of the kind, with (kind in 6100)
// or without move data; part 0: the work part.
// The move's feed as a sub-operation (ISubop::GetFeed answers true with it).
HOST_API void HOST_set_move_feed(Cam::ManualMove* move, double value, int unit);
// The name moves the factory makes get ("" by default), and the default name they propose ("MOVE").
HOST_API void HOST_set_new_move_name(const char* name);
HOST_API void HOST_set_move_default_name(const char* name);
// While on, both ManualMoveFactory calls answer null (and record nothing).
HOST_API void HOST_refuse_manual_moves(bool refuse);
// The kind's definitions in the operation become copies of the entries (those listed before stay alive, as
// with Cam::SetCustomParameters); the first call for the pair makes its maps (in the operation's part), which
// later calls keep. Returns the maps.
HOST_API Cam::CustomParameterMaps* HOST_set_custom_parameters(PARAM* operation, int kind,
                                                             const std::vector<Cam::CustomParameterData>& entries);
// Entries of the custom parameters (Cam::CustomParameterData) alive now, wherever they live; not put back
// by the host reset, as it counts objects.
HOST_API long HOST_live_custom_parameter_data();
// Calls of "CAM.MoveCollection", in order: which operation ("RotaryPoint", "FollowCurve", "FollowPart") and
// the two tags; each answers the tag HOST_set_move_collection_answer gave (0 by default).
struct HOST_MoveCollectionCall {
    std::string operation;
    tag_t operationTag;
    tag_t moveTag;
    bool operator==(const HOST_MoveCollectionCall&) const = default;
};
HOST_API std::vector<HOST_MoveCollectionCall> HOST_move_collection_calls();
HOST_API void HOST_set_move_collection_answer(tag_t builder);
// The moves released (Cam::ManualMove::Release) since the reset, in order.
HOST_API std::vector<tag_t> HOST_released_moves();
// The double the move reports (Cam::ManualMove::AskReportedDouble); the host reset forgets it.
HOST_API void HOST_set_move_reported_double(Cam::ManualMove* move, double value);
