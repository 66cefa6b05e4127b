/*
 * Edits a milling cutter by subtype: eight values beyond the common milling ones, a subtype
 * member, and checks that depend on it. InitCreate reads them from the cutter, and ToolValidation
 * lays the edited values over the cutter's records before asking the core. CommitImpl writes the
 * subtype and then the values. For a spherical mill DoSync also keeps flute length and neck
 * diameter on the same ball while the user edits, with m_inSync stopping the change it makes from
 * starting another round.
 */
#include "groups_tools/CamBuilder_MillToolBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "wendal/eq.hpp"

#include <cmath>
#include <utility>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace mill_tool {
constexpr int kCorner1Radius = 1005;
constexpr int kTipAngle = 1004;
constexpr int kCorner1X = 1006;
constexpr int kCorner1Y = 1007;
constexpr int kCorner2Radius = 1008;
constexpr int kCorner2X = 1009;
constexpr int kCorner2Y = 1010;
constexpr int kChamferLength = 7357;

// The tool type the core does not check.
constexpr int kUncheckedType = 15;
// The sync reasons of the spherical mill's registered values.
constexpr int kFluteLengthChanged = 0;
// The neck is edited through the shank diameter builder.
constexpr int kNeckChanged = 1;
constexpr int kDiameterChanged = 2;

// The cutter records take radians, the legacy check degrees, each with its own constant.
constexpr double kToRadians = 0.017453292519943285;
constexpr double kToDegrees = 57.29577951308235;

// Set for its scope.
struct Flag {
    bool& flag;
    // The destructor clears the flag also when the scope is left by an exception. It does not
    // restore an earlier value, so it must not be nested on one flag.
    explicit Flag(bool& f) : flag(f) { flag = true; }
    ~Flag() { flag = false; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;
};

// Null for a PARAM that is no cutter and for a null PARAM, so callers need just one test.
CUTTER* CutterOf(PARAM* param) { return dynamic_cast<CUTTER*>(param); }
} // namespace mill_tool

char* MillToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillToolBuilder"); }

// The single list that ties attribute, builder and item number together; reading and committing
// both go through it, so a value added here takes part in both.
template <class F>
void MillToolBuilder::ForEachValue(F&& f)
{
    f(m_tlCor1RadBuilderAttId, GetTLCor1RadBuilder(), mill_tool::kCorner1Radius);
    f(m_tlTipAngBuilderAttId, GetTLTipAngBuilder(), mill_tool::kTipAngle);
    f(m_tlXcenCor1BuilderAttId, GetTLXCenCor1Builder(), mill_tool::kCorner1X);
    f(m_tlYcenCor1BuilderAttId, GetTLYCenCor1Builder(), mill_tool::kCorner1Y);
    f(m_tlCor2RadBuilderAttId, GetTLCor2RadBuilder(), mill_tool::kCorner2Radius);
    f(m_tlXcenCor2BuilderAttId, GetTLXcenCor2Builder(), mill_tool::kCorner2X);
    f(m_tlYcenCor2BuilderAttId, GetTLYcenCor2Builder(), mill_tool::kCorner2Y);
    f(m_tlChamferLengthBuilderAttId, GetTLChamferLengthBuilder(), mill_tool::kChamferLength);
}

void MillToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "MillToolBuilder class received no PARAM object.");
    MillingToolBuilder::InitCreate(param);
    CUTTER* cutter = mill_tool::CutterOf(param);
    // A PARAM that is no cutter keeps just the common milling values; CommitImpl stops at the same
    // test.
    if (!cutter)
        return;
    // Kept one down; a subtype at the end of the int range goes round rather than overflow.
    m_cutterSubtype = static_cast<int>(static_cast<unsigned>(CUTTER_ask_subtype(cutter)) - 1u);
    ForEachValue([&](const OM::AttributeId& att, InheritableDoubleBuilder* existing, int item) {
        ReadDoubleBuilder(att, existing, param, item, item == mill_tool::kTipAngle);
    });
    // Only a cutter that is spherical when read registers its values. DoSync tests the subtype
    // again because it can be changed afterwards.
    if (Subtype() != JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical)
        return;
    const std::pair<InheritableDoubleBuilder*, int> registered[] = {
        {GetTLFluteLNBuilder(), mill_tool::kFluteLengthChanged},
        {GetTLShankDiaBuilder(), mill_tool::kNeckChanged},
        {GetTLDiameterBuilder(), mill_tool::kDiameterChanged}};
    for (auto [value, reason] : registered)
        if (value)
            value->RegisterToSync(this, reason);
}

