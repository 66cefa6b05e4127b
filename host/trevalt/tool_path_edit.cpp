/*
 * Records tool-path edit requests under the tag of their edit object and answers them from values
 * scripted beforehand. Move, Extend and Reverse go through toolPathEditRecord and then
 * toolPathEditAnswer, and a true answer marks the action as pending. Trims go into one list shared
 * by all edit objects. This state sits in a single static ToolPathEditState that the reset hook
 * empties, so answers, gouges and a trim failure must be set after a reset and before the call
 * they steer.
 */
#include "trevalt/tool_path_edit.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"

#include <unordered_map>
#include <unordered_set>

namespace OM = VORN::OM;
using Cam::ToolPathEdit;

// The rows below take the addresses of these ids, not their values, so the ids need not be known
// when the table is built.
int ToolPathEdit::ClassId = 0;
OM::AttributeId ToolPathEdit::m_operationAttId, ToolPathEdit::m_clrPlaneOriginAttId,
    ToolPathEdit::m_clrPlaneNormalAttId, ToolPathEdit::m_currentGougeAttId;

namespace {
// Each row must agree with its member in offset and type: the two plane triples are arrays of 3
// doubles, the current gouge an int. A change to a member needs the same change here.
OM::ClassAttributeStruct g_toolPathEditRows[] = {
    OM::HostRow(&ToolPathEdit::ClassId, &ToolPathEdit::m_operationAttId, "m_operation",
                HOST_OFFSET(ToolPathEdit, m_operation), OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&ToolPathEdit::ClassId, &ToolPathEdit::m_clrPlaneOriginAttId, "m_clrPlaneOrigin",
                HOST_OFFSET(ToolPathEdit, m_clrPlaneOrigin), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&ToolPathEdit::ClassId, &ToolPathEdit::m_clrPlaneNormalAttId, "m_clrPlaneNormal",
                HOST_OFFSET(ToolPathEdit, m_clrPlaneNormal), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&ToolPathEdit::ClassId, &ToolPathEdit::m_currentGougeAttId, "m_currentGouge",
                HOST_OFFSET(ToolPathEdit, m_currentGouge), OM::TypeInt, OM::FlagPlain),
};
// Ties ToolPathEdit::ClassId, which the factory below passes to CreateObject, to the row table and
// the create function.
OM::ClassRegistrant* const g_toolPathEditClass = new OM::ClassRegistrant(
    "VORN::Cam::ToolPathEdit", 0, nullptr, &ToolPathEdit::ClassId, 0, 4096, 4, g_toolPathEditRows,
    "VORN::OM::TaggedObject", "VORN::TREVALT", 0, nullptr, 0, OM::HostCreate<ToolPathEdit>,
    OM::HostSizeOf<ToolPathEdit>, nullptr, nullptr);

// The three maps are keyed by the edit object's tag. A trimFailure of 0 lets trims succeed;
// another value is the error number they raise.
struct ToolPathEditState {
    std::unordered_map<tag_t, std::vector<HOST_ToolPathEditCall>> calls;
    std::unordered_map<tag_t, bool> answers;
    std::unordered_map<tag_t, std::vector<tag_t>> gouges;
    int trimFailure = 0;
    std::vector<apply_trim_data_s> trims;
    std::unordered_set<PTHDSP_index_s*> indexes;
};
ToolPathEditState& toolPathEditState()
{
    // Built on first use, so it is ready for whichever caller comes first, even during static
    // initialisation.
    static ToolPathEditState state;
    return state;
}
HOST_RESET_HOOK([] {
    ToolPathEditState& s = toolPathEditState();
    // The set is the only list of living indexes, so they are freed before the assignment below
    // drops it.
    for (PTHDSP_index_s* index : s.indexes)
        SM_free(index);
    s = ToolPathEditState{};
});

// Copies the tags out, so a record doesn't change when the ring does. A null ring gives an empty
// vector, and a node without data keeps its place: events 41, null, 43 give 41, NULL_TAG, 43.
std::vector<tag_t> toolPathEditEvents(const RING_header_s* events)
{
    std::vector<tag_t> tags;
    for (const RING_node_s* n = events ? events->first : nullptr; n; n = n->next) {
        auto* event = static_cast<PATH_event*>(n->data);
        tags.push_back(event ? event->GetObjectTag() : NULL_TAG);
    }
    return tags;
}

// Adds a zeroed record and returns a reference for the caller to fill in. The next record for the
// same edit object may move the vector's storage, so the reference must not be kept beyond the
// current call.
HOST_ToolPathEditCall& toolPathEditRecord(const ToolPathEdit* edit, const char* call)
{
    HOST_ToolPathEditCall record{};
    record.call = call;
    auto& calls = toolPathEditState().calls[edit->GetObjectTag()];
    calls.push_back(record);
    return calls.back();
}

bool toolPathEditAnswer(const ToolPathEdit* edit)
{
    auto& answers = toolPathEditState().answers;
    auto it = answers.find(edit->GetObjectTag());
    // An edit object with no scripted answer counts as true.
    return it == answers.end() || it->second;
}
} // namespace

