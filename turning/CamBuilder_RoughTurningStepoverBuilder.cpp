/*
 * Maps the rough cut depth of a turning operation between PARAM items and stepover sub-builders,
 * with the cut strategy deciding how. Reading goes through InitStepoverType, which turns the item
 * value into a type by a table, and the other Init methods, which bind sub-builders to items
 * whatever the strategy. Writing goes through CommitStepoverType, which uses the reverse table,
 * and CommitSubtype, which picks the sub-builders that count for the strategy. Both directions
 * depend on the stored strategy, so it must be set before either runs.
 */
#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"

#include <iterator>

namespace VORN::CamBuilder {

namespace {
constexpr int kRoughTypeItem = 2810;
// Types share items: 2811 holds the constant distance and also the single value of strategies 6 to
// 9, while 2812 and 2813 hold the minimum and maximum of the constant, average and maximum types.
// Committing sub-builders of two such types leaves the value of whichever came last.
constexpr int kRoughConstantItem = 2811;
constexpr int kRoughMinimumItem = 2812;
constexpr int kRoughMaximumItem = 2813;
constexpr int kRoughNumberItem = 2814;
constexpr int kRoughAdditionalPassesItem = 2815;
constexpr int kRoughPassesItem = 2816;
constexpr int kRoughDistancesItem = 1691;
constexpr int kRoughRowLimit = 10;

// Strategies 0, 1 offer every type; 4, 5 constant, number and multiple; 2, 3 and 6 to 9 constant and the
// variable ones, 6 to 9 with a single value each.
enum RoughGroup { kRoughGroupX, kRoughGroupY, kRoughGroupZ23, kRoughGroupZ69, kRoughGroupOther };

// The result indexes both tables below, so the enumerators, the rows of the first table and the
// columns of the second must keep the same order.
RoughGroup RoughGroupOf(int strategy)
{
    switch (strategy) {
    case 0: case 1: return kRoughGroupX;
    case 4: case 5: return kRoughGroupY;
    case 2: case 3: return kRoughGroupZ23;
    case 6: case 7: case 8: case 9: return kRoughGroupZ69;
    default: return kRoughGroupOther;
    }
}

bool RoughOnlyMaximum(int strategy) { return RoughGroupOf(strategy) == kRoughGroupZ69; }

using RoughType = JA_STEPOVER_BUILDER_stepover_types;
constexpr RoughType kRoughTypeConstant = JA_STEPOVER_BUILDER_stepover_types_constant;
constexpr RoughType kRoughTypeMultiple = JA_STEPOVER_BUILDER_stepover_types_multiple;
constexpr RoughType kRoughTypeNumber = JA_STEPOVER_BUILDER_stepover_types_number;
constexpr RoughType kRoughTypeAverage = JA_STEPOVER_BUILDER_stepover_types_variable_average;
constexpr RoughType kRoughTypeMaximum = JA_STEPOVER_BUILDER_stepover_types_variable_maximum;

// The type of each item value 0 to 4, by group (2, 3 and 6 to 9 read alike); other values are constant.
constexpr RoughType kRoughTypeOfValue[][5] = {
    /* X */ {kRoughTypeConstant, kRoughTypeMaximum, kRoughTypeAverage, kRoughTypeNumber, kRoughTypeMultiple},
    /* Y */ {kRoughTypeConstant, kRoughTypeNumber, kRoughTypeMultiple, kRoughTypeConstant, kRoughTypeConstant},
    /* 2, 3 */ {kRoughTypeConstant, kRoughTypeMaximum, kRoughTypeAverage, kRoughTypeConstant, kRoughTypeConstant},
    /* 6 to 9 */ {kRoughTypeConstant, kRoughTypeMaximum, kRoughTypeAverage, kRoughTypeConstant, kRoughTypeConstant},
    /* other */ {kRoughTypeConstant, kRoughTypeConstant, kRoughTypeConstant, kRoughTypeConstant, kRoughTypeConstant},
};

// The item value of each type, by group; a type not listed writes 0.
struct RoughTypeValues {
    RoughType type;
    int value[5];
};
// The reverse of the table above, so the two change together: for strategy 0, value 3 reads as
// number and number writes 3; for strategy 4, number is 1 both ways.
constexpr RoughTypeValues kRoughValueOfType[] = {
    {kRoughTypeConstant, {0, 0, 0, 0, 0}},
    {kRoughTypeMaximum, {1, 0, 1, 1, 0}},
    {kRoughTypeAverage, {2, 0, 2, 2, 0}},
    {kRoughTypeNumber, {3, 1, 0, 0, 0}},
    {kRoughTypeMultiple, {4, 2, 0, 0, 0}},
};
} // namespace

void RoughTurningStepoverBuilder::InitCreate(PARAM* param, int cutStrategy)
{
    // Stored before the base starts, since the type item can only be decoded once the strategy is
    // known.
    SetCutStrategy(cutStrategy);
    StepoverBuilder::InitCreate(param);
}

void RoughTurningStepoverBuilder::InitAllData()
{
    StepoverBuilder::InitAllData();
    for (RoughType type : {kRoughTypeConstant, kRoughTypeNumber, kRoughTypeMultiple, kRoughTypeAverage, kRoughTypeMaximum})
        InitSubtype(type);
}

void RoughTurningStepoverBuilder::InitSubtype(JA_STEPOVER_BUILDER_stepover_types type)
{
    switch (type) {
    case kRoughTypeMultiple:
        InitMultiple();
        InitAdditionalPasses();
        break;
    case kRoughTypeAverage:
        // Sets up both the maximum and minimum pair and the single value; CommitSubtype later
        // chooses between them by strategy.
        InitVariableAverage();
        InitVariableAverageOnlyMax();
        break;
    case kRoughTypeMaximum:
        InitVariableMaximum();
        InitVariableMaximumOnlyMax();
        break;
    default:
        StepoverBuilder::InitSubtype(type);
        break;
    }
}

void RoughTurningStepoverBuilder::InitStepoverType()
{
    if (!Applies(kRoughTypeItem))
        return;
    SetStepoverTypeParamIndex(kRoughTypeItem);
    // The same value can mean different types: 1 is the variable maximum for strategy 0 but number
    // for strategy 4. Anything outside 0 to 4 becomes constant without indexing the table.
    const int value = BoundParam()->ask_int(kRoughTypeItem);
    const auto& types = kRoughTypeOfValue[RoughGroupOf(m_cutStrategy)];
    SetStepoverType(value >= 0 && value < static_cast<int>(std::size(types)) ? types[value] : kRoughTypeConstant);
}

void RoughTurningStepoverBuilder::CommitStepoverType()
{
    if (!Applies(kRoughTypeItem))
        return;
    // Multiple writes 4 for strategy 1, 2 for strategy 5 and 0 for strategy 2, where it would read
    // back as constant.
    int value = 0;
    for (const RoughTypeValues& row : kRoughValueOfType)
        if (row.type == GetStepoverType())
            value = row.value[RoughGroupOf(m_cutStrategy)];
    GetParamObject()->set_int(kRoughTypeItem, value);
}

void RoughTurningStepoverBuilder::CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type)
{
    switch (type) {
    case kRoughTypeConstant:
        // Strategies 2 and 3 hold the constant depth as a maximum and minimum pair, so the plain
        // distance on item 2811 is not written.
        if (m_cutStrategy == 2 || m_cutStrategy == 3) {
            CommitIfAny(GetDistanceMaximumBuilder());
            CommitIfAny(GetDistanceMinimumBuilder());
        } else {
            CommitIfAny(GetDistanceBuilder());
        }
        break;
    case kRoughTypeMultiple:
        StepoverBuilder::CommitSubtype(type);
        if (RoughGroupOf(m_cutStrategy) == kRoughGroupX)
            CommitAdditionalPasses();
        break;
    case kRoughTypeAverage:
        if (RoughOnlyMaximum(m_cutStrategy)) {
            CommitIfAny(GetMaxAverageOnlyBuilder());
        } else {
            CommitIfAny(GetMaximumAverageBuilder());
            CommitIfAny(GetMinimumAverageBuilder());
        }
        break;
    case kRoughTypeMaximum:
        if (RoughOnlyMaximum(m_cutStrategy)) {
            CommitIfAny(GetMaxVariableOnlyBuilder());
        } else {
            CommitIfAny(GetMaximumVariableBuilder());
            CommitIfAny(GetMinimumVariableBuilder());
        }
        break;
    default:
        StepoverBuilder::CommitSubtype(type);
        break;
    }
}

