/*
 * Validates a cylinder milling stepover by running the helical check on its distance builder.
 */
#include "holes/CamBuilder_CylinderMillingStepover.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

int CylinderMillingStepover::validate_nothrow() { return ValidateHelical(GetDistanceBuilder()); }

} // namespace VORN::CamBuilder
