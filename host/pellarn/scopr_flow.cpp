/*
 * Serves the flow-cut and contour-profile settings of a surface-contouring operation. Some are
 * plain items of the operation, reached after a class check. The output mode and the floor
 * entities are kept in maps by operation tag, and two switches apply to all operations alike. Only
 * the output mode records its own undo entry and journal line here; the floors and switches are
 * set by the HOST_ calls, and a host reset returns all of this state to its defaults.
 */
#include "pellarn/scopr_flow.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <map>

namespace OM = VORN::OM;

namespace {

const char* const kScoprFlowFile = "scopr_flow";
enum FlowItem : int { kFcutEdit = 422, kSameStock = 346, kFollowWallBottom = 3021, kAuxFloorMultipass = 3027 };

// HOST_set_contour_floors fills this by position, cut area first, so the order of the two members
// matters: both have the same type, and a swap would compile.
struct Floors {
    std::vector<tag_t> cutArea;
    std::vector<tag_t> auxFloor;
};

// Kept beside the operations by tag.
struct ScoprFlowState {
    // Holds modes other than 0 only. Both the setter and the undo erase the entry for 0, so a
    // missing entry means mode 0.
    std::map<tag_t, int> outputModes;
    std::map<tag_t, Floors> floors;
    bool trueRefTool = false;
    bool allowSmallerRefTool = false;
};

ScoprFlowState& scoprFlowState()
{
    static auto* s = new ScoprFlowState; // outlives the objects destroyed at exit
    return *s;
}

// Assigns a fresh state to the same object, so the switches go back to false along with the maps
// being emptied.
HOST_RESET_HOOK([] { scoprFlowState() = ScoprFlowState{}; });

SCOPR* scoprFlowChecked(PARAM* param, const char* call) { return corvane::Checked<SCOPR>(param, call); }

// Puts an operation's output mode back.
class OutputModeUndo : public OM::UndoEntry {
public:
    OutputModeUndo(tag_t operation, int before) : m_operation(operation), m_before(before) {}
    void Restore() override
    {
        // A previous mode of 0 stands for "had no entry", so it is restored by erasing; storing 0
        // would make HOST_fcut_text print a mode where it should be empty.
        if (m_before)
            scoprFlowState().outputModes[m_operation] = m_before;
        else
            scoprFlowState().outputModes.erase(m_operation);
    }

private:
    tag_t m_operation;
    int m_before;
};

// Shared body of the two floor asks; the member pointer selects which vector of Floors is copied
// out. The caller's pointer is set to null before the lookup, so an operation with no floors, or
// with an empty list, gives null and 0 without an allocation.
int scoprFlowEntities(const std::vector<tag_t> Floors::*list, PARAM* param, tag_t** out, const char* call)
{
    SCOPR* s = scoprFlowChecked(param, call);
    if (!out)
        ERROR_raise(kScoprFlowFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no place for its answer.", call);
    *out = nullptr;
    auto it = scoprFlowState().floors.find(s->GetObjectTag());
    if (it == scoprFlowState().floors.end() || (it->second.*list).empty())
        return 0;
    // The caller gets its own copy, so freeing it or setting new floors later does not affect the
    // other. Three stored tags give an array of three and a return of 3.
    const std::vector<tag_t>& v = it->second.*list;
    *out = static_cast<tag_t*>(SM_alloc(v.size() * sizeof(tag_t)));
    std::copy(v.begin(), v.end(), *out);
    return static_cast<int>(v.size());
}

} // namespace

int SCOPR_ask_fcut_outputmode(PARAM* param)
{
    SCOPR* s = scoprFlowChecked(param, "SCOPR_ask_fcut_outputmode");
    // The mode is no item of the operation, so the read is traced here, once the class check has
    // passed.
    if (HOST_read_trace_on())
        HOST_trace_read("SCOPR_ask_fcut_outputmode", corvane::NameOf(s), 0);
    auto it = scoprFlowState().outputModes.find(s->GetObjectTag());
    return it == scoprFlowState().outputModes.end() ? 0 : it->second;
}

// Stores the mode as given, without masking its bits. For example 272 is 0x110, that is 0x100 +
// 0x10, which asks for both the centre curve and the contact boundary.
void SCOPR_set_fcut_outputmode(PARAM* param, int mode)
{
    SCOPR* s = scoprFlowChecked(param, "SCOPR_set_fcut_outputmode");
    if (HOST_journal_on())
        HOST_journal_record({"SCOPR_set_fcut_outputmode", corvane::NameOf(s), 0, -1, std::to_string(mode)});
    const tag_t tag = s->GetObjectTag();
    auto it = scoprFlowState().outputModes.find(tag);
    // Must come before the map changes, since it saves the old mode. Setting 272 on a new
    // operation records 0, and undoing that erases the entry.
    if (OM::UndoActive())
        OM::UndoRecord(new OutputModeUndo(tag, it == scoprFlowState().outputModes.end() ? 0 : it->second));
    if (mode)
        scoprFlowState().outputModes[tag] = mode;
    else if (it != scoprFlowState().outputModes.end())
        scoprFlowState().outputModes.erase(it);
}

int SCOPR_ask_fcut_edit(PARAM* param) { return scoprFlowChecked(param, "SCOPR_ask_fcut_edit")->ask_int(kFcutEdit); }
void SCOPR_set_fcut_edit(PARAM* param, int edit) { scoprFlowChecked(param, "SCOPR_set_fcut_edit")->set_int(kFcutEdit, edit); }
// Takes no operation: this switch and the next are one answer for the whole process.
bool SCOPR_is_fcut_using_true_ref_tool() { return scoprFlowState().trueRefTool; }
bool OPR_allow_smaller_ref_tool() { return scoprFlowState().allowSmallerRefTool; }

bool SCOPR_ask_follow_wall_bottom(PARAM* param)
{
    return scoprFlowChecked(param, "SCOPR_ask_follow_wall_bottom")->ask_logical(kFollowWallBottom);
}
void SCOPR_set_follow_wall_bottom(PARAM* param, bool follow)
{
    scoprFlowChecked(param, "SCOPR_set_follow_wall_bottom")->set_logical(kFollowWallBottom, follow);
}
int SCOPR_ask_use_same_stock(PARAM* param) { return scoprFlowChecked(param, "SCOPR_ask_use_same_stock")->ask_int(kSameStock); }
void SCOPR_set_use_same_stock(PARAM* param, int same)
{
    scoprFlowChecked(param, "SCOPR_set_use_same_stock")->set_int(kSameStock, same);
}
bool SCOPR_ask_use_aux_floor_multipass(PARAM* param)
{
    return scoprFlowChecked(param, "SCOPR_ask_use_aux_floor_multipass")->ask_logical(kAuxFloorMultipass);
}

// Overload of the one-argument SCOPR_ask_cutArea, which returns a list pointer from a separate
// store. Setting one does not change what the other answers; the same holds for
// SCOPR_ask_aux_floor.
int SCOPR_ask_cutArea(PARAM* param, tag_t** out) { return scoprFlowEntities(&Floors::cutArea, param, out, "SCOPR_ask_cutArea"); }
int SCOPR_ask_aux_floor(PARAM* param, tag_t** out)
{
    return scoprFlowEntities(&Floors::auxFloor, param, out, "SCOPR_ask_aux_floor");
}

void HOST_set_fcut_true_ref_tool(bool usingTrueRefTool, bool allowSmallerRefTool)
{
    scoprFlowState().trueRefTool = usingTrueRefTool;
    scoprFlowState().allowSmallerRefTool = allowSmallerRefTool;
}

// Replaces both lists of the operation together, so passing an empty vector clears that list. The
// vectors are copied.
void HOST_set_contour_floors(const SCOPR* operation, const std::vector<tag_t>& cutArea,
                             const std::vector<tag_t>& auxFloor)
{
    if (!operation)
        ERROR_raise(kScoprFlowFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "HOST_set_contour_floors received no operation.");
    scoprFlowState().floors[operation->GetObjectTag()] = {cutArea, auxFloor};
}

// Does no class check, so it accepts a PARAM of another class, but the pointer must not be null.
// Mode 272 gives " fcut output=272", in decimal and with a leading space.
std::string HOST_fcut_text(const PARAM* operation)
{
    auto it = scoprFlowState().outputModes.find(operation->GetObjectTag());
    return it == scoprFlowState().outputModes.end() ? std::string() : " fcut output=" + std::to_string(it->second);
}
