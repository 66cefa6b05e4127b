#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "wendal/vector3.hpp"

#include <vector>

class OM_tag_int_map;
class PARAM;
class UICOMPJA_list;
struct CMEM_pool_s;
struct RING_header_s;
struct RING_node_s;

namespace VORN::CamBuilder {

extern MERROW_API int GeometryClassId;
class GeometryOptions;
class GeometrySet;
class ICamGeometry;
class ParamBuilder;
class Topology;

// The editable geometry of one geometry type of a builder's PARAM: the stored geometry list as rows, one
// GeometrySet per selection. All access to the stored list goes through the adapter; the commit rebuilds the
// list from the rows and stores it only when the rows changed.
class MERROW_API Geometry : public CamBaseBuilder {
    MERROW_OM_CLASS(Geometry);

public:
    // The first row's error, in row order.
    int validate_nothrow() override;
    // Rebuilds the stored list from the rows; stores it through the adapter only when they changed.
    void CommitToImpl() override;

    // A row of the item; null gives an empty row with a new collector.
    virtual GeometrySet* CreateGeometrySet(RING_node_s* item);
    // A copy of the row that selects only the entity.
    virtual GeometrySet* CloneGeometrySet(GeometrySet* set, unsigned int entity);
    // Hooks: each marks the geometry modified and its lists stale.
    virtual void OnSelectionChanged(GeometrySet* set);
    virtual void OnCustomDataChanged(const GeometrySet* set);
    virtual void OnMaterialSideChanged(GeometrySet* set);
    virtual void OnTopologyChanged();
    virtual void OnGeometryChanged();
    virtual bool RebuildGeomList();
    virtual bool RebuildDecomposedGeomList();
    virtual void MarkRebuildDecomposedGeomList();
    // The rows follow a list the core changed: sides taken over, entities gone pruned, rows left empty removed.
    virtual void UpdateJaListWithGeomList(RING_header_s* list, bool* changed);
    virtual ui_geom_type GetGeometryType();
    // (Re)reads the stored list into rows.
    virtual void UpdateData();
    // The topology's tolerances; 0 without topology.
    virtual double GetDistanceTolerance() const;
    virtual double GetAngleTolerance() const;
    // One row per entity in place of each row of several entities.
    virtual void ExpandSets(int count, GeometrySet** sets);
    virtual bool HasSelectedEntities();
    // Proposes walls as new rows; 0, or the adapter's reason for none.
    virtual int PreselectGeometry();
    // One empty row remains.
    virtual void RemoveAllSets();
    virtual bool HasGeometry();
    // Some row selects a feature (entity type 205).
    virtual bool HasFeature();
    // A new row after set for the selectable ones of the entities, as one collector; null when none.
    virtual GeometrySet* AppendGeometrySet(GeometrySet* set, std::vector<unsigned int>* entities);
    // The row's index; -1 for null or a row not in the list.
    virtual int GetSetNumber(GeometrySet* set);
    // The adapter's answers; null or 0 without adapter.
    virtual PARAM* GetParamObject();
    virtual CMEM_pool_s* GetMemoryPool();
    virtual int GetParamIndex();
    virtual RING_header_s* GetGeomList();
    // (0, 0, 1) unless the adapter gives another.
    virtual void GetToolAxis(Math::Vector3* axis);
    virtual int GetFilterTypes();
    virtual int GetGeometryFilterSubTypes();
    virtual int GetFeatureFilterSubTypes();
    // False for tag 0 and for an entity a row covers already.
    virtual bool IsEntitySelectable(unsigned int tag);

    char* ask_journal_class_name() override;
    void cascade_destroy() override;
    // The adapter the destroy deletes, and the dialog settings, become the copy's own.
    void post_copy() override;
    void Notify(void* data) override;

