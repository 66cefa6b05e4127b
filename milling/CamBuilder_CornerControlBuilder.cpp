/*
 * Translates a PARAM's corner items into a few small choices plus child builders for the radius,
 * factors, percentages and angles. InitCreate reads the items, the getters and setters keep the
 * choices within their known values, and validate_nothrow checks the values that the current
 * choices make relevant. CommitToImpl then turns the choices back into item codes and commits the
 * children. The code table for the corner method depends on the operation subtype, so reading and
 * writing must choose it in the same way.
 */
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
enum CornerItem : int {
    kCornerMethod = 24,
    kCornerFeedComp = 201,
    kCornerFillet = 202,
    kCornerFilletRadius = 203,
    kCornerMaxAngle = 205,
    kCornerMinAngle = 206,
    kCornerSlowdown = 207,
    kCornerSlowdownByPercent = 208,
    kCornerToolPercent = 209,
    kCornerSteps = 210,
    kCornerPreviousTool = 211,
    kCornerFeedPercent = 212,
    kCornerLoops = 394,
    kCornerMaxFactor = 5650,
    kCornerMinFactor = 5651,
};
// The operation subtype whose item 24 counts the methods from 0.
constexpr int kCornerSubtypeFromZero = 210;
// Stands in for zero in the checks, so a value that must be positive has to reach at least this
// much.
constexpr double kCornerZero = 1e-10;
// Just under 180, so a straight angle itself is refused.
constexpr double kCornerMostAngle = 179.9999999999;

// Item 24's value of methods 1 to 3, by subtype.
constexpr int kCornerCodeFromZero[] = {0, 1, 2};
// The position is the method less one. Code 2 is therefore method 2 here but method 3 in the table
// above, and code 5 is method 3.
constexpr int kCornerCode[] = {1, 2, 5};

// A null PARAM or one that is no OPR gives 0, which selects the ordinary code table.
int Subtype(const PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<const OPR*>(param)->ask_subtype()
                                                                        : 0;
}

// Where the contouring drive and stepover leave no room for fillets.
bool FilletUnsupported(PARAM* param)
{
    // The subtype test comes first because it is false for a null PARAM, which the next test would
    // dereference. The class test must likewise come before the SCOPR queries.
    return Subtype(param) == kCornerSubtypeFromZero && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) &&
           SCOPR_ask_dpm_type(param) == 100 && SCOPR_ask_stepover_method(param) == 1;
}

// An existing child is kept and reads its item again, so running InitCreate once more does not
// replace the object.
InheritableDoubleBuilder* Refreshed(InheritableDoubleBuilder* existing, PARAM* param, int index)
{
    if (!existing)
        return InheritableDoubleBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}

// The getter's pointer type picks the overload even when the pointer is null, so a missing fillet
// radius child is created as a tool-dependent builder.
InheritableToolDepBuilder* Refreshed(InheritableToolDepBuilder* existing, PARAM* param, int index)
{
    if (!existing)
        return InheritableToolDepBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}

} // namespace

