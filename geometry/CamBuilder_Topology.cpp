/*
 * Keeps a list of shell sets in step with the shell anchors of a geometry's item list, and lets a
 * shell be unified, reversed or removed. Setup and a refresh with a list store the tolerances,
 * build the topology on that list and then match shell sets to anchors by position. Removal has
 * two stages: the set first waits in a removed slot, and the commit then takes its anchor out of
 * the item list and deletes the set. The item list is reached through a getter that yields null
 * once the geometry or its adapter has gone.
 */
#include "geometry/CamBuilder_Topology.hpp"
#include "corvane/collector_members.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/topology.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/tag_object_map.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "geometry/CamBuilder_TopologyShellSet.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "ostrane/collector.hpp"
#include "wendal/eq.hpp"

#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr double kMinDistanceTol = 1e-6;
constexpr double kMinAngleTol = 0.1; // degrees
// Item classes and the topology state of a list whose shells must stay.
constexpr int kFixedItemClasses[] = {4, 99};
constexpr int kFixedTopologyState = 2;

// Below the bound (less the length tolerance), the bound.
double AtLeast(double value, double bound) { return value < bound - EQ_ask_length_tolerance() ? bound : value; }

bool IsShellSet(const OM::Object* o) { return o && OM::IsSubClass(o->GetClassId(), TopologyShellSetClassId); }

// A host-heap array, freed however the caller leaves.
struct HeapTags {
    unsigned int* data = nullptr;
    ~HeapTags() { SM_free(data); }
};
} // namespace

char* Topology::ask_journal_class_name() { return SM_string_copy("CAM.Topology"); }

// A null geometry leaves the object untouched. The order matters: init_object places the object in
// a part before ask_owning_part is read for the shell list, and the shell list must be set before
// RefreshParameters, since BuildShellList returns at once without one.
void Topology::InitCreate(Geometry* geometry)
{
    if (!geometry)
        return;
    SetGeometryBuilder(geometry);
    // Without a PARAM, the work part.
    init_object(PART_ask_part_of_object_p(geometry->GetParamObject()));
    UICOMPJA_list* shells = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part()));
    OM::SetReferencedObject(this, m_shellListAttId, shells);
    // These defaults stand when the geometry has no adapter: tool axis (0, 0, 1), distance 1e-6
    // and angle 0.1 degrees.
    Math::Vector3 axis{0, 0, 1};
    double distanceTol = kMinDistanceTol;
    double angleTol = kMinAngleTol;
    if (ICamGeometry* adapter = geometry->GetCamGeomBuilder()) {
        adapter->GetToolAxis(&axis);
        adapter->GetTopologyData(&distanceTol, &angleTol);
    }
    RefreshParameters(geometry->GetDecomposedGeomList(), &axis, distanceTol, angleTol);
}

// Accessors.

Geometry* Topology::GetGeometryBuilder() const { return m_geometryBuilder.get(); }

void Topology::SetGeometryBuilder(Geometry* geometry)
{
    OM::SetReferencedObject(this, m_geometryBuilderAttId, geometry);
}

UICOMPJA_list* Topology::GetShellList() const { return m_shellList.get(); }

// Made over a geometry (its shell list tells: one made without has none), and the geometry named no more: once it has
// gone, what named it is cleared.
bool Topology::IsGeometryGone() const { return !GetGeometryBuilder() && m_shellList.tag() != NULL_TAG; }

// Null also when the geometry is alive but has no adapter. A topology made without a geometry has
// no shell list, so it does not count as gone and gets the stored pointer.
RING_header_s* Topology::GetGeomList() const
{
    if (IsGeometryGone())
        return nullptr;
    // The geometry's list lives in its adapter's pool, which goes with the adapter.
    const Geometry* geometry = GetGeometryBuilder();
    return geometry && !geometry->GetCamGeomBuilder() ? nullptr : m_camGeomList;
}

PARAM* Topology::GetParamObject()
{
    Geometry* geometry = GetGeometryBuilder();
    return geometry ? geometry->GetParamObject() : nullptr;
}

void Topology::SetToolAxis(Math::Vector3 axis)
{
    merrow::glue::Store(this, m_toolAxis[0], axis.x);
    merrow::glue::Store(this, m_toolAxis[1], axis.y);
    merrow::glue::Store(this, m_toolAxis[2], axis.z);
}

OM::TaggedObject* Topology::GetRemoved(int index) const { return m_removedShells[index]; }

