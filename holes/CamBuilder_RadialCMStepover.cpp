/*
 * Ties a radial stepover to its PARAM items: the initialisers load the type, the distance and the
 * stepover list, and two converters translate between the item's integer and the builder's type.
 * Two kinds are supported, constant and multiple.
 */
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
enum RadialCMItem : int {
    kRadialCMType = 270,
    kRadialCMDistance = 272,
    kRadialCMMultiplePasses = 275,
    kRadialCMMultipleDistances = 1690,
};
} // namespace

void RadialCMStepover::InitAllData()
{
    StepoverBuilder::InitAllData();
    InitSubtype(JA_STEPOVER_BUILDER_stepover_types_constant);
    InitSubtype(JA_STEPOVER_BUILDER_stepover_types_multiple);
}

void RadialCMStepover::InitStepoverType() { InitStepoverTypeFrom(kRadialCMType); }

void RadialCMStepover::InitConstant()
{
    SetDistanceBuilder(RefreshedIfApplies(GetDistanceBuilder(), kRadialCMDistance));
}

void RadialCMStepover::InitMultiple() { InitMultipleFrom(kRadialCMMultiplePasses, kRadialCMMultipleDistances, true); }

int RadialCMStepover::GetParamStepoverType(JA_STEPOVER_BUILDER_stepover_types type)
{
    // Must mirror GetJAStepoverType: multiple is 3 both ways, while other types collapse to 1,
    // which reads back as constant.
    return type == JA_STEPOVER_BUILDER_stepover_types_multiple ? 3 : 1;
}

JA_STEPOVER_BUILDER_stepover_types RadialCMStepover::GetJAStepoverType(int value)
{
    return value == 3 ? JA_STEPOVER_BUILDER_stepover_types_multiple : JA_STEPOVER_BUILDER_stepover_types_constant;
}

} // namespace VORN::CamBuilder
