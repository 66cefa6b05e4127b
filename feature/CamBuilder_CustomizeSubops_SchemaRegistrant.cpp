/*
 * Registers CustomizeSubops with the object model: its class record, a factory handing on the
 * PARAM and three item lists, and its parent class.
 */
#include "corvane/param.hpp"
#include "feature/CamBuilder_CustomizeSubops.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CustomizeSubops);
MERROW_FACTORY(CustomizeSubops,
               (PARAM * param, CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                CAM_items_list_s* lastSelection),
               (param, allList, defaultList, lastSelection));
MERROW_CLASS_SCHEMA(CustomizeSubops, "VORN::CamBuilder::CustomizeBuilder");

} // namespace VORN::CamBuilder
