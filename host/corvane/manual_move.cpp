/*
 * Makes manual moves with their data objects and keeps the settings around them in one
 * process-wide state, keyed by object tag and, for custom parameter definitions, by operation and
 * move kind. Creation runs through Make, which links a move to its data by tag; later calls
 * resolve that tag afresh. Custom parameter entries live in two places: a data object owns copies
 * of its own, while an operation's definitions point to entries the state owns. Both setters
 * record an undo entry, when undo is active, before they replace a list. The host reset discards
 * the state.
 */
#include "manual_move.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "corvane/path.hpp"

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace OM = VORN::OM;

int Cam::Subop::ClassId = 0;
int Cam::MoveData::ClassId = 0;
int Cam::ManualMoveData::ClassId = 0;
int Cam::ManualMove::ClassId = 0;
OM::AttributeId Cam::ManualMove::m_dataAttId;
int Cam::CustomParameterMaps::ClassId = 0;
int Cam::CustomParameter::ClassId = 0;

namespace {

OM::ClassRegistrant* const g_manualMoveSubopKind = CorvaneRegisterKind<Cam::Subop>();
OM::ClassRegistrant* const g_manualMoveDataKind = CorvaneRegisterKind<Cam::MoveData>();
OM::ClassRegistrant* const g_manualMoveCustomDataKind = CorvaneRegisterKind<Cam::ManualMoveData>();
// Ties m_data to its offset in the class and to m_dataAttId. The 1 passed just before this table
// in the registrant below is its row count and has to grow with it.
OM::ClassAttributeStruct g_manualMoveRows[] = {
    OM::HostRow(&Cam::ManualMove::ClassId, &Cam::ManualMove::m_dataAttId, "m_data", HOST_OFFSET(Cam::ManualMove, m_data),
                OM::TypeTag, OM::FlagHostTag),
};
OM::ClassRegistrant* const g_manualMoveKind = new OM::ClassRegistrant(
    Cam::ManualMove::ClassName, 0, nullptr, &Cam::ManualMove::ClassId, 0, 4096, 1, g_manualMoveRows,
    Cam::ManualMove::BaseKind::ClassName, "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<Cam::ManualMove>,
    OM::HostSizeOf<Cam::ManualMove>, nullptr, nullptr);
OM::ClassRegistrant* const g_manualMoveMapsClass = new OM::ClassRegistrant(
    "VORN::Cam::CustomParameterMaps", 0, nullptr, &Cam::CustomParameterMaps::ClassId, 0, 4096, 0, nullptr,
    "VORN::OM::TaggedObject", "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<Cam::CustomParameterMaps>,
    OM::HostSizeOf<Cam::CustomParameterMaps>, nullptr, nullptr);
OM::ClassRegistrant* const g_manualMoveCustomParameterClass = new OM::ClassRegistrant(
    "VORN::Cam::CustomParameter", 0, nullptr, &Cam::CustomParameter::ClassId, 0, 4096, 0, nullptr,
    "VORN::OM::TaggedObject", "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<Cam::CustomParameter>,
    OM::HostSizeOf<Cam::CustomParameter>, nullptr, nullptr);

// The definitions of one move kind of one operation: entries the state owns, in order.
struct ManualMoveDefinitions {
    // Points into ownedEntries and owns nothing. GetCustomParameters hands out this vector's own
    // storage, so callers must fetch it again after the list changes.
    std::vector<Cam::CustomParameterData*> view;
    tag_t maps = NULL_TAG;
};

struct ManualMoveState {
    std::map<std::pair<tag_t, int>, ManualMoveDefinitions> definitions;
    // Every entry definitions ever listed, listed now or not: freed at the reset only.
    std::unordered_map<const Cam::CustomParameterData*, std::unique_ptr<Cam::CustomParameterData>> ownedEntries;
    std::map<tag_t, FEED_content_s> feeds;
    std::map<tag_t, std::vector<int>> subopTypes;
    // While true, both public factory calls return null; HOST_create_manual_move does not look at
    // it.
    bool refused = false;
    std::string newName;
    std::string defaultName = "MOVE";
    tag_t collectionAnswer = NULL_TAG;
    std::vector<HOST_MoveCollectionCall> collectionCalls;
    std::vector<tag_t> releases;
};

ManualMoveState& manualMoveState()
{
    static ManualMoveState state;
    return state;
}

// Assigning a fresh state also ends a refusal, puts the default name back to MOVE and frees the
// owned entries, so entry pointers taken before a reset are dead after it.
HOST_RESET_HOOK([] { manualMoveState() = ManualMoveState{}; });

void manualMoveJournal(const char* call, std::string object, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, std::move(object), 0, -1, std::move(value)});
}

