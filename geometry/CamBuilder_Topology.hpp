#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"
#include "wendal/vector3.hpp"

class PARAM;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int TopologyClassId;
class Geometry;

// The face topology of a geometry's decomposed list, and the tolerances it is built with, which the geometry
// also uses for wall preselection and stores as topology data.
class MERROW_API Topology : public CamBuilder {
    MERROW_OM_CLASS(Topology);

public:
    char* ask_journal_class_name() override;

    // The geometry's PARAM; null without geometry.
    virtual PARAM* GetParamObject();
    // Stores the list and the axis, and the tolerances with their lower bounds (1e-6, 0.1 degrees).
    virtual void RefreshParameters(RING_header_s* list, Math::Vector3* axis, double distanceTol, double angleTol);

    Geometry* GetGeometryBuilder() const;
    RING_header_s* GetGeomList() const { return m_camGeomList; }
    double GetDistTol() const { return m_distTol; }
    // Degrees.
    double GetAngTol() const { return m_angTol; }
    void GetToolAxis(Math::Vector3& axis) const { axis = {m_toolAxis[0], m_toolAxis[1], m_toolAxis[2]}; }
    // The geometry's decomposed list is stale.
    bool IsRebuildList() const { return m_rebuildDecomposedList; }
    void SetRebuildList(bool rebuild) { merrow::glue::Store(this, m_rebuildDecomposedList, rebuild); }

protected:
    Topology(int a, void* b) : CamBuilder(a, b) {}
    // Nothing for a null geometry.
    void InitCreate(Geometry* geometry);

private:
    void SetGeomList(RING_header_s* list) { merrow::glue::Store(this, m_camGeomList, list); }
    void SetDistTol(double distanceTol) { merrow::glue::Store(this, m_distTol, distanceTol); }
    void SetAngTol(double angleTol) { merrow::glue::Store(this, m_angTol, angleTol); }
    void SetToolAxis(Math::Vector3 axis);
    void SetGeometryBuilder(Geometry* geometry);

#define Topology_ATTRIBUTES(A)                                                                                        \
    A(double[3], toolAxis)                                                                                            \
    A(double, distTol)                                                                                                \
    A(double, angTol)                                                                                                 \
    A(OM::Ref<Geometry>, geometryBuilder, MERROW_ALLOWED("VORN::CamBuilder::Geometry"))                               \
    A(RING_header_s*, camGeomList)                                                                                    \
    A(bool, rebuildDecomposedList)
    MERROW_ATTRIBUTES(Topology_ATTRIBUTES);
};

class MERROW_API TopologyFactory {
public:
    static Topology* Create(Geometry* geometry);
};

} // namespace VORN::CamBuilder