void CornerControlBuilder::InitCreate(PARAM* param, void* parentBuilder)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "CornerControlBuilder class received no PARAM object.");
    if (parentBuilder)
        SetParentBuilder(parentBuilder);
    CamCiBaseBuilder::InitCreate(param);
    // An item that does not apply, or a code outside the table, leaves the stored method as it
    // was. With the ordinary table, code 5 matches the third entry and stores method 3.
    if (AskParamStatus(kCornerMethod) != PARAM_STATUS_NOT_APPLICABLE) {
        const int code = param->ask_int(kCornerMethod);
        const int* codes = Subtype(param) == kCornerSubtypeFromZero ? kCornerCodeFromZero : kCornerCode;
        for (int method = 1; method <= 3; ++method)
            if (codes[method - 1] == code)
                merrow::glue::Store(this, m_cornerControlMethod, method);
    }
    if (AskParamStatus(kCornerFillet) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::Store(this, m_cornerFilletType, param->ask_int(kCornerFillet));
    // Remembered for validation; GetFilletingStatus works the answer out again from the PARAM.
    SetFilletSupported(!FilletUnsupported(param));
    SetCornerFilletPathRadiusBuilder(Refreshed(GetCornerFilletPathRadiusBuilder(), param, kCornerFilletRadius));
    merrow::glue::Store(this, m_cornerCirFeedCompType, param->ask_int(kCornerFeedComp));
    SetMinCompFactorBuilder(Refreshed(GetMinCompFactorBuilder(), param, kCornerMinFactor));
    SetMaxCompFactorBuilder(Refreshed(GetMaxCompFactorBuilder(), param, kCornerMaxFactor));
    // Two items become one option. Item 207 at zero means none, whatever item 208 holds; otherwise
    // a nonzero item 208 means percent of tool and zero means the previous tool.
    int slowdown = JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_none;
    if (param->ask_int(kCornerSlowdown) != 0)
        slowdown = param->ask_int(kCornerSlowdownByPercent) != 0
                       ? JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_percent_of_tool
                       : JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_previous_tool;
    SetCornerSlowdownLengthMethod(static_cast<JA_CORNER_CONTROL_BUILDER_slowdown_distance_options>(slowdown));
    SetCornerTlDiamPercentBuilder(Refreshed(GetCornerTlDiamPercentBuilder(), param, kCornerToolPercent));
    SetCornerPrevTlDiamBuilder(Refreshed(GetCornerPrevTlDiamBuilder(), param, kCornerPreviousTool));
    SetCornerFeedAdjustPercentBuilder(Refreshed(GetCornerFeedAdjustPercentBuilder(), param, kCornerFeedPercent));
    SetCornerNumSteps(param->ask_int(kCornerSteps));
    SetCornerMinAngleBuilder(Refreshed(GetCornerMinAngleBuilder(), param, kCornerMinAngle));
    SetCornerMaxAngleBuilder(Refreshed(GetCornerMaxAngleBuilder(), param, kCornerMaxAngle));
    SetCornerLoopsStatus(param->ask_int(kCornerLoops));
}

char* CornerControlBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CornerControlBuilder"); }

JA_CORNER_CONTROL_BUILDER_corner_control_methods CornerControlBuilder::GetCornerCtrlMthd()
{
    // Methods are stored as 1 to 3 and offered as 0 to 2. Stored 3 reads as 2, while 1 and any
    // unknown value read as 0.
    const int method = m_cornerControlMethod;
    return static_cast<JA_CORNER_CONTROL_BUILDER_corner_control_methods>(method == 2 || method == 3 ? method - 1 : 0);
}

void CornerControlBuilder::SetCornerCtrlMthd(JA_CORNER_CONTROL_BUILDER_corner_control_methods method)
{
    // The reverse of the getter: 2 is stored as 3, and anything other than 1 or 2 is stored as 1.
    merrow::glue::Store(this, m_cornerControlMethod, method == 1 || method == 2 ? method + 1 : 1);
}

JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options CornerControlBuilder::GetSmoothCornersAtType()
{
    // A second view of the corner method, not a setting of its own: setting either one changes
    // both.
    return static_cast<JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options>(GetCornerCtrlMthd());
}

void CornerControlBuilder::SetSmoothCornersAtType(JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options option)
{
    SetCornerCtrlMthd(static_cast<JA_CORNER_CONTROL_BUILDER_corner_control_methods>(option));
}

JA_CORNER_CONTROL_BUILDER_smoothing_options CornerControlBuilder::GetCornerFilletType()
{
    // Any stored value but 1 reads as 0, though the member keeps what the item held.
    return static_cast<JA_CORNER_CONTROL_BUILDER_smoothing_options>(m_cornerFilletType == 1 ? 1 : 0);
}

void CornerControlBuilder::SetCornerFilletType(JA_CORNER_CONTROL_BUILDER_smoothing_options option)
{
    merrow::glue::Store(this, m_cornerFilletType, option == 1 ? 1 : 0);
}

JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options CornerControlBuilder::GetCornerCirFeedCompType()
{
    return static_cast<JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options>(m_cornerCirFeedCompType == 1 ? 1 : 0);
}