void Topology::SetRemoved(int index, OM::TaggedObject* set)
{
    merrow::glue::SetElement(this, m_removedShellsAttId, index, set);
}

void Topology::SetRemovedLength(int length) { merrow::glue::SetLength(this, m_removedShellsAttId, length); }

// Tolerances.

void Topology::ApplyLowerBounds()
{
    SetDistTol(AtLeast(m_distTol, kMinDistanceTol));
    SetAngTol(AtLeast(m_angTol, kMinAngleTol));
}

// A null axis keeps the stored one. A null list is stored too, but then nothing is rebuilt and the
// shell sets stay as they are.
void Topology::RefreshParameters(RING_header_s* list, Math::Vector3* axis, double distanceTol, double angleTol)
{
    SetGeomList(list);
    if (axis)
        SetToolAxis(*axis);
    SetDistTol(AtLeast(distanceTol, kMinDistanceTol));
    SetAngTol(AtLeast(angleTol, kMinAngleTol));
    if (list)
        RebuildData(list);
}

// A change within the length tolerance is ignored. No lower bound is applied here; RebuildData
// applies it before it builds.
void Topology::UpdateDistTol(double distanceTol)
{
    if (std::fabs(distanceTol - m_distTol) > EQ_ask_length_tolerance())
        SetDistTol(distanceTol);
}

void Topology::UpdateAngTol(double angleTol)
{
    if (std::fabs(angleTol - m_angTol) > EQ_ask_number_tolerance())
        SetAngTol(angleTol);
}

// Shells.

bool Topology::HasTopologyData() { return CTP_ask_first_anchor(GetGeomList()) != nullptr; }

// A null argument rebuilds from the list already stored.
void Topology::RebuildData(RING_header_s* list)
{
    if (list)
        SetGeomList(list);
    RING_header_s* geomList = GetGeomList();
    if (!geomList)
        return;
    // Must come before CTP_build, which is given the distance tolerance.
    ApplyLowerBounds();
    CTP_build(geomList, m_distTol);
    CTP_UnsetMsideUnifyFailure(geomList);
    BuildShellList();
}

// Sets and anchors are paired by position, so existing sets are reused. With 2 sets and 3 anchors,
// sets 0 and 1 are updated and a third is appended; with 4 sets and 2 anchors, k ends at 2 and
// sets 3 and 2 are erased.
void Topology::BuildShellList()
{
    UICOMPJA_list* shells = GetShellList();
    RING_header_s* geomList = GetGeomList();
    if (!shells || !geomList)
        return;
    int k = 0;
    for (RING_node_s* anchor = CTP_ask_first_anchor(geomList); anchor; anchor = CTP_ask_next_anchor(anchor), ++k) {
        if (k < shells->count()) {
            if (TopologyShellSet* set = GetShellSet(k))
                set->UpdateGeom(anchor);
        } else if (TopologyShellSet* set = TopologyShellSetFactory::Create(this, anchor)) {
            shells->append(set);
        }
    }
    // Runs from the end so that an erase does not shift the indices still to be visited.
    for (int i = shells->count() - 1; i >= k; --i)
        shells->erase(i, true);
}

// Counts the sets in the shell list, not the anchors in the item list: RemoveShell lowers this
// count at once, while the anchor stays until the commit.
int Topology::GetAnchorCount()
{
    UICOMPJA_list* shells = GetShellList();
    return shells ? shells->count() : 0;
}

TopologyShellSet* Topology::GetShellSet(int index)
{
    UICOMPJA_list* shells = GetShellList();
    if (!shells || index < 0 || index >= shells->count())
        return nullptr;
    // The class is checked before the cast, so an element of another class gives null, just as an
    // index out of range does.
    OM::Object* element = shells->element(index);
    return IsShellSet(element) ? static_cast<TopologyShellSet*>(element) : nullptr;
}

int Topology::GetShellSetIndex(TopologyShellSet* set)
{
    UICOMPJA_list* shells = GetShellList();
    return set && shells ? shells->index_of(set) : -1;
}

TopologyShellSet* Topology::FindShellSet(RING_node_s* anchor)
{
    for (int i = 0; i < GetAnchorCount(); ++i)
        if (TopologyShellSet* set = GetShellSet(i); set && set->GetAnchor() == anchor)
            return set;
    return nullptr;
}

