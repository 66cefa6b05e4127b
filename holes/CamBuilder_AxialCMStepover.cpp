/*
 * Ties the axial stepover of cylinder milling to its parameter items. InitAllData lets the base
 * initialize first and then runs InitSubtype for four stepover types; the Init overrides supply
 * the item numbers, and two switches translate between the stored type code and the enum.
 */
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
enum AxialCMItem : int {
    kAxialCMType = 7236,
    kAxialCMFluteLengthPercent = 7238,
    kAxialCMDistance = 7245,
    kAxialCMMultiplePasses = 7246,
    kAxialCMMultipleDistances = 7247,
};
} // namespace

void AxialCMStepover::InitAllData()
{
    StepoverBuilder::InitAllData();
    // These four types are initialized whichever one is current, so the values of the others are
    // loaded too.
    for (JA_STEPOVER_BUILDER_stepover_types type :
         {JA_STEPOVER_BUILDER_stepover_types_constant, JA_STEPOVER_BUILDER_stepover_types_number,
          JA_STEPOVER_BUILDER_stepover_types_percent_flute_length, JA_STEPOVER_BUILDER_stepover_types_multiple})
        InitSubtype(type);
}

void AxialCMStepover::InitStepoverType() { InitStepoverTypeFrom(kAxialCMType); }

void AxialCMStepover::InitConstant() { SetDistanceBuilder(RefreshedIfApplies(GetDistanceBuilder(), kAxialCMDistance)); }

void AxialCMStepover::InitMultiple() { InitMultipleFrom(kAxialCMMultiplePasses, kAxialCMMultipleDistances, true); }

void AxialCMStepover::InitPercentFluteLength()
{
    SetPercentFluteLength(RefreshedIfApplies(GetPercentFluteLength(), kAxialCMFluteLengthPercent));
}

// Types without a case are stored as 1. GetJAStepoverType has no case for 1 or 6, so both read
// back as constant, while 2, 3 and 7 return to the type they came from.
int AxialCMStepover::GetParamStepoverType(JA_STEPOVER_BUILDER_stepover_types type)
{
    switch (type) {
    case JA_STEPOVER_BUILDER_stepover_types_constant: return 6;
    case JA_STEPOVER_BUILDER_stepover_types_multiple: return 7;
    case JA_STEPOVER_BUILDER_stepover_types_number: return 2;
    case JA_STEPOVER_BUILDER_stepover_types_percent_flute_length: return 3;
    default: return 1;
    }
}

JA_STEPOVER_BUILDER_stepover_types AxialCMStepover::GetJAStepoverType(int value)
{
    switch (value) {
    case 2: return JA_STEPOVER_BUILDER_stepover_types_number;
    case 3: return JA_STEPOVER_BUILDER_stepover_types_percent_flute_length;
    case 7: return JA_STEPOVER_BUILDER_stepover_types_multiple;
    default: return JA_STEPOVER_BUILDER_stepover_types_constant;
    }
}

} // namespace VORN::CamBuilder
