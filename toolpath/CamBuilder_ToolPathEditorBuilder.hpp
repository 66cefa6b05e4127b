#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"
#include "trevalt/tool_path_edit.hpp"
#include "wendal/math.hpp"
#include "wendal/vector3.hpp"

#include <vector>

class PARAM;
class OPR;
class PATH_entity;
struct RING_header_s;

namespace Cam {
class SubopList;
}

// 0: move by the delta values in the work coordinate system; otherwise from the reference to the target point.
enum JA_TOOL_PATH_EDITOR_BUILDER_motion_method_type : int {};
// Which extension values apply: 0 first linear, 1 arc, 2 linear and arc, 3 arc and second linear, others all four.
enum JA_TOOL_PATH_EDITOR_BUILDER_extend_method_type : int {};
// 1: the operation's clearance plane; otherwise a plane object.
enum JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type : int {};
// 0 plane, 1 line, 2 temporary boundary, 3 permanent boundary.
enum JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type : int {};
enum JA_TOOL_PATH_EDITOR_BUILDER_trim_side_type : int {};
// 0: connect the cut ends through a clearance plane.
enum JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ToolPathEditorBuilderClassId;

// The model behind the graphical tool-path editor of one operation: its settings and the selected path events.
// Every edit goes at once through the core's edit object and, when the path changed, is applied to the operation's
// path. Nothing is left to commit.
class MERROW_API ToolPathEditorBuilder : public CamBuilder {
    MERROW_OM_CLASS(ToolPathEditorBuilder);

public:
    // Releases the pool of the edit object (which goes with the builder as it owns it) and the selection lists.
    ~ToolPathEditorBuilder() override;

    tag_t CommitImpl() override { return NULL_TAG; }
    int validate_nothrow() override { return 0; }
    char* ask_journal_class_name() override;
    // The edit object, its action and pool, and the selection list are the original's: a copy makes its own, with
    // the original's gouges, clearance plane and selection.
    void post_copy() override;

    // Slots added after the base's; their order is fixed. An edit answers the edit object; true means the path
    // changed and the edits were applied.
    virtual bool Move();
    virtual bool Extend();
    virtual bool Reverse();
    // 0, or the number of the error a failed trim raised.
    virtual int Trim();
    virtual bool GougeCheck();
    virtual bool SelectAllGouges();
    virtual bool SelectPreviousGouge();
    virtual bool SelectNextGouge();
    virtual bool MoveGougesToClerancePlane();
    virtual int GetNumberOfGouges();
    // Keeps a list of its own with the given list's entries that are not empty; null selects nothing.
    virtual void SetSelectedEvents(Cam::SubopList* list);
    // A new list (the caller's to delete) of the path events of the selection, in order, an event repeating the
    // one before it taken once; null when nothing is selected.
    virtual RING_header_s* GetSelectedEvents();
    virtual void GetOperClearancePlane();

