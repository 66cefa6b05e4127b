#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

struct RING_header_s;
struct RING_node_s;

namespace VORN::CamBuilder {

extern MERROW_API int TopologyShellSetClassId;
class Topology;

// One shell of a topology: its anchor in the list's topology and the counts of its faces and edges by class.
class MERROW_API TopologyShellSet : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(TopologyShellSet);

public:
    // Stores the anchor and recounts.
    virtual void UpdateGeom(RING_node_s* anchor);
    // Make the shell's material sides consistent along the tool axis, or reverse them; then recount.
    virtual void Unify();
    virtual void Reverse();
    // The parent's values; without parent (0, 0, 1), true, true, null and 0.1 degrees.
    virtual void GetToolAxis(double* const axis);
    virtual bool IsAutoRefresh();
    virtual bool IsShowMaterialSide();
    virtual RING_header_s* GetGeometryList();
    virtual double GetAngleTolerance();
    // The number of members; with tags and members, *tags is a host-heap array of their entities (SM_free).
    virtual int GetNumItems(unsigned int** tags);

    RING_node_s* GetAnchor() const { return m_anchor; }
    Topology* GetParent() const;
    // Face class 2 outnumbers class 1: the counts of the two are shown swapped.
    bool IsReverse() const { return m_reverse; }
    void SetReverse(bool reverse) { merrow::glue::Store(this, m_reverse, reverse); }
    // Indexes 0 to 2 (faces) and 0 to 8 (edges); outside, the object manager's index error.
    int GetFaceCount(int index) const;
    void SetFaceCount(int index, int count);
    int GetEdgeCount(int index) const;
    void SetEdgeCount(int index, int count);

protected:
    TopologyShellSet(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    void InitCreate(Topology* topology, RING_node_s* anchor);

private:
    virtual void CountShellSetClassification();

    void SetAnchor(RING_node_s* anchor) { merrow::glue::Store(this, m_anchor, anchor); }
    // The anchor while the list it lies in lives: a parent gone, or its geometry, takes the list along.
    RING_node_s* LiveAnchor() const;
    void SetParent(Topology* topology);

#define TopologyShellSet_ATTRIBUTES(A)                                                                                \
    A(RING_node_s*, anchor)                                                                                           \
    A(OM::Ref<Topology>, parentBuilder, MERROW_ALLOWED("VORN::CamBuilder::Topology"))                                 \
    A(int[3], faceCount)                                                                                              \
    A(int[9], edgeCount)                                                                                              \
    A(bool, reverse)
    MERROW_ATTRIBUTES(TopologyShellSet_ATTRIBUTES);
};

class MERROW_API TopologyShellSetFactory {
public:
    static TopologyShellSet* Create(Topology* topology, RING_node_s* anchor);
};

} // namespace VORN::CamBuilder
