#pragma once
#include "corvane/geomlist.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "geometry/CamBuilder_CustomLoops.hpp"
#include "geometry/CamBuilder_ICustomData.hpp"
#include "kelmora/builder.hpp"
#include "wendal/math.hpp"

class PARAM;
class SC_collector;
class SELECT_OBJECT_list;

namespace VORN::CamBuilder {

extern MERROW_API int GeometrySetClassId;
class Geometry;
class GeometryOptions;
class MemberDataList;
class SingleMemberData;

// The material side of a row, as the automation layer names it.
enum JA_CAM_GEOMETRY_SET_material_side_types : int {
    JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_NONE = 0,
    JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_1 = 1,
    JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_2 = 2,
};

// One row of a Geometry: a selection (normally one smart collector) and the custom data the CAM core applies to
// every item made of it. It writes nothing itself: its geometry turns it into items when it rebuilds its list.
class MERROW_API GeometrySet : public merrow::glue::Forgets<JAX_BASE_BUILDER>, public ICustomData {
    MERROW_OM_CLASS(GeometrySet);

public:
    // 0 for an empty selection; 3776600 when the listed loops are ignored but none is listed; 3775005 when the
    // mean tolerance is not above the length tolerance, as the list rebuild requires.
    int validate_nothrow() override;
    char* ask_journal_class_name() override;
    void Notify(void* data) override;
    // Its own collector goes with it when it is to, taken out of the selection first. Always true.
    bool on_logged_to_delete() override;
    // A collector it is to delete goes to the host's update with it.
    void cascade_destroy() override;
    // A copy holds what the original held in parts of its own: its selection, a collector of its own in place of
    // one the original would delete with itself, its loops and member data. A bare copy (BareCopy) starts empty.
    void post_copy() override;
    // The copy a clone starts from: an empty selection, new loops and no member data, which the clone then takes
    // for its entity.
    GeometrySet* BareCopy();

    // The owning geometry's PARAM.
    virtual PARAM* GetParamObject();
    // For the listed loops: the loop sets follow the entities.
    virtual void OnGeometryChanged();
    // The row takes the item's data (null: none) and material side; readLoops builds the listed loops.
    virtual void ReadItemData(CUTAPP_data_s* data, RING_node_s* item, bool readLoops);
    // The first entity of the collector is a face.
    virtual bool HasSurface();
    // Some rule of the collector collects curves.
    virtual bool HasCurve();
    virtual bool HasMaterialSide();
    // The entity's own side, else the row's; 0, 1 or 2.
    virtual MATERIAL_SIDE GetEntityMaterialSide(unsigned int entity);
    // A point and a normal on the material side per entity that has one, in arrays the caller frees.
    virtual bool GetMaterialSideVectors(int* count, Math::Point3** points, Math::Vector3** normals);
    // False, keeping the status, when the listed loops are asked for and there is none.
    virtual bool SetIgnoreLoopsStatus(JA_CAM_GEOMETRY_SET_loops_ignore_types status);
    virtual JA_CAM_GEOMETRY_SET_loops_ignore_types GetIgnoreLoopsStatus();
    virtual void SetIgnoreLoopsToItemDataList(RING_header_s* list, RING_node_s* item);
    virtual void ReadIgnoreLoops(RING_header_s* holes);
    virtual bool IsEmptySelection();
    // The selection becomes the tag, as a collector when it is no plain entity.
    virtual void ReplaceSelectionWithEntity(unsigned int tag);
    virtual bool IsEntitySelectable(unsigned int tag);
    virtual int GetGeometryFilterSubTypes();
    virtual void InsertEntityMaterialSide(unsigned int entity, MATERIAL_SIDE side);
    // Made on first use for the row's collector.
    virtual MemberDataList* GetMemberData();
    // The side the source row keeps for the entity, when it keeps one.
    virtual void UpdateCustomDataFromMemberData(GeometrySet* source, unsigned int entity);
    virtual void SetMemberDataToItemDataList(RING_header_s* list, RING_node_s* item);
    virtual JA_CAM_GEOMETRY_SET_material_side_types GetJaMaterialSide();
    // A new side also turns the sides the entities keep of their own.
    virtual void SetJaMaterialSide(JA_CAM_GEOMETRY_SET_material_side_types side);
    virtual void NotifyCustomDataChanged() const;
    virtual void NotifySelectionChanged();

