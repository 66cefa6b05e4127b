/*
 * Registers ObjectsUdeSet's class record, a factory with the same arguments as InitCreate, and its
 * schema under ObjectsBuilder.
 */
#include "framework/CamBuilder_ObjectsUdeSet.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"
#include "hestor/ncfeat.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ObjectsUdeSet);
MERROW_FACTORY(ObjectsUdeSet, (PARAM * *objects, int count, int slot), (objects, count, slot));
MERROW_CLASS_SCHEMA(ObjectsUdeSet, "VORN::CamBuilder::ObjectsBuilder");

} // namespace VORN::CamBuilder