GEDACTION_s* GEDACTION_create(CMEM_pool_t pool)
{
    if (!pool)
        ERROR_raise("tool_path_edit", __LINE__, OM::ErrorBadReference, "A graphic-edit action needs a pool.");
    auto* action = static_cast<GEDACTION_s*>(CMEM_private_alloc_in_pool(pool, sizeof(GEDACTION_s)));
    // The pool is not stored here; the field stays null until the maker sets it.
    action->pool = nullptr;
    action->state = 0;
    return action;
}

// A null path or event is stored as NULL_TAG. The index is entered in the living set, which both
// PTHDSP_delete_index and the reset rely on.
PTHDSP_index_s* PTHDSP_create_index(PATH_entity* path, PATH_event* first, PATH_event* last)
{
    auto* index = static_cast<PTHDSP_index_s*>(SM_alloc(sizeof(PTHDSP_index_s)));
    *index = {path ? path->GetObjectTag() : NULL_TAG, first ? first->GetObjectTag() : NULL_TAG,
              last ? last->GetObjectTag() : NULL_TAG};
    toolPathEditState().indexes.insert(index);
    return index;
}

void PTHDSP_delete_index(PTHDSP_index_s* index)
{
    if (!index)
        return;
    // The set is asked before the memory is touched: erase returns 0 for an index that is no
    // longer alive.
    if (toolPathEditState().indexes.erase(index) == 0)
        ERROR_internal("tool_path_edit", __LINE__, "Display index deleted twice.");
    SM_free(index);
}

