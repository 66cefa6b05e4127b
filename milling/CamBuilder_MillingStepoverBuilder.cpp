/*
 * Moves stepover settings between the items of a PARAM and the builder that edits them, and checks
 * them for commit. The Init methods read and the Commit methods write. Each pair shares an item
 * index kept in the builder, which the Init method fills with a default when it is still 0, so a
 * Commit method that finds no index does nothing. The stepover type goes through two lookup
 * tables, with stored value 3 settled by the cut pattern. Validation then branches on that type
 * and ends early for the two kinds that accept zero.
 */
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "noveth/topology.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace VORN::CamBuilder {

namespace {
// Item numbers in the PARAM. The cut pattern is only read here, to decide what stored value 3
// means.
enum MillingStepoverItem : int {
    kMillingStepoverValue = 270,
    kMillingScallop = 271,
    kMillingDistance = 272,
    kMillingToolFlatPercent = 273,
    kMillingMultiplePasses = 275,
    kMillingAngular = 276,
    kMillingCutPattern = 300,
    kMillingVariableAverage = 323,
    kMillingMultipleDistances = 1690,
    kMillingNumber = 1760,
};
// Used with a minus sign as the lower limit, so rounding noise just under zero still counts as
// zero.
constexpr double kMillingMinimum = 1e-10;
// Size of the buffers for item 1760. Entries 2 to 4 are used, so it must not drop below 5.
constexpr int kMillingNumberEntries = 5;

using StepoverType = JA_STEPOVER_BUILDER_stepover_types;

// The type of a stored value 0 to 9; 3 depends on the cut pattern.
constexpr int kMillingTypeOfStored[] = {0, 1, 2, -1, 3, 5, 7, 10, 1, 15};
// The stored value of a type 0 to 16.
constexpr int kMillingStoredOfType[] = {0, 1, 2, 4, 3, 5, 3, 6, 3, 1, 7, 1, 1, 1, 1, 9, 1};

// Stored value 3 is a list of stepovers with these cut patterns, else a variable average.
bool MillingPatternTakesMultiple(int pattern)
{
    // With stored value 3, pattern 5 gives a list of stepovers and pattern 8 a variable average.
    switch (pattern) {
    case 4: case 5: case 6: case 7: case 9: case 10: case 11:
        return true;
    default:
        return false;
    }
}
} // namespace

void MillingStepoverBuilder::InitAllData()
{
    StepoverBuilder::InitAllData();
    // Every type listed here is initialised, whichever one is stored.
    for (StepoverType type : {JA_STEPOVER_BUILDER_stepover_types_constant, JA_STEPOVER_BUILDER_stepover_types_scallop,
                      JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent, JA_STEPOVER_BUILDER_stepover_types_multiple,
                      JA_STEPOVER_BUILDER_stepover_types_angular, JA_STEPOVER_BUILDER_stepover_types_variable_average,
                      JA_STEPOVER_BUILDER_stepover_types_no_values,
                      JA_STEPOVER_BUILDER_stepover_types_constant_distance_only,
                      JA_STEPOVER_BUILDER_stepover_types_number})
        InitSubtype(type);
}

