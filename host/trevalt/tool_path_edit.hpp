#pragma once
// The core's graphical tool-path edit: one edit object per operation being edited, whose edits (move, extend,
// reverse, trim, gouge check and the move of gouges to a clearance plane) go into a pending graphic-edit action
// that is then applied to the operation's path, finished or cancelled. Here the edits are recorded, not computed.
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"

#include <string>
#include <vector>

class OPR;
class PATH_entity;
class PATH_event;
struct RING_header_s;

// The pending edits of one tool-path edit, in the pool it was made in.
struct GEDACTION_s {
    CMEM_pool_t pool; // the pool its maker records in it
    int state;        // 0 nothing pending, 1 pending, 2 applied
};
// A new action in the pool; pool null raises 580105.
HOST_API GEDACTION_s* GEDACTION_create(CMEM_pool_t pool);

// A display index of a stretch of a path, from the host heap.
struct PTHDSP_index_s {
    tag_t path;
    tag_t first;
    tag_t last;
};
HOST_API PTHDSP_index_s* PTHDSP_create_index(PATH_entity* path, PATH_event* first, PATH_event* last);
// Deletes the index. An index that is not alive (deleted before) is the host's internal error, where the real
// host would free it twice.
HOST_API void PTHDSP_delete_index(PTHDSP_index_s* index);

namespace Cam {

// The extension record of ToolPathEdit::Extend.
struct ToolPathEditExtendData {
    double firstLinearDistance;
    double arcAngle;
    double arcRadius;
    double secondLinearDistance;
    bool always;
    bool directionNeeded;
    double direction[3];
    RING_header_s* events; // path events (PATH_event*)
};

class HOST_API ToolPathEdit : public VORN::OM::TaggedObject {
public:
    ToolPathEdit(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_operationAttId, m_clrPlaneOriginAttId, m_clrPlaneNormalAttId,
        m_currentGougeAttId;

    OPR* GetOperation() const;
    // Writes m_clrPlaneOrigin or m_clrPlaneNormal, named by its id; undoable. Another id raises 580103.
    void SetTriple(const VORN::OM::AttributeId& att, const double values[3]);
    GEDACTION_s* GetAction() const { return m_action; }
    CMEM_pool_t GetPool() const { return m_pool; }

    // Each edit is recorded (HOST_tool_path_edit_calls) with the events of the list as they are at the call, and
    // answers what the test set (HOST_set_tool_path_edit_answer, true by default); a true answer leaves the
    // action pending.
    bool Move(const double vector[3], RING_header_s* events, bool moveStartPoint, bool transformCircles);
    bool Extend(const ToolPathEditExtendData* data);
    bool Reverse(RING_header_s* events);
    // Finds the gouges the test scripted (HOST_script_gouges; none by default): they become the gouge list, with
    // no current gouge; true when there are some.
    bool GougeCheck(RING_header_s* events, bool checkHolder);
    // Moves the gouges to the plane of m_clrPlaneOrigin and m_clrPlaneNormal (recorded with them).
    bool MoveGougesToClearancePlane();

    // The gouge list: false before the first check.
    bool HasGougeList() const { return m_hasGougeList; }
    int GetGougeCount() const { return static_cast<int>(m_gouges.size()); }
    tag_t GetGouge(int index) const;
    // -1: none (every gouge selected). Undoable.
    int GetCurrentGouge() const { return m_currentGouge; }
    void SetCurrentGouge(int index);

    // The pending action: applied to the operation's path, finished, cancelled (each recorded).
    void ApplyAction();
    void FinishAction();
    void CancelAction();
    // The display index a trim works with; null clears it. Recorded.
    void SetPthdsp(PTHDSP_index_s* index);
    PTHDSP_index_s* GetPthdsp() const { return m_pthdsp; }

    // Attributes, public for the registration rows.
    tag_t m_operation;
    double m_clrPlaneOrigin[3];
    double m_clrPlaneNormal[3];
    int m_currentGouge;

    // Not attributes: what the core keeps of the edit.
    GEDACTION_s* m_action = nullptr;
    CMEM_pool_t m_pool = nullptr;
    PTHDSP_index_s* m_pthdsp = nullptr;
    bool m_hasGougeList = false;
    std::vector<tag_t> m_gouges;
};

struct HOST_API ToolPathEditFactory {
    // A new edit object of the operation (in its part) over the action and the pool; the caller deletes the object
    // and the pool.
    static ToolPathEdit* Create(OPR* operation, GEDACTION_s* action, CMEM_pool_t pool);
};

} // namespace Cam

// The core's trim request.
struct apply_trim_data_s {
    Cam::ToolPathEdit* edit;
    double clearanceOrigin[3];
    double clearanceNormal[3];
    int reserved;
    tag_t permBoundary;
    int trimKind;  // 1 boundary, 2 plane, 3 line
    int keep;
    int connection;
    int clearanceSource;
    bool always;
    RING_header_s* tempBoundary;
    double point[3];
    double matrix[9];
    double direction[3];
};
// Trims the edit object's path; it needs the display index set in the edit object (none: the host's internal error).
// Kept (HOST_perform_trim_calls); fails with the number a test set (HOST_fail_perform_trim), else leaves the action
// pending.
HOST_API void GEDIT_PerformTrim(apply_trim_data_s* data);

// Test surface; the host reset forgets it all and frees the display indexes still alive.
struct HOST_ToolPathEditCall {
    std::string call; // "Move", "Extend", "Reverse", "GougeCheck", "MoveGouges", "ApplyAction", "FinishAction",
                      // "CancelAction", "SetPthdsp"
    std::vector<tag_t> events;
    double vector[3];   // Move: the motion; MoveGouges: the clearance origin
    double normal[3];   // MoveGouges: the clearance normal
    bool flags[2];      // Move: start point, circles; GougeCheck: holder
    Cam::ToolPathEditExtendData extend; // Extend: the record (its list null; the events above)
    PTHDSP_index_s* pthdsp;             // SetPthdsp
};
HOST_API std::vector<HOST_ToolPathEditCall> HOST_tool_path_edit_calls(const Cam::ToolPathEdit* edit);
// The call names alone, in order.
HOST_API std::vector<std::string> HOST_tool_path_edit_call_names(const Cam::ToolPathEdit* edit);
HOST_API void HOST_set_tool_path_edit_answer(const Cam::ToolPathEdit* edit, bool answer);
HOST_API void HOST_script_gouges(const Cam::ToolPathEdit* edit, std::vector<tag_t> gouges);
HOST_API void HOST_fail_perform_trim(int number);
HOST_API const std::vector<apply_trim_data_s>& HOST_perform_trim_calls();
HOST_API int HOST_pthdsp_indexes_alive();