    // ICustomData, each the attribute of its name; setters do not notify.
    bool GetCustomPartOffset() const override { return m_customPartOffset; }
    void SetCustomPartOffset(bool on) override;
    double GetPartOffset() const override { return m_partOffset; }
    void SetPartOffset(double value) override;
    bool GetCustomTolerance() const override { return m_customTolerance; }
    void SetCustomTolerance(bool on) override;
    double GetIntol() const override { return m_intol; }
    void SetIntol(double value) override;
    double GetOuttol() const override { return m_outtol; }
    void SetOuttol(double value) override;
    bool GetCustomStock() const override { return m_customStock; }
    void SetCustomStock(bool on) override;
    double GetInitialStock() const override { return m_initialStock; }
    void SetInitialStock(double value) override;
    double GetFinalStock() const override { return m_finalStock; }
    void SetFinalStock(double value) override;
    double GetCheckStock() const override { return m_checkStock; }
    void SetCheckStock(double value) override;
    double GetDriveStock() const override { return m_driveStock; }
    void SetDriveStock(double value) override;
    double GetSafeClearance() const override { return m_safeClearance; }
    void SetSafeClearance(double value) override;
    bool GetCustomFeed() const override { return m_customFeed; }
    void SetCustomFeed(bool on) override;
    double GetFeedValue() const override { return m_feedValue; }
    void SetFeedValue(double value) override;
    int GetFeedUnit() const override { return m_feedUnit; }
    void SetFeedUnit(int unit) override;
    // The dialog settings' answers; 0 without them.
    int GetValidCustomParameters() const override;
    int GetValidStockOptions() const override;

    Geometry* GetGeometryBuilder() const;
    SELECT_OBJECT_list* GetSelection() const;
    void SetSelection(SELECT_OBJECT_list* selection);
    CustomLoops* GetCustomLoops() const;
    // The owning geometry's settings; null without geometry.
    GeometryOptions* GetDialogSettings() const;
    double GetDraftAngle() const { return m_draftAngle; }
    void SetDraftAngle(double degrees) { merrow::glue::Store(this, m_draftAngle, degrees); }
    double GetScallop() const { return m_scallop; }
    void SetScallop(double scallop) { merrow::glue::Store(this, m_scallop, scallop); }
    bool GetCustomScallop() const { return m_customScallop; }
    void SetCustomScallop(bool on) { merrow::glue::Store(this, m_customScallop, on); }
    int GetToolPos() const { return m_toolPos; }
    void SetToolPos(int position) { merrow::glue::Store(this, m_toolPos, position); }
    bool GetCustomToolPos() const { return m_customToolPos; }
    void SetCustomToolPos(bool on) { merrow::glue::Store(this, m_customToolPos, on); }
    int GetDriveRow() const { return m_driveRow; }
    void SetDriveRow(int row) { merrow::glue::Store(this, m_driveRow, row); }
    int GetDriveColumn() const { return m_driveColumn; }
    void SetDriveColumn(int column) { merrow::glue::Store(this, m_driveColumn, column); }
    int GetNumDriveRow() const { return m_numDriveRow; }
    void SetNumDriveRow(int rows) { merrow::glue::Store(this, m_numDriveRow, rows); }
    int GetNumDriveColumn() const { return m_numDriveColumn; }
    void SetNumDriveColumn(int columns) { merrow::glue::Store(this, m_numDriveColumn, columns); }
    // Index 0 to 3; any other raises the object manager's index error.
    double GetDriveBndData(int index) const;
    void SetDriveBndData(int index, double value);
    int GetDriveOrient(int index) const;
    void SetDriveOrient(int index, int orientation);
    void SetDeleteCollectorInDestroy(bool on) { merrow::glue::Store(this, m_deleteCollectorInDestroy, on); }
    bool GetDeleteCollectorInDestroy() const { return m_deleteCollectorInDestroy; }
    void SetMaterialSide(MATERIAL_SIDE side) { merrow::glue::Store(this, m_materialSide, side); }