JA_MILL_TOOL_BUILDER_cutter_subtypes MillToolBuilder::GetCutterSubtype()
{
    // Kept values 1 to 5 stand for subtypes 2 to 6; everything else, such as an unknown subtype
    // from the cutter, is shown as corner radius.
    return m_cutterSubtype >= 1 && m_cutterSubtype <= 5 ? static_cast<JA_MILL_TOOL_BUILDER_cutter_subtypes>(Subtype())
                                                        : JA_MILL_TOOL_BUILDER_cutter_subtypes_corner_radius;
}

void MillToolBuilder::SetCutterSubtype(JA_MILL_TOOL_BUILDER_cutter_subtypes subtype)
{
    // Subtype 6 is kept as 5; a value outside 2 to 6 is kept as 0.
    m_cutterSubtype = subtype >= 2 && subtype <= 6 ? subtype - 1 : 0;
}

void MillToolBuilder::DoSync(int reason)
{
    if (m_inSync || Subtype() != JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical)
        return;
    const double d = ValueOf(GetTLDiameterBuilder());
    const double f = ValueOf(GetTLFluteLNBuilder());
    const double n = ValueOf(GetTLShankDiaBuilder());
    // Out of the functions' domains there is no ball to follow: nothing is set.
    if (!(d > EQ_ask_length_tolerance()))
        return;
    InheritableDoubleBuilder* target = nullptr;
    double value = 0.0;
    double neck = n;
    double flute = f;
    if (reason == mill_tool::kFluteLengthChanged) {
        // The height of the flute end above the ball's centre, as a fraction of the radius; it is
        // in range for flute lengths from 0 to d.
        const double c = 2.0 * f / d - 1.0;
        if (!(c >= -1.0 && c <= 1.0))
            return;
        target = GetTLShankDiaBuilder();
        // The ball's width at that height. With d = 10 and f = 8, c is 0.6 and the neck becomes
        // 0.8 * 10 = 8.
        value = neck = std::sin(std::acos(c)) * d;
    } else if (reason == mill_tool::kNeckChanged || reason == mill_tool::kDiameterChanged) {
        // A changed diameter keeps the neck and moves the flute length, just as a changed neck
        // does.
        const double s = n / d;
        if (!(s >= -1.0 && s <= 1.0))
            return;
        target = GetTLFluteLNBuilder();
        // The inverse of the above: n = 8 and d = 10 give s = 0.8, a cosine of 0.6 and a flute
        // length of 1.6 * 10 / 2 = 8. Two heights of the ball have this width; the cosine is not
        // negative, so the upper one is taken.
        value = flute = (std::cos(std::asin(s)) + 1.0) * d / 2.0;
    } else {
        return;
    }
    if (!target || !std::isfinite(value))
        return;

    // Tries the new pair before it is set: one entry holds the computed value, the other the
    // current one. When the core refuses, the target keeps its old value.
    CutterRecords records;
    records.reals[0] = d;
    records.reals[2] = ValueOf(GetTLHeightBuilder());
    records.reals[7] = flute;
    records.reals[13] = neck;
    if (CUTTER_validate_spherical_mill(records.reals) != 0)
        return;
    // Setting the target can call DoSync for the target's own reason; the flag makes that call
    // return at once.
    mill_tool::Flag syncing(m_inSync);
    target->SetValue(value);
}

tag_t MillToolBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    const tag_t tag = MillingToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    CUTTER* cutter = mill_tool::CutterOf(param);
    if (!cutter)
        return tag;
    const int subtype = Subtype();
    CUTTER_set_subtype(cutter, subtype);
    // Updating the original subtype afterwards keeps a second commit from breaking the link again.
    if (subtype != GetOriginalSubtype()) {
        BreakLibraryLink();
        SetOriginalSubtype(subtype);
    }
    // These subtypes have no free corner radius: a diameter of 10 forces 5. It must be set before
    // the loop below commits the values.
    if (subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_ball || subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical)
        if (InheritableDoubleBuilder* radius = GetTLCor1RadBuilder())
            radius->SetValue(ValueOf(GetTLDiameterBuilder()) * 0.5);
    ForEachValue([&](const OM::AttributeId&, InheritableDoubleBuilder* builder, int item) { CheckAndCommit(builder, item); });
    return param->ask_object_tag();
}

