/*
 * Registers the surface drive geometry with the object system and defines the factory call that
 * builds one from a geometry adapter, by running InitCreateFrom on the new object.
 */
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometrySet.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SurfaceDriveGeometry);
MERROW_CLASS_SCHEMA(SurfaceDriveGeometry, "VORN::CamBuilder::CamBaseBuilder");

SurfaceDriveGeometry* SurfaceDriveGeometryFactory::CreateFrom(ICamGeometry* adapter)
{
    return merrow::glue::Build<SurfaceDriveGeometry>(
        [&](SurfaceDriveGeometry* object) { object->InitCreateFrom(adapter); });
}

} // namespace VORN::CamBuilder
