/*
 * Moves a stepover between the items of a PARAM and the builder, and checks it. The type, the
 * number and the list of passes are read only while their items apply. A commit tests the status
 * of the type and number items again. The type goes through two virtual mappings, which know just
 * the constant type here. Validation chooses its checks by the type in force and returns an error
 * number or 0.
 */
#include "holes/CamBuilder_HelicalStepover.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kHelicalNumberItem = 7235;
constexpr int kHelicalRemainingPairItem = 323;
} // namespace

int HelicalStepover::GetParamStepoverType(JA_STEPOVER_BUILDER_stepover_types) { return 1; }

JA_STEPOVER_BUILDER_stepover_types HelicalStepover::GetJAStepoverType(int)
{
    // The item's value is ignored here. A subclass with more types has to override both mappings
    // as a pair, or a commit would not write back what was read.
    return JA_STEPOVER_BUILDER_stepover_types_constant;
}

void HelicalStepover::InitStepoverTypeFrom(int index)
{
    // The index is stored before the status test, so CommitStepoverType knows the item even if it
    // does not apply now.
    SetStepoverTypeParamIndex(index);
    if (AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE)
        SetStepoverType(GetJAStepoverType(BoundParam()->ask_int(index)));
}

void HelicalStepover::CommitStepoverType()
{
    const int index = GetStepoverTypeParamIndex();
    if (index > 0 && AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE)
        GetParamObject()->set_int(index, GetParamStepoverType(GetStepoverType()));
}

void HelicalStepover::InitMultipleFrom(int passesIndex, int distancesIndex, bool intentAvailable)
{
    // A list made by an earlier call stays as it is, and CommitMultiple still commits it.
    if (AskParamStatus(passesIndex) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    if (MultipleStepoverBuilder* list = GetMultipleBuilder())
        list->UpdateData();
    else
        SetMultipleBuilder(
            MultipleStepoverBuilderFactory::Create(GetParamObject(), passesIndex, distancesIndex, intentAvailable));
}

void HelicalStepover::CommitMultiple()
{
    if (MultipleStepoverBuilder* list = GetMultipleBuilder())
        list->CommitTo();
}

void HelicalStepover::InitNumber()
{
    // Zero means no item is chosen yet; an index set before this call is kept.
    if (GetNumberParamIndex() == 0)
        SetNumberParamIndex(kHelicalNumberItem);
    const int index = GetNumberParamIndex();
    if (AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE)
        SetNumOfStepovers(BoundParam()->ask_int(index));
}

void HelicalStepover::CommitNumber()
{
    const int index = GetNumberParamIndex();
    if (index > 0 && AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE)
        GetParamObject()->set_int(index, GetNumOfStepovers());
}

void HelicalStepover::CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type)
{
    if (type != JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining) {
        StepoverBuilder::CommitSubtype(type);
        return;
    }
    if (InheritableDoubleBuilder* percent = GetPercentOfRemainingBuilder())
        percent->CommitTo();
    // The two limits are written here, not by their builders, because item 323 takes them as one
    // pair.
    if (AskParamStatus(kHelicalRemainingPairItem) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    InheritableDoubleBuilder* minimum = GetMinPercentOfRemainingBuilder();
    InheritableDoubleBuilder* maximum = GetMaxPercentOfRemainingBuilder();
    // A missing limit goes out as 0: a minimum of 10 without a maximum gives {10, 0}.
    const double pair[2] = {minimum ? minimum->GetValue() : 0.0, maximum ? maximum->GetValue() : 0.0};
    GetParamObject()->set_double_pair(kHelicalRemainingPairItem, pair);
}

int HelicalStepover::ValidateHelical(InheritableDoubleBuilder* constant)
{
    const double lengthTolerance = EQ_ask_length_tolerance();
    switch (GetStepoverType()) {
    case JA_STEPOVER_BUILDER_stepover_types_constant:
        return constant && merrow::bounds::Below(constant->GetValue(), -lengthTolerance) ? 3776510 : 0;
    case JA_STEPOVER_BUILDER_stepover_types_multiple: {
        MultipleStepoverBuilder* list = GetMultipleBuilder();
        if (!list)
            return 0;
        // The first bad row decides the error, its passes before its distance; the list's own
        // check runs after all rows pass.
        for (int row = 0, rows = list->GetItemsNumber(); row < rows; ++row) {
            if (list->GetNumberOfPassesElement(row) < 0)
                return 3776502;
            if (merrow::bounds::Below(list->GetDistanceElement(row), -lengthTolerance))
                return 3776504;
        }
        return list->validate_nothrow();
    }
    case JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining: {
        InheritableDoubleBuilder* percent = GetPercentOfRemainingBuilder();
        if (percent && merrow::bounds::Below(percent->GetValue(), EQ_ask_number_tolerance()))
            return 3776512;
        InheritableDoubleBuilder* minimum = GetMinPercentOfRemainingBuilder();
        if (!minimum)
            return 0;
        if (merrow::bounds::Below(minimum->GetValue(), lengthTolerance))
            return 3776513;
        InheritableDoubleBuilder* maximum = GetMaxPercentOfRemainingBuilder();
        if (!maximum)
            return 0;
        // The maximum has to lie above the minimum by the tolerance: with 0.001 and a minimum of
        // 10, a maximum of 10 is below 10.001 and fails.
        return merrow::bounds::Below(maximum->GetValue(), lengthTolerance + minimum->GetValue()) ? 3776506 : 0;
    }
    default:
        return StepoverBuilder::validate_nothrow();
    }
}

} // namespace VORN::CamBuilder