int MillToolBuilder::ToolValidation()
{
    CUTTER* cutter = mill_tool::CutterOf(GetParamObject());
    // No cutter counts as a failed check, unlike the type the core does not check, which passes.
    if (!cutter)
        return 1;
    int type = CUTTER_ask_type(cutter);
    if (type == mill_tool::kUncheckedType)
        return 0;
    const int subtype = Subtype();
    // Starts from the cutter's stored records, so entries the subtype does not use keep what is
    // stored there.
    CutterRecords records = CutterRecordsOf(cutter);
    // The subtype the builder would commit, as the values are its.
    records.ints[6] = m_cutterSubtype;
    int* ints = records.ints;
    double* reals = records.reals;
    if (subtype >= JA_MILL_TOOL_BUILDER_cutter_subtypes_corner_radius &&
        subtype <= JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical) {
        // Runs before the assignments below, which therefore win where both fill the same entry.
        GetCommonToolDate(ints, reals);
        const bool ball = subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_ball ||
                          subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical;
        // Validation runs before CommitImpl sets the radius, so half the diameter is computed here
        // too instead of trusting the builder.
        reals[1] = ball ? ValueOf(GetTLDiameterBuilder()) * 0.5 : ValueOf(GetTLCor1RadBuilder());
        reals[2] = ValueOf(GetTLHeightBuilder());
        reals[3] = ValueOf(GetTLTaperAngBuilder()) * mill_tool::kToRadians;
        reals[7] = ValueOf(GetTLFluteLNBuilder());
        ints[7] = ValueOf(GetTLNumFlutesBuilder());
        if (subtype != JA_MILL_TOOL_BUILDER_cutter_subtypes_ball)
            reals[4] = ValueOf(GetTLTipAngBuilder()) * mill_tool::kToRadians;
        if (subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_corner_centre ||
            subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_two_corners) {
            reals[5] = ValueOf(GetTLXCenCor1Builder());
            reals[6] = ValueOf(GetTLYCenCor1Builder());
        }
        if (subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_two_corners) {
            reals[9] = ValueOf(GetTLCor2RadBuilder());
            reals[10] = ValueOf(GetTLXcenCor2Builder());
            reals[11] = ValueOf(GetTLYcenCor2Builder());
        }
        if (subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_chamfer) {
            // Overrides the tip angle written above, so this block must stay behind it.
            reals[4] = 0.0;
            reals[12] = ValueOf(GetTLChamferLengthBuilder());
        }
        if (subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical)
            reals[13] = ValueOf(GetTLShankDiaBuilder());
    }

    // The legacy check's record: angles in degrees, an unset entry converted like any other.
    double legacy[13];
    // Entry 7 is the one that is not filled below and so stays unset.
    for (double& v : legacy)
        v = CutterRecords::kUnset;
    legacy[0] = reals[0];
    legacy[1] = reals[1];
    legacy[2] = reals[2];
    legacy[3] = reals[3] * mill_tool::kToDegrees;
    legacy[4] = reals[4] * mill_tool::kToDegrees;
    // From here the two layouts differ: the flute length moves from 7 to 5, and the first corner's
    // centre from 5 and 6 to 8 and 9.
    legacy[5] = reals[7];
    legacy[6] = reals[8];
    legacy[8] = reals[5];
    legacy[9] = reals[6];
    legacy[10] = reals[9];
    legacy[11] = reals[10];
    legacy[12] = reals[11];
    int result = 0;
    um025r(&type, legacy, ints, &result);
    if (result != 0)
        return result;
    // The legacy record carries neither the chamfer length nor the neck, entries 12 and 13, so
    // these two subtypes need a check of their own on the full record.
    if (subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_chamfer)
        return CUTTER_validate_chamfer_mill(reals);
    if (subtype == JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical)
        return CUTTER_validate_spherical_mill(reals);
    return 0;
}

// This value and the seven below are read by InitCreate only from a cutter, so callers should
// expect null, as CommitImpl does for the radius.
InheritableDoubleBuilder* MillToolBuilder::GetTLCor1RadBuilder() const { return m_tlCor1RadBuilder.get(); }
InheritableDoubleBuilder* MillToolBuilder::GetTLTipAngBuilder() const { return m_tlTipAngBuilder.get(); }
InheritableDoubleBuilder* MillToolBuilder::GetTLXCenCor1Builder() const { return m_tlXcenCor1Builder.get(); }
InheritableDoubleBuilder* MillToolBuilder::GetTLYCenCor1Builder() const { return m_tlYcenCor1Builder.get(); }
InheritableDoubleBuilder* MillToolBuilder::GetTLCor2RadBuilder() const { return m_tlCor2RadBuilder.get(); }
InheritableDoubleBuilder* MillToolBuilder::GetTLXcenCor2Builder() const { return m_tlXcenCor2Builder.get(); }
InheritableDoubleBuilder* MillToolBuilder::GetTLYcenCor2Builder() const { return m_tlYcenCor2Builder.get(); }
InheritableDoubleBuilder* MillToolBuilder::GetTLChamferLengthBuilder() const
{
    return m_tlChamferLengthBuilder.get();
}

} // namespace VORN::CamBuilder