constexpr int kMovePostCommandsItem = 1600;

// A null part means the current work part, for moves, their data and custom parameters alike.
tag_t manualMovePart(tag_t part) { return part ? part : CONTEXT_ask_work_part(); }

} // namespace

// The common path of the factory calls and HOST_create_manual_move; it checks no refusal and
// journals nothing itself, which is left to the callers. A dataClassId of 0 makes a move without
// data. Any other value has to name MoveData or a class derived from it, because the new object is
// cast without a check.
Cam::ManualMove* Cam::ManualMoveFactory::Make(tag_t part, int kind, int dataClassId)
{
    auto* move = static_cast<Cam::ManualMove*>(
        HOST_create_param(Cam::ManualMove::ClassId, manualMoveState().newName.c_str(), nullptr));
    HOST_set_part_of_object(move->GetObjectTag(), manualMovePart(part));
    if (dataClassId) {
        auto* data = static_cast<Cam::MoveData*>(HOST_create_param(dataClassId, "MOVE_DATA", nullptr));
        HOST_set_part_of_object(data->GetObjectTag(), manualMovePart(part));
        // The kind is the core's own: not journalled, nobody's write.
        bool journal = HOST_journal_on();
        HOST_journal_enable(false);
        data->set_int(6100, kind);
        // Puts back the earlier setting instead of simply switching on, so a caller that had the
        // journal off keeps it off.
        HOST_journal_enable(journal);
        move->m_data = data->GetObjectTag();
    }
    return move;
}

namespace {

// The three creators build nothing. Each logs its name and arguments for
// HOST_move_collection_calls and gives back the tag set with HOST_set_move_collection_answer,
// NULL_TAG by default.
class MoveCollectionStandIn : public IMoveCollection {
public:
    void CreateRotaryPointMoveBuilder(tag_t operation, tag_t move, tag_t* builder) override
    {
        answer("RotaryPoint", operation, move, builder);
    }
    void CreateFollowCurveMoveBuilder(tag_t operation, tag_t move, tag_t* builder) override
    {
        answer("FollowCurve", operation, move, builder);
    }
    void CreateFollowPartMoveBuilder(tag_t operation, tag_t move, tag_t* builder) override
    {
        answer("FollowPart", operation, move, builder);
    }

private:
    static void answer(const char* name, tag_t operation, tag_t move, tag_t* builder)
    {
        manualMoveState().collectionCalls.push_back({name, operation, move});
        if (builder)
            *builder = manualMoveState().collectionAnswer;
    }
};

// The constant exists so that the registration runs during static initialization. The collection
// is a local static because the registration is given its address, which has to stay valid after
// the lambda returns.
const bool g_manualMoveCollection = [] {
    static MoveCollectionStandIn collection;
    ZELTA::ClassInitializer::RegisterInterface("CAM.MoveCollection", false, &collection);
    return true;
}();

} // namespace

