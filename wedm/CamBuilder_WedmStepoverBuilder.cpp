/*
 * Ties the stepover of a wire operation to one type item and the data of four types: a distance, a
 * percent of the wire, and two lists that share their pass and distance items. InitAllData asks
 * for the data of all four, whichever type is current. On commit the type goes through the code
 * table, and only the data belonging to the resulting type is passed on. Validation likewise looks
 * only at the values of the current type.
 */
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "wedm/CamBuilder_WedmMultipleStepoverBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kWedmStepTypeItem = 270;
constexpr int kWedmStepDistanceItem = 272;
constexpr int kWedmStepPercentWireItem = 273;
constexpr int kWedmStepPassesItem = 275;
constexpr int kWedmStepDistancesItem = 1690;
// The limits lie 1e-10 outside 0 to 100, so a rounding remainder such as -5e-11 still passes while
// -0.001 does not.
constexpr double kWedmStepPercentLow = -1e-10;
constexpr double kWedmStepPercentHigh = 100.0000000001;

using WedmStepType = JA_STEPOVER_BUILDER_stepover_types;
constexpr WedmStepType kWedmStepConstant = JA_STEPOVER_BUILDER_stepover_types_constant;
constexpr WedmStepType kWedmStepMultiple = JA_STEPOVER_BUILDER_stepover_types_multiple;
constexpr WedmStepType kWedmStepPercentWire = JA_STEPOVER_BUILDER_stepover_types_percent_wire;
constexpr WedmStepType kWedmStepStockPerPass = JA_STEPOVER_BUILDER_stepover_types_stock_per_pass;

// The item's codes; any other code reads as a percent of the wire, any other type is written as one.
struct WedmStepTypeCode {
    WedmStepType type;
    int code;
};
constexpr WedmStepTypeCode kWedmStepTypeCodes[] = {
    {kWedmStepConstant, 1}, {kWedmStepMultiple, 3}, {kWedmStepPercentWire, 4}, {kWedmStepStockPerPass, 5}};

WedmStepType WedmStepTypeOfCode(int code)
{
    for (const WedmStepTypeCode& row : kWedmStepTypeCodes)
        if (row.code == code)
            return row.type;
    // A code without a row is not preserved: 2 reads as percent of the wire, and the next commit
    // of the type writes 4.
    return kWedmStepPercentWire;
}

int WedmStepCodeOfType(int type)
{
    for (const WedmStepTypeCode& row : kWedmStepTypeCodes)
        if (row.type == type)
            return row.code;
    return 4;
}

bool WedmStepPercentOutside(double value)
{
    return merrow::bounds::Outside(value, kWedmStepPercentLow, kWedmStepPercentHigh);
}
} // namespace

void WedmStepoverBuilder::InitAllData()
{
    StepoverBuilder::InitAllData();
    for (WedmStepType type : {kWedmStepConstant, kWedmStepMultiple, kWedmStepPercentWire, kWedmStepStockPerPass})
        InitSubtype(type);
}

void WedmStepoverBuilder::InitStepoverType()
{
    if (AskParamStatus(kWedmStepTypeItem) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // The index is set only where the type item applies; CommitStepoverType and AskCommitRefusal
    // both leave the item alone unless the index is above 0.
    SetStepoverTypeParamIndex(kWedmStepTypeItem);
    SetStepoverType(WedmStepTypeOfCode(BoundParam()->ask_int(kWedmStepTypeItem)));
}

void WedmStepoverBuilder::CommitStepoverType()
{
    const int index = GetStepoverTypeParamIndex();
    PARAM* param = GetParamObject();
    if (!param || index <= 0 || AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    param->set_int(index, WedmStepCodeOfType(GetStepoverType()));
}

void WedmStepoverBuilder::CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type)
{
    // The trip through the code turns a type outside the table into percent of the wire, so the
    // data committed matches the 4 that CommitStepoverType writes. A listed type comes back
    // unchanged.
    StepoverBuilder::CommitSubtype(WedmStepTypeOfCode(WedmStepCodeOfType(type)));
}

void WedmStepoverBuilder::InitConstant()
{
    // Where the item does not apply the builder is left as it is, possibly null, which is why
    // validate_nothrow tests it before use.
    if (AskParamStatus(kWedmStepDistanceItem) != PARAM_STATUS_NOT_APPLICABLE)
        SetDistanceBuilder(Refreshed(GetDistanceBuilder(), BoundParam(), kWedmStepDistanceItem));
}

void WedmStepoverBuilder::InitPercentWire()
{
    if (AskParamStatus(kWedmStepPercentWireItem) != PARAM_STATUS_NOT_APPLICABLE)
        SetWireBuilder(Refreshed(GetWireBuilder(), BoundParam(), kWedmStepPercentWireItem));
}

void WedmStepoverBuilder::InitMultiple()
{
    // An existing list is updated in place, so pointers to it stay good; a new one is made only
    // when there is none.
    if (MultipleStepoverBuilder* list = GetMultipleBuilder())
        list->UpdateData();
    else
        SetMultipleBuilder(
            WedmMultipleStepoverBuilderFactory::Create(BoundParam(), kWedmStepPassesItem, kWedmStepDistancesItem));
}

void WedmStepoverBuilder::InitStockPerPass()
{
    // Items 275 and 1690 also back the multiple list, so committing both lists would let the later
    // write replace the earlier one.
    if (StockPerPassBuilder* list = GetStockPerPassBuilder())
        list->UpdateData();
    else
        SetStockPerPassBuilder(
            StockPerPassBuilderFactory::Create(BoundParam(), kWedmStepPassesItem, kWedmStepDistancesItem));
}

namespace {
// Both lists edit the same items; each is written only by its own type, unchecked.
void WedmStepCommitUnchecked(CamCiBaseBuilder* list)
{
    if (!list)
        return;
    // Has to be set before CommitTo to have an effect on it, and is not reset here afterwards.
    list->SetSkipValidationOnCommit(true);
    list->CommitTo();
}
} // namespace

void WedmStepoverBuilder::CommitMultiple() { WedmStepCommitUnchecked(GetMultipleBuilder()); }
void WedmStepoverBuilder::CommitStockPerPass() { WedmStepCommitUnchecked(GetStockPerPassBuilder()); }

int WedmStepoverBuilder::AskCommitRefusal(bool raise)
{
    const int index = GetStepoverTypeParamIndex();
    return index > 0 ? ItemWriteRefusal(raise, GetParamObject(), index, PARAM_TYPE_INT) : 0;
}

// The first non-zero code wins: the general checks, then what the commit would refuse, then the
// current type's values. The first call goes to CamCiBaseBuilder, past StepoverBuilder, whose own
// checks run only in the default branch, for the two lists and unlisted types.
int WedmStepoverBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (int code = CommitRefusal())
        return code;
    switch (GetStepoverType()) {
    case kWedmStepPercentWire: {
        // Without the item there is no percent to check.
        InheritableDoubleBuilder* percent = GetWireBuilder();
        return percent && WedmStepPercentOutside(percent->GetValue()) ? 3777458 : 0;
    }
    case kWedmStepConstant: {
        InheritableToolDepBuilder* distance = GetDistanceBuilder();
        // The percent limits bind a distance only under intent 1: there 250 gives 3777458, while
        // under another intent it passes.
        return distance && distance->GetIntent() == 1 && WedmStepPercentOutside(distance->GetValue()) ? 3777458 : 0;
    }
    default:
        return StepoverBuilder::validate_nothrow();
    }
}

} // namespace VORN::CamBuilder