void MillingStepoverBuilder::InitStepoverType()
{
    // Only an index of 0 gets the default, so one set beforehand is kept.
    if (GetStepoverTypeParamIndex() == 0)
        SetStepoverTypeParamIndex(kMillingStepoverValue);
    const int index = GetStepoverTypeParamIndex();
    if (AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    PARAM* param = GetParamObject();
    const int stored = param->ask_int(index);
    // Constant remains the answer for a stored value outside 0 to 9, and for 3 when the cut
    // pattern does not apply.
    int type = JA_STEPOVER_BUILDER_stepover_types_constant;
    if (stored == 3) {
        if (AskParamStatus(kMillingCutPattern) != PARAM_STATUS_NOT_APPLICABLE)
            type = MillingPatternTakesMultiple(param->ask_int(kMillingCutPattern))
                       ? JA_STEPOVER_BUILDER_stepover_types_multiple
                       : JA_STEPOVER_BUILDER_stepover_types_variable_average;
    } else if (stored >= 0 && stored < static_cast<int>(std::size(kMillingTypeOfStored))) {
        // The -1 entry for 3 is not reached, because the branch above takes that value. Stored 4
        // gives type 3, for example, and type 3 is written back as 4.
        type = kMillingTypeOfStored[stored];
    }
    SetStepoverType(static_cast<StepoverType>(type));
}

void MillingStepoverBuilder::CommitStepoverType()
{
    const int index = GetStepoverTypeParamIndex();
    if (index <= 0 || AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    const int type = GetStepoverType();
    // The bounds check guards the table lookup; a type outside 0 to 16 is written as 1. Several
    // types share a stored value: 4, 6 and 8 all write 3, and the cut pattern tells them apart on
    // the next read.
    const bool known = type >= 0 && type < static_cast<int>(std::size(kMillingStoredOfType));
    GetParamObject()->set_int(index, known ? kMillingStoredOfType[type] : 1);
}

void MillingStepoverBuilder::InitConstant()
{
    if (AskParamStatus(kMillingDistance) != PARAM_STATUS_NOT_APPLICABLE)
        SetDistanceBuilder(Refreshed(GetDistanceBuilder(), GetParamObject(), kMillingDistance));
}

void MillingStepoverBuilder::InitScallopHeight()
{
    if (AskParamStatus(kMillingScallop) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // Both scallop builders work on the same item, 271, so they are refreshed together.
    SetScallopBuilder(Refreshed(GetScallopBuilder(), GetParamObject(), kMillingScallop));
    SetToolDependentScallop(Refreshed(GetToolDependentScallop(), GetParamObject(), kMillingScallop));
}

void MillingStepoverBuilder::InitToolFlatPercent()
{
    if (AskParamStatus(kMillingToolFlatPercent) != PARAM_STATUS_NOT_APPLICABLE)
        SetPercentToolFlatBuilder(Refreshed(GetPercentToolFlatBuilder(), GetParamObject(), kMillingToolFlatPercent));
}

// The list is read once: a refresh keeps the rows being edited.
void MillingStepoverBuilder::InitMultiple()
{
    if (!GetMultipleBuilder())
        SetMultipleBuilder(
            MultipleStepoverBuilderFactory::Create(GetParamObject(), kMillingMultiplePasses, kMillingMultipleDistances));
}

int MillingStepoverBuilder::AskCommitRefusal(bool raise)
{
    // Only the list of passes can refuse here; other types, or a builder without a PARAM, answer
    // 0.
    if (GetStepoverType() != JA_STEPOVER_BUILDER_stepover_types_multiple || !GetParamObject())
        return 0;
    return OwnerCheckedRefusalOf(raise, CanSkipValidationOnCommit(), GetMultipleBuilder());
}

void MillingStepoverBuilder::CommitMultiple()
{
    if (MultipleStepoverBuilder* list = GetMultipleBuilder())
        list->CommitTo();
}

void MillingStepoverBuilder::InitAngular()
{
    if (GetAngularParamIndex() == 0)
        SetAngularParamIndex(kMillingAngular);
    const int index = GetAngularParamIndex();
    if (AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE)
        SetAngular(GetParamObject()->ask_real(index));
}

void MillingStepoverBuilder::InitVariableAverage()
{
    // One item holds both averages as a pair, so the two indexes are set together and only the
    // minimum's is tested and used for access.
    if (GetMinimumAverageParamIndex() == 0) {
        SetMinimumAverageParamIndex(kMillingVariableAverage);
        SetMaximumAverageParamIndex(kMillingVariableAverage);
    }
    const int index = GetMinimumAverageParamIndex();
    if (AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    double values[2];
    GetParamObject()->ask_2d(index, values);
    SetMinimumAverage(values[0]);
    SetMaximumAverage(values[1]);
}

void MillingStepoverBuilder::CommitVariableAverage()
{
    const int index = GetMinimumAverageParamIndex();
    PARAM* param = GetParamObject();
    if (index <= 0 || !param)
        return;
    // The order must match the read: minimum first, maximum second.
    const double values[2] = {GetMinimumAverage(), GetMaximumAverage()};
    param->set_2d(index, values);
}

void MillingStepoverBuilder::InitNumber()
{
    if (!CAM_env_run_zig_topology())
        return;
    if (GetNumberParamIndex() == 0)
        SetNumberParamIndex(kMillingNumber);
    const int index = GetNumberParamIndex();
    if (AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // Zeros first, so entries that a shorter item does not supply read as 0.
    int values[kMillingNumberEntries] = {};
    // Goes in as the room in the buffer and comes back as the number of entries stored.
    int count = kMillingNumberEntries;
    GetParamObject()->ask_int_array(index, &count, values);
    SetNumOfStepovers(values[2]);
    SetFirstDirNum(values[3]);
    SetSecondDirNum(values[4]);
}

// Only the number of stepovers changes; the item's other entries keep what is stored. A shorter item
// grows to hold it, zeros before it, so the number is never dropped.
void MillingStepoverBuilder::CommitNumber()
{
    const int index = GetNumberParamIndex();
    PARAM* param = GetParamObject();
    if (!CAM_env_run_zig_topology() || index <= 0 || !param)
        return;
    // The stored entries are read back first so that the write can return them unchanged. With two
    // entries 7 and 8 and a new number 4, count is 2, three entries are written and the item
    // becomes 7, 8, 4. With five entries, count stays 5 and the last two survive.
    int values[kMillingNumberEntries] = {};
    int count = kMillingNumberEntries;
    param->ask_int_array(index, &count, values);
    values[2] = GetNumOfStepovers();
    param->set_int_array(index, std::max(count, 3), values);
}

int MillingStepoverBuilder::validate_nothrow()
{
    const StepoverType type = GetStepoverType();
    if (type == JA_STEPOVER_BUILDER_stepover_types_constant ||
        type == JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent) {
        // Calls the grandparent's check on purpose, skipping the one in StepoverBuilder.
        if (int code = CamCiBaseBuilder::validate_nothrow())
            return code;
        // Zero is a valid milling stepover here.
        InheritableDoubleBuilder* value = type == JA_STEPOVER_BUILDER_stepover_types_constant
                                              ? GetDistanceBuilder()
                                              : GetPercentToolFlatBuilder();
        // A missing builder passes. A value of 0 passes too, while -0.5 gives 3776509.
        return value && merrow::bounds::Below(value->GetValue(), -kMillingMinimum) ? 3776509 : 0;
    }
    if (int code = StepoverBuilder::validate_nothrow())
        return code;
    if (type == JA_STEPOVER_BUILDER_stepover_types_multiple) {
        if (MultipleStepoverBuilder* list = GetMultipleBuilder()) {
            for (int row = 0, rows = list->GetItemsNumber(); row < rows; ++row) {
                int passes = 0;
                double distance = 0.0;
                list->GetItem(row, &passes, &distance, nullptr);
                // A negative distance matters only in a row that has passes: 2 passes at -0.5 give
                // 3776504, but 0 passes at -0.5 are accepted.
                if (passes < 0)
                    return 3776502;
                if (merrow::bounds::Below(distance, -kMillingMinimum) && passes != 0)
                    return 3776504;
            }
        }
    } else if (type == JA_STEPOVER_BUILDER_stepover_types_variable_average && GetMaximumAverageParamIndex() > 0 &&
               GetMinimumAverageParamIndex() > 0) {
        // The order of the tests decides which code is reported. Minimum 2 with maximum 1 gives
        // 3776506; 0 and 0 pass the first two tests and give 3776507, since the maximum must
        // differ from zero by more than the length tolerance. Equal nonzero values are accepted.
        const double minimum = GetMinimumAverage();
        const double maximum = GetMaximumAverage();
        if (merrow::bounds::Below(minimum, -kMillingMinimum))
            return 3776505;
        if (merrow::bounds::Below(maximum, minimum - kMillingMinimum))
            return 3776506;
        if (std::fabs(maximum) <= EQ_ask_length_tolerance())
            return 3776507;
    }
    // Asked last, so errors in the values are reported ahead of a refusal to commit.
    return CommitRefusal();
}

} // namespace VORN::CamBuilder
