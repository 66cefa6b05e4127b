/*
 * Supplies the class record, factory and schema for the customize builder; the factory passes the
 * object and its three lists on in declared order.
 */
#include "feature/CamBuilder_CustomizeBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CustomizeBuilder);
MERROW_FACTORY(CustomizeBuilder,
               (PARAM * param, CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                CAM_items_list_s* lastSelection),
               (param, allList, defaultList, lastSelection));
MERROW_CLASS_SCHEMA(CustomizeBuilder, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