void CornerControlBuilder::SetCornerCirFeedCompType(JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options option)
{
    merrow::glue::Store(this, m_cornerCirFeedCompType, option == 1 ? 1 : 0);
}

JA_CORNER_CONTROL_BUILDER_slowdown_distance_options CornerControlBuilder::GetCornerSlowdownLengthMethod()
{
    const int method = m_cornerSlowdownLengthMethod;
    return static_cast<JA_CORNER_CONTROL_BUILDER_slowdown_distance_options>(method == 1 || method == 2 ? method : 0);
}

void CornerControlBuilder::SetCornerSlowdownLengthMethod(JA_CORNER_CONTROL_BUILDER_slowdown_distance_options method)
{
    merrow::glue::Store(this, m_cornerSlowdownLengthMethod, method == 1 || method == 2 ? static_cast<int>(method) : 0);
}

int CornerControlBuilder::GetFilletingStatus()
{
    // An unsupported fillet reports 0 even when the stored type is 1. The stored type itself is
    // not changed.
    return FilletUnsupported(GetParamObject()) ? 0 : GetCornerFilletType();
}

int CornerControlBuilder::GetSlowdownStatus() { return GetCornerSlowdownLengthMethod(); }

void CornerControlBuilder::SetCornerFilletPathRadiusBuilder(InheritableToolDepBuilder* builder)
{
    // Attaches through the object model by attribute id instead of assigning the member, as do the
    // setters that follow.
    OM::SetReferencedObject(this, m_cornerFilletPathRadiusBuilderAttId, builder);
}
void CornerControlBuilder::SetMinCompFactorBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_minCompFactorBuilderAttId, builder);
}
void CornerControlBuilder::SetMaxCompFactorBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_maxCompFactorBuilderAttId, builder);
}
void CornerControlBuilder::SetCornerTlDiamPercentBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_cornerTlDiamPercentBuilderAttId, builder);
}
void CornerControlBuilder::SetCornerPrevTlDiamBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_cornerPrevTlDiamBuilderAttId, builder);
}
void CornerControlBuilder::SetCornerFeedAdjustPercentBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_cornerFeedAdjustPercentBuilderAttId, builder);
}
void CornerControlBuilder::SetCornerMinAngleBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_cornerMinAngleBuilderAttId, builder);
}
void CornerControlBuilder::SetCornerMaxAngleBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_cornerMaxAngleBuilderAttId, builder);
}