    // The first selected smart collector; null when there is none.
    SC_collector* GetSc() const;
    // The selected tags as selected, in a host-heap array the caller frees with SM_free; null when none.
    unsigned int* GetSelectionArrayTags(int* count) const;
    // The selected entities, collectors expanded first, then the plain tags; a host-heap array the caller frees
    // with SM_free, null (count 0) when there is none.
    unsigned int* GetAllEntities(int* count) const;
    bool HasIgnoreLoops();
    bool HasMemberData() const { return m_memberData.tag() != NULL_TAG && TAG_ask_pointer_of_tag(m_memberData.tag()); }

protected:
    GeometrySet(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // Nothing for a null geometry. An item gives the row its entity and data; without one the row selects a
    // new, empty collector of its own.
    void InitCreate(Geometry* geometry, RING_node_s* item);

    virtual void InitCustomData();
    // The geometry's stored list, or its decomposed list, brought up to date; null without geometry.
    virtual RING_header_s* GetGeometryList(bool decomposed);
    virtual bool FindMaterialSideVector(unsigned int entity, Math::Point3* point, Math::Vector3* normal);
    virtual void UpdateFromMemberData(SingleMemberData* entry);
    virtual bool IsSingleMemberDataDifferent(SingleMemberData* entry);
    virtual void UpdateMemberDataFromDataList(RING_header_s* itemData);

private:
    MATERIAL_SIDE GetMaterialSide() const { return m_materialSide; }
    void SetGeometryBuilder(Geometry* geometry);
    bool IsIgnoredNotification() const { return m_ignoredNotification; }
    void SetIgnoredNotification(bool on) { merrow::glue::Store(this, m_ignoredNotification, on); }
    // What the copy still shares with its source becomes its own (the loops are left to the glue's copy).
    void TakeOwnCopies(const GeometrySet* source);
    // The state of a bare copy: a new empty selection and new loops, no member data, no collector to delete.
    void StartBare();
    void ObserveOwnParts();

#define GeometrySet_ATTRIBUTES(A)                                                                                     \
    A(double[4], driveBndData)                                                                                        \
    A(double, partOffset)                                                                                             \
    A(double, intol)                                                                                                  \
    A(double, outtol)                                                                                                 \
    A(double, initialStock)                                                                                           \
    A(double, finalStock)                                                                                             \
    A(double, checkStock)                                                                                             \
    A(double, driveStock)                                                                                             \
    A(double, safeClearance)                                                                                          \
    A(double, feedValue)                                                                                              \
    A(double, draftAngle)                                                                                             \
    A(double, scallop)                                                                                                \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, selection, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))              \
    A(OM::Ref<Geometry>, geometryBuilder, MERROW_ALLOWED("VORN::CamBuilder::Geometry"))                               \
    A(merrow::glue::OwnedRef<CustomLoops>, customLoops, MERROW_ALLOWED("VORN::CamBuilder::CustomLoops"))              \
    A(merrow::glue::OwnedRef<MemberDataList>, memberData, MERROW_ALLOWED("VORN::CamBuilder::MemberDataList"))         \
    A(MATERIAL_SIDE, materialSide)                                                                                    \
    A(int, driveRow)                                                                                                  \
    A(int, driveColumn)                                                                                               \
    A(int, numDriveRow)                                                                                               \
    A(int, numDriveColumn)                                                                                            \
    A(int[4], driveOrient)                                                                                            \
    A(int, feedUnit)                                                                                                  \
    A(int, toolPos)                                                                                                   \
    A(bool, customPartOffset)                                                                                         \
    A(bool, customTolerance)                                                                                          \
    A(bool, customStock)                                                                                              \
    A(bool, customFeed)                                                                                               \
    A(bool, customToolPos)                                                                                            \
    A(bool, customScallop)                                                                                            \
    A(bool, deleteCollectorInDestroy)                                                                                 \
    A(bool, ignoredNotification)
    MERROW_ATTRIBUTES(GeometrySet_ATTRIBUTES);
#define GeometrySet_KEPT(K) K(transient, bareCopySource)
    MERROW_KEPT(GeometrySet_KEPT);
    // Set on the source only while BareCopy copies it; never set between calls, so nothing an undo need restore.
    bool m_bareCopySource = false;
};

class MERROW_API GeometrySetFactory {
public:
    static GeometrySet* Create(Geometry* geometry, RING_node_s* item);
};

} // namespace VORN::CamBuilder
