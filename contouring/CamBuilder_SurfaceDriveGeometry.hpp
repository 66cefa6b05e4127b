#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;
class UICOMPJA_list;
struct RING_header_s;
struct RING_node_s;

namespace VORN::CamBuilder {

extern MERROW_API int SurfaceDriveGeometryClassId;
class ICamGeometry;
class SurfaceDriveGeometrySet;

// The drive surfaces of a surface-area drive as the dialog edits them: one set per surface, each at a row and a
// column of the grid. The first row gives the number of columns; later rows fill up to it, and a row starts only
// once the one before is complete. The commit rebuilds the adapter's list from the sets when they changed.
class MERROW_API SurfaceDriveGeometry : public CamBaseBuilder {
    MERROW_OM_CLASS(SurfaceDriveGeometry);

public:
    // ValidateList.
    int validate_nothrow() override;
    // Nothing with the old-style dialogs or without a list; else, when the sets changed, the list rebuilt from
    // them goes to the adapter.
    void CommitToImpl() override;
    void Notify(void* data) override;
    void cascade_destroy() override;
    // The adapter the destroy deletes becomes the copy's own.
    void post_copy() override;
    char* ask_journal_class_name() override;

    // A set of the node; without a node, the empty set when there is one.
    virtual SurfaceDriveGeometrySet* CreateGeometrySet(RING_node_s* node);
    // The set before the given one, the last for null; null at the start.
    virtual SurfaceDriveGeometrySet* GetPreviousSet(SurfaceDriveGeometrySet* set);
    // The surface after the last set: the next column, or the next row once a later row is complete. 0 or the
    // error of NewGeometrySet.
    virtual int AppendGeometrySet(unsigned int surface, SurfaceDriveGeometrySet** out);
    // m_geomList, made when missing, rebuilt from the sets; false without an adapter.
    virtual bool RebuildCurrentGeomList();
    // Reads the adapter's list again and makes the sets of it.
    virtual void UpdateData();
    virtual bool HasSelectedEntities();
    // Only the second row starts by hand: the last set is selected and lies in the first row.
    virtual bool IsNextRowAllowed();
    // The surface at the start of the next row, once the sets validate and the last is selected.
    virtual int SelectNextRow(unsigned int surface, SurfaceDriveGeometrySet** out);
    // The adapter's custom stock options and custom options.
    virtual void GetValidCustomOption(int* stockOptions, int* customOptions);
    virtual SurfaceDriveGeometrySet* FindEmptySet();
    // 3776607 when the surface has a set already or the grid does not take it at that place; else 0.
    virtual int CanAppend(unsigned int surface, int row, int column);
    // The first set of the surface; 0 finds the empty set.
    virtual SurfaceDriveGeometrySet* FindGeometrySet(unsigned int surface);
    virtual void HighLightAllSets(bool on);
    // The adapter's; null or 0 without one.
    virtual PARAM* GetParamObject();
    virtual int GetParamIndex();
    virtual RING_header_s* GetGeomList();

    ICamGeometry* GetCamGeomBuilder() const;
    UICOMPJA_list* GetGeometryJaList() const;
    RING_header_s* GetCurrentList() const { return m_geomList; }
    int GetMaxDriveColumn() const { return m_maxDriveColumn; }
    void SetMaxDriveColumn(int columns) { merrow::glue::Store(this, m_maxDriveColumn, columns); }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { merrow::glue::Store(this, m_modified, modified); }
    bool IsIgnoredNotification() const { return m_ignoredNotification; }
    void SetIgnoredNotification(bool on) { merrow::glue::Store(this, m_ignoredNotification, on); }
    void SetDeleteCamGeomBuilderInDestroy(bool on) { merrow::glue::Store(this, m_deleteCamGeomBuilderInDestroy, on); }

protected:
    SurfaceDriveGeometry(int a, void* b) : CamBaseBuilder(a, b) {}
    // Nothing for a null adapter.
    void InitCreateFrom(ICamGeometry* adapter);

    // Writes the set's data into the item: tolerances, stocks, feed, grid place, orientation and boundary data.
    virtual void WriteItemAppData(SurfaceDriveGeometrySet* set, RING_node_s* item, RING_header_s* list);
    // Whether the adapter takes the item; true without one.
    virtual bool WriteItemCallback(RING_header_s* list, RING_node_s* item);
    virtual void InitializeData();
    // The list rebuilt from the sets unless it is current.
    virtual bool RebuildGeomListOnJaList(RING_header_s* list);
    // An item of the set's surface; false when the item could not be made whole and was taken out again.
    // 3775005 is raised for a set whose tolerances are not set.
    virtual bool AppendGeomItemsOnGeomSet(SurfaceDriveGeometrySet* set, RING_header_s* list);
    virtual void CreateGeometrySetsFromList();
    virtual void MarkChanged();

public:
    // 3776605 without a selected surface, 3776606 while the last row is incomplete; else 0.
    virtual int ValidateList();

protected:
    // A non-zero surface must pass CanAppend. The empty set takes the place, else a new set at the end.
    virtual int NewGeometrySet(unsigned int surface, int row, int column, SurfaceDriveGeometrySet** out);

private:
    // The columns follow the first row while the last set lies in it.
    void FollowFirstRow();
    SurfaceDriveGeometrySet* SetAt(int index) const;
    int SetCount() const;

#define SurfaceDriveGeometry_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, geometryList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                     \
    A(OM::Ref<OM::MethodicObject>, camGeomBuilder, MERROW_ALLOWED("VORN::OM::MethodicObject"))                        \
    A(bool, deleteCamGeomBuilderInDestroy)                                                                            \
    A(RING_header_s*, geomList)                                                                                       \
    A(bool, modified)                                                                                                 \
    A(bool, ignoredNotification)                                                                                      \
    A(int, maxDriveColumn)                                                                                            \
    A(OM::Ref<SurfaceDriveGeometrySet>, emptySet, MERROW_ALLOWED("VORN::CamBuilder::SurfaceDriveGeometrySet"))
    MERROW_ATTRIBUTES(SurfaceDriveGeometry_ATTRIBUTES);
};

class MERROW_API SurfaceDriveGeometryFactory {
public:
    // Unbound for a null adapter.
    static SurfaceDriveGeometry* CreateFrom(ICamGeometry* adapter);
};

} // namespace VORN::CamBuilder
