/*
 * Edits an operation's list of moves, manages the data object that holds its builder's tag, and
 * answers queries about paths, motion events, cylinders and move types. The move edits share one
 * pattern: turn down a null move, journal the call, rebuild the tag list without the move, then
 * hand the whole list to HOST_replace_subops_undoable. Generated paths, motion events, cylinders
 * and move support are not computed here but read from a shared state that the HOST_ setters fill,
 * so a setter has to run before the query it serves, or the default is answered. The host reset
 * replaces that state.
 */
#include "gmc_op.hpp"
#include "corvane/items.hpp"
#include "corvane/path.hpp"
#include "corvane/subop.hpp"
#include "corvane/subop_list.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "corvane/param_created.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace OM = VORN::OM;

int Cam::GmcOp::ClassId = 0;
OM::AttributeId Cam::GmcOp::m_dataAttId;
int Cam::GmcOpData::ClassId = 0;
OM::AttributeId Cam::GmcOpData::m_builderAttId;

namespace {

const char* const kGmcOpDataClasses[] = {"VORN::Cam::GmcOpData", nullptr};
// Ties the member m_builder to its attribute id, through which SetBuilder writes the field. It is
// a plain tag and not an owned reference, so the data does not own its builder.
OM::ClassAttributeStruct g_gmcOpDataRows[] = {
    OM::HostRow(&Cam::GmcOpData::ClassId, &Cam::GmcOpData::m_builderAttId, "m_builder",
                HOST_OFFSET(Cam::GmcOpData, m_builder), OM::TypeTag, OM::FlagPlain),
};
OM::ClassRegistrant* const g_gmcOpDataClass =
    new OM::ClassRegistrant("VORN::Cam::GmcOpData", 0, nullptr, &Cam::GmcOpData::ClassId, 0, 4096, 1, g_gmcOpDataRows,
                            "VORN::OM::TaggedObject", "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<Cam::GmcOpData>,
                            OM::HostSizeOf<Cam::GmcOpData>, nullptr, nullptr);
// The owned-reference flag makes the data object belong to its operation; the class list passed
// with it ends in nullptr.
OM::ClassAttributeStruct g_gmcOpRows[] = {
    OM::HostRow(&Cam::GmcOp::ClassId, &Cam::GmcOp::m_dataAttId, "m_data", HOST_OFFSET(Cam::GmcOp, m_data),
                OM::TypeReference, OM::FlagOwnedReference, kGmcOpDataClasses),
};
OM::ClassRegistrant* const g_gmcOpKind =
    new OM::ClassRegistrant(Cam::GmcOp::ClassName, 0, nullptr, &Cam::GmcOp::ClassId, 0, 4096, 1, g_gmcOpRows,
                            Cam::GmcOp::BaseKind::ClassName, "VORN::CORVANE", 0, nullptr, 0,
                            OM::HostCreate<Cam::GmcOp>, OM::HostSizeOf<Cam::GmcOp>, nullptr, nullptr);

// Each operation gets its data when it is made, in the same undo step.
void gmcOpMakeData(PARAM* param)
{
    // The cast is unchecked: the hook below registers this function for the class id of GmcOp, and
    // GetGmcOpData passes a GmcOp itself.
    auto* operation = static_cast<Cam::GmcOp*>(param);
    OM::Object* data = OM::ObjectFactory::CreateObject(Cam::GmcOpData::ClassId, 1, nullptr);
    // The data goes into the operation's own part and is then linked through the attribute id, not
    // by writing m_data directly.
    data->SetAssignedPart(operation->GetAssignedPart());
    OM::SetReferencedObject(operation, Cam::GmcOp::m_dataAttId, data);
}
// The comma expression runs the registration during static initialisation; the bool exists only to
// carry that call.
[[maybe_unused]] const bool g_gmcOpDataHook = (corvane::OnParamCreated(&Cam::GmcOp::ClassId, gmcOpMakeData), true);

struct GmcOpOperationState {
    bool supported = true;
    tag_t generatedPath = NULL_TAG;
    int generations = 0;
    std::vector<int> currentMoveTypes;
    std::map<int, std::string> moveTypeNames;
};

// Everything here is keyed by tag, not by pointer. A motion event entry holds the tags of the
// first and the last event; a cylinder entry pairs the data with the status to answer.
struct GmcOpHostState {
    std::map<tag_t, GmcOpOperationState> operations;
    std::map<tag_t, std::pair<tag_t, tag_t>> motionEvents;
    std::map<tag_t, std::pair<HOST_CylinderData, int>> cylinders;
};

GmcOpHostState& gmcOpState()
{
    static GmcOpHostState state;
    return state;
}

HOST_RESET_HOOK([] { gmcOpState() = GmcOpHostState{}; });

// The entry is made on first access, so an operation that was never configured reads as supported,
// with no generated path and 0 generations. References into a std::map survive later insertions,
// which lets callers hold on to the result.
GmcOpOperationState& gmcOpOf(const Cam::GmcOp* operation) { return gmcOpState().operations[operation->GetObjectTag()]; }

tag_t gmcOpSubopTag(const Cam::ISubop* subop)
{
    const OM::Object* object = Cam::ISubop::ObjectOf(subop);
    return object ? object->GetObjectTag() : NULL_TAG;
}

} // namespace