    JA_TOOL_PATH_EDITOR_BUILDER_motion_method_type GetMotionMethod() const { return m_motionMethod; }
    void SetMotionMethod(JA_TOOL_PATH_EDITOR_BUILDER_motion_method_type method) { Store(m_motionMethod, method); }
    double GetDeltaXC() const { return m_deltaXC; }
    void SetDeltaXC(double value) { Store(m_deltaXC, value); }
    double GetDeltaYC() const { return m_deltaYC; }
    void SetDeltaYC(double value) { Store(m_deltaYC, value); }
    double GetDeltaZC() const { return m_deltaZC; }
    void SetDeltaZC(double value) { Store(m_deltaZC, value); }
    tag_t GetToPoint() const { return m_toPoint; }
    void SetToPoint(tag_t point) { Store(m_toPoint, point); }
    tag_t GetRefPoint() const { return m_refPoint; }
    void SetRefPoint(tag_t point) { Store(m_refPoint, point); }
    bool GetMoveStartPoint() const { return m_moveStartPoint; }
    void SetMoveStartPoint(bool on) { Store(m_moveStartPoint, on); }
    bool GetTransformCircles() const { return m_transformCircles; }
    void SetTransformCircles(bool on) { Store(m_transformCircles, on); }
    JA_TOOL_PATH_EDITOR_BUILDER_extend_method_type GetExtendMethod() const { return m_extendMethod; }
    void SetExtendMethod(JA_TOOL_PATH_EDITOR_BUILDER_extend_method_type method) { Store(m_extendMethod, method); }
    bool IsExtendDirectionNeeded() const { return m_extendDirectionNeeded; }
    void SetExtendDirectionNeeded(bool needed) { Store(m_extendDirectionNeeded, needed); }
    tag_t GetExtendDirection() const { return m_extendDirection; }
    void SetExtendDirection(tag_t direction) { Store(m_extendDirection, direction); }
    // Index 0 or 1; any other reads as the origin and is not stored.
    Math::Point3 GetExtendOrigin(int index) const;
    void SetExtendOrigin(int index, Math::Point3 origin);
    int GetCurrentIndex() const { return m_currentIndex; }
    void SetCurrentIndex(int index) { Store(m_currentIndex, index); }
    double GetFirstLinearDistance() const { return m_firstLinearDistance; }
    void SetFirstLinearDistance(double value) { Store(m_firstLinearDistance, value); }
    double GetSecondLinearDistance() const { return m_secondLinearDistance; }
    void SetSecondLinearDistance(double value) { Store(m_secondLinearDistance, value); }
    double GetArcAngle() const { return m_arcAngle; }
    void SetArcAngle(double value) { Store(m_arcAngle, value); }
    double GetArcRadius() const { return m_arcRadius; }
    void SetArcRadius(double value) { Store(m_arcRadius, value); }
    bool GetHolderCheck() const { return m_holderCheck; }
    void SetHolderCheck(bool on) { Store(m_holderCheck, on); }
    JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type GetGchkClearanceMethod() const { return m_gchkClearanceMethod; }
    void SetGchkClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type method)
    {
        Store(m_gchkClearanceMethod, method);
    }
    tag_t GetGchkClearancePlane() const { return m_gchkClearancePlane; }
    void SetGchkClearancePlane(tag_t plane) { Store(m_gchkClearancePlane, plane); }
    JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type GetTrimGeometryType() const { return m_trimGeom; }
    void SetTrimGeometryType(JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type type) { Store(m_trimGeom, type); }
    tag_t GetPermBnd() const { return m_permBnd; }
    void SetPermBnd(tag_t boundary) { Store(m_permBnd, boundary); }
    JA_TOOL_PATH_EDITOR_BUILDER_trim_side_type GetTrimSide() const { return m_keep; }
    void SetTrimSide(JA_TOOL_PATH_EDITOR_BUILDER_trim_side_type side) { Store(m_keep, side); }
    Math::Point3 GetTrimPlaneOrigin() const { return {m_trimPlaneOrigin[0], m_trimPlaneOrigin[1], m_trimPlaneOrigin[2]}; }
    void SetTrimPlaneOrigin(Math::Point3 origin) { StoreTriple(m_trimPlaneOrigin, origin.x, origin.y, origin.z); }
    tag_t GetTrimPlane() const { return m_trimPlane; }
    void SetTrimPlane(tag_t plane) { Store(m_trimPlane, plane); }
    tag_t GetTrimLine() const { return m_trimLine; }
    void SetTrimLine(tag_t line) { Store(m_trimLine, line); }
    Math::Vector3 GetTrimLineDir() const { return {m_dirOfTrimLine[0], m_dirOfTrimLine[1], m_dirOfTrimLine[2]}; }
    void SetTrimLineDir(Math::Vector3 direction) { StoreTriple(m_dirOfTrimLine, direction.x, direction.y, direction.z); }
    tag_t GetTrimDirection() const { return m_direction; }
    void SetTrimDirection(tag_t axis) { Store(m_direction, axis); }
    JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type GetTrimConnectionMethod() const { return m_connMethod; }
    void SetTrimConnectionMethod(JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type method)
    {
        Store(m_connMethod, method);
    }
    JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type GetTrimClearanceMethod() const { return m_clearancePlaneType; }
    void SetTrimClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type method)
    {
        Store(m_clearancePlaneType, method);
    }
    tag_t GetClearancePlane() const { return m_clearancePlane; }
    void SetClearancePlane(tag_t plane) { Store(m_clearancePlane, plane); }
    bool HasOperationClrPlane() const { return m_hasOprClrPlane; }
    void SetOperationHasClrPlane(bool has) { Store(m_hasOprClrPlane, has); }
    Math::Point3 GetOprClrPlaneOrigin() const
    {
        return {m_oprClrPlaneOrigin[0], m_oprClrPlaneOrigin[1], m_oprClrPlaneOrigin[2]};
    }
    void SetOprClrPlaneOrigin(Math::Point3 origin) { StoreTriple(m_oprClrPlaneOrigin, origin.x, origin.y, origin.z); }
    Math::Vector3 GetOprClrPlaneNormal() const
    {
        return {m_oprClrPlaneNormal[0], m_oprClrPlaneNormal[1], m_oprClrPlaneNormal[2]};
    }
    void SetOprClrPlaneNormal(Math::Vector3 normal) { StoreTriple(m_oprClrPlaneNormal, normal.x, normal.y, normal.z); }
    void* GetUiParam() const { return m_uiParam; }
    void SetUiParam(void* data) { Store(m_uiParam, data); }
    RING_header_s* GetTempBnd() const { return m_tempBnd; }
    void SetTempBnd(RING_header_s* boundary) { Store(m_tempBnd, boundary); }
    Math::Vector3 GetViewNormal() const { return {m_viewNormal[0], m_viewNormal[1], m_viewNormal[2]}; }
    void SetViewNormal(Math::Vector3 normal) { StoreTriple(m_viewNormal, normal.x, normal.y, normal.z); }
    Cam::ToolPathEdit* GetToolPathEdit() const { return m_toolPathEdit.get(); }

