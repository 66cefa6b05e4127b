#include "ferlow/select.hpp"
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "geometry/CamBuilder_GeometrySeed.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GeometryCollection);
MERROW_CLASS_SCHEMA(GeometryCollection, "VORN::CamBuilder::CamCiBaseBuilder");

GeometrySeed* GeometryCollection::CreateSeed() { MERROW_ABSTRACT(GeometryCollection, CreateSeed, GetClassId()); }

} // namespace VORN::CamBuilder
