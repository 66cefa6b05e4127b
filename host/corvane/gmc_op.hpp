#pragma once
// The CAM core's generic-motion operation: an operation whose path is its list of manual moves. Its data knows the
// builder that edits it; it checks that it holds only move kinds of this release and generates its path. Also the
// first and last motion events of a sub-operation, the core's copy of a manual move, and the cylinder data of a
// face.
#include "corvane/manual_move.hpp"
#include "corvane/param.hpp"

#include <string>
#include <vector>

class PATH_entity;
class PATH_event;

namespace Cam {

// The operation's generic-motion data ("VORN::Cam::GmcOpData"): one per operation, made with it and owned by it
// (its attribute m_data), so that it goes, and comes back on an undo, with the operation.
class HOST_API GmcOpData : public VORN::OM::TaggedObject {
public:
    static int ClassId;
    // The builder attribute, the tag of the builder that edits the operation: set through the attribute id
    // (OM_set_tag, undoable, unjournalled), or by SetBuilder.
    static VORN::OM::AttributeId m_builderAttId;
    GmcOpData(int a, void* b) : VORN::OM::TaggedObject(a, b) {}

    // Registers the builder on the data (null clears it). Not undoable; journal "GmcOpData::SetBuilder(<builder>)".
    static void SetBuilder(GmcOpData* data, VORN::OM::Object* builder);
    // The builder registered last; null for none or when it was deleted since.
    static VORN::OM::Object* GetBuilder(const GmcOpData* data);

    tag_t m_builder = NULL_TAG;
};

class HOST_API GmcOp : public OPR {
public:
    using BaseKind = OPR;
    static constexpr const char* ClassName = "VORN::Cam::GmcOp";
    static int ClassId;
    static VORN::OM::AttributeId m_dataAttId;
    GmcOp(int a, void* b) : OPR(a, b) {}

    // False when one of its moves is of a kind this release does not support (HOST_set_gmc_moves_supported);
    // true by default. Traced as a read "IsMoveTypeSupported".
    bool IsMoveTypeSupported(int flag) const;
    GmcOpData* GetGmcOpData() const;
    // The entity of the operation's path (ask_path); null without.
    PATH_entity* GetPathEntity() const;
    // Its moves are its list of sub-operations (corvane/subop_list.hpp, OPR_ask_subops). The edits are undoable
    // and journalled "GmcOp::AppendMove(<op>, <move tag>)", "GmcOp::InsertMove(<op>, <move tag> after <tag>)",
    // "GmcOp::RemoveMove(<op>, <move tag>)". Append places the move last, taken out of its place first when it is
    // in the list; insert places it after the reference, last when the reference is not in the list. Both answer
    // 1, or 0 (nothing done) for a null move or the move itself as reference. Remove takes the move out; false when
    // it was not in the list.
    int AppendMove(Cam::Subop* move);
    int InsertMove(Cam::Subop* move, Cam::Subop* reference);
    bool RemoveMove(Cam::Subop* move);
    // Generates the path: recorded (HOST_gmc_generations); the entity HOST_set_gmc_generated_path gave becomes the
    // operation's path, else the path stays.
    void GeneratePath();

    // The sub-operation manager's move types. Current: the types switched on, in order (none until set); the
    // set is undoable and journalled "GmcOp::SetCurrentMoveTypes(<op>, [<types>])". Offered: every type the
    // operation offers, as OPR_ask_available_subop_types. A type's name: the one HOST_set_gmc_move_type_name
    // gave, else "Move Type <type>".
    std::vector<int> GetCurrentMoveTypes() const;
    void SetCurrentMoveTypes(const std::vector<int>& types);
    std::vector<int> GetAvailableMoveTypes() const;
    std::string GetMoveTypeName(int type) const;

    // The custom parameter list of a move type: the operation's own entries in order (Cam::GetCustomParameters
    // of the operation and the type; valid until the list is set again), *count their number; null and 0 for
    // none. Setting it is Cam::SetCustomParameters: the operation takes the entries over, keeps those it no
    // longer lists alive until the host reset, and journals "SetCustomParameters(<op>, <type>, <count>)".
    CustomParameterData* const* GetCustomParameters(int moveType, int* count) const;
    void SetCustomParameters(int moveType, int count, CustomParameterData* const* entries);
    // Whether the custom parameters of the move type may be edited (HOST_set_gmc_custom_parameters_editable);
    // false by default.
    bool AllowsCustomParameterEditing(int moveType) const;

    // Attribute, public for the registration row: the owned generic-motion data.
    VORN::OM::Ref<GmcOpData> m_data;
};

} // namespace Cam

// The first and last motion events of a sub-operation, each null for none (the default).
HOST_API void SUBOP_ask_motion_events(const Cam::ISubop* subop, PATH_event** first, PATH_event** last);

// The core's copy of a manual move: a new move of the source's kind (its item 6100) in the source's part, with a
// data object of the same class; null for a source without data. Journal "MANUAL_MOVE_copy(<source>)".
HOST_API Cam::ManualMove* MANUAL_MOVE_copy(const Cam::ManualMove* source);
// The target's data takes the source data's own values of int, logical, double, length, tag and text items.
HOST_API void MANUAL_MOVE_take_over_data(Cam::ManualMove* target, const Cam::ManualMove* source);

// The cylinder of a cylindrical face: diameter, length, axis and the two end points of its axis; status 0, or the
// status the test gave (1 for a face never given). The outputs are written only with status 0.
HOST_API int CAM_geom_ask_cylinder_data(tag_t face, double* diameter, double* length, double axis[3],
                                        double end1[3], double end2[3]);

// ---- Test surface.

HOST_API void HOST_set_gmc_moves_supported(const Cam::GmcOp* operation, bool supported);
HOST_API void HOST_set_gmc_generated_path(const Cam::GmcOp* operation, PATH_entity* path);
HOST_API int HOST_gmc_generations(const Cam::GmcOp* operation);
// A move type's name in the operation (the host reset forgets them).
HOST_API void HOST_set_gmc_move_type_name(const Cam::GmcOp* operation, int type, const char* name);
HOST_API void HOST_set_subop_motion_events(const Cam::ISubop* subop, PATH_event* first, PATH_event* last);
struct HOST_CylinderData {
    double diameter = 0;
    double length = 0;
    double axis[3] = {0, 0, 1};
    double end1[3] = {0, 0, 0};
    double end2[3] = {0, 0, 0};
};
HOST_API void HOST_set_cylinder_data(tag_t face, const HOST_CylinderData& data, int status = 0);
HOST_API void HOST_set_gmc_custom_parameters_editable(const Cam::GmcOp* operation, int moveType, bool editable);
