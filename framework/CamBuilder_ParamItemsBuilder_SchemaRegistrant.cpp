#include "framework/CamBuilder_ParamItemsBuilder_Classes.hpp"

namespace VORN::CamBuilder {

// Every class of the schema is of the list both releases share; a class built later takes the number its place
// in the layout gives, and registers in that order.
MERROW_PARAM_ITEMS_SHARED(MERROW_PARAM_ITEM_RECORD, MERROW_PARAM_ITEM_RECORD)
MERROW_LAYOUT(ParamItemsBuilder, MERROW_PARAM_ITEMS_SHARED(MERROW_PARAM_ITEM_LAYOUT, MERROW_PARAM_ITEM_LAYOUT));
MERROW_PARAM_ITEMS_SHARED(MERROW_PARAM_ITEM_CHECK, MERROW_PARAM_ITEM_CHECK)
MERROW_GROUP_SCHEMA(ParamItemsBuilder, MERROW_PARAM_ITEMS_SHARED(MERROW_PARAM_ITEM_ENTRY, MERROW_PARAM_ITEM_ENTRY));

} // namespace VORN::CamBuilder
