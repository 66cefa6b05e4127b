/*
 * Holds the fallback bodies of the geometry adapter interface. Four accessors raise an error that
 * carries the class id of the actual object; the others fill their outputs with fixed values, such
 * as a +Z tool axis and 0.001 tolerances. A null output pointer is skipped.
 */
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "corvane/feed.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "hambry/ring.hpp"

namespace VORN::CamBuilder {

namespace {
// The interface does not derive from OM::Object, so the id needs a cross-cast; an adapter that is
// no OM::Object reports 0.
int GeometryClassOf(const ICamGeometry* self)
{
    auto* object = dynamic_cast<const OM::Object*>(self);
    return object ? object->GetClassId() : 0;
}
} // namespace

PARAM* ICamGeometry::GetParamObject() const { MERROW_ABSTRACT(ICamGeometry, GetParamObject, GeometryClassOf(this)); }

CMEM_pool_s* ICamGeometry::GetMemoryPool() { MERROW_ABSTRACT(ICamGeometry, GetMemoryPool, GeometryClassOf(this)); }

RING_header_s* ICamGeometry::GetGeomList() const { MERROW_ABSTRACT(ICamGeometry, GetGeomList, GeometryClassOf(this)); }

RING_header_s* ICamGeometry::CreateList() { MERROW_ABSTRACT(ICamGeometry, CreateList, GeometryClassOf(this)); }

void ICamGeometry::GetToolAxis(Math::Vector3* axis) const
{
    if (axis)
        *axis = {0, 0, 1};
}

void ICamGeometry::GetTolerances(double* intol, double* outtol) const
{
    if (intol)
        *intol = 0.001;
    if (outtol)
        *outtol = 0.001;
}

void ICamGeometry::GetFeedRate(FEED_content_s* feed) const
{
    if (feed)
        *feed = {0, 0};
}

int ICamGeometry::PreselectWallGeometry(double, double, RING_header_s** out)
{
    if (out)
        *out = nullptr;
    // Nonzero tells the caller that there are no walls, which is the answer of a class without its
    // own override.
    return 3776604;
}

void ICamGeometry::GetTopologyData(double* distanceTol, double* angleTol) const
{
    if (distanceTol)
        *distanceTol = 0.001;
    if (angleTol)
        *angleTol = 0.001;
}

} // namespace VORN::CamBuilder