    ICamGeometry* GetCamGeomBuilder() const;
    Topology* GetTopology() const;
    GeometryOptions* GetDialogSettings() const;
    UICOMPJA_list* GetGeometryJaList() const;
    // Null once the adapter is gone: the list lives in its pool.
    RING_header_s* GetDecomposedGeomList() const;
    bool IsModified() const { return m_modified; }
    bool IsReloadGeometry() const { return m_reloadGeometry; }
    void SetReloadGeometry(bool reload) { merrow::glue::Store(this, m_reloadGeometry, reload); }
    void SetDeleteCamGeomBuilderInDestroy(bool on) { merrow::glue::Store(this, m_deleteCamGeomBuilderInDestroy, on); }
    // The first row whose collector is the tag or has the tag among its entities; null when none.
    GeometrySet* FindGeometrySet(unsigned int tag);
    SC_collector* FindSmartCollector(unsigned int tag);
    // The row at the index of the list; null outside the list or for an element that is no row.
    GeometrySet* GetSet(int index) const;
    int GetSetCount() const;

protected:
    Geometry(int a, void* b) : CamBaseBuilder(a, b) {}
    // Nothing for a null owner or a negative index; else an adapter of its own over the index.
    void InitCreate(ParamBuilder* owner, int geometryIndex);
    // Nothing for a null adapter.
    void InitCreateFrom(ICamGeometry* adapter);

    virtual void WriteItemAppData(GeometrySet* set, RING_node_s* item, RING_header_s* list);
    virtual void InitializeDialogData();
    virtual void InitializeData();
    virtual bool RebuildGeomListOnJaList(RING_header_s* list, bool decomposed);
    virtual bool AppendGeomItemsOnGeomSet(GeometrySet* set, RING_header_s* list, bool decomposed);
    virtual void CreateGeometrySetsFromList();
    // What rebuilding the stored list would raise halfway: a row of entities without a tolerance (3775005), asked
    // only of a list the commit rebuilds. Raised when `raise` is set.
    int RowsRefusal(bool raise);
    int AskCommitRefusal(bool raise) override { return RowsRefusal(raise); }

private:
    // 1 geometry, 2 features, from the first selected tag that decides; 0 when none does.
    virtual int FindSelectionFilterTypes();
    virtual void AddToRemovedList(GeometrySet* set);

    void SetModified(bool modified) { merrow::glue::Store(this, m_modified, modified); }
    bool IsIgnoredNotification() const { return m_ignoredNotification; }
    void SetIgnoredNotification(bool on) { merrow::glue::Store(this, m_ignoredNotification, on); }
    GeometrySet* GetRemoved(int index) const;
    int GetRemovedLength() const { return m_removedSets.size(); }
    // Index equal to the length appends; beyond it raises the object manager's index error.
    void SetRemoved(int index, GeometrySet* set);
    void SetRemovedLength(int length);
    // In a copy: its list, when current and naming a collector that a row deletes with itself, made stale.
    void RenewListNamingOwnCollectors();
    void DeleteSelectedObjects();
    void RenewStamps(bool decomposed);

#define Geometry_ATTRIBUTES(A)                                                                                        \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, geometryList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                     \
    A(OM::Ref<OM::MethodicObject>, camGeomBuilder, MERROW_ALLOWED("VORN::OM::MethodicObject"))                        \
    A(RING_header_s*, decomposedGeomList)                                                                             \
    A(merrow::glue::OwnedRef<Topology>, topologyData, MERROW_ALLOWED("VORN::CamBuilder::Topology"))                   \
    A(OM::Ref<GeometryOptions>, dialogSettings, MERROW_ALLOWED("VORN::CamBuilder::GeometryOptions"))                  \
    A(merrow::glue::OwnedRef<OM_tag_int_map>, selectedObjects, MERROW_ALLOWED("VORN::OM_tag_int_map"))                \
    A(OM::RefVla<GeometrySet>, removedSets, MERROW_ALLOWED("VORN::CamBuilder::GeometrySet"))                          \
    A(bool, deleteCamGeomBuilderInDestroy)                                                                            \
    A(bool, modified)                                                                                                 \
    A(bool, reloadGeometry)                                                                                           \
    A(bool, ignoredNotification)
    MERROW_ATTRIBUTES(Geometry_ATTRIBUTES);
};

class MERROW_API GeometryFactory {
public:
    static Geometry* Create(ParamBuilder* owner, int geometryIndex);
    static Geometry* CreateFrom(ICamGeometry* adapter);
};

// The geometry that create makes over the adapter, owning the adapter from then on; an adapter that the creation
// failed over goes at once.
template <class Adapter, class Create>
auto AdoptCamGeometry(Adapter* adapter, Create create)
{
    decltype(create(adapter)) geometry = nullptr;
    try {
        geometry = create(adapter);
    } catch (...) {
        adapter->cascade_destroy();
        throw;
    }
    geometry->SetDeleteCamGeomBuilderInDestroy(true);
    return geometry;
}

} // namespace VORN::CamBuilder