bool Topology::UnifyShell(int index)
{
    TopologyShellSet* set = GetShellSet(index);
    if (!set)
        return false;
    set->Unify();
    CTP_UnsetMsideUnifyFailure(GetGeomList());
    return true;
}

bool Topology::ReverseShell(int index)
{
    TopologyShellSet* set = GetShellSet(index);
    if (!set)
        return false;
    set->Reverse();
    CTP_UnsetMsideUnifyFailure(GetGeomList());
    return true;
}

bool Topology::CanRemoveShells()
{
    RING_header_s* geomList = GetGeomList();
    // The last shell can't be removed, so at least one set stays in the list.
    if (GetAnchorCount() <= 1 || !geomList)
        return false;
    auto* data = static_cast<CAMGEOM_list_data_s*>(geomList->data);
    if (data && data->topologyState == kFixedTopologyState)
        return false;
    for (RING_node_s* item = geomList->first; item; item = item->next) {
        const int itemClass = static_cast<CAMGEOM_item_s*>(item->data)->itemClass;
        for (int fixed : kFixedItemClasses)
            if (itemClass == fixed)
                return false;
    }
    return true;
}

bool Topology::RemoveShell(int index)
{
    TopologyShellSet* set = GetShellSet(index);
    if (!set || !CanRemoveShells())
        return false;
    // Takes the first empty slot, or the index just past the end when all are filled.
    int slot = 0;
    while (slot < GetRemovedLength() && GetRemoved(slot))
        ++slot;
    SetRemoved(slot, set);
    // Erased with false, unlike the surplus sets in BuildShellList, because CommitImpl still needs
    // this set to find its anchor.
    GetShellList()->erase(index, false);
    return true;
}

void Topology::FreeRemovedShells()
{
    for (int i = 0; i < GetRemovedLength(); ++i) {
        OM::TaggedObject* set = GetRemoved(i);
        if (!set)
            continue;
        if (OM_valid_pointer(set))
            OM_delete_object(set);
        // Emptying the slot lets RemoveShell use it again and keeps a second call from touching
        // the deleted set.
        SetRemoved(i, nullptr);
    }
}

tag_t Topology::CommitImpl()
{
    RING_header_s* geomList = GetGeomList();
    if (!geomList)
        return NULL_TAG;
    // The anchors are read from the removed sets, so this loop must run before FreeRemovedShells
    // deletes them.
    for (int i = 0; i < GetRemovedLength(); ++i)
        if (auto* set = static_cast<TopologyShellSet*>(GetRemoved(i)); IsShellSet(set) && set->GetAnchor())
            CTP_remove_shell(geomList, set->GetAnchor());
    FreeRemovedShells();
    CAMGEOM_bind_exploded_list(geomList);
    if (Geometry* geometry = GetGeometryBuilder())
        geometry->OnTopologyChanged();
    return NULL_TAG;
}

void Topology::cascade_destroy()
{
    // Sets removed but never committed are no longer in the shell list, so they are freed here.
    merrow::glue::Destroy(this, [&] { FreeRemovedShells(); });
}

// True when a smart collector of a shell member also holds entities outside the shell. For members
// a and b and a collector of a, b and c, visiting a leaves b and c in the map, visiting b leaves
// c, and the result is true; without c the map ends empty and the result is false.
bool Topology::IsShellPartOfSmartCollector(TopologyShellSet* set)
{
    Geometry* geometry = GetGeometryBuilder();
    if (!set || !geometry)
        return false;
    HeapTags members;
    const int count = set->GetNumItems(&members.data);
    if (count == 0)
        return false;
    OM_tag_object_map* outside = OM_create_tag_object_map();
    std::vector<tag_t> entities;
    for (int i = 0; i < count; ++i) {
        const tag_t member = members.data[i];
        // An earlier member's collector already brought this one in, so it is struck off without
        // looking up its collector again.
        if (outside->contains(member)) {
            outside->remove(member);
            continue;
        }
        SC_collector* collector = geometry->FindSmartCollector(member);
        if (!collector)
            continue;
        entities.clear();
        CAMGEOM_GetPyxEidOfCollector(collector->GetObjectTag(), entities);
        for (tag_t entity : entities)
            outside->insert(entity, TAG_ask_pointer_of_tag(entity));
        outside->remove(member);
    }
    const bool partOf = outside->count() > 0;
    OM_delete_object(outside);
    return partOf;
}

} // namespace VORN::CamBuilder