void RoughTurningStepoverBuilder::InitConstant()
{
    SetDistanceBuilder(ToolDepOn(GetDistanceBuilder(), kRoughConstantItem));
    SetDistanceMaximumBuilder(ToolDepOn(GetDistanceMaximumBuilder(), kRoughMaximumItem));
    SetDistanceMinimumBuilder(ToolDepOn(GetDistanceMinimumBuilder(), kRoughMinimumItem));
}

void RoughTurningStepoverBuilder::InitNumber() { InitNumberOn(kRoughNumberItem); }

void RoughTurningStepoverBuilder::InitAdditionalPasses() { InitAdditionalPassesOn(kRoughAdditionalPassesItem); }

void RoughTurningStepoverBuilder::InitMultiple() { InitMultipleOn(kRoughPassesItem, kRoughDistancesItem, kRoughRowLimit); }

void RoughTurningStepoverBuilder::InitVariableAverage()
{
    SetMaximumAverageBuilder(ToolDepOn(GetMaximumAverageBuilder(), kRoughMaximumItem));
    SetMinimumAverageBuilder(ToolDepOn(GetMinimumAverageBuilder(), kRoughMinimumItem));
}

void RoughTurningStepoverBuilder::InitVariableAverageOnlyMax()
{
    SetMaxAverageOnlyBuilder(ToolDepOn(GetMaxAverageOnlyBuilder(), kRoughConstantItem));
}

