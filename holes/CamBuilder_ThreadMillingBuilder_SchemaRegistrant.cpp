/*
 * Registers ThreadMillingBuilder with its PARAM factory. The schema names OperationBuilder, its
 * direct C++ base, as a string, so the compiler won't catch a misspelling.
 */
#include "holes/CamBuilder_ThreadMillingBuilder.hpp"
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadMillingBuilder);
MERROW_FACTORY(ThreadMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ThreadMillingBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
