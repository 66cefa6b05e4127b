/*
 * Registers CustomizeSubopsData with the object model: its class record, a factory that hands on
 * four creation arguments, and its parent class.
 */
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"
#include "feature/CamBuilder_CustomizeSubopsData.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CustomizeSubopsData);
MERROW_FACTORY(CustomizeSubopsData, (CustomizeSubopParameter * builder, int moveType, const UString& name, int itemID),
               (builder, moveType, name, itemID));
MERROW_CLASS_SCHEMA(CustomizeSubopsData, "VORN::OM::MethodicObject");

} // namespace VORN::CamBuilder