namespace Cam {

OPR* ToolPathEdit::GetOperation() const
{
    OM::Object* o = TAG_ask_pointer_of_tag(m_operation);
    // The class is checked before the cast, so a tag that leads to another kind of object gives
    // null.
    return o && OM::IsSubClass(o->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(o) : nullptr;
}

void ToolPathEdit::SetTriple(const OM::AttributeId& att, const double values[3])
{
    double* member = att.index == m_clrPlaneOriginAttId.index   ? m_clrPlaneOrigin
                     : att.index == m_clrPlaneNormalAttId.index ? m_clrPlaneNormal
                                                                : nullptr;
    // Checked before logging, so a wrong id leaves the object unlogged and unchanged.
    if (!member)
        ERROR_raise("tool_path_edit", __LINE__, OM::ErrorBadAttribute, "No three-double attribute of the edit object.");
    // Must come before the writes, so that undo has the old values to go back to.
    OM::OM__log(this);
    for (int k = 0; k < 3; ++k)
        member[k] = values[k];
}

bool ToolPathEdit::Move(const double vector[3], RING_header_s* events, bool moveStartPoint, bool transformCircles)
{
    // Recorded before the answer is known, so a refused move is in the list too.
    HOST_ToolPathEditCall& r = toolPathEditRecord(this, "Move");
    r.events = toolPathEditEvents(events);
    for (int k = 0; k < 3; ++k)
        r.vector[k] = vector[k];
    r.flags[0] = moveStartPoint;
    r.flags[1] = transformCircles;
    const bool answer = toolPathEditAnswer(this);
    // On a false answer the state stays as it was, which may still be pending from an earlier
    // edit.
    if (answer && m_action)
        m_action->state = 1;
    return answer;
}

bool ToolPathEdit::Extend(const ToolPathEditExtendData* data)
{
    HOST_ToolPathEditCall& r = toolPathEditRecord(this, "Extend");
    // Null data still leaves a record, with no events and a zeroed extension.
    if (data) {
        r.events = toolPathEditEvents(data->events);
        r.extend = *data;
        // The ring belongs to the caller and may be gone when the record is read; its tags are
        // already in events.
        r.extend.events = nullptr;
    }
    const bool answer = toolPathEditAnswer(this);
    if (answer && m_action)
        m_action->state = 1;
    return answer;
}

bool ToolPathEdit::Reverse(RING_header_s* events)
{
    toolPathEditRecord(this, "Reverse").events = toolPathEditEvents(events);
    const bool answer = toolPathEditAnswer(this);
    if (answer && m_action)
        m_action->state = 1;
    return answer;
}

// The result depends on the scripted gouges alone, not on the scripted answer, and the action's
// state isn't touched. With gouges 7 and 9 scripted, the count becomes 2, GetGouge(1) gives 9 and
// the call returns true.
bool ToolPathEdit::GougeCheck(RING_header_s* events, bool checkHolder)
{
    HOST_ToolPathEditCall& r = toolPathEditRecord(this, "GougeCheck");
    r.events = toolPathEditEvents(events);
    r.flags[0] = checkHolder;
    auto& scripts = toolPathEditState().gouges;
    auto it = scripts.find(GetObjectTag());
    m_gouges = it != scripts.end() ? it->second : std::vector<tag_t>{};
    m_hasGougeList = true;
    // An index into the previous list would mean nothing in the new one.
    SetCurrentGouge(-1);
    return !m_gouges.empty();
}

// Takes the whole gouge list, whatever the current gouge is, and doesn't consult the scripted
// answer.
bool ToolPathEdit::MoveGougesToClearancePlane()
{
    HOST_ToolPathEditCall& r = toolPathEditRecord(this, "MoveGouges");
    r.events = m_gouges;
    for (int k = 0; k < 3; ++k) {
        r.vector[k] = m_clrPlaneOrigin[k];
        r.normal[k] = m_clrPlaneNormal[k];
    }
    if (m_action)
        m_action->state = 1;
    return true;
}

tag_t ToolPathEdit::GetGouge(int index) const
{
    // With two gouges, 0 and 1 are valid, while -1 (no current gouge) and 2 give NULL_TAG.
    return index >= 0 && index < GetGougeCount() ? m_gouges[static_cast<std::size_t>(index)] : NULL_TAG;
}

// Goes through the attribute setter, not a plain assignment, to stay undoable.
void ToolPathEdit::SetCurrentGouge(int index) { OM_set_int(this, m_currentGougeAttId, index); }

void ToolPathEdit::ApplyAction()
{
    toolPathEditRecord(this, "ApplyAction");
    if (m_action)
        m_action->state = 2;
}

void ToolPathEdit::FinishAction()
{
    toolPathEditRecord(this, "FinishAction");
    if (m_action)
        m_action->state = 0;
}

void ToolPathEdit::CancelAction()
{
    toolPathEditRecord(this, "CancelAction");
    // Ends in the same state as FinishAction; only the recorded name tells them apart.
    if (m_action)
        m_action->state = 0;
}

// The edit object doesn't own the index. PTHDSP_delete_index doesn't clear this member, so pass
// null here when the index goes away.
void ToolPathEdit::SetPthdsp(PTHDSP_index_s* index)
{
    toolPathEditRecord(this, "SetPthdsp").pthdsp = index;
    m_pthdsp = index;
}

ToolPathEdit* ToolPathEditFactory::Create(OPR* operation, GEDACTION_s* action, CMEM_pool_t pool)
{
    auto* edit = static_cast<ToolPathEdit*>(OM::ObjectFactory::CreateObject(ToolPathEdit::ClassId, 1, nullptr));
    edit->m_operation = operation ? operation->GetObjectTag() : NULL_TAG;
    for (int k = 0; k < 3; ++k)
        edit->m_clrPlaneOrigin[k] = edit->m_clrPlaneNormal[k] = 0;
    edit->m_currentGouge = -1;
    edit->m_action = action;
    edit->m_pool = pool;
    // Without an operation the edit object goes into the work part.
    HOST_set_part_of_object(edit->GetObjectTag(),
                            operation ? PART_ask_part_of_object_p(operation)->GetObjectTag() : CONTEXT_ask_work_part());
    return edit;
}

} // namespace Cam

void GEDIT_PerformTrim(apply_trim_data_s* data)
{
    ToolPathEditState& s = toolPathEditState();
    // Kept before the checks, so failed trims are listed as well. The copy is shallow:
    // tempBoundary still points to the caller's ring.
    s.trims.push_back(*data);
    if (!data->edit || !data->edit->GetPthdsp())
        ERROR_internal("tool_path_edit", __LINE__, "A trim needs the display index of its path.");
    // The number isn't cleared after use, so each trim fails until it is set to 0 or the reset
    // runs. The action's state is left alone.
    if (s.trimFailure)
        ERROR_raise("tool_path_edit", __LINE__, s.trimFailure, "The trim failed.");
    if (GEDACTION_s* action = data->edit->GetAction())
        action->state = 1;
}

std::vector<HOST_ToolPathEditCall> HOST_tool_path_edit_calls(const Cam::ToolPathEdit* edit)
{
    auto& calls = toolPathEditState().calls;
    // Uses find so that asking about an edit object without calls doesn't add an entry. The result
    // is a copy, unaffected by later edits.
    auto it = calls.find(edit->GetObjectTag());
    return it != calls.end() ? it->second : std::vector<HOST_ToolPathEditCall>{};
}

std::vector<std::string> HOST_tool_path_edit_call_names(const Cam::ToolPathEdit* edit)
{
    std::vector<std::string> names;
    for (const HOST_ToolPathEditCall& c : HOST_tool_path_edit_calls(edit))
        names.push_back(c.call);
    return names;
}

void HOST_set_tool_path_edit_answer(const Cam::ToolPathEdit* edit, bool answer)
{
    toolPathEditState().answers[edit->GetObjectTag()] = answer;
}

void HOST_script_gouges(const Cam::ToolPathEdit* edit, std::vector<tag_t> gouges)
{
    // Replaces the earlier script; the edit object's own list changes only at its next GougeCheck.
    toolPathEditState().gouges[edit->GetObjectTag()] = std::move(gouges);
}

void HOST_fail_perform_trim(int number) { toolPathEditState().trimFailure = number; }

// The reference is to the live list, which grows with later trims and is emptied by the reset.
const std::vector<apply_trim_data_s>& HOST_perform_trim_calls() { return toolPathEditState().trims; }

int HOST_pthdsp_indexes_alive() { return static_cast<int>(toolPathEditState().indexes.size()); }
