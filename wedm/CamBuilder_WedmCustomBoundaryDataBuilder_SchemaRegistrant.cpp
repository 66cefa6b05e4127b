/*
 * Registers WedmCustomBoundaryDataBuilder with the object manager: a class record, a schema
 * parented to CamBuilder, and a factory that passes param, bndItem and boundary on to the
 * builder's creation.
 */
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "corvane/param.hpp"
#include "hambry/ring.hpp"
#include "kelmora/list.hpp"
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmCustomBoundaryDataBuilder);
MERROW_FACTORY(WedmCustomBoundaryDataBuilder, (PARAM * param, unsigned int bndItem, RING_header_s* boundary),
               (param, bndItem, boundary));
MERROW_CLASS_SCHEMA(WedmCustomBoundaryDataBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
