/*
 * Registers HoleMakingBuilder under OperationBuilder and defines its factory; the sub-builder
 * headers are included because the attribute list refers to those types.
 */
#include "holes/CamBuilder_HoleMakingBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HoleMakingBuilder);
MERROW_FACTORY(HoleMakingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(HoleMakingBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
