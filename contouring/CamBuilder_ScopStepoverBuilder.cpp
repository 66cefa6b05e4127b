/*
 * Loads the stepover of a surface-contouring operation into sub-builders, checks it and writes it
 * back. DriveType, taken from the core's drive data, steers the drive-specific steps.
 * InitStepoverType turns the stored type code into a builder type, the other Init methods fill the
 * sub-builders, and the commit side writes the parts that the type and drive use. An Init method
 * leaves its sub-builder alone when the item does not apply.
 */
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

namespace {
enum ScopStepoverItem : int {
    kScopAppliedOption = 281,
    kScopMaximum = 1706,
    kScopMinimum = 1707,
    kScopCutPattern = 1713,
    kScopHorizontalLimit = 1766,
    kScopVerticalLimit = 1767,
};
constexpr double kScopStepoverMinimum = 1e-10;
constexpr int kScopNumberEntries = 5;

using StepoverType = JA_STEPOVER_BUILDER_stepover_types;

// Stored stepover 3 on the boundary and area drives: a variable average with these cut patterns, else a list.
bool ScopPatternTakesAverage(int pattern)
{
    switch (pattern) {
    case 1: case 2: case 3: case 7: case 8: case 15: case 16: case 17: case 18:
        return true;
    default:
        return false;
    }
}

} // namespace

int ScopStepoverBuilder::DriveType() const
{
    PARAM* param = GetParamObject();
    return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) ? SCOPR_ask_dpm_type(param) : 0;
}

void ScopStepoverBuilder::InitAllData()
{
    MillingStepoverBuilder::InitAllData();
    // These loads depend on the drive and not on the stepover type in force, and they add to what
    // the milling stepover has loaded.
    switch (DriveType()) {
    case 30: case 130: case 140:
        InitSubtype(JA_STEPOVER_BUILDER_stepover_types_number);
        break;
    case 60:
        InitSubtype(JA_STEPOVER_BUILDER_stepover_types_maximum);
        break;
    case 100:
        InitAppliedOption();
        break;
    default:
        break;
    }
}

