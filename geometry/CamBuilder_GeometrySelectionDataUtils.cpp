#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "dostrel/om.hpp"
#include "ostrane/collector.hpp"

namespace VORN::CamBuilder {

bool GEOMETRY__IsCollectorTag(unsigned int tag)
{
    if (tag == NULL_TAG)
        return false;
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), SC_collectorClassId);
}

} // namespace VORN::CamBuilder
