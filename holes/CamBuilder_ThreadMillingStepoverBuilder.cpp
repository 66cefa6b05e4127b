/*
 * Loads one thread milling stepover from its PARAM items, as either the axial or the radial one.
 * The type stored by InitCreate steers the rest: it selects the subtypes to initialise, the items
 * they are bound to and the integer codes used for the stepover type. Each initialiser passes the
 * builder it already has through a refresh, so loading can be repeated on the same object.
 */
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
enum ThreadStepoverItem : int {
    kThreadRadialType = 270,
    kThreadRadialDistance = 272,
    kThreadRemainingPercent = 273,
    kThreadMultiplePasses = 275,
    kThreadRemainingPair = 323,
    kThreadMultipleDistances = 1690,
    kThreadAxialType = 7236,
    kThreadAxialDistance = 7237,
    kThreadAxialPercent = 7238, // tool flat or thread length, by the type in force
};
} // namespace

void ThreadMillingStepoverBuilder::InitCreate(PARAM* param, int type)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "StepoverBuilder class received no PARAM object.");
    // Stored before the base initialisation because IsAxial reads it: an initialiser that ran
    // earlier could pick the wrong axis's items.
    merrow::glue::Store(this, m_type, type);
    StepoverBuilder::InitCreate(param);
}

void ThreadMillingStepoverBuilder::InitAllData()
{
    StepoverBuilder::InitAllData();
    // Each axis initialises only the types its own converters know, so a type added here also
    // needs a case in GetParamStepoverType and GetJAStepoverType.
    if (IsAxial())
        for (JA_STEPOVER_BUILDER_stepover_types type :
             {JA_STEPOVER_BUILDER_stepover_types_constant, JA_STEPOVER_BUILDER_stepover_types_number,
              JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent,
              JA_STEPOVER_BUILDER_stepover_types_percent_thread_length})
            InitSubtype(type);
    else
        for (JA_STEPOVER_BUILDER_stepover_types type :
             {JA_STEPOVER_BUILDER_stepover_types_constant, JA_STEPOVER_BUILDER_stepover_types_multiple,
              JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining})
            InitSubtype(type);
}

void ThreadMillingStepoverBuilder::InitStepoverType()
{
    InitStepoverTypeFrom(IsAxial() ? kThreadAxialType : kThreadRadialType);
}

void ThreadMillingStepoverBuilder::InitConstant()
{
    // Kept as the inheritable distance, the builder that validate_nothrow hands to
    // ValidateHelical; storing it elsewhere would take it out of that check.
    SetInheritableDistance(
        RefreshedIfApplies(GetInheritableDistance(), IsAxial() ? kThreadAxialDistance : kThreadRadialDistance));
}

void ThreadMillingStepoverBuilder::InitMultiple()
{
    InitMultipleFrom(kThreadMultiplePasses, kThreadMultipleDistances, false);
}

void ThreadMillingStepoverBuilder::InitToolFlatPercent()
{
    SetPercentToolFlatBuilder(RefreshedIfApplies(GetPercentToolFlatBuilder(), kThreadAxialPercent));
}

void ThreadMillingStepoverBuilder::InitPercentThreadLength()
{
    // Uses the same item as the tool flat percent but a separate builder, so the stepover type
    // decides how the number in 7238 is meant.
    SetPercentThreadLength(RefreshedIfApplies(GetPercentThreadLength(), kThreadAxialPercent));
}

void ThreadMillingStepoverBuilder::InitPercentOfRemaining()
{
    SetPercentOfRemainingBuilder(RefreshedIfApplies(GetPercentOfRemainingBuilder(), kThreadRemainingPercent));
    // When the pair does not apply, the minimum and maximum builders stay as they are, and neither
    // is created.
    if (AskParamStatus(kThreadRemainingPair) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    double pair[2] = {0.0, 0.0}; // minimum, maximum
    BoundParam()->ask_double_pair(kThreadRemainingPair, pair);
    // Bound to no item: the pair is written by the commit.
    InheritableDoubleBuilder* maximum = GetMaxPercentOfRemainingBuilder();
    // Created only once; later loads reuse the builder and just replace its value.
    if (!maximum) {
        maximum = InheritableDoubleBuilderFactory::Create(GetParamObject(), 0);
        SetMaxPercentOfRemainingBuilder(maximum);
    }
    InheritableDoubleBuilder* minimum = GetMinPercentOfRemainingBuilder();
    if (!minimum) {
        minimum = InheritableDoubleBuilderFactory::Create(GetParamObject(), 0);
        SetMinPercentOfRemainingBuilder(minimum);
    }
    // The item holds the minimum first: a pair of {10, 40} gives a maximum of 40 and a minimum of
    // 10.
    maximum->SetValue(pair[1]);
    minimum->SetValue(pair[0]);
}

int ThreadMillingStepoverBuilder::validate_nothrow() { return ValidateHelical(GetInheritableDistance()); }

int ThreadMillingStepoverBuilder::GetParamStepoverType(JA_STEPOVER_BUILDER_stepover_types type)
{
    // The codes depend on the axis: 3 is percent of tool flat here but a list of stepovers on the
    // radial side, so a code must not be carried from one to the other.
    if (IsAxial()) {
        switch (type) {
        case JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent: return 3;
        case JA_STEPOVER_BUILDER_stepover_types_number: return 2;
        case JA_STEPOVER_BUILDER_stepover_types_percent_thread_length: return 4;
        default: return 1;
        }
    }
    switch (type) {
    case JA_STEPOVER_BUILDER_stepover_types_multiple: return 3;
    case JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining: return 8;
    default: return 1;
    }
}

JA_STEPOVER_BUILDER_stepover_types ThreadMillingStepoverBuilder::GetJAStepoverType(int value)
{
    // The inverse of GetParamStepoverType for the types each axis supports. Any other code reads
    // as constant: a radial 2 becomes constant, which converts back to 1, not 2.
    if (IsAxial()) {
        switch (value) {
        case 2: return JA_STEPOVER_BUILDER_stepover_types_number;
        case 3: return JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent;
        case 4: return JA_STEPOVER_BUILDER_stepover_types_percent_thread_length;
        default: return JA_STEPOVER_BUILDER_stepover_types_constant;
        }
    }
    switch (value) {
    case 3: return JA_STEPOVER_BUILDER_stepover_types_multiple;
    case 8: return JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining;
    default: return JA_STEPOVER_BUILDER_stepover_types_constant;
    }
}

} // namespace VORN::CamBuilder