namespace Cam {

namespace {
// Raised by each constructor, copy and move included, and lowered by the destructor. A moved-from
// entry still counts until it is destroyed: moving one entry into another makes 2 until the source
// goes.
long g_customParameterDataLive = 0;
} // namespace

CustomParameterData::CustomParameterData() { ++g_customParameterDataLive; }

// A null name or value becomes an empty string, since std::string cannot be built from a null
// pointer.
CustomParameterData::CustomParameterData(int type, const char* name, const char* value)
    : m_name(name ? name : ""), m_defaultValue(value ? value : ""), m_type(type)
{
    ++g_customParameterDataLive;
}

// Written out because the live count has to rise with each copy. A field added to the class must
// be added to this list and to the move constructor's, or it will not be carried over.
CustomParameterData::CustomParameterData(const CustomParameterData& other)
    : m_name(other.m_name), m_defaultValue(other.m_defaultValue), m_value(other.m_value), m_options(other.m_options),
      m_type(other.m_type), m_int(other.m_int), m_double(other.m_double), m_tag(other.m_tag),
      m_groupOpen(other.m_groupOpen)
{
    ++g_customParameterDataLive;
}

CustomParameterData::CustomParameterData(CustomParameterData&& other) noexcept
    : m_name(std::move(other.m_name)), m_defaultValue(std::move(other.m_defaultValue)),
      m_value(std::move(other.m_value)), m_options(std::move(other.m_options)), m_type(other.m_type),
      m_int(other.m_int), m_double(other.m_double), m_tag(other.m_tag), m_groupOpen(other.m_groupOpen)
{
    ++g_customParameterDataLive;
}

CustomParameterData::~CustomParameterData() { --g_customParameterDataLive; }

// Paired with the delete below. The unique_ptr in ownedEntries frees through that delete, so an
// entry handed over to an operation's SetCustomParameters has to come from this class's new.
void* CustomParameterData::operator new(std::size_t size) { return VORN::Memory::CppMemory::allocate(size); }

void CustomParameterData::operator delete(void* p) { VORN::Memory::CppMemory::free(p); }

CustomParameter* CustomParameterFactory::Create(tag_t part)
{
    auto* object = static_cast<CustomParameter*>(OM::ObjectFactory::CreateObject(CustomParameter::ClassId, 1, nullptr));
    HOST_set_part_of_object(object->GetObjectTag(), manualMovePart(part));
    return object;
}

bool ISubop::GetFeed(FEED_content_s*) const { return false; }

// Returns how many nodes were listed, which can be below GetSubopCount: a count of 3 over a chain
// A, B, A gives an array of 2. The array comes from SM_alloc and is not kept here, so releasing it
// falls to the caller. With no nodes the result is 0 and the pointer is null.
int ISubopContainer::GetSubops(ISubop*** subops)
{
    if (!subops)
        return 0;
    *subops = nullptr;
    // The nodes from the first along the next links, as many as the count says; fewer where the chain ends or
    // comes back to a node it listed.
    const int count = GetSubopCount();
    std::vector<ISubop*> nodes;
    std::unordered_set<const ISubop*> seen;
    // The size test comes before the insert, so the walk ends at the count even when the chain is
    // longer. A failed insert means the node is already listed, which ends a circular chain.
    for (ISubop* node = count > 0 ? GetFirstSubop() : nullptr;
         node && static_cast<int>(nodes.size()) < count && seen.insert(node).second; node = node->GetNextSubop())
        nodes.push_back(node);
    if (nodes.empty())
        return 0;
    auto** array = static_cast<ISubop**>(SM_alloc(sizeof(ISubop*) * nodes.size()));
    for (std::size_t i = 0; i < nodes.size(); ++i)
        array[i] = nodes[i];
    *subops = array;
    return static_cast<int>(nodes.size());
}
// These default editing calls change nothing; those with a result answer 0 or false.
void ISubopContainer::SetSubops(int, ISubop**) {}
void ISubopContainer::SetSubopCount(int) {}
void ISubopContainer::SetFirstSubop(ISubop*) {}
void ISubopContainer::SetLastSubop(ISubop*) {}
int ISubopContainer::AppendSubop(ISubop*) { return 0; }
int ISubopContainer::InsertSubop(ISubop*, ISubop*) { return 0; }
bool ISubopContainer::RemoveSubop(ISubop*) { return false; }
bool ISubopContainer::DeleteSubops(int, ISubop**) { return false; }
void ISubopContainer::PrepareToRemove(int, ISubop**) {}
int ISubopContainer::AdjustSubop(ISubop*, bool, VORN::Math::Point3) { return 0; }

// Gives an empty name by writing only the terminator, so the buffer needs room for at least one
// character.
void ISubop::GetSubopName(char* name) const
{
    if (name)
        name[0] = '\0';
}
void ISubop::GetSmallIconName(char* name) const
{
    if (name)
        name[0] = '\0';
}
// Casts across from the interface to the object side of the same instance. The result is null for
// a null subop and for a node that is not an OM object, and the callers below take that to mean it
// has no tag.
VORN::OM::Object* ISubop::ObjectOf(const ISubop* subop)
{
    return subop ? dynamic_cast<VORN::OM::Object*>(const_cast<ISubop*>(subop)) : nullptr;
}
ISubop* ISubop::OfTag(tag_t tag) { return tag == NULL_TAG ? nullptr : dynamic_cast<ISubop*>(TAG_ask_pointer_of_tag(tag)); }
// Stores a node in one of two forms. An OM object is kept by tag with the pointer null, and any
// other node is kept by pointer with NULL_TAG. A null node clears both, so at most one of the two
// is ever set.
void ISubop::Link(ISubop* node, ISubop*& pointer, tag_t& tag)
{
    VORN::OM::Object* o = ObjectOf(node);
    tag = o ? o->GetObjectTag() : NULL_TAG;
    pointer = o ? nullptr : node;
}
ISubop* ISubop::GetApiSubop() const { return OfTag(m_apiSubop); }
// Only a tag is kept, so a subop that is not an OM object is stored as none and GetApiSubop then
// answers null. SetSourceSubop follows the same rule.
void ISubop::SetApiSubop(ISubop* subop)
{
    VORN::OM::Object* o = ObjectOf(subop);
    m_apiSubop = o ? o->GetObjectTag() : NULL_TAG;
}
ISubop* ISubop::GetSourceSubop() const { return OfTag(m_sourceSubop); }
void ISubop::SetSourceSubop(ISubop* subop)
{
    VORN::OM::Object* o = ObjectOf(subop);
    m_sourceSubop = o ? o->GetObjectTag() : NULL_TAG;
}

// Brings back the entries a SetCustomParameters replaced.
class ManualMoveDataUndo : public OM::UndoEntry {
public:
    ManualMoveDataUndo(tag_t data, std::vector<CustomParameterData> saved) : m_data(data), m_saved(std::move(saved)) {}
    // Finds the data object by tag and does nothing if the tag no longer leads to one. It calls
    // store directly, so a restore neither journals nor records another undo entry, and it passes
    // a copy, so the saved entries stay intact.
    void Restore() override
    {
        if (auto* data = dynamic_cast<ManualMoveData*>(TAG_ask_pointer_of_tag(m_data)))
            data->store(m_saved);
    }

private:
    tag_t m_data;
    std::vector<CustomParameterData> m_saved;
};

// The view holds addresses of elements of m_entries, so it has to be rebuilt whenever the entries
// are replaced. Growing m_entries elsewhere could move the elements and leave the view dangling.
void ManualMoveData::store(std::vector<CustomParameterData> entries)
{
    m_entries = std::move(entries);
    m_view.clear();
    for (CustomParameterData& e : m_entries)
        m_view.push_back(&e);
}

// The array belongs to this object and lasts until the next store. An empty list gives null and a
// count of 0.
CustomParameterData* const* ManualMoveData::GetCustomParameters(int* count) const
{
    if (count)
        *count = static_cast<int>(m_view.size());
    return m_view.empty() ? nullptr : m_view.data();
}

// Copies the entries, which remain the caller's, unlike the SetCustomParameters for an operation,
// which takes them over. Null entries are skipped, while the journal carries the count as given: 3
// pointers with one null store 2 entries and journal 3.
void ManualMoveData::SetCustomParameters(int count, CustomParameterData* const* entries)
{
    // The copies are finished before store replaces the old entries, so a caller may pass pointers
    // it got from GetCustomParameters.
    std::vector<CustomParameterData> copies;
    for (int i = 0; entries && i < count; ++i)
        if (entries[i])
            copies.push_back(*entries[i]);
    if (OM::UndoActive())
        OM::UndoRecord(new ManualMoveDataUndo(GetObjectTag(), m_entries));
    manualMoveJournal("SetCustomParameters", corvane::NameOf(this), std::to_string(count));
    store(std::move(copies));
}

CustomParameterMaps* ManualMoveData::GetMaps() const
{
    return dynamic_cast<CustomParameterMaps*>(TAG_ask_pointer_of_tag(m_maps));
}

double MoveData::GetDouble(int index) const
{
    // The scope object lives until the function returns, so the inner call runs within it. The
    // other accessors below work the same way.
    HOST_AccessorScope s("ask_real", index, "MoveData::GetDouble");
    return ask_real(index);
}

void MoveData::SetDouble(int index, double value)
{
    HOST_AccessorScope s("set_real", index, "MoveData::SetDouble");
    set_real(index, value);
}

double MoveData::GetLength(int index) const
{
    HOST_AccessorScope s("ask_length", index, "MoveData::GetLength");
    return ask_length(index);
}

void MoveData::SetLength(int index, double value)
{
    HOST_AccessorScope s("set_length", index, "MoveData::SetLength");
    set_length(index, value);
}

void MoveData::RemoveValue(int index)
{
    HOST_AccessorScope s("remove_local_value", index, "MoveData::RemoveValue");
    remove_local_value(index);
}

MoveData* ManualMove::GetManualMoveData() const { return dynamic_cast<MoveData*>(TAG_ask_pointer_of_tag(m_data)); }

// Answers false and leaves the argument alone until HOST_set_move_feed has stored a feed for this
// move. A null argument only asks whether there is one.
bool ManualMove::GetFeed(FEED_content_s* feed) const
{
    auto it = manualMoveState().feeds.find(GetObjectTag());
    if (it == manualMoveState().feeds.end())
        return false;
    if (feed)
        *feed = it->second;
    return true;
}

void ManualMove::cascade_destroy()
{
    OM::Destruction destruction(this);
    if (!destruction)
        return;
    // The data object goes with its move. It is looked up through m_data before Complete finishes
    // the move's own destruction.
    if (MoveData* data = GetManualMoveData())
        data->cascade_destroy();
    destruction.Complete();
}

// Does not destroy the move here: it notes the tag for HOST_released_moves and then logs the move
// for deletion by the update.
void ManualMove::Release()
{
    manualMoveState().releases.push_back(GetObjectTag());
    UPDATE_log_object_to_delete(this);
}

void ManualMove::SetParent(PARAM* parent)
{
    manualMoveJournal("ManualMove::SetParent", corvane::NameOf(this), parent ? corvane::NameOf(parent) : "");
    HOST_set_parent(this, parent);
}

const char* ManualMove::AskDefaultName() const { return manualMoveState().defaultName.c_str(); }

ManualMove* ManualMoveFactory::Create(tag_t part, int kind)
{
    // A refusal returns before the journal call, so a refused creation leaves no record; callers
    // have to expect null.
    if (manualMoveState().refused)
        return nullptr;
    manualMoveJournal("ManualMoveFactory::Create", "", std::to_string(kind));
    return Make(part, kind, MoveData::ClassId);
}

ManualMove* ManualMoveFactory::CreateWithCustomization(tag_t part, int kind, CustomParameterMaps* maps)
{
    if (manualMoveState().refused)
        return nullptr;
    // The value is the kind and the tag of the maps, with 0 for none: kind 3 without maps gives
    // "3, 0".
    manualMoveJournal("ManualMoveFactory::CreateWithCustomization", "",
                      std::to_string(kind) + ", " + std::to_string(maps ? maps->GetObjectTag() : 0));
    ManualMove* move = Make(part, kind, ManualMoveData::ClassId);
    // The cast holds because Make was given the class id of ManualMoveData just above.
    static_cast<ManualMoveData*>(move->GetManualMoveData())->m_maps = maps ? maps->GetObjectTag() : NULL_TAG;
    return move;
}

CustomParameterData* const* GetCustomParameters(const PARAM* operation, int kind, int* count)
{
    // Cleared first, so each early return below already reports 0.
    if (count)
        *count = 0;
    if (!operation)
        return nullptr;
    auto& all = manualMoveState().definitions;
    auto it = all.find({operation->GetObjectTag(), kind});
    if (it == all.end() || it->second.view.empty())
        return nullptr;
    if (count)
        *count = static_cast<int>(it->second.view.size());
    return it->second.view.data();
}

// Brings back the entries a SetCustomParameters replaced; the state still owns them.
class CustomParameterDefinitionsUndo : public OM::UndoEntry {
public:
    CustomParameterDefinitionsUndo(std::pair<tag_t, int> key, std::vector<CustomParameterData*> saved)
        : m_key(key), m_saved(std::move(saved))
    {
    }
    // Puts back only the list and leaves the maps tag as it is. Saving bare pointers is enough
    // because a replaced entry stays in ownedEntries.
    void Restore() override { manualMoveState().definitions[m_key].view = m_saved; }

private:
    std::pair<tag_t, int> m_key;
    std::vector<CustomParameterData*> m_saved;
};

// Takes ownership of the entries, which callers must not delete afterwards. Nulls and repeats are
// dropped, keeping the first of each: A, null, A, B with a count of 4 lists A and B and journals a
// size of 2.
void SetCustomParameters(PARAM* operation, int kind, int count, CustomParameterData* const* entries)
{
    if (!operation)
        return;
    ManualMoveState& state = manualMoveState();
    std::vector<CustomParameterData*> listed;
    std::unordered_set<const CustomParameterData*> seen;
    for (int i = 0; entries && i < count; ++i) {
        CustomParameterData* e = entries[i];
        if (!e || !seen.insert(e).second)
            continue;
        listed.push_back(e);
        // An entry may come back from an earlier list and must not get a second owner. The lookup
        // has to precede the emplace, since a unique_ptr built for a key already present would
        // delete the entry on its way out.
        if (!state.ownedEntries.count(e))
            state.ownedEntries.emplace(e, std::unique_ptr<CustomParameterData>(e));
    }
    const std::pair<tag_t, int> key{operation->GetObjectTag(), kind};
    // Creates an empty definition on first use, so undoing the first set brings back an empty
    // list.
    ManualMoveDefinitions& d = state.definitions[key];
    if (OM::UndoActive())
        OM::UndoRecord(new CustomParameterDefinitionsUndo(key, d.view));
    manualMoveJournal("SetCustomParameters", corvane::NameOf(operation),
                      std::to_string(kind) + ", " + std::to_string(listed.size()));
    d.view = std::move(listed);
}

CustomParameterMaps* GetCustomParameterMaps(const PARAM* operation, int kind)
{
    if (!operation)
        return nullptr;
    auto& all = manualMoveState().definitions;
    auto it = all.find({operation->GetObjectTag(), kind});
    return it == all.end() ? nullptr : dynamic_cast<CustomParameterMaps*>(TAG_ask_pointer_of_tag(it->second.maps));
}

} // namespace Cam