void Cam::GmcOpData::SetBuilder(GmcOpData* data, OM::Object* builder)
{
    if (!data)
        return;
    // Undo-logged, as every object write: an undo to a mark before the builder was made takes it back.
    OM_set_tag(data, m_builderAttId, builder ? builder->GetObjectTag() : NULL_TAG);
    // Reads the tag back from the data after the write, so the journal shows what was stored.
    if (HOST_journal_on())
        HOST_journal_record({"GmcOpData::SetBuilder", "", 0, -1, std::to_string(data->m_builder)});
}

OM::Object* Cam::GmcOpData::GetBuilder(const GmcOpData* data)
{
    return data && data->m_builder != NULL_TAG ? TAG_ask_pointer_of_tag(data->m_builder) : nullptr;
}

bool Cam::GmcOp::IsMoveTypeSupported(int) const
{
    trace_read("IsMoveTypeSupported");
    return gmcOpOf(this).supported;
}

// Const for the caller, yet a missing data object is created and linked here, so a first call can
// change the operation. The returned object stays owned by m_data.
Cam::GmcOpData* Cam::GmcOp::GetGmcOpData() const
{
    // An operation made past HOST_create_param gets its data on first use.
    if (!m_data)
        gmcOpMakeData(const_cast<Cam::GmcOp*>(this));
    return m_data.get();
}

PATH_entity* Cam::GmcOp::GetPathEntity() const
{
    tag_t path = ask_path();
    // The dynamic_cast also gives null when the tag resolves to an object that is not a
    // PATH_entity.
    return path ? dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(path)) : nullptr;
}

namespace {

void gmcOpJournal(const char* call, const Cam::GmcOp* operation, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(operation), 0, -1, std::move(value)});
}

// The list without the move.
std::vector<tag_t> gmcOpWithout(const Cam::GmcOp* operation, tag_t move)
{
    // Works on a copy and drops every occurrence of the tag, so a move put back afterwards stands
    // in the list once: {10, 20, 10} without 10 gives {20}.
    std::vector<tag_t> tags = HOST_subops(operation);
    tags.erase(std::remove(tags.begin(), tags.end(), move), tags.end());
    return tags;
}

} // namespace

