#include "ferlow/select.hpp"
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "geometry/CamBuilder_GeometrySeed.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GeometryCollection);
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(GeometryCollection, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

GeometrySeed* GeometryCollection::CreateSeed() { MERROW_ABSTRACT(GeometryCollection, CreateSeed, GetClassId()); }

} // namespace VORN::CamBuilder