void RoughTurningStepoverBuilder::InitVariableMaximum()
{
    SetMaximumVariableBuilder(ToolDepOn(GetMaximumVariableBuilder(), kRoughMaximumItem));
    SetMinimumVariableBuilder(ToolDepOn(GetMinimumVariableBuilder(), kRoughMinimumItem));
}

void RoughTurningStepoverBuilder::InitVariableMaximumOnlyMax()
{
    SetMaxVariableOnlyBuilder(ToolDepOn(GetMaxVariableOnlyBuilder(), kRoughConstantItem));
}

void RoughTurningStepoverBuilder::StoreUserInput()
{
    // The listed types have items of their own, so storing one leaves the values of the others
    // alone. The variable types share 2812 and 2813 and are left out, as are strategies 2, 3 and 6
    // to 9, whose types compete for the same items.
    switch (RoughGroupOf(m_cutStrategy)) {
    case kRoughGroupX: CommitOthers({kRoughTypeConstant, kRoughTypeNumber, kRoughTypeMultiple}); break;
    case kRoughGroupY: CommitOthers({kRoughTypeConstant, kRoughTypeMultiple, kRoughTypeNumber}); break;
    default: break;
    }
}

int RoughTurningStepoverBuilder::validate_nothrow()
{
    if (int code = StepoverBuilder::validate_nothrow()) {
        // Code 3775244 is passed on unchanged only for strategies 6 to 9, which have a single
        // value; the rest report 3776511 in its place.
        if (code == 3775244 && !RoughOnlyMaximum(m_cutStrategy))
            code = 3776511;
        // Strategies 2 and 3 keep their constant stepover in the maximum and minimum instead.
        if (!(GetStepoverType() == kRoughTypeConstant && (m_cutStrategy == 2 || m_cutStrategy == 3)))
            return code;
    }
    // Reached also when the base refused a constant stepover for strategy 2 or 3, so that case
    // must still pass this check.
    if (int code = CommitRefusal())
        return code;
    if (GetStepoverType() != kRoughTypeMultiple)
        return 0;
    return ValidateRows(3776502, 3776504, 1e-10, true);
}

} // namespace VORN::CamBuilder