int Cam::GmcOp::AppendMove(Cam::Subop* move)
{
    if (!move)
        return 0;
    const tag_t tag = move->GetObjectTag();
    gmcOpJournal("GmcOp::AppendMove", this, std::to_string(tag));
    // Taking the tag out first turns a repeated append into a move to the end: {10, 20, 30} with
    // 10 appended becomes {20, 30, 10}.
    std::vector<tag_t> tags = gmcOpWithout(this, tag);
    tags.push_back(tag);
    HOST_replace_subops_undoable(this, std::move(tags));
    return 1;
}

int Cam::GmcOp::InsertMove(Cam::Subop* move, Cam::Subop* reference)
{
    // A move cannot be its own reference: it is taken out before the reference is looked up, so it
    // would not be found and would land at the end.
    if (!move || move == reference)
        return 0;
    const tag_t tag = move->GetObjectTag();
    const tag_t after = reference ? reference->GetObjectTag() : NULL_TAG;
    gmcOpJournal("GmcOp::InsertMove", this, std::to_string(tag) + " after " + std::to_string(after));
    std::vector<tag_t> tags = gmcOpWithout(this, tag);
    // The position is looked up after the removal, which may have shifted it. Inserting 10 after
    // 20 in {10, 20, 30} finds 20 at index 0 of {20, 30} and gives {20, 10, 30}. The test for
    // end() is needed because stepping one past it is not allowed.
    auto at = std::find(tags.begin(), tags.end(), after);
    tags.insert(at == tags.end() ? at : at + 1, tag);
    HOST_replace_subops_undoable(this, std::move(tags));
    return 1;
}

bool Cam::GmcOp::RemoveMove(Cam::Subop* move)
{
    if (!move)
        return false;
    const tag_t tag = move->GetObjectTag();
    gmcOpJournal("GmcOp::RemoveMove", this, std::to_string(tag));
    std::vector<tag_t> tags = gmcOpWithout(this, tag);
    // Equal sizes mean that nothing was taken out, so the list is not replaced. The call has been
    // journalled by then either way.
    if (tags.size() == HOST_subops(this).size())
        return false;
    HOST_replace_subops_undoable(this, std::move(tags));
    return true;
}

void Cam::GmcOp::GeneratePath()
{
    GmcOpOperationState& state = gmcOpOf(this);
    // Counted before the prepared path is looked at, so a generation that leaves the path alone
    // counts too.
    ++state.generations;
    if (HOST_journal_on())
        HOST_journal_record({"GmcOp::GeneratePath", corvane::NameOf(this), 0, -1, ""});
    // The stored tag must still resolve to an object; otherwise the operation keeps the path it
    // has.
    if (state.generatedPath != NULL_TAG && TAG_ask_pointer_of_tag(state.generatedPath))
        HOST_set_path(this, state.generatedPath);
}

void SUBOP_ask_motion_events(const Cam::ISubop* subop, PATH_event** first, PATH_event** last)
{
    // Both results start as null and are written at the end to whichever outputs were passed, so a
    // sub-operation without an entry clears the caller's pointers instead of leaving old values in
    // them.
    PATH_event* events[2] = {nullptr, nullptr};
    const auto& all = gmcOpState().motionEvents;
    if (auto it = all.find(gmcOpSubopTag(subop)); subop && it != all.end()) {
        events[0] = dynamic_cast<PATH_event*>(TAG_ask_pointer_of_tag(it->second.first));
        events[1] = dynamic_cast<PATH_event*>(TAG_ask_pointer_of_tag(it->second.second));
    }
    if (first)
        *first = events[0];
    if (last)
        *last = events[1];
}

Cam::ManualMove* MANUAL_MOVE_copy(const Cam::ManualMove* source)
{
    Cam::MoveData* data = source ? source->GetManualMoveData() : nullptr;
    if (!data)
        return nullptr;
    const tag_t part = PART_ask_part_of_object(source->GetObjectTag());
    const int kind = data->ask_int(6100);
    // Data of this class has customization maps, which are handed to the factory; for other data
    // the part and the kind are enough. No item values are passed on here:
    // MANUAL_MOVE_take_over_data transfers those.
    if (auto* custom = dynamic_cast<Cam::ManualMoveData*>(data))
        return Cam::ManualMoveFactory::CreateWithCustomization(part, kind, custom->GetMaps());
    return Cam::ManualMoveFactory::Create(part, kind);
}