void ScopStepoverBuilder::InitStepoverType()
{
    MillingStepoverBuilder::InitStepoverType(); // item 270 when no other is set
    const int index = GetStepoverTypeParamIndex();
    if (AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    PARAM* param = GetParamObject();
    const int stored = param->ask_int(index);
    // Stored 5 is always the number type. Stored 3 depends on the drive: with drive 40 or 100,
    // pattern 2 gives variable average and pattern 0 gives multiple, while drive 60 gives maximum.
    // For another code or drive the type set by the base stands.
    if (stored == 5) {
        SetStepoverType(JA_STEPOVER_BUILDER_stepover_types_number);
    } else if (stored == 3) {
        const int drive = DriveType();
        if (drive == 40 || drive == 100) {
            const int pattern =
                AskParamStatus(kScopCutPattern) != PARAM_STATUS_NOT_APPLICABLE ? param->ask_int(kScopCutPattern) : 0;
            SetStepoverType(ScopPatternTakesAverage(pattern) ? JA_STEPOVER_BUILDER_stepover_types_variable_average
                                                             : JA_STEPOVER_BUILDER_stepover_types_multiple);
        } else if (drive == 60) {
            SetStepoverType(JA_STEPOVER_BUILDER_stepover_types_maximum);
        }
    }
}

void ScopStepoverBuilder::InitSubtype(StepoverType type)
{
    StepoverBuilder::InitSubtype(type);
    // The two limits belong to the scallop of drive 30 alone; CommitSubtype writes them under the
    // same condition.
    if (type == JA_STEPOVER_BUILDER_stepover_types_scallop && DriveType() == 30) {
        InitHorizontalLimit();
        InitVerticalLimit();
    }
}

void ScopStepoverBuilder::InitHorizontalLimit()
{
    if (AskParamStatus(kScopHorizontalLimit) != PARAM_STATUS_NOT_APPLICABLE)
        SetHorizontalLimitBuilder(Refreshed(GetHorizontalLimitBuilder(), GetParamObject(), kScopHorizontalLimit));
}

void ScopStepoverBuilder::InitVerticalLimit()
{
    if (AskParamStatus(kScopVerticalLimit) != PARAM_STATUS_NOT_APPLICABLE)
        SetVerticalLimitBuilder(Refreshed(GetVerticalLimitBuilder(), GetParamObject(), kScopVerticalLimit));
}

void ScopStepoverBuilder::InitMaximum()
{
    if (AskParamStatus(kScopMaximum) != PARAM_STATUS_NOT_APPLICABLE)
        SetMaximumBuilder(Refreshed(GetMaximumBuilder(), GetParamObject(), kScopMaximum));
}

void ScopStepoverBuilder::InitVariableAverage()
{
    // Item 1706 also feeds the plain maximum in InitMaximum, so both builders stand for one stored
    // value.
    if (AskParamStatus(kScopMaximum) != PARAM_STATUS_NOT_APPLICABLE)
        SetMaximumAverageBuilder(Refreshed(GetMaximumAverageBuilder(), GetParamObject(), kScopMaximum));
    if (AskParamStatus(kScopMinimum) != PARAM_STATUS_NOT_APPLICABLE)
        SetMinimumAverageBuilder(Refreshed(GetMinimumAverageBuilder(), GetParamObject(), kScopMinimum));
}

void ScopStepoverBuilder::InitAppliedOption()
{
    // Index 0 means none has been set yet; an index set earlier is kept.
    if (GetAppliedParamIndex() == 0)
        SetAppliedParamIndex(kScopAppliedOption);
    const int index = GetAppliedParamIndex();
    if (AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE)
        SetAppliedOption(static_cast<JA_STEPOVER_BUILDER_apply_types>(GetParamObject()->ask_int(index)));
}

void ScopStepoverBuilder::CommitToImpl()
{
    MillingStepoverBuilder::CommitToImpl();
    const int index = GetAppliedParamIndex();
    if (index > 0 && AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE)
        GetParamObject()->set_int(index, GetAppliedOption());
}

void ScopStepoverBuilder::CommitSubtype(StepoverType type)
{
    // The shared part is committed first, so the drive-specific writes below have the last word on
    // the items they touch.
    StepoverBuilder::CommitSubtype(type);
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int drive = DriveType();
    if (type == JA_STEPOVER_BUILDER_stepover_types_constant && drive == 60) {
        // The radial drive keeps its constant stepover as the minimum.
        if (InheritableToolDepBuilder* distance = GetDistanceBuilder()) {
            // The value and its mode belong together: mode 4 goes with the percent-of-tool intent,
            // and any other intent is written as mode 0.
            param->set_real_value(kScopMinimum, distance->GetValue());
            param->set_value_mode(kScopMinimum,
                                  distance->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool ? 4 : 0);
        }
    } else if (type == JA_STEPOVER_BUILDER_stepover_types_scallop && drive == 30) {
        CommitIfAny(GetVerticalLimitBuilder());
        CommitIfAny(GetHorizontalLimitBuilder());
    } else if (type == JA_STEPOVER_BUILDER_stepover_types_scallop && drive == 100) {
        // The area drive reads its scallop as an absolute distance.
        InheritableToolDepBuilder* distance = GetDistanceBuilder();
        InheritableDoubleBuilder* scallop = GetScallopBuilder();
        if (distance && scallop) {
            // The distance builder itself takes over the scallop value, so after the commit the
            // two builders hold the same number.
            distance->SetValue(scallop->GetValue());
            distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
            distance->CommitTo();
        }
    }
}

void ScopStepoverBuilder::CommitNumber()
{
    const int index = GetNumberParamIndex();
    if (index <= 0 || AskParamStatus(index) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    PARAM* param = GetParamObject();
    int values[kScopNumberEntries] = {};
    int count = kScopNumberEntries;
    // The stored entries are read first so that the ones not replaced below are written back
    // unchanged. The array starts zeroed, which covers entries a shorter item does not fill: an
    // item of 2 entries in the single-direction case is written with 3.
    param->ask_int_array(index, &count, values);
    const bool twoDirections =
        AskParamStatus(kScopCutPattern) != PARAM_STATUS_NOT_APPLICABLE && param->ask_int(kScopCutPattern) == 4;
    if (twoDirections) {
        values[3] = GetFirstDirNum();
        values[4] = GetSecondDirNum();
    } else {
        values[2] = GetNumOfStepovers();
    }
    // A shorter item grows to hold what was written.
    param->set_int_array(index, std::max(count, twoDirections ? 5 : 3), values);
}

void ScopStepoverBuilder::CommitVariableAverage()
{
    CommitIfAny(GetMaximumAverageBuilder());
    CommitIfAny(GetMinimumAverageBuilder());
}

int ScopStepoverBuilder::validate_nothrow()
{
    if (int code = MillingStepoverBuilder::validate_nothrow())
        return code;
    switch (GetStepoverType()) {
    case JA_STEPOVER_BUILDER_stepover_types_number: {
        const int drive = DriveType();
        // The least number depends on the drive: 1 for drive 130, 2 for drive 140. Other drives
        // accept 0, and there the numbers of both directions are checked too.
        if (drive == 130)
            return GetNumOfStepovers() >= 1 ? 0 : 3779217;
        if (drive == 140)
            return GetNumOfStepovers() >= 2 ? 0 : 3779218;
        return GetNumOfStepovers() >= 0 && GetFirstDirNum() >= 0 && GetSecondDirNum() >= 0 ? 0 : 3775244;
    }
    case JA_STEPOVER_BUILDER_stepover_types_scallop: {
        InheritableToolDepBuilder* vertical = GetVerticalLimitBuilder();
        InheritableToolDepBuilder* horizontal = GetHorizontalLimitBuilder();
        // The allowance of 1e-10 lets a limit that is zero up to rounding pass; a missing limit is
        // not checked.
        if ((vertical && merrow::bounds::Below(vertical->GetValue(), -kScopStepoverMinimum)) ||
            (horizontal && merrow::bounds::Below(horizontal->GetValue(), -kScopStepoverMinimum)))
            return 3775244;
        return 0;
    }
    case JA_STEPOVER_BUILDER_stepover_types_variable_average: {
        InheritableToolDepBuilder* maximumBuilder = GetMaximumAverageBuilder();
        InheritableToolDepBuilder* minimumBuilder = GetMinimumAverageBuilder();
        // The tests below compare the two values, so with one of them missing there is nothing to
        // check.
        if (!maximumBuilder || !minimumBuilder)
            return 0;
        const double maximum = maximumBuilder->GetValue();
        const double minimum = minimumBuilder->GetValue();
        // The order decides which code is reported. A minimum and maximum of 0 pass the first two
        // tests and fail the third with 3776507, while a minimum of 2 with a maximum of 1 gives
        // 3776506.
        if (merrow::bounds::Below(minimum, -kScopStepoverMinimum))
            return 3776505;
        if (merrow::bounds::Below(maximum, minimum - kScopStepoverMinimum))
            return 3776506;
        if (std::fabs(maximum) <= EQ_ask_length_tolerance())
            return 3776507;
        return 0;
    }
    default:
        return 0;
    }
}

} // namespace VORN::CamBuilder