void PARAM_delete(PARAM* object)
{
    if (!object)
        return;
    manualMoveJournal("PARAM_delete", corvane::NameOf(object), "");
    // A move's post commands (item 1600 of its data, or of the object itself) are the move's own: they go with it.
    tag_t postCommands = NULL_TAG;
    {
        // Looking up the post commands is internal, so read tracing is off meanwhile and then
        // returns to its earlier setting.
        const bool tracing = HOST_read_trace_on();
        HOST_read_trace_enable(false);
        auto* move = dynamic_cast<Cam::ManualMove*>(object);
        // A move keeps the item on its data object, which may be absent, hence the null test that
        // follows.
        PARAM* holder = move ? move->GetManualMoveData() : object;
        if (holder && holder->has_local_value(kMovePostCommandsItem))
            postCommands = holder->ask_tag_value(kMovePostCommandsItem);
        HOST_read_trace_enable(tracing);
    }
    // The post commands' tag had to be read before this, because the object holding it may be
    // destroyed here. The entity itself goes afterwards.
    object->cascade_destroy();
    if (auto* entity = dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(postCommands)))
        entity->cascade_destroy();
}

Cam::ManualMove* HOST_create_manual_move(tag_t part, int kind, bool withData)
{
    return Cam::ManualMoveFactory::Make(part, kind, withData ? Cam::MoveData::ClassId : 0);
}