void MANUAL_MOVE_take_over_data(Cam::ManualMove* target, const Cam::ManualMove* source)
{
    Cam::MoveData* to = target ? target->GetManualMoveData() : nullptr;
    Cam::MoveData* from = source ? source->GetManualMoveData() : nullptr;
    // Also covers a move given as its own source, where there is nothing to transfer.
    if (!to || !from || to == from)
        return;
    // Walks the slots of the item table and asks the source about each one. Slots without a
    // positive index are passed over, and an item for which the source has no local value leaves
    // the target's value as it is.
    for (int slot = 0, n = corvane::ItemSlotCount(); slot < n; ++slot) {
        const param_index_att_s att = corvane::ItemAtSlot(slot);
        if (att.index <= 0 || !from->has_local_value(att.index))
            continue;
        switch (att.type) {
        case PARAM_TYPE_INT: to->set_int(att.index, from->ask_int(att.index)); break;
        case PARAM_TYPE_LOGICAL: to->set_logical(att.index, from->ask_logical(att.index)); break;
        case PARAM_TYPE_DOUBLE:
        case PARAM_TYPE_LENGTH: to->set_real(att.index, from->ask_real(att.index)); break;
        case PARAM_TYPE_TAG: to->set_tag_value(att.index, from->ask_tag_value(att.index)); break;
        case PARAM_TYPE_TEXT: {
            char text[PARAM_STRING_BUFSIZE];
            from->ask_string(att.index, text);
            to->set_string(att.index, text);
            break;
        }
        // Items of other types are skipped without an error, so a new item type needs its own case
        // to be carried over.
        default: break;
        }
    }
}

int CAM_geom_ask_cylinder_data(tag_t face, double* diameter, double* length, double axis[3], double end1[3],
                               double end2[3])
{
    const auto& all = gmcOpState().cylinders;
    auto it = all.find(face);
    if (it == all.end())
        return 1;
    // The status is tested before the first output is written, which keeps the caller's values
    // unchanged on a failure.
    if (it->second.second != 0)
        return it->second.second;
    const HOST_CylinderData& c = it->second.first;
    if (diameter)
        *diameter = c.diameter;
    if (length)
        *length = c.length;
    // Each array may be null independently of the others, hence the checks inside the loop.
    for (int i = 0; i < 3; ++i) {
        if (axis)
            axis[i] = c.axis[i];
        if (end1)
            end1[i] = c.end1[i];
        if (end2)
            end2[i] = c.end2[i];
    }
    return 0;
}

void HOST_set_gmc_moves_supported(const Cam::GmcOp* operation, bool supported)
{
    gmcOpOf(operation).supported = supported;
}

void HOST_set_gmc_generated_path(const Cam::GmcOp* operation, PATH_entity* path)
{
    // Only the tag is kept, so GeneratePath can test whether it still resolves; a null path
    // withdraws the prepared one.
    gmcOpOf(operation).generatedPath = path ? path->GetObjectTag() : NULL_TAG;
}

int HOST_gmc_generations(const Cam::GmcOp* operation) { return gmcOpOf(operation).generations; }

void HOST_set_subop_motion_events(const Cam::ISubop* subop, PATH_event* first, PATH_event* last)
{
    // Replaces the pair as a whole: a null event clears its half even when an earlier call had set
    // it.
    gmcOpState().motionEvents[gmcOpSubopTag(subop)] = {first ? first->GetObjectTag() : NULL_TAG,
                                                       last ? last->GetObjectTag() : NULL_TAG};
}

void HOST_set_cylinder_data(tag_t face, const HOST_CylinderData& data, int status)
{
    gmcOpState().cylinders[face] = {data, status};
}

