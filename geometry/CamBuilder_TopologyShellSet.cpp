/*
 * Keeps the face and edge counts of one shell, reached through an anchor node in a list that lives
 * only as long as the parent's geometry. A new anchor, a unify and a reverse all end in the same
 * recount. The operations that follow the anchor get it from LiveAnchor; once the list is gone
 * they do nothing, and the counts keep their last values. Axis, tolerance and display settings are
 * read from the parent on each call, so a changed angle tolerance reaches the counts only with the
 * next recount.
 */
#include "geometry/CamBuilder_TopologyShellSet.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/param.hpp"
#include "corvane/topology.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_Topology.hpp"
#include "kelmora/part.hpp"

#include <cstring>
#include <vector>

namespace VORN::CamBuilder {

namespace {
// Both sizes must match the int[3] and int[9] attributes in the header, since the index checks
// rely on them alone.
constexpr int kFaceClasses = 3;
constexpr int kEdgeClasses = 9;
constexpr double kShellRadiansPerDegree = 0.01745329251994328;
constexpr double kDefaultAngleTol = 0.1; // degrees
constexpr std::size_t kMemberBlock = 100; // members most shells stay within
} // namespace

void TopologyShellSet::InitCreate(Topology* topology, RING_node_s* anchor)
{
    // Without a PARAM, the work part.
    init_object(PART_ask_part_of_object_p(topology ? topology->GetParamObject() : nullptr));
    SetParent(topology);
    // Comes after SetParent: the recount takes its angle tolerance from the parent and would fall
    // back to 0.1 degrees without it.
    UpdateGeom(anchor);
}

Topology* TopologyShellSet::GetParent() const { return m_parentBuilder.get(); }

RING_node_s* TopologyShellSet::LiveAnchor() const
{
    // A null tag means no parent is referenced, so nothing can tell whether the list still lives
    // and the anchor is returned as stored. A tag whose parent no longer resolves gives null
    // instead.
    if (m_parentBuilder.tag() == NULL_TAG)
        return m_anchor;
    Topology* parent = GetParent();
    return parent && !parent->IsGeometryGone() ? m_anchor : nullptr;
}

void TopologyShellSet::SetParent(Topology* topology) { OM::SetReferencedObject(this, m_parentBuilderAttId, topology); }

int TopologyShellSet::GetFaceCount(int index) const
{
    if (index < 0 || index >= kFaceClasses)
        OM::ThrowIndexOutOfRange(index, 0, kFaceClasses);
    return m_faceCount[index];
}

void TopologyShellSet::SetFaceCount(int index, int count)
{
    if (index < 0 || index >= kFaceClasses)
        OM::ThrowIndexOutOfRange(index, 0, kFaceClasses);
    merrow::glue::Store(this, m_faceCount[index], count);
}

int TopologyShellSet::GetEdgeCount(int index) const
{
    if (index < 0 || index >= kEdgeClasses)
        OM::ThrowIndexOutOfRange(index, 0, kEdgeClasses);
    return m_edgeCount[index];
}

void TopologyShellSet::SetEdgeCount(int index, int count)
{
    if (index < 0 || index >= kEdgeClasses)
        OM::ThrowIndexOutOfRange(index, 0, kEdgeClasses);
    merrow::glue::Store(this, m_edgeCount[index], count);
}

// The parent's values.

void TopologyShellSet::GetToolAxis(double* const axis)
{
    if (!axis)
        return;
    Math::Vector3 v{0, 0, 1};
    if (Topology* parent = GetParent())
        parent->GetToolAxis(v);
    axis[0] = v.x;
    axis[1] = v.y;
    axis[2] = v.z;
}

bool TopologyShellSet::IsAutoRefresh()
{
    Topology* parent = GetParent();
    return parent ? parent->IsRefresh() : true;
}

bool TopologyShellSet::IsShowMaterialSide()
{
    Topology* parent = GetParent();
    return parent ? parent->IsShowMaterialSide() : true;
}

RING_header_s* TopologyShellSet::GetGeometryList()
{
    Topology* parent = GetParent();
    return parent ? parent->GetGeomList() : nullptr;
}

double TopologyShellSet::GetAngleTolerance()
{
    Topology* parent = GetParent();
    return parent ? parent->GetAngTol() : kDefaultAngleTol;
}

// The shell.

void TopologyShellSet::UpdateGeom(RING_node_s* anchor)
{
    SetAnchor(anchor);
    CountShellSetClassification();
}

void TopologyShellSet::CountShellSetClassification()
{
    RING_node_s* anchor = LiveAnchor();
    if (!anchor)
        return;
    int faces[kFaceClasses] = {};
    int edges[kEdgeClasses] = {};
    CTP_count_fclass(anchor, faces);
    // The tolerance is held in degrees and passed in radians: 0.1 becomes about 0.001745.
    CTP_count_eclass(anchor, GetAngleTolerance() * kShellRadiansPerDegree, edges);
    for (int i = 0; i < kFaceClasses; ++i)
        SetFaceCount(i, faces[i]);
    // Edge class 2 is not shown; element 3 sums classes 4 to 8.
    SetEdgeCount(0, edges[0]);
    SetEdgeCount(1, edges[1]);
    SetEdgeCount(2, edges[3]);
    int sum = 0;
    for (int i = 4; i < kEdgeClasses; ++i) {
        SetEdgeCount(i, edges[i]);
        sum += edges[i];
    }
    // Raw counts {6, 2, 1, 3, 1, 0, 2, 0, 4} give 6, 2, 3 and 7 in elements 0 to 3.
    SetEdgeCount(3, sum);
    // Counts {0, 2, 5} end up stored as {0, 5, 2} with the flag set; a tie is not reversed.
    const bool reverse = faces[1] < faces[2];
    SetReverse(reverse);
    if (reverse) {
        SetFaceCount(1, faces[2]);
        SetFaceCount(2, faces[1]);
    }
}

void TopologyShellSet::Unify()
{
    RING_node_s* anchor = LiveAnchor();
    if (!anchor)
        return;
    double axis[3];
    GetToolAxis(axis);
    CTP_unify_shell_mside(anchor, axis);
    CountShellSetClassification();
}

void TopologyShellSet::Reverse()
{
    RING_node_s* anchor = LiveAnchor();
    if (!anchor)
        return;
    CTP_reverse_shell_mside(anchor);
    CountShellSetClassification();
}

int TopologyShellSet::GetNumItems(unsigned int** tags)
{
    // Cleared first, so the caller finds null whenever 0 is returned.
    if (tags)
        *tags = nullptr;
    RING_node_s* anchor = LiveAnchor();
    if (!anchor)
        return 0;
    // The number of members is known only after the walk, so they are gathered here and then
    // copied into one array of the exact size.
    std::vector<unsigned int> entities;
    entities.reserve(kMemberBlock);
    for (RING_node_s* member = CTP_ask_next_member(anchor, nullptr); member;
         member = CTP_ask_next_member(anchor, member))
        entities.push_back(static_cast<const CAMGEOM_item_s*>(member->data)->entity);
    const int count = static_cast<int>(entities.size());
    if (tags && count > 0) {
        *tags = static_cast<unsigned int*>(SM_alloc(sizeof(unsigned int) * entities.size()));
        std::memcpy(*tags, entities.data(), sizeof(unsigned int) * entities.size());
    }
    return count;
}

} // namespace VORN::CamBuilder