// A value builder that is gone has no value to check.
int CornerControlBuilder::validate_nothrow()
{
    // The checks run in a fixed order and the first failure is returned, so a later problem shows
    // up once the earlier one is cured.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const double tol = EQ_ask_length_tolerance();
    // Both helpers are false for a null builder, which is how a missing child passes.
    auto below = [](InheritableDoubleBuilder* b, double limit) { return b && merrow::bounds::Below(b->GetValue(), limit); };
    auto above = [](InheritableDoubleBuilder* b, double limit) { return b && merrow::bounds::Above(b->GetValue(), limit); };
    // The radius matters when fillets are both supported and switched on; otherwise a zero radius
    // is accepted.
    if (m_filletSupported && GetCornerFilletType() != 0 && below(GetCornerFilletPathRadiusBuilder(), tol))
        return 3775225;
    const int slowdown = GetCornerSlowdownLengthMethod();
    InheritableDoubleBuilder* maxAngle = GetCornerMaxAngleBuilder();
    InheritableDoubleBuilder* minAngle = GetCornerMinAngleBuilder();
    // Option 1 needs the tool percentage and option 2 the previous tool diameter. Both also need a
    // positive feed percentage and at least one step.
    if (slowdown != 0) {
        if (slowdown == 1 && below(GetCornerTlDiamPercentBuilder(), kCornerZero))
            return 3775030;
        if (slowdown == 2 && below(GetCornerPrevTlDiamBuilder(), kCornerZero))
            return 3775029;
        if (below(GetCornerFeedAdjustPercentBuilder(), kCornerZero))
            return 3775031;
        if (m_cornerNumSteps < 1)
            return 3775032;
    }
    // Corner loops slow down at the maximum angle too.
    if (m_cornerLoopsStatus != 0 || GetSlowdownStatus() != 0) {
        if (below(maxAngle, kCornerZero))
            return 3775228;
        if (above(maxAngle, kCornerMostAngle))
            return 3775229;
    }
    if (GetSlowdownStatus() != 0) {
        // The limit lies just below zero, so a minimum angle of 0 is accepted, unlike a maximum
        // angle of 0.
        if (below(minAngle, -kCornerZero))
            return 3775230;
        if (above(minAngle, kCornerMostAngle))
            return 3775231;
        // The minimum must be smaller than the maximum by at least the small margin. With both at
        // 45, 45 is above 45 - 1e-10 and the result is 3775232.
        if (minAngle && maxAngle && merrow::bounds::Above(minAngle->GetValue(), maxAngle->GetValue() - kCornerZero))
            return 3775232;
    }
    // With compensation off, the two factors are not checked.
    if (GetCornerCirFeedCompType() != 1)
        return 0;
    InheritableDoubleBuilder* maxFactor = GetMaxCompFactorBuilder();
    InheritableDoubleBuilder* minFactor = GetMinCompFactorBuilder();
    // Within the tolerance, the maximum factor must be at least 1 and the minimum must lie above 0
    // and not exceed 1.
    if (below(maxFactor, 1 - tol))
        return 3775221;
    if (below(minFactor, tol))
        return 3775222;
    if (above(minFactor, 1 + tol))
        return 3775223;
    // The factors must also differ by more than the tolerance: 1 and 1 each pass alone, but their
    // difference of 0 returns 3775224.
    if (maxFactor && minFactor && merrow::bounds::NotOver(std::fabs(maxFactor->GetValue() - minFactor->GetValue()), tol))
        return 3775224;
    return 0;
}

void CornerControlBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // A method never read or set has no code.
    const int method = m_cornerControlMethod;
    // Uses the same table choice as InitCreate. Method 2 is written as 1 for subtype 210 and as 2
    // otherwise.
    if (method >= 1 && method <= 3)
        param->set_int(kCornerMethod, (Subtype(param) == kCornerSubtypeFromZero ? kCornerCodeFromZero
                                                                                  : kCornerCode)[method - 1]);
    // Writes the raw member and not the getter's 0 or 1, so an unknown value read from the item
    // goes back unchanged unless the setter was used.
    param->set_int(kCornerFillet, m_cornerFilletType);
    // With fillets off, the radius child is not committed, so its pending edits do not reach the
    // PARAM.
    if (GetCornerFilletType() != 0)
        CommitIfAny(GetCornerFilletPathRadiusBuilder());
    param->set_int(kCornerFeedComp, m_cornerCirFeedCompType);
    CommitIfAny(GetMinCompFactorBuilder());
    CommitIfAny(GetMaxCompFactorBuilder());
    // Splits the option back into the two items InitCreate combined. Option 0 clears item 207
    // alone and leaves item 208 as it was.
    switch (m_cornerSlowdownLengthMethod) {
    case 0: param->set_int(kCornerSlowdown, 0); break;
    case 1:
        param->set_int(kCornerSlowdown, 1);
        param->set_int(kCornerSlowdownByPercent, 1);
        break;
    case 2:
        param->set_int(kCornerSlowdown, 1);
        param->set_int(kCornerSlowdownByPercent, 0);
        break;
    // The setter stores nothing but 0 to 2; any other value leaves both items untouched.
    default: break;
    }
    // From here on the children and the step count are written whatever the slowdown option, so
    // values set for an inactive option are kept too.
    CommitIfAny(GetCornerTlDiamPercentBuilder());
    CommitIfAny(GetCornerPrevTlDiamBuilder());
    CommitIfAny(GetCornerFeedAdjustPercentBuilder());
    param->set_int(kCornerSteps, m_cornerNumSteps);
    CommitIfAny(GetCornerMinAngleBuilder());
    CommitIfAny(GetCornerMaxAngleBuilder());
}

} // namespace VORN::CamBuilder