void HOST_set_move_feed(Cam::ManualMove* move, double value, int unit)
{
    if (move)
        manualMoveState().feeds[move->GetObjectTag()] = FEED_content_s{value, unit};
}

void HOST_set_new_move_name(const char* name) { manualMoveState().newName = name ? name : ""; }

void HOST_set_move_default_name(const char* name) { manualMoveState().defaultName = name ? name : ""; }

CORVANE_DEFINE_KIND(TTMOPR_mce);

TTMOPR_mce* TTMOPR_mceFactory::Create(PARAM* operation)
{
    manualMoveJournal("TTMOPR_mceFactory::Create", operation ? corvane::NameOf(operation) : "", "");
    auto* item = static_cast<TTMOPR_mce*>(HOST_create_param(TTMOPR_mce::ClassId, "MCE", operation));
    // The new item joins the part of its operation; with no operation its part is left as created.
    if (operation)
        HOST_set_part_of_object(item->GetObjectTag(), PART_ask_part_of_object_p(operation)->GetObjectTag());
    return item;
}

void HOST_refuse_manual_moves(bool refuse) { manualMoveState().refused = refuse; }

// Sets definitions from copies, without the undo entry and journal record that SetCustomParameters
// makes. The maps object is created on the first call for an operation and kind and reused while
// its tag still leads to one.
Cam::CustomParameterMaps* HOST_set_custom_parameters(PARAM* operation, int kind,
                                                    const std::vector<Cam::CustomParameterData>& entries)
{
    if (!operation)
        return nullptr;
    ManualMoveState& state = manualMoveState();
    ManualMoveDefinitions& d = state.definitions[{operation->GetObjectTag(), kind}];
    // Empties only the list; the entries it pointed to stay in ownedEntries, so pointers saved for
    // undo remain valid.
    d.view.clear();
    for (const Cam::CustomParameterData& e : entries) {
        auto copy = std::make_unique<Cam::CustomParameterData>(e);
        d.view.push_back(copy.get());
        // The key is the address the unique_ptr holds. std::move is only a cast, so get() still
        // sees that address whichever argument is evaluated first.
        state.ownedEntries.emplace(copy.get(), std::move(copy));
    }
    auto* maps = dynamic_cast<Cam::CustomParameterMaps*>(TAG_ask_pointer_of_tag(d.maps));
    if (!maps) {
        maps = static_cast<Cam::CustomParameterMaps*>(
            OM::ObjectFactory::CreateObject(Cam::CustomParameterMaps::ClassId, 1, nullptr));
        HOST_set_part_of_object(maps->GetObjectTag(), PART_ask_part_of_object_p(operation)->GetObjectTag());
        d.maps = maps->GetObjectTag();
    }
    return maps;
}

