#include "geometry/CamBuilder_Topology.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "kelmora/part.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr double kMinDistanceTol = 1e-6;
constexpr double kMinAngleTol = 0.1; // degrees

// Below the bound (less the length tolerance), the bound.
double AtLeast(double value, double bound) { return value < bound - EQ_ask_length_tolerance() ? bound : value; }
} // namespace

char* Topology::ask_journal_class_name() { return SM_string_copy("CAM.Topology"); }

void Topology::InitCreate(Geometry* geometry)
{
    if (!geometry)
        return;
    SetGeometryBuilder(geometry);
    // Without a PARAM, the work part.
    init_object(PART_ask_part_of_object_p(geometry->GetParamObject()));
    Math::Vector3 axis{0, 0, 1};
    double distanceTol = kMinDistanceTol;
    double angleTol = kMinAngleTol;
    if (ICamGeometry* adapter = geometry->GetCamGeomBuilder()) {
        adapter->GetToolAxis(&axis);
        adapter->GetTopologyData(&distanceTol, &angleTol);
    }
    RefreshParameters(geometry->GetDecomposedGeomList(), &axis, distanceTol, angleTol);
}

Geometry* Topology::GetGeometryBuilder() const { return m_geometryBuilder.get(); }

void Topology::SetGeometryBuilder(Geometry* geometry) { OM::SetReferencedObject(this, m_geometryBuilderAttId, geometry); }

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

void Topology::RefreshParameters(RING_header_s* list, Math::Vector3* axis, double distanceTol, double angleTol)
{
    SetGeomList(list);
    if (axis)
        SetToolAxis(*axis);
    SetDistTol(AtLeast(distanceTol, kMinDistanceTol));
    SetAngTol(AtLeast(angleTol, kMinAngleTol));
}

} // namespace VORN::CamBuilder