// ---- The sub-operation manager's move types

namespace {

// Holds the types as they stood before one SetCurrentMoveTypes. It keeps the operation's tag and
// not a pointer, so Restore goes through the state map without touching the operation object.
class GmcOpMoveTypesUndo : public OM::UndoEntry {
public:
    GmcOpMoveTypesUndo(tag_t operation, std::vector<int> before) : m_operation(operation), m_before(std::move(before))
    {
    }
    void Restore() override { gmcOpState().operations[m_operation].currentMoveTypes = m_before; }

private:
    tag_t m_operation;
    std::vector<int> m_before;
};

} // namespace

std::vector<int> Cam::GmcOp::GetCurrentMoveTypes() const { return gmcOpOf(this).currentMoveTypes; }

void Cam::GmcOp::SetCurrentMoveTypes(const std::vector<int>& types)
{
    GmcOpOperationState& state = gmcOpOf(this);
    if (HOST_journal_on()) {
        // Builds the journal value, for example "[3, 5]" for the types 3 and 5, and "[]" for none.
        std::string list = "[";
        for (std::size_t i = 0; i < types.size(); ++i)
            list += (i ? ", " : "") + std::to_string(types[i]);
        gmcOpJournal("GmcOp::SetCurrentMoveTypes", this, list + "]");
    }
    // The old types have to be copied into the undo entry before the assignment below overwrites
    // them.
    if (OM::UndoActive())
        OM::UndoRecord(new GmcOpMoveTypesUndo(GetObjectTag(), state.currentMoveTypes));
    state.currentMoveTypes = types;
}

std::vector<int> Cam::GmcOp::GetAvailableMoveTypes() const { return OPR_ask_available_subop_types(this); }

std::string Cam::GmcOp::GetMoveTypeName(int type) const
{
    // Uses find, so asking for an unnamed type adds no entry: type 7 without a name gives "Move
    // Type 7".
    const auto& names = gmcOpOf(this).moveTypeNames;
    auto it = names.find(type);
    return it != names.end() ? it->second : "Move Type " + std::to_string(type);
}

void HOST_set_gmc_move_type_name(const Cam::GmcOp* operation, int type, const char* name)
{
    // A null name still makes an entry, so GetMoveTypeName returns that entry and not its numbered
    // fallback.
    gmcOpOf(operation).moveTypeNames[type] = name ? name : "";
}

// ---- Custom parameters of the move types.

namespace {

// A pair of operation tag and move type in this set means that editing is allowed; absence means
// that it is not. The set lies outside GmcOpHostState and therefore has its own reset hook.
std::set<std::pair<tag_t, int>>& gmcOpEditableTypes()
{
    static std::set<std::pair<tag_t, int>> types;
    return types;
}

HOST_RESET_HOOK([] { gmcOpEditableTypes().clear(); });

} // namespace

Cam::CustomParameterData* const* Cam::GmcOp::GetCustomParameters(int moveType, int* count) const
{
    return Cam::GetCustomParameters(this, moveType, count);
}

void Cam::GmcOp::SetCustomParameters(int moveType, int count, CustomParameterData* const* entries)
{
    Cam::SetCustomParameters(this, moveType, count, entries);
}

bool Cam::GmcOp::AllowsCustomParameterEditing(int moveType) const
{
    return gmcOpEditableTypes().count({GetObjectTag(), moveType}) != 0;
}

void HOST_set_gmc_custom_parameters_editable(const Cam::GmcOp* operation, int moveType, bool editable)
{
    if (!operation)
        return;
    // Inserting a pair twice or erasing an absent one changes nothing, so the last call for a pair
    // decides.
    if (editable)
        gmcOpEditableTypes().insert({operation->GetObjectTag(), moveType});
    else
        gmcOpEditableTypes().erase({operation->GetObjectTag(), moveType});
}