std::vector<int> OPR_ask_available_subop_types(const OPR* operation)
{
    if (!operation)
        return {};
    auto& all = manualMoveState().subopTypes;
    auto it = all.find(operation->GetObjectTag());
    // A null operation and one without stored types both give an empty list.
    return it == all.end() ? std::vector<int>{} : it->second;
}

void HOST_set_available_subop_types(const OPR* operation, std::vector<int> types)
{
    if (operation)
        manualMoveState().subopTypes[operation->GetObjectTag()] = std::move(types);
}

// Returned by value, so the caller's list does not change with later calls or a reset.
std::vector<HOST_MoveCollectionCall> HOST_move_collection_calls() { return manualMoveState().collectionCalls; }

void HOST_set_move_collection_answer(tag_t builder) { manualMoveState().collectionAnswer = builder; }

std::vector<tag_t> HOST_released_moves() { return manualMoveState().releases; }

namespace {
// The doubles moves report, by move.
std::map<tag_t, double> g_manualMoveReportedDoubles;
// This map is not part of ManualMoveState, so it needs a reset hook of its own.
HOST_RESET_HOOK([] { g_manualMoveReportedDoubles.clear(); });
} // namespace

double Cam::ManualMove::AskReportedDouble() const
{
    const auto found = g_manualMoveReportedDoubles.find(GetObjectTag());
    return found == g_manualMoveReportedDoubles.end() ? 0.0 : found->second;
}

void HOST_set_move_reported_double(Cam::ManualMove* move, double value)
{
    g_manualMoveReportedDoubles[move->GetObjectTag()] = value;
}
// Replacing an operation's definitions does not lower this number, because the old entries stay
// owned until the reset.
long HOST_live_custom_parameter_data() { return Cam::g_customParameterDataLive; }
