/*
 * Moves the stepover settings of an interpolated drive surface between a PARAM and the builder.
 * InitAllData reads the type first and then the values of all three types, whichever is in force.
 * The distance and scallop overrides let the base class read and then repair what is out of range.
 * The number travels in a five-entry integer item found through NumberItem, and CommitNumber
 * writes it back as the third entry.
 */
#include "contouring/CamBuilder_DPMItpStepoverBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
constexpr int kItpStepoverType = 270;
constexpr int kItpNumber = 1760;
constexpr int kItpNumberEntries = 5;
constexpr double kItpSmallest = 1e-10;

// What the number item holds, zeros past its end.
void ItpNumberEntries(PARAM* param, int index, int entries[kItpNumberEntries])
{
    // With 3 stored values, entries[3] and entries[4] stay 0; with 8 stored, only the first 5 are
    // read.
    std::fill(entries, entries + kItpNumberEntries, 0);
    if (const int n = std::min(param->ask_array_length(index), kItpNumberEntries); n > 0)
        param->ask_int_array(index, n, entries);
}
} // namespace

void DPMItpStepoverBuilder::InitAllData()
{
    InitStepoverType();
    for (JA_STEPOVER_BUILDER_stepover_types type : {JA_STEPOVER_BUILDER_stepover_types_constant,
                                                     JA_STEPOVER_BUILDER_stepover_types_scallop,
                                                     JA_STEPOVER_BUILDER_stepover_types_number})
        InitSubtype(type);
}

void DPMItpStepoverBuilder::InitStepoverType()
{
    // An index set beforehand wins; 270 is used only while it is still 0.
    if (GetStepoverTypeParamIndex() == 0)
        SetStepoverTypeParamIndex(kItpStepoverType);
    const int index = GetStepoverTypeParamIndex();
    if (AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // Only 1 and 2 are told apart: a stored 5, but also a 0, is read as the number type.
    const int stored = BoundParam()->ask_int(index);
    SetStepoverType(stored == 1   ? JA_STEPOVER_BUILDER_stepover_types_constant
                    : stored == 2 ? JA_STEPOVER_BUILDER_stepover_types_scallop
                                  : JA_STEPOVER_BUILDER_stepover_types_number);
}

void DPMItpStepoverBuilder::InitConstant()
{
    MillingStepoverBuilder::InitConstant();
    if (InheritableToolDepBuilder* distance = GetDistanceBuilder(); distance && distance->GetValue() < kItpSmallest) {
        // Value and intent change together, so that the 1.0 is not taken under whatever intent was
        // read before.
        distance->SetValue(1.0);
        distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
    }
}

void DPMItpStepoverBuilder::InitScallopHeight()
{
    MillingStepoverBuilder::InitScallopHeight();
    if (InheritableDoubleBuilder* scallop = GetScallopBuilder(); scallop && scallop->GetValue() < -kItpSmallest)
        scallop->SetValue(0.0);
}

int DPMItpStepoverBuilder::NumberItem()
{
    if (GetNumberParamIndex() == 0)
        SetNumberParamIndex(kItpNumber);
    return GetNumberParamIndex();
}

void DPMItpStepoverBuilder::InitNumber()
{
    const int index = NumberItem();
    if (AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    int entries[kItpNumberEntries];
    ItpNumberEntries(BoundParam(), index, entries);
    // A stored -3 is taken as 0, which validate_nothrow accepts.
    SetNumOfStepovers(std::max(entries[2], 0));
}

void DPMItpStepoverBuilder::CommitNumber()
{
    const int index = NumberItem();
    if (AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    PARAM* param = GetParamObject();
    int entries[kItpNumberEntries];
    // Read before writing because all five entries go back: {7, 7, 4, 1, 2} with 6 stepovers
    // becomes {100, 100, 6, 1, 2}.
    ItpNumberEntries(param, index, entries);
    entries[0] = 100;
    entries[1] = 100;
    entries[2] = GetNumOfStepovers();
    param->set_int_array(index, kItpNumberEntries, entries);
}

int DPMItpStepoverBuilder::validate_nothrow()
{
    // Only the value of the current type counts: a negative number does not fail a constant
    // stepover.
    switch (GetStepoverType()) {
    case JA_STEPOVER_BUILDER_stepover_types_number:
        return GetNumOfStepovers() < 0 ? 3775801 : 0;
    case JA_STEPOVER_BUILDER_stepover_types_constant: {
        InheritableToolDepBuilder* distance = GetDistanceBuilder();
        return distance && merrow::bounds::Below(distance->GetValue(), kItpSmallest) ? 3775802 : 0;
    }
    case JA_STEPOVER_BUILDER_stepover_types_scallop:
        return 0;
    default:
        return 3775037;
    }
}

} // namespace VORN::CamBuilder
