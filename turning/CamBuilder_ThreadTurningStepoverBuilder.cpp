/*
 * Connects the thread depth settings to their parameter items. InitAllData runs the base
 * initialization and then prepares three types: constant, multiple and percent of remaining.
 * InitStepoverType and CommitStepoverType translate the selected type to and from a stored integer
 * through one shared table, and the commit writes to the item index that the init recorded.
 * validate_nothrow returns the first code it meets, going from the base's answer through
 * writability to the list of passes.
 */
#include "turning/CamBuilder_ThreadTurningStepoverBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kThreadTypeItem = 3334;
constexpr int kThreadConstantItem = 3340;
constexpr int kThreadPassesItem = 3345;
constexpr int kThreadDistancesItem = 1693;
constexpr int kThreadRowLimit = 100;
constexpr int kThreadPercentItem = 3350;
constexpr int kThreadMaximumItem = 3351;
constexpr int kThreadMinimumItem = 3352;

// The type item's value of each type; any other value reads as constant, any other type writes 0.
struct ThreadTypeValue {
    JA_STEPOVER_BUILDER_stepover_types type;
    int value;
};
constexpr ThreadTypeValue kThreadTypeValues[] = {
    {JA_STEPOVER_BUILDER_stepover_types_multiple, 1},
    {JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining, 2},
};
} // namespace

void ThreadTurningStepoverBuilder::InitAllData()
{
    StepoverBuilder::InitAllData();
    // Goes through the three types whatever type is selected, so preparing a type's components
    // does not depend on the stored choice.
    for (auto type : {JA_STEPOVER_BUILDER_stepover_types_constant, JA_STEPOVER_BUILDER_stepover_types_multiple,
                      JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining})
        InitSubtype(type);
}

void ThreadTurningStepoverBuilder::InitStepoverType()
{
    // When the item does not apply, neither the recorded index nor the type is touched here.
    if (!Applies(kThreadTypeItem))
        return;
    SetStepoverTypeParamIndex(kThreadTypeItem);
    const int value = BoundParam()->ask_int(kThreadTypeItem);
    // Constant has no table row, so it is the starting value that a matching row replaces: a
    // stored 2 gives percent of remaining, while a stored 7 stays constant.
    auto type = JA_STEPOVER_BUILDER_stepover_types_constant;
    for (const ThreadTypeValue& row : kThreadTypeValues)
        if (row.value == value)
            type = row.type;
    SetStepoverType(type);
}

void ThreadTurningStepoverBuilder::CommitStepoverType()
{
    // An index of 0 or less means there is no item to write. Applies is asked again here rather
    // than relying on the answer InitStepoverType got.
    const int index = GetStepoverTypeParamIndex();
    if (index <= 0 || !Applies(index))
        return;
    // Starts at the value that stands for constant. An item that held 7 was read as constant, so
    // committing it unchanged writes 0.
    int value = 0;
    for (const ThreadTypeValue& row : kThreadTypeValues)
        if (row.type == GetStepoverType())
            value = row.value;
    GetParamObject()->set_int(index, value);
}

void ThreadTurningStepoverBuilder::InitConstant()
{
    // Hands the present component to ToolDepOn and keeps whatever it returns; the percent
    // components are handled the same way through DoubleOn.
    SetDistanceBuilder(ToolDepOn(GetDistanceBuilder(), kThreadConstantItem));
}

void ThreadTurningStepoverBuilder::InitMultiple()
{
    InitMultipleOn(kThreadPassesItem, kThreadDistancesItem, kThreadRowLimit);
}

void ThreadTurningStepoverBuilder::InitPercentOfRemaining()
{
    SetPercentOfRemainingBuilder(DoubleOn(GetPercentOfRemainingBuilder(), kThreadPercentItem));
    SetMaxPercentOfRemainingBuilder(DoubleOn(GetMaxPercentOfRemainingBuilder(), kThreadMaximumItem));
    SetMinPercentOfRemainingBuilder(DoubleOn(GetMinPercentOfRemainingBuilder(), kThreadMinimumItem));
}

void ThreadTurningStepoverBuilder::StoreUserInput()
{
    // Names the same three types that InitAllData prepares, so a type added to one list belongs in
    // the other too.
    CommitOthers({JA_STEPOVER_BUILDER_stepover_types_constant, JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining,
                  JA_STEPOVER_BUILDER_stepover_types_multiple});
}

int ThreadTurningStepoverBuilder::validate_nothrow()
{
    // For constant, the base's code is not passed on: a distance such as -0.5 gives 3776510, while
    // 0 or a missing component goes on to the checks below. The other types return the base's code
    // as it is.
    if (int code = StepoverBuilder::validate_nothrow()) {
        if (GetStepoverType() != JA_STEPOVER_BUILDER_stepover_types_constant)
            return code;
        InheritableToolDepBuilder* constant = GetDistanceBuilder();
        if (constant && merrow::bounds::Below(constant->GetValue(), -1e-10))
            return 3776510;
    }
    if (int code = UnwritableType())
        return code;
    if (int code = CommitRefusal())
        return code;
    if (GetStepoverType() != JA_STEPOVER_BUILDER_stepover_types_multiple)
        return 0;
    const double tolerance = EQ_ask_length_tolerance();
    if (int code = ValidateRows(3778101, 3778102, tolerance, false))
        return code;
    // The rows have passed one by one by now, so this looks at their total. With a tolerance of
    // 0.001, a sum of 0 gives 3778104 and a sum of 0.5 gives 0.
    return merrow::bounds::Below(RowsSum(), tolerance) ? 3778104 : 0;
}

} // namespace VORN::CamBuilder
