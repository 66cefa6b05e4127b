#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"
#include "wendal/vector3.hpp"

class PARAM;
class UICOMPJA_list;
struct RING_header_s;
struct RING_node_s;

namespace VORN::CamBuilder {

extern MERROW_API int TopologyClassId;
class Geometry;
class TopologyShellSet;

// The face topology of a geometry's decomposed list as shells, one TopologyShellSet each, and the tolerances it
// is built with, which the geometry also uses for wall preselection and stores as topology data. The commit
// takes the shells the user removed out of the list and tells the geometry.
class MERROW_API Topology : public CamBuilder {
    MERROW_OM_CLASS(Topology);

public:
    // 0; without list nothing happens.
    tag_t CommitImpl() override;

    // The geometry's PARAM; null without geometry.
    virtual PARAM* GetParamObject();
    // Stores the list and the axis, and the tolerances with their lower bounds (1e-6, 0.1 degrees); rebuilds the
    // shells of a list.
    virtual void RefreshParameters(RING_header_s* list, Math::Vector3* axis, double distanceTol, double angleTol);
    // The list has a first anchor.
    virtual bool HasTopologyData();
    // Builds the topology of the list (null: the stored one) and brings the shell sets in line with its anchors.
    virtual void RebuildData(RING_header_s* list);
    // The number of shell sets; 0 without list.
    virtual int GetAnchorCount();
    // Null outside 0 .. GetAnchorCount() - 1.
    virtual TopologyShellSet* GetShellSet(int index);
    // -1 for null, without list or for a set not in it.
    virtual int GetShellSetIndex(TopologyShellSet* set);
    // Store the tolerance only when it differs from the stored one by more than the length (number) tolerance.
    virtual void UpdateDistTol(double distanceTol);
    virtual void UpdateAngTol(double angleTol);
    // False, changing nothing, for an index outside the shell sets.
    virtual bool UnifyShell(int index);
    virtual bool ReverseShell(int index);
    // Takes the set out of the list until the commit; false when shells cannot be removed or for a bad index.
    virtual bool RemoveShell(int index);
    // False with at most one shell, a list of topology state 2, or an item of class 4 or 99.
    virtual bool CanRemoveShells();
    // Some collector that selects part of the shell also selects entities outside it.
    virtual bool IsShellPartOfSmartCollector(TopologyShellSet* set);

    char* ask_journal_class_name() override;
    void cascade_destroy() override;

    Geometry* GetGeometryBuilder() const;
    UICOMPJA_list* GetShellList() const;
    // Null once the geometry it came from, or that geometry's adapter, is gone: the list goes with them.
    RING_header_s* GetGeomList() const;
    // It had a geometry, and that is gone.
    bool IsGeometryGone() const;
    double GetDistTol() const { return m_distTol; }
    // Degrees.
    double GetAngTol() const { return m_angTol; }
    void GetToolAxis(Math::Vector3& axis) const { axis = {m_toolAxis[0], m_toolAxis[1], m_toolAxis[2]}; }
    bool IsShowMaterialSide() const { return m_showMaterialSide; }
    void SetShowMaterialSide(bool show) { merrow::glue::Store(this, m_showMaterialSide, show); }
    bool IsRefresh() const { return m_autoRefresh; }
    void SetRefresh(bool refresh) { merrow::glue::Store(this, m_autoRefresh, refresh); }
    // The geometry's decomposed list is stale.
    bool IsRebuildList() const { return m_rebuildDecomposedList; }
    void SetRebuildList(bool rebuild) { merrow::glue::Store(this, m_rebuildDecomposedList, rebuild); }

protected:
    Topology(int a, void* b) : CamBuilder(a, b) {}
    // Nothing for a null geometry.
    void InitCreate(Geometry* geometry);

private:
    virtual void BuildShellList();
    virtual TopologyShellSet* FindShellSet(RING_node_s* anchor);
    // Deletes the removed sets that still live.
    virtual void FreeRemovedShells();

    void SetGeomList(RING_header_s* list) { merrow::glue::Store(this, m_camGeomList, list); }
    void SetDistTol(double distanceTol) { merrow::glue::Store(this, m_distTol, distanceTol); }
    void SetAngTol(double angleTol) { merrow::glue::Store(this, m_angTol, angleTol); }
    void SetToolAxis(Math::Vector3 axis);
    void SetGeometryBuilder(Geometry* geometry);
    OM::TaggedObject* GetRemoved(int index) const;
    int GetRemovedLength() const { return m_removedShells.size(); }
    // Index equal to the length appends; beyond it raises the object manager's index error.
    void SetRemoved(int index, OM::TaggedObject* set);
    void SetRemovedLength(int length);
    void ApplyLowerBounds();

#define Topology_ATTRIBUTES(A)                                                                                        \
    A(double[3], toolAxis)                                                                                            \
    A(double, distTol)                                                                                                \
    A(double, angTol)                                                                                                 \
    A(OM::Ref<Geometry>, geometryBuilder, MERROW_ALLOWED("VORN::CamBuilder::Geometry"))                               \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, shellList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                        \
    A(RING_header_s*, camGeomList)                                                                                    \
    A(OM::RefVla<OM::TaggedObject>, removedShells, MERROW_ALLOWED("VORN::OM::TaggedObject"))                          \
    A(bool, showMaterialSide)                                                                                         \
    A(bool, autoRefresh)                                                                                              \
    A(bool, rebuildDecomposedList)
    MERROW_ATTRIBUTES(Topology_ATTRIBUTES);
};

class MERROW_API TopologyFactory {
public:
    static Topology* Create(Geometry* geometry);
};

} // namespace VORN::CamBuilder