protected:
    ToolPathEditorBuilder(int a, void* b) : CamBuilder(a, b) {}
    // A null PARAM, or one that is no operation, raises 3775002.
    void InitCreate(PARAM* operation);

private:
    template <class T, class V>
    void Store(T& member, V value)
    {
        merrow::glue::StoreValue(this, member, value);
    }
    void StoreTriple(double (&member)[3], double x, double y, double z);
    OPR* Operation() const;
    PATH_entity* OperationPath() const;
    // The edit object's pending action applied to the operation's path and finished, then the path marked edited.
    void ApplyEdits();
    void MarkAsEdited();

#define ToolPathEditorBuilder_ATTRIBUTES(A)                                                                          \
    A(JA_TOOL_PATH_EDITOR_BUILDER_motion_method_type, motionMethod)                                                  \
    A(double, deltaXC)                                                                                               \
    A(double, deltaYC)                                                                                               \
    A(double, deltaZC)                                                                                               \
    A(tag_t, toPoint)                                                                                                \
    A(tag_t, refPoint)                                                                                               \
    A(bool, moveStartPoint)                                                                                          \
    A(bool, transformCircles)                                                                                        \
    A(JA_TOOL_PATH_EDITOR_BUILDER_extend_method_type, extendMethod)                                                  \
    A(bool, extendDirectionNeeded)                                                                                   \
    A(tag_t, extendDirection)                                                                                        \
    A(double[6], extendOrigins)                                                                                      \
    A(int, currentIndex)                                                                                             \
    A(double, firstLinearDistance)                                                                                   \
    A(double, secondLinearDistance)                                                                                  \
    A(double, arcAngle)                                                                                              \
    A(double, arcRadius)                                                                                             \
    A(bool, holderCheck)                                                                                             \
    A(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type, gchkClearanceMethod)                                        \
    A(tag_t, gchkClearancePlane)                                                                                     \
    A(JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type, trimGeom)                                                      \
    A(tag_t, permBnd)                                                                                                \
    A(JA_TOOL_PATH_EDITOR_BUILDER_trim_side_type, keep)                                                              \
    A(double[3], trimPlaneOrigin)                                                                                    \
    A(tag_t, trimPlane)                                                                                              \
    A(tag_t, trimLine)                                                                                               \
    A(double[3], dirOfTrimLine)                                                                                      \
    A(tag_t, direction)                                                                                              \
    A(JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type, connMethod)                                                \
    A(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type, clearancePlaneType)                                         \
    A(tag_t, clearancePlane)                                                                                         \
    A(bool, hasOprClrPlane)                                                                                          \
    A(double[3], oprClrPlaneOrigin)                                                                                  \
    A(double[3], oprClrPlaneNormal)                                                                                  \
    A(void*, uiParam)                                                                                                \
    A(RING_header_s*, tempBnd)                                                                                       \
    A(double[3], viewNormal)                                                                                         \
    A(merrow::glue::OwnedRef<Cam::ToolPathEdit>, toolPathEdit, MERROW_ALLOWED("VORN::Cam::ToolPathEdit"))            \
    A(Cam::SubopList*, selectedEvents)
    MERROW_ATTRIBUTES(ToolPathEditorBuilder_ATTRIBUTES);
#define ToolPathEditorBuilder_KEPT(K) K(owned, pool) K(owned, madeLists)
    MERROW_KEPT(ToolPathEditorBuilder_KEPT);

    // Not an attribute: the pool of the edit object and its action, deleted with this builder.
    CMEM_pool_t m_pool = nullptr;
    // Not an attribute: the selection lists this builder made and has not released. An undo may bring back an
    // earlier m_selectedEvents, so while a mark exists a replaced list stays until the builder itself goes.
    std::vector<Cam::SubopList*> m_madeLists;
};

class MERROW_API ToolPathEditorBuilderFactory {
public:
    static ToolPathEditorBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
